/*
 * Tests the entry rules behind the password dialog: the shape of a server address, checking a club
 * member's password or a new player's name and passwords, the name offered to a new player, and
 * whether text fits a single-byte code page. Each check is given literal input, or a club file
 * written by the fixture, and compares the verdict's problem, the field to focus and the padded
 * player fields.
 */
#include "app/dialogs/player_entry.h"
#include "club_fixture.h"

#include <gtest/gtest.h>

namespace viz::app {
namespace {

using testing::ClubFolder;
using testing::FiveMembers;

// Only the shape is checked, not the value of each number. There must be four dot-separated groups
// of one to three characters, so a 999 group passes. Three groups, a fifth group, an empty group,
// a four-digit group or an empty string fail.
TEST(IsValidServerAddress, AcceptsFourGroupsOfOneToThreeCharacters) {
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"192.168.1.10", true}, {"999.1.1.1", true},  {"1.2.3.4", true},     {"192.168.1", false},
        {"192.168.1.", false},  {"1.2.3.4.5", false}, {"1234.1.1.1", false}, {".1.2.3", false},
        {"1..2.3", false},      {"", false},          {"1.2.3.4444", false}, {"...", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidServerAddress(c.address), c.valid) << c.address;
    }
}

// The typed password is padded with spaces to five characters before it is compared with row 1.
// This is why "abc " passes like "abc", while a different, shorter, empty or upper-case text gives
// IncorrectPassword with focus on the password field.
TEST(PlayerEntryCheck, ClubMemberPasswordIsComparedPaddedToFiveCharacters) {
    ClubFolder folder;
    const auto path = folder.WriteClub("Vizovu3.clb", FiveMembers());

    const TEntryVerdict right = CheckPlayerEntry(1, {"Anna", "abc", ""}, path);
    ASSERT_EQ(right.Problem, EntryProblem::None);
    EXPECT_EQ(right.Player.Slot, 1);
    // The name is padded to 20 characters: four letters plus 16 spaces.
    EXPECT_EQ(right.Player.Name, "Anna" + std::string(16, ' '));
    EXPECT_EQ(right.Player.Password, "abc  ");
    EXPECT_EQ(right.Player.Games, 41);
    EXPECT_EQ(right.Player.Score, 230);
    EXPECT_DOUBLE_EQ(right.Player.Rating, 12.5);
    // For a member, the games field is right-aligned in seven characters and the score field in
    // six.
    EXPECT_EQ(right.Player.GamesField, "     41");
    EXPECT_EQ(right.Player.ScoreField, "   230");
    EXPECT_EQ(right.Player.MemberLine.size(), 59u);

    for (const char* wrong : {"abd", "ab", "abc ", "", "ABC"}) {
        const TEntryVerdict verdict = CheckPlayerEntry(1, {"Anna", wrong, ""}, path);
        // "abc " pads to the same five characters as "abc".
        const bool same = std::string(wrong) == "abc ";
        EXPECT_EQ(verdict.Problem, same ? EntryProblem::None : EntryProblem::IncorrectPassword)
            << wrong;
        if (!same) {
            EXPECT_EQ(verdict.Focus, EntryField::Password);
        }
    }
    // An empty password is a password too (row 4 has none).
    EXPECT_EQ(CheckPlayerEntry(4, {"Dmitri", "", ""}, path).Problem, EntryProblem::None);
    // A five-character password needs no padding.
    EXPECT_EQ(CheckPlayerEntry(5, {"Eva", "12345", ""}, path).Player.Score, 5);
}

