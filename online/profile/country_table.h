#pragma once
// The country tables: six continents, each a list that starts with the
// "Unknown" entry, and the five-character country code "c-nnn" (continent
// digit, "-", three-digit index) that names an entry.

#include "online/profile/flag_description.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace viz::online::profile {

struct TCountry {
    std::string_view English;
    std::string_view Russian; // UTF-8
    std::string_view Token;   // the English name with "_" for blanks, long names shortened
    TFlag Flag;
};

inline constexpr int kContinentCount = 6;
// Entries per continent, "Unknown" included: Europe, Asia, North America,
// South America, Oceania, Africa.
inline constexpr std::array<int, kContinentCount> kContinentSizes = {49, 52, 36, 15, 24, 55};
inline constexpr std::string_view kDefaultCountryCode = "1-001";

// The entries of continent 1..6; empty for any other number.
std::span<const TCountry> ContinentCountries(int continent);

struct TCountryCode {
    int Continent = 1; // 1..6
    int Index = 0;     // 0 .. size - 1

    friend bool operator==(const TCountryCode&, const TCountryCode&) = default;
};

// Exactly five characters: a digit 1..6, "-", three digits naming an entry
// of that continent. Anything else is refused.
std::optional<TCountryCode> ParseCountryCode(std::string_view code);
// "c-nnn"; the values are clamped into the tables first.
std::string FormatCountryCode(TCountryCode code);

// The entry a code names. A refused code names no country: it gives the
// "Unknown" entry of continent 1 (so a damaged code never shows a wrong
// country).
const TCountry& CountryOf(std::string_view code);
const TCountry& CountryAt(TCountryCode code);
const TCountry& UnknownCountry();

} // namespace viz::online::profile
