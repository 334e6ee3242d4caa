#pragma once
// The texts of a chat message: what may be posted, the stamp that goes with
// it, and how the board's texts are shown.

#include <ctime>
#include <string>
#include <string_view>

namespace viz::online {

// The program name carried by every stamp.
inline constexpr std::string_view kChatProgramName = "Dorizi-Zizoro";

// Every byte (Windows-1251) that is not a Latin letter, a Cyrillic letter
// (0xC0..0xFF, 0xA8, 0xB8), a digit or one of ! ( ) , - . _ @ becomes "_".
// The board separates fields by blanks, so blanks are replaced too.
std::string SanitiseChatText(std::string_view cp1251);

// The local time and date as the system writes them in short form.
struct TChatTime {
    std::string Time; // "14:05"
    std::string Date; // "12.12.2026"
};

// The reading of the clock: local time "HH:MM" and the locale's short date
// (ISO when the locale's form is not plain ASCII of at most ten characters).
TChatTime ChatTimeOf(std::time_t when);
TChatTime CurrentChatTime();

// Time + "_" + date + "_" + program name, sanitised like a message.
std::string ChatStamp(const TChatTime& time);

// A board text as shown: every "_" is a blank.
std::string ShownChatText(std::string_view text);

} // namespace viz::online
