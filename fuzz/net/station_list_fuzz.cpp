// Feeds a station list file to the radio's reader. Input: byte 0 picks the
// country (0 every country, 1..28 one, beyond that none), the rest is the
// file. Checks that a country's stations are exactly its share of all the
// stations and that every station, written again as a line, reads the same.

#include "i18n/cp1251.h"
#include "online/radio/radio_countries.h"
#include "online/radio/station_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace viz::online::radio;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool Same(const TStationEntry& a, const TStationEntry& b) {
    return a.CountryCode == b.CountryCode && a.Identifier == b.Identifier && a.Name == b.Name &&
           a.Country == b.Country && a.Url == b.Url && a.Logo == b.Logo;
}

std::string LineOf(const TStationEntry& station) {
    return station.CountryCode + "#" + station.Identifier + "#" +
           viz::i18n::Utf8ToCp1251(station.Name) + "#" + viz::i18n::Utf8ToCp1251(station.Country) +
           "#" + station.Url + "#" + station.Logo + "\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1 << 16) {
        return 0;
    }
    const int country = data[0] % (kCountryCount + 3);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::vector<TStationEntry> all = ParseStationList(bytes, 0);
    const std::vector<TStationEntry> chosen = ParseStationList(bytes, country);
    std::vector<TStationEntry> share;
    for (const TStationEntry& station : all) {
        Check(station.CountryCode.size() == 3 && station.Identifier.size() == 7);
        Check(!station.Name.empty() && !station.Url.empty() && !station.Logo.empty());
        if (country == 0 ||
            (country <= kCountryCount && station.CountryCode == CountryCode(country)))
            share.push_back(station);
        const TStationEntry* found = FindStationEntry(all, station.Identifier);
        Check(found != nullptr && found->Identifier == station.Identifier);
    }
    Check(chosen.size() == share.size());
    for (std::size_t i = 0; i < chosen.size(); ++i)
        Check(Same(chosen[i], share[i]));

    std::string written = "# written again\r\n";
    for (const TStationEntry& station : all)
        written += LineOf(station);
    const std::vector<TStationEntry> again = ParseStationList(written, 0);
    Check(again.size() == all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        Check(Same(again[i], all[i]));
    return 0;
}
