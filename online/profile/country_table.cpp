#include "online/profile/country_table.h"

#include "online/profile/country_data.h"

#include <algorithm>

namespace viz::online::profile {

std::span<const TCountry> ContinentCountries(int continent) {
    switch (continent) {
    case 1:
        return detail::EuropeCountries();
    case 2:
        return detail::AsiaCountries();
    case 3:
        return detail::NorthAmericaCountries();
    case 4:
        return detail::SouthAmericaCountries();
    case 5:
        return detail::OceaniaCountries();
    case 6:
        return detail::AfricaCountries();
    default:
        return {};
    }
}

std::optional<TCountryCode> ParseCountryCode(std::string_view code) {
    if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-') {
        return std::nullopt;
    }
    int index = 0;
    for (std::size_t i = 2; i < 5; ++i) {
        if (code[i] < '0' || code[i] > '9') {
            return std::nullopt;
        }
        index = index * 10 + (code[i] - '0');
    }
    const int continent = code[0] - '0';
    if (index >= static_cast<int>(ContinentCountries(continent).size())) {
        return std::nullopt;
    }
    return TCountryCode{continent, index};
}

std::string FormatCountryCode(TCountryCode code) {
    const int continent = std::clamp(code.Continent, 1, kContinentCount);
    const int last = static_cast<int>(ContinentCountries(continent).size()) - 1;
    const int index = std::clamp(code.Index, 0, last);
    std::string text = "0-000";
    text[0] = static_cast<char>('0' + continent);
    text[2] = static_cast<char>('0' + index / 100);
    text[3] = static_cast<char>('0' + index / 10 % 10);
    text[4] = static_cast<char>('0' + index % 10);
    return text;
}

const TCountry& UnknownCountry() {
    return ContinentCountries(1).front();
}

const TCountry& CountryAt(TCountryCode code) {
    const std::span<const TCountry> list = ContinentCountries(code.Continent);
    if (code.Index < 0 || code.Index >= static_cast<int>(list.size())) {
        return UnknownCountry();
    }
    return list[static_cast<std::size_t>(code.Index)];
}

const TCountry& CountryOf(std::string_view code) {
    const std::optional<TCountryCode> parsed = ParseCountryCode(code);
    return parsed ? CountryAt(*parsed) : UnknownCountry();
}

} // namespace viz::online::profile
