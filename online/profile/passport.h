#pragma once
// The passport: the identity of a player without an account, kept in the
// settings (TopNick, TopCountry, TopCity, TopSex) and used for the World Top
// Ten and the chat.

#include "online/profile/field_rules.h"
#include "storage/settings.h"

#include <string>
#include <string_view>

namespace viz::online::profile {

inline constexpr std::string_view kPassportDefaultNick = "Incognito";
inline constexpr std::string_view kPassportDefaultCity = "Moscow";
inline constexpr std::string_view kPassportDefaultSex = "M";

// The settings file keeps "M" or "W"; the profile form of the services and
// the account is "M" or "F". Both letters of a woman are understood.
bool IsFemaleSex(std::string_view topSex);
// What TopSex is set to.
std::string_view StoredSexLetter(bool female);
// The letter sent with a World Top Ten result: "F" for a woman, else "M".
std::string_view ServiceSexLetter(std::string_view topSex);

// The lamps of UTF-8 texts (the form the settings keep); a character that
// Windows-1251 lacks counts as an invalid one.
TLamp NickLampUtf8(std::string_view utf8);
TLamp CityLampUtf8(std::string_view utf8);

// Results may be sent and chat messages posted: the nick is green and the
// city is not red.
bool PassportAllowsPosting(const storage::TSettings& settings);

// Fills the passport fields that are empty or invalid with the passport's
// defaults (the settings file leaves them empty when it was not read that
// far); valid values are kept. Returns whether anything changed.
bool CompletePassport(storage::TSettings& settings);

} // namespace viz::online::profile
