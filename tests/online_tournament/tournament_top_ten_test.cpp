/*
 * Tests the tournament top-ten requests and the parser of their replies. A board's field list is a
 * key naming the board kind with a fixed nick field, while a place request posts the value under
 * the field of its kind. ParseTournamentTopTen returns rows rather than an optional: it fills up
 * to ten rows in reply order and leaves default rows where records are missing, with 0 wherever a
 * number does not read.
 */
#include "online/tournament/tournament_top_ten.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::online::tournament {
namespace {

TEST(TournamentRequests, KeysCarryTheBoardKindAndTheGameCode) {
    EXPECT_EQ(TopTenFields(LeaderBoard::Score), "top10s91=0\nnick=z");
    EXPECT_EQ(TopTenFields(LeaderBoard::Games), "top10k91=0\nnick=z");
    EXPECT_EQ(PlaceBody(LeaderBoard::Score, 120), "places91=0&score1=120");
    EXPECT_EQ(PlaceBody(LeaderBoard::Rating, -5), "placer91=0&rating1=-5");
    EXPECT_EQ(PlaceBody(LeaderBoard::Games, 7), "placek91=0&kon1=7");
}

TEST(TournamentTopTen, RecordsFillTheRowsInOrder) {
    // Records are "$place nick city country R07 score*"; the "\r\n" between them is skipped.
    const TBoardRows rows = ParseTournamentTopTen(
        "$1 Ann Riga Latvia F 300*\r\n$2 Bob Oslo Norway M 250*$3 Cid Rome Italy M 90*");
    EXPECT_EQ(rows[0].Place, 1);
    EXPECT_EQ(rows[0].Nick, "Ann");
    EXPECT_EQ(rows[0].City, "Riga");
    EXPECT_EQ(rows[0].Country, "Latvia");
    EXPECT_EQ(rows[0].R07, "F");
    EXPECT_EQ(rows[0].Score, 300);
    EXPECT_EQ(rows[2].Nick, "Cid");
    EXPECT_EQ(rows[2].Score, 90);
    EXPECT_EQ(rows[1].GID, kTournamentGameCode);
    // Rows past the last record stay default: Empty, with nick "#" and R10 "#*".
    EXPECT_TRUE(rows[3].Empty());
    EXPECT_EQ(rows[9].R10, "#*");
}

TEST(TournamentTopTen, OddRepliesLeaveDefaultsAndNeverMoreThanTenRows) {
    struct TCase {
        std::string Reply;
        std::string FirstNick;
        int FirstScore;
        int FirstPlace;
    };
    for (const TCase& c : std::vector<TCase>{
             {"", "#", 0, 0},
             {"no", "#", 0, 0},
             {"$", "#", 0, 0},
             {"$1 Ann", "Ann", 0, 1},                       // stops early, no "*"
             {"$x Ann Riga Latvia F many*", "Ann", 0, 0},   // numbers that do not read
             {"$1   Ann  Riga Latvia F 12*", "Ann", 12, 1}, // several blanks
         }) {
        const TBoardRows rows = ParseTournamentTopTen(c.Reply);
        EXPECT_EQ(rows[0].Nick, c.FirstNick) << c.Reply;
        EXPECT_EQ(rows[0].Score, c.FirstScore) << c.Reply;
        EXPECT_EQ(rows[0].Place, c.FirstPlace) << c.Reply;
    }
    std::string twelve;
    for (int i = 1; i <= 12; ++i) {
        twelve += "$" + std::to_string(i) + " P" + std::to_string(i) + " C X M 1*";
    }
    const TBoardRows rows = ParseTournamentTopTen(twelve);
    // Only the first ten records are kept.
    EXPECT_EQ(rows[9].Nick, "P10");
}

} // namespace
} // namespace viz::online::tournament
