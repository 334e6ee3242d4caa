#pragma once
// The country lists of the six continents, kept in two data files.

#include "online/profile/country_table.h"
#include "online/profile/flag_builders.h"

#include <span>

namespace viz::online::profile::detail {

// The "Unknown" entry's flag: a plain grey field with a darker border.
constexpr TFlag UnknownFlag() {
    return flags::H("E", flags::Frame('F'));
}

std::span<const TCountry> EuropeCountries();
std::span<const TCountry> AsiaCountries();
std::span<const TCountry> NorthAmericaCountries();
std::span<const TCountry> SouthAmericaCountries();
std::span<const TCountry> OceaniaCountries();
std::span<const TCountry> AfricaCountries();

} // namespace viz::online::profile::detail
