/*
 * Makes message text postable by turning every byte outside the allowed set into "_". It also
 * builds the clock reading and stamp that go with a post, and turns "_" back into blanks for
 * display.
 */
#include "online/chat/chat_text.h"

#include "online/profile/field_rules.h"

#include <algorithm>

namespace viz::online {
namespace {

// The characters a message keeps: those of a nick, and Cyrillic letters.
bool Postable(unsigned char c) {
    return profile::IsNickCharacter(c) || profile::IsCyrillicLetter(c);
}

} // namespace

std::string SanitiseChatText(std::string_view cp1251) {
    std::string out(cp1251);
    for (char& c : out) {
        if (!Postable(static_cast<unsigned char>(c))) {
            // Replaced in place, so the length never changes; blanks become "_" here and
            // ShownChatText shows them as blanks again.
            c = '_';
        }
    }
    return out;
}

TChatTime ChatTimeOf(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char time[16];
    std::strftime(time, sizeof time, "%H:%M", &local);
    char date[64];
    // strftime returns 0 when the locale's date is empty or does not fit, and that fails the plain
    // check below.
    const std::size_t length = std::strftime(date, sizeof date, "%x", &local);
    const std::string_view shortDate(date, length);
    const bool plain =
        length > 0 && length <= 10 && std::all_of(shortDate.begin(), shortDate.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80;
        });
    if (!plain) {
        // A short date longer than ten characters, or with bytes outside printable ASCII, is
        // replaced by the ten-character ISO form.
        std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    }
    return {time, plain ? std::string(shortDate) : std::string(date)};
}

TChatTime CurrentChatTime() {
    return ChatTimeOf(std::time(nullptr));
}

std::string ChatStamp(const TChatTime& time) {
    return SanitiseChatText(time.Time + "_" + time.Date + "_" + std::string(kChatProgramName));
}

std::string ShownChatText(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

} // namespace viz::online
