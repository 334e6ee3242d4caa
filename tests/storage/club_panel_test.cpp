#include "storage/club_format.h"
#include "storage/club_panel.h"
#include "storage/safe_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace viz::storage {
namespace {

// A fixed-pitch font: every character `pixels` wide.
TextWidth Pitch(int pixels) {
    return [pixels](std::string_view text) { return static_cast<int>(text.size()) * pixels; };
}

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST(ClubRowText, BuildsBothColumns) {
    const std::string line = BuildMemberLine("Ann", -1.5, 45, 17, "pw");
    const std::string name = "Ann" + Blanks(17);
    // Column 1: name, cycle games (45 mod 20), score; column 2: games, rating.
    EXPECT_EQ(ClubRowText(1, line, Pitch(7)), name + "    " + "  5" + "    " + "    17");
    EXPECT_EQ(ClubRowText(2, line, Pitch(7)), name + "  " + "     45" + "  " + " -1,50");
    const std::string empty(EmptyMemberLine);
    const std::string hashes(20, '#');
    EXPECT_EQ(ClubRowText(1, empty, Pitch(7)), hashes + "    ###    ######");
    EXPECT_EQ(ClubRowText(2, empty, Pitch(7)), hashes + "  #######  ######");
    EXPECT_EQ(ClubRowText(2, BuildMemberLine("B", 12.345, 1, 0, ""), Pitch(7)),
              "B" + Blanks(19) + "  " + "      1" + "  " + " 12,35");
}

TEST(FitClubText, CutsFromPosition20AndMarksRealCharacters) {
    const std::string rest = "    "
                             "  5"
                             "    "
                             "    17";
    const std::string shortName = "Ann" + Blanks(17) + rest; // 37 characters
    const std::string longName = "Alexandra Konstantin" + rest;
    const struct {
        std::string text;
        int pixels;
        std::string fitted;
    } cases[] = {
        // 37 x 9 = 333: narrower than 361, unchanged.
        {shortName, 9, shortName},
        // 37 x 10 = 370: the blank at position 20 goes, no mark.
        {shortName, 10, "Ann" + Blanks(16) + rest},
        // A real character goes: "..." over positions 17-19.
        {longName, 10, "Alexandra Konsta..." + rest},
        // 37 x 11 = 407: positions 20 down to 16 go (32 x 11 = 352), "..." over 13-15.
        {longName, 11, "Alexandra Ko..." + rest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitClubText(c.text, ClubRowWidthLimit, Pitch(c.pixels)), c.fitted)
            << c.text << " at " << c.pixels;
    }
}

TEST(FitClubText, StopsAtPosition5AndMarksTheStart) {
    const std::string rest = "    "
                             "  5"
                             "    "
                             "    17";
    const auto alwaysWide = [](std::string_view) { return 1000; };
    // Positions 20 down to 5 deleted leave "Alex"; "..." then covers positions 1-3.
    EXPECT_EQ(FitClubText("Alexandra Konstantin" + rest, ClubRowWidthLimit, alwaysWide),
              "...x" + rest);
}

TEST(ShowClubPanel, ReadsTheFileIntoTexts) {
    testing::TestFolder folder;
    const auto path = folder / "Vizovu3.clb";
    auto lines = DeliveredClubLines("LNX");
    lines[0] = BuildMemberLine("Ann", 3.25, 21, 4, "pw");
    lines[5] = BuildTopTenLine("Bob", 120);
    StampClubChecksums(lines);
    testing::WriteBytes(path, JoinLinesCrLf(lines));

    const auto panel = ShowClubPanel(2, path, " score header ", " rating header ", Pitch(7));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Caption, " rating header ");
    EXPECT_EQ(panel->Rows[0], "Ann" + Blanks(17) + "  " + "     21" + "  " + "  3,25");
    EXPECT_EQ(panel->Rows[4], std::string(20, '#') + "  #######  ######");
    EXPECT_EQ(panel->TopTen[0], "Bob" + Blanks(17) + "  " + "   120");
    EXPECT_EQ(panel->TopTen[1], Blanks(20) + "  " + "     0");
    EXPECT_EQ(panel->Lines[0], lines[0]);
    EXPECT_EQ(panel->Lines[8], lines[8]);
    EXPECT_EQ(ShowClubPanel(1, path, "s", "r", Pitch(7))->Caption, "s");
    EXPECT_EQ(ShowClubPanel(1, folder / "missing", "s", "r", Pitch(7)), std::nullopt);
}

TEST(AccountClubRow, PadsTheNickAndRoundsTheRating) {
    const std::string nick = "Nick" + Blanks(16);
    EXPECT_EQ(AccountClubRow(1, "Nick", 7, 123, 47, 2.5),
              nick + "    " + "  7" + "    " + "   123");
    // Halves go to the even whole number.
    EXPECT_EQ(AccountClubRow(2, "Nick", 7, 123, 47, 2.5),
              nick + "  " + "     47" + "  " + "     2");
    EXPECT_EQ(AccountClubRow(2, "Nick", 7, 123, 47, -3.5),
              nick + "  " + "     47" + "  " + "    -4");
}

} // namespace
} // namespace viz::storage
