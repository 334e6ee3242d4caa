#include "online/profile/passport.h"

#include "i18n/cp1251.h"
#include "online/profile/country_table.h"

namespace viz::online::profile {

bool IsFemaleSex(std::string_view topSex) {
    return !topSex.empty() && (topSex.front() == 'W' || topSex.front() == 'F');
}

std::string_view StoredSexLetter(bool female) {
    return female ? "W" : "M";
}

std::string_view ServiceSexLetter(std::string_view topSex) {
    return IsFemaleSex(topSex) ? "F" : "M";
}

TLamp NickLampUtf8(std::string_view utf8) {
    return NickLamp(i18n::Utf8ToCp1251(utf8));
}

TLamp CityLampUtf8(std::string_view utf8) {
    return CityLamp(i18n::Utf8ToCp1251(utf8));
}

bool PassportAllowsPosting(const storage::TSettings& settings) {
    return NickLampUtf8(settings.TopNick) == TLamp::Green &&
           CityLampUtf8(settings.TopCity) != TLamp::Red;
}

bool CompletePassport(storage::TSettings& settings) {
    bool changed = false;
    const auto fill = [&changed](std::string& field, std::string_view value) {
        field = value;
        changed = true;
    };
    if (settings.TopNick.empty()) {
        fill(settings.TopNick, kPassportDefaultNick);
    }
    if (!ParseCountryCode(settings.TopCountry)) {
        fill(settings.TopCountry, kDefaultCountryCode);
    }
    if (settings.TopCity.empty()) {
        fill(settings.TopCity, kPassportDefaultCity);
    }
    if (settings.TopSex != "M" && settings.TopSex != "W") {
        fill(settings.TopSex, StoredSexLetter(IsFemaleSex(settings.TopSex)));
    }
    return changed;
}

} // namespace viz::online::profile
