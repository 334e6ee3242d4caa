#include "server/core/nick.h"

#include <algorithm>
#include <cctype>

namespace viz::server {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool IsNickCharacter(char c) {
    return IsAsciiLetterOrDigit(c) ||
           std::string_view("!(),-._@").find(c) != std::string_view::npos;
}

bool IsValidNick(std::string_view nick) {
    return nick.size() >= kNickMinLength && nick.size() <= kNickMaxLength &&
           std::all_of(nick.begin(), nick.end(), IsNickCharacter);
}

std::string NickKey(std::string_view nick) {
    std::string key(nick);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

std::optional<std::string> PictureFileName(std::string_view nick) {
    if (!IsValidNick(nick)) {
        return std::nullopt;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    for (const char c : NickKey(nick)) {
        if (IsAsciiLetterOrDigit(c)) {
            name += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            name += '_';
            name += kHex[byte >> 4];
            name += kHex[byte & 0x0F];
        }
    }
    return name + ".jpg";
}

} // namespace viz::server
