#pragma once
// The character rules of the player's profile fields (nick, city, password,
// e-mail). A field's state is shown by a lamp: red invalid, yellow allowed
// with reservations, green valid.
//
// Texts are Windows-1251 bytes: the length limits count the characters of
// that single-byte code page, and it is the form the services receive.

#include <string_view>

namespace viz::online::profile {

enum class TLamp { Red, Yellow, Green };

// The 24 x 24 lamp picture of a state: "LampR24", "LampY24" or "LampG24".
constexpr const char* LampPicture(TLamp lamp) {
    switch (lamp) {
    case TLamp::Green:
        return "LampG24";
    case TLamp::Yellow:
        return "LampY24";
    case TLamp::Red:
        break;
    }
    return "LampR24";
}

inline constexpr int kNickMax = 12;
inline constexpr int kCityMax = 15;
inline constexpr int kPasswordMax = 12;
inline constexpr int kEMailMax = 30;

// 2..12 characters: Latin letters, digits and ! ( ) , - . _ @. Green or red.
TLamp NickLamp(std::string_view cp1251);
// 2..15 characters: those of the nick and Cyrillic letters. Yellow when a
// Cyrillic letter is present, else green; red for any other character.
TLamp CityLamp(std::string_view cp1251);
// 4..12 characters of the nick's set. Green or red.
TLamp PasswordLamp(std::string_view cp1251);
// 2..30 characters of the nick's set with an at sign that is neither the
// first nor the last character. Green or red.
TLamp EMailLamp(std::string_view cp1251);

// A character of the nick's set (blanks never belong to it).
bool IsNickCharacter(unsigned char c);
// A Cyrillic letter of Windows-1251: А..я (0xC0..0xFF), Ё (0xA8), ё (0xB8).
bool IsCyrillicLetter(unsigned char c);

} // namespace viz::online::profile
