/*
 * Tests the scoring functions: a seat's game result from the totals, the club rating as a running
 * mean, half-even rounding, two-decimal rating text with a comma, the account rating's provisional
 * and settled forms, and the strings of the general score table for club, account and tournament
 * players.
 */
#include "engine/scoring.h"

#include <gtest/gtest.h>

namespace viz {
namespace {

TEST(Scoring, ResultIsTwiceOwnTotalLessTheOthers) {
    // Totals are indexed by seat with index 0 unused. Seat 3 gets 2·9 − 12 − 6 = 0, and seat 1
    // gets 2·12 − 6 − 9 = 9.
    EXPECT_EQ(ResultOfSeat({0, 12, 6, 9}, 3), 0);
    EXPECT_EQ(ResultOfSeat({0, 12, 6, 9}, 1), 9);
    EXPECT_EQ(ResultOfSeat({0, 0, 0, 18}, 3), 36);
    EXPECT_EQ(NormalDealPoints(3) + NormalDealPoints(2) + NormalDealPoints(1), 9);
}

// One rating update: games and rating before the game, the game's result, and the rating expected
// afterwards.
struct RatingCase {
    std::int32_t GamesBefore;
    double RatingBefore;
    std::int32_t Result;
    double Expected;
};

class ClubRatingTest : public ::testing::TestWithParam<RatingCase> {};

// The expected values fit (GamesBefore·RatingBefore + Result/10)/(GamesBefore+1). For example
// (9·1.5 + 3)/10 = 1.65 and (2·1.0 + 0.1)/3 = 0.7, while a result of ±3000 ends at ±99.99 instead
// of ±300.
TEST_P(ClubRatingTest, IsTheRunningMeanOfATenthOfTheResults) {
    const RatingCase c = GetParam();
    EXPECT_DOUBLE_EQ(ClubRatingAfter(c.GamesBefore, c.RatingBefore, c.Result, c.GamesBefore + 1),
                     c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClubRatingTest,
                         ::testing::Values(RatingCase{9, 1.5, 30, 1.65},
                                           RatingCase{0, 0.0, 3000, 99.99},
                                           RatingCase{0, 0.0, -3000, -99.99},
                                           RatingCase{0, 0.0, -18, -1.8},
                                           RatingCase{2, 1.0, 1, 0.7},
                                           // 1/30 = 0.0333333... kept to six decimals
                                           RatingCase{2, 0.0, 1, 0.033333},
                                           // 2/3 = 0.6666666... rounds up
                                           RatingCase{2, 0.0, 20, 0.666667}));

TEST(Scoring, RoundHalfEven) {
    // Exact halves go to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2. 2.4999 is not a half and
    // simply rounds down.
    EXPECT_EQ(RoundHalfEven(0.5), 0.0);
    EXPECT_EQ(RoundHalfEven(1.5), 2.0);
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(-0.5), -0.0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2.0);
    EXPECT_EQ(RoundHalfEven(2.4999), 2.0);
}

TEST(Scoring, RatingWithTwoDecimals) {
    // Six characters wide, right-aligned, with a comma as the decimal mark. −0.001 rounds to zero
    // and shows no minus sign.
    EXPECT_EQ(FormatRating2(3.456), "  3,46");
    EXPECT_EQ(FormatRating2(-12.05), "-12,05");
    EXPECT_EQ(FormatRating2(0.0), "  0,00");
    EXPECT_EQ(FormatRating2(-0.001), "  0,00");
    EXPECT_EQ(FormatRating2(99.99), " 99,99");
    EXPECT_EQ(FormatRating2(-99.99), "-99,99");
}

// The account rating is the mean result plus Kon/20. The provisional copy counts the new tenth
// game as a loss of 50: (18 − 50)/10 + 0.5 = −2.7. Settling with a result of 32 gives (18 + 32)/10
// + 0.5 = 5.5, raises KonL from 4 to 5 and sets Score to 52.
TEST(Scoring, AccountRatingIsTheMeanResultPlusGamesOverTwenty) {
    TWxlGame record;
    record.Kon = 9;
    record.Rating = 2.0 + 9 / 20.0; // mean result 2 over 9 games
    record.KonL = 4;
    record.Score = 20;
    const TWxlGame provisional = ProvisionalAccountCopy(record);
    EXPECT_EQ(provisional.Kon, 10);
    EXPECT_EQ(provisional.KonL, 0);
    EXPECT_EQ(provisional.Score, 0);
    // A broken-off game stays a loss of 50.
    EXPECT_NEAR(provisional.Rating, (9 * 2.0 - 50) / 10 + 10 / 20.0, 1e-12);

    TWxlGame settled = provisional;
    SettleAccountGame(settled, record.KonL, 32, 52);
    EXPECT_NEAR(settled.Rating, (9 * 2.0 + 32) / 10 + 10 / 20.0, 1e-12);
    EXPECT_EQ(settled.KonL, 5);
    EXPECT_EQ(settled.Score, 52);
    EXPECT_EQ(settled.Sessions, 0);
}

// Settling with KonL 19 closes the cycle. KonL and Score go back to 0, Sessions goes from 1 to 2,
// and Best rises from 40 to the score of 75.
TEST(Scoring, TheTwentiethAccountGameClosesTheCycle) {
    TWxlGame record;
    record.Kon = 39;
    record.KonL = 19;
    record.Best = 40;
    record.Sessions = 1;
    TWxlGame settled = ProvisionalAccountCopy(record);
    SettleAccountGame(settled, record.KonL, 10, 75);
    EXPECT_EQ(settled.KonL, 0);
    EXPECT_EQ(settled.Score, 0);
    EXPECT_EQ(settled.Sessions, 2);
    EXPECT_EQ(settled.Best, 75);
}

TEST(Scoring, GeneralScoreForEachKindOfPlayer) {
    TGeneralScoreInput club;
    club.GameNumber = 10;
    club.GamesBefore = 9;
    club.ScoreBefore = 40;
    club.GameResult = 30;
    club.RatingBefore = 1.5;
    const TCount c = MakeGeneralScore(club);
    // KonCur is the game's place in a cycle of 20, so game 10 shows "10" and game 40 shows "20".
    // ScoAll is 40 + 30, and ReiCur matches the club-rating case 1.5 → 1.65.
    EXPECT_EQ(c.Count_KonAll, "10");
    EXPECT_EQ(c.Count_KonCur, "10");
    EXPECT_EQ(c.Count_ScoBeg, "40");
    EXPECT_EQ(c.Count_ScoCur, "30");
    EXPECT_EQ(c.Count_ScoAll, "70");
    EXPECT_EQ(c.Count_ReiBeg, "  1,50");
    EXPECT_EQ(c.Count_ReiCur, "  1,65");

    club.GameNumber = 40;
    EXPECT_EQ(MakeGeneralScore(club).Count_KonCur, "20");

    TGeneralScoreInput account = club;
    account.Kind = PlayerKind::Account;
    account.AccountKonL = 4;
    account.AccountRating = 2.5;
    const TCount a = MakeGeneralScore(account);
    // For an account player KonCur is AccountKonL + 1, the start rating 2.5 shows as "2", and the
    // current rating is unknown until the game is settled.
    EXPECT_EQ(a.Count_KonCur, "5");
    EXPECT_EQ(a.Count_ReiBeg, "2");
    EXPECT_EQ(a.Count_ReiCur, "?");

    TGeneralScoreInput tournament = club;
    tournament.Kind = PlayerKind::Tournament;
    tournament.TournamentScore = 100;
    tournament.TournamentRating = 7.6;
    const TCount t = MakeGeneralScore(tournament);
    // For a tournament player the start score is TournamentScore, so ScoAll is 100 + 30, and a
    // rating of 7.6 shows as "8".
    EXPECT_EQ(t.Count_KonCur, "-");
    EXPECT_EQ(t.Count_ScoBeg, "100");
    EXPECT_EQ(t.Count_ScoAll, "130");
    EXPECT_EQ(t.Count_ReiBeg, "8");
    EXPECT_EQ(t.Count_ReiCur, "?");
}

} // namespace
} // namespace viz
