// What a chat message may carry, its stamp, and how the board's texts show.

#include "online/chat/chat_text.h"

#include <gtest/gtest.h>

namespace viz::online {
namespace {

// Letters, digits and the signs "@", ".", "(", ")", ",", "!", "-" and "_" stay; each blank,
// control byte and other sign becomes one "_". Among high bytes, C0, FF, B8 and A8 are kept while
// BF, 80 and A9 are replaced.
TEST(SanitiseChatText, Table) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Hello all", "Hello_all"},
        {"Why?", "Why_"},
        {"a+b=c & d", "a_b_c___d"},
        {"mail@host.ru (ok), yes!-_", "mail@host.ru_(ok),_yes!-_"},
        {"0123456789", "0123456789"},
        {"\xCF\xF0\xE8\xE2\xE5\xF2 \xB8\xA8", "\xCF\xF0\xE8\xE2\xE5\xF2_\xB8\xA8"}, // Привет ёЁ
        {"\xC0\xFF", "\xC0\xFF"},
        {"\xBF\x80\xA9\x7F\t\r\n$*#\"'", "____________"}, // other high bytes, controls, signs
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SanitiseChatText(c.in), c.out) << c.in;
    }
}

// The time and date go through the same replacement as message text and are joined to the program
// name with "_", so "2:05 PM" becomes "2_05_PM".
TEST(ChatStamp, TimeDateAndProgramNameWithTheSameReplacement) {
    EXPECT_EQ(ChatStamp({"14:05", "12.12.2026"}), "14_05_12.12.2026_Dorizi-Zizoro");
    EXPECT_EQ(ChatStamp({"2:05 PM", "12/12/26"}), "2_05_PM_12_12_26_Dorizi-Zizoro");
}

// Only the shape is checked, not the text: a five-character time with ":" in the middle and a date
// of one to ten characters.
TEST(ChatStamp, TheClockGivesHoursMinutesAndAShortDate) {
    const TChatTime time = ChatTimeOf(0);
    EXPECT_EQ(time.Time.size(), 5u);
    EXPECT_EQ(time.Time[2], ':');
    EXPECT_FALSE(time.Date.empty());
    EXPECT_LE(time.Date.size(), 10u);
}

// Each "_" shows as a blank, so a "?" that was replaced also shows as a blank: "Why? Because"
// shows with two blanks.
TEST(ShownChatText, UnderscoresShowAsBlanks) {
    EXPECT_EQ(ShownChatText("Hello_all_"), "Hello all ");
    EXPECT_EQ(ShownChatText(SanitiseChatText("Why? Because")), "Why  Because");
}

} // namespace
} // namespace viz::online
