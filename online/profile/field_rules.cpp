#include "online/profile/field_rules.h"

namespace viz::online::profile {
namespace {

bool LengthWithin(std::string_view text, std::size_t low, std::size_t high) {
    return text.size() >= low && text.size() <= high;
}

bool AllNickCharacters(std::string_view text) {
    for (const char c : text) {
        if (!IsNickCharacter(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

TLamp GreenWhen(bool valid) {
    return valid ? TLamp::Green : TLamp::Red;
}

} // namespace

bool IsNickCharacter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    switch (c) {
    case '!':
    case '(':
    case ')':
    case ',':
    case '-':
    case '.':
    case '_':
    case '@':
        return true;
    default:
        return false;
    }
}

bool IsCyrillicLetter(unsigned char c) {
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

TLamp NickLamp(std::string_view cp1251) {
    return GreenWhen(LengthWithin(cp1251, 2, kNickMax) && AllNickCharacters(cp1251));
}

TLamp CityLamp(std::string_view cp1251) {
    if (!LengthWithin(cp1251, 2, kCityMax)) {
        return TLamp::Red;
    }
    bool cyrillic = false;
    for (const char ch : cp1251) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsCyrillicLetter(c)) {
            cyrillic = true;
        } else if (!IsNickCharacter(c)) {
            return TLamp::Red;
        }
    }
    return cyrillic ? TLamp::Yellow : TLamp::Green;
}

TLamp PasswordLamp(std::string_view cp1251) {
    return GreenWhen(LengthWithin(cp1251, 4, kPasswordMax) && AllNickCharacters(cp1251));
}

TLamp EMailLamp(std::string_view cp1251) {
    if (!LengthWithin(cp1251, 2, kEMailMax) || !AllNickCharacters(cp1251)) {
        return TLamp::Red;
    }
    const std::size_t at = cp1251.find('@');
    return GreenWhen(at != std::string_view::npos && at >= 1 && cp1251.back() != '@');
}

} // namespace viz::online::profile
