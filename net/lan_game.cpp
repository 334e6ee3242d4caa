/*
 * Converts player names between UTF-8 and the fixed six-byte Windows-1251 form sent over the
 * network.
 */
#include "net/lan_game.h"

#include "i18n/cp1251.h"

namespace viz::net {

std::string WireName(std::string_view utf8Name) {
    return CleanWireName(i18n::Utf8ToCp1251(utf8Name));
}

// "Ann" gives "Ann   ", and a tab byte becomes "?".
std::string CleanWireName(std::string_view bytes) {
    std::string name(bytes.substr(0, kWireNameLength));
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    name.resize(kWireNameLength, ' ');
    return name;
}

std::string WireNameToUtf8(std::string_view wireName) {
    // Drops trailing blanks, so "PC    " gives "PC" and an all-blank name gives an empty text.
    const std::size_t end = wireName.find_last_not_of(' ');
    return i18n::Cp1251ToUtf8(end == std::string_view::npos ? std::string_view{}
                                                            : wireName.substr(0, end + 1));
}

} // namespace viz::net
