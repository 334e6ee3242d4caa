/*
 * Converts account data for display: it finds the country code of a stored country token, picks a
 * contact-card line out of a card record, says what a click on each line does, and turns a link
 * line's text into a web address. The Line enumeration gives the card order that CardLine,
 * CardLineKind and CardLineUrl all index by. NetworkAddress supplies the prefix that CardLineUrl
 * puts before a bare user name.
 */
#include "app/account/account_format.h"

#include "online/profile/country_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace viz::account {
namespace {

namespace profile = online::profile;

// The card lines in the card's order.
enum Line {
    // Values 0 to 13 match kCardLines and the order of the pointer array in CardLine, so
    // reordering one without the other hands out the wrong line.
    kName1,
    kName2,
    kAbout,
    kTelephone,
    kEMail,
    kWebSite,
    kSkype,
    kOK,
    kVK,
    kTelegram,
    kFaceBook,
    kTwitter,
    kInstagram,
    kYouTube
};

// True when text begins with prefix, ignoring ASCII case; the size check comes first because
// std::equal reads prefix.size() characters of text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// The address prefix for a line whose network accepts bare user names; it is empty for every other
// line, and CardLineUrl then refuses such names.
std::string_view NetworkAddress(int line) {
    switch (line) {
    case kOK:
        return "https://ok.ru/";
    case kVK:
        return "https://vk.com/";
    case kFaceBook:
        return "https://www.facebook.com/";
    case kTwitter:
        return "https://twitter.com/";
    case kInstagram:
        return "https://www.instagram.com/";
    case kYouTube:
        return "https://www.youtube.com/@";
    default:
        return {};
    }
}

} // namespace

std::optional<std::string> CountryCodeOfToken(std::string_view token) {
    // An empty token and "#" never match; ShowPlayer also shows "#" as an empty value.
    if (token.empty() || token == "#") {
        return std::nullopt;
    }
    // Searches continents 1 to kContinentCount and each one's entries in order; the first match
    // gives the code of its continent and entry index.
    for (int c = 1; c <= profile::kContinentCount; ++c) {
        const auto countries = profile::ContinentCountries(c);
        for (std::size_t i = 0; i < countries.size(); ++i) {
            if (countries[i].Token == token) {
                return profile::FormatCountryCode({c, static_cast<int>(i)});
            }
        }
    }
    return std::nullopt;
}

std::string_view CardLine(const online::account::TInfo14& card, int line) {
    // The array is built on each call; the returned view points into card, so it is valid only
    // while card and its strings stay unchanged.
    const std::array<const std::string*, kCardLines> lines = {
        &card.Name1,    &card.Name2,   &card.About,      &card.Telephone, &card.EMailO,
        &card.WebSite,  &card.Skype,   &card.OK,         &card.VK,        &card.Telegram,
        &card.FaceBook, &card.Twitter, &card.Instagramm, &card.YouTube};
    // A line out of range gives an empty view rather than reading past the array.
    if (line < 0 || line >= kCardLines) {
        return {};
    }
    return *lines[static_cast<std::size_t>(line)];
}

TCardLineKind CardLineKind(int line) {
    switch (line) {
    case kWebSite:
    case kOK:
    case kVK:
    case kFaceBook:
    case kTwitter:
    case kInstagram:
    case kYouTube:
        return TCardLineKind::Link;
    case kAbout:
    case kTelephone:
    case kEMail:
    case kSkype:
    case kTelegram:
        return TCardLineKind::Copy;
    default:
        return TCardLineKind::None;
    }
}

std::optional<std::string> CardLineUrl(int line, std::string_view text) {
    if (CardLineKind(line) != TCardLineKind::Link) {
        return std::nullopt;
    }
    // Blanks around the text are the card's padding.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Inner blanks, control bytes, DEL, quotes, angle brackets and backslashes make the whole
        // text unusable; bytes from 0x80 up pass.
        if (u <= 0x20 || u == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') {
            return std::nullopt;
        }
    }
    if (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://")) {
        return std::string(text);
    }
    // Any other scheme (file:, javascript:, mailto:, ...) is not opened.
    const std::size_t colon = text.find(':');
    const std::size_t slash = text.find('/');
    if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash) &&
        text.substr(0, colon).find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    if (text.find('.') != std::string_view::npos && text.front() != '@') {
        return "https://" + std::string(text);
    }
    const std::string_view network = NetworkAddress(line);
    if (network.empty()) {
        return std::nullopt;
    }
    // A bare name on a network line: "@ivan" and "ivan" both give the network prefix followed by
    // "ivan"; a name left empty or containing a slash is refused.
    if (text.front() == '@') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(network) + std::string(text);
}

} // namespace viz::account