// For slot 6 the club file is never needed: a path that does not exist still gives None. An empty
// or blank name is refused first, then passwords that differ only in case. The name is trimmed to
// 11 characters and padded with 9 spaces, and the password is padded to five. A new player gets a
// three-character games field, a six-character score field and no member line.
TEST(PlayerEntryCheck, NewPlayerNeedsANameAndTwoEqualPasswords) {
    const std::filesystem::path nowhere = "/nonexistent/Vizovu3.clb";
    for (const char* name : {"", "   "}) {
        const TEntryVerdict verdict = CheckPlayerEntry(6, {name, "pw", "pw"}, nowhere);
        EXPECT_EQ(verdict.Problem, EntryProblem::IncorrectName) << '"' << name << '"';
        EXPECT_EQ(verdict.Focus, EntryField::Name);
    }
    const TEntryVerdict differ = CheckPlayerEntry(6, {"Kim", "pw", "pW"}, nowhere);
    EXPECT_EQ(differ.Problem, EntryProblem::PasswordsDiffer);
    EXPECT_EQ(differ.Focus, EntryField::Password);

    const TEntryVerdict ok = CheckPlayerEntry(6, {"  Иван Петров ", "пар", "пар"}, nowhere);
    ASSERT_EQ(ok.Problem, EntryProblem::None);
    EXPECT_EQ(ok.Player.Slot, 6);
    // Single-byte Windows-1251, trimmed and padded to 20 characters.
    EXPECT_EQ(ok.Player.Name, "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2" + std::string(9, ' '));
    EXPECT_EQ(ok.Player.Password, "\xEF\xE0\xF0  ");
    EXPECT_EQ(ok.Player.GamesField, "  0");
    EXPECT_EQ(ok.Player.ScoreField, "     0");
    EXPECT_EQ(ok.Player.Games, 0);
    EXPECT_TRUE(ok.Player.MemberLine.empty());
}

// A club file that does not exist and a row that is empty both give ClubFileUnreadable.
TEST(PlayerEntryCheck, UnreadableOrEmptyClubRowIsRefused) {
    ClubFolder folder;
    const auto path = folder.WriteClub("Vizovu3.clb", {FiveMembers()[0]});
    EXPECT_EQ(CheckPlayerEntry(1, {"Anna", "abc", ""}, folder.Path() / "missing.clb").Problem,
              EntryProblem::ClubFileUnreadable);
    // Row 2 is empty: there is no password to match.
    EXPECT_EQ(CheckPlayerEntry(2, {"####################", "", ""}, path).Problem,
              EntryProblem::ClubFileUnreadable);
}

// The last typed name is trimmed, then kept only if its character count, not its byte count, is
// within the limit. A 21-character name, or 9 characters against a limit of 6, falls back to
// "Mr.X". An empty name stays empty. While a game is running, the current name is returned trimmed
// and the last typed name is ignored.
TEST(NewPlayerStartName, LastTypedNameWithinTheLimitReplacesMrX) {
    struct Case {
        const char* lastTyped;
        int limit;
        bool running;
        const char* current;
        const char* expected;
    };
    const Case cases[] = {
        {"Alice", 20, false, "", "Alice"},
        {"  Bob  ", 20, false, "", "Bob"},
        {"Alexandra Konstantin", 20, false, "", "Alexandra Konstantin"},
        {"Alexandra Konstantina", 20, false, "", "Mr.X"}, // 21 characters
        {"Alexandra", 6, false, "", "Mr.X"},
        {"Alex", 6, false, "", "Alex"},
        {"Жанна", 6, false, "", "Жанна"}, // five characters, ten UTF-8 bytes
        {"", 20, false, "", ""},
        {"Alice", 20, true, "Zed                 ", "Zed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NewPlayerStartName(c.lastTyped, c.limit, c.running, c.current, "Mr.X"),
                  c.expected)
            << c.lastTyped;
    }
}

// Cyrillic letters, the numero sign and the euro sign fit the code page. CJK characters, a tab and
// DEL do not. SingleByteLength counts characters, so a ten-byte UTF-8 word gives 5.
TEST(FitsSingleByte, OnlyCharactersOfTheCodePageWithoutControls) {
    EXPECT_TRUE(FitsSingleByte("Anna-Maria O'Neil"));
    EXPECT_TRUE(FitsSingleByte("Ёжик №1 €"));
    EXPECT_FALSE(FitsSingleByte("名字"));
    EXPECT_FALSE(FitsSingleByte("tab\there"));
    EXPECT_FALSE(FitsSingleByte("?\x7f"));
    EXPECT_EQ(SingleByteLength("Жанна"), 5);
}

} // namespace
} // namespace viz::app
