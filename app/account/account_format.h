#pragma once
// Small conversions of the account window: the country code of a stored
// country token, and the web address of a contact-card line.

#include "online/account/account_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace viz::account {

// The code "c-nnn" of the country whose token is `token` ("Falkland_Isl."),
// or nullopt when no entry has it.
std::optional<std::string> CountryCodeOfToken(std::string_view token);

// The fourteen card lines in the card's order.
inline constexpr int kCardLines = 14;
std::string_view CardLine(const online::account::TInfo14& card, int line);

// What a click on a line of another member's card does.
enum class TCardLineKind { None, Link, Copy };
TCardLineKind CardLineKind(int line);

// The web address a link line opens: an address given with http or https
// as it is; a bare site name ("vk.com/ivan") with https; a bare user name on
// the line's network with that network's address. nullopt for anything
// else (another scheme, blanks or control characters, an empty text).
std::optional<std::string> CardLineUrl(int line, std::string_view text);

} // namespace viz::account
