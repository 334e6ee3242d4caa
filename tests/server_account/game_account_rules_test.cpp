/*
 * Checks the server's judgment of game-account saves by replaying rated games as the game sends
 * them. Each game is a charge saved at its start and a settlement saved at its end. JudgeGameSave
 * must accept both, count them into the cycle of 20 games, and raise the stored version once per
 * accepted save. The rating of every sent record first goes through the wire format, so the checks
 * see what the server would read. Other tests cover a broken-off game, records of a very long
 * career, and forged saves that must each be refused with a reason.
 */
#include "online/http/reply_grammar.h"
#include "server/account/game_account_rules.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace viz::server::account {
namespace {

// A rating as it reaches the server: written by the game, read back.
double OverTheWire(double rating) {
    // Relies on the formatted rating reading back. The judged value is the parsed one, not the
    // exact double the game held.
    return *online::http::ReadReal(online::http::FormatReal(rating));
}

// A copy of the save as the server receives it, differing from the game's only where the rating's
// text form rounds it.
TWxlGame Sent(TWxlGame game) {
    game.Rating = OverTheWire(game.Rating);
    return game;
}

// The game's side of a rated game: the charge at the start, the settlement
// at the end, each on what it last read.
struct TPlayer {
    TStoredGame Server;

    // The charge is built from the record read at the start and saved against the stored version.
    // The settlement is built on what the charge stored, but takes KonL and Score from the start,
    // because the charge's copy does not keep them: a broken-off game shows KonL 0 after its
    // charge. Each accepted save adds one to Version, so a game adds two.
    void Play(int result) {
        const TWxlGame atStart = Server.Game;
        const TSaveVerdict charge =
            JudgeGameSave(Server, Sent(ProvisionalAccountCopy(atStart)), Server.Version);
        ASSERT_TRUE(charge.Accepted) << charge.Why;
        Server = charge.Next;
        TWxlGame settled = Server.Game;
        // The cycle's score so far plus this result; for example, 14 at the start and a result of
        // 7 give 21.
        SettleAccountGame(settled, atStart.KonL, result, atStart.Score + result);
        const TSaveVerdict settlement = JudgeGameSave(Server, Sent(settled), Server.Version);
        ASSERT_TRUE(settlement.Accepted) << settlement.Why << " after result " << result;
        Server = settlement.Next;
    }
};

// Games 20 and 40 close a cycle: KonL goes back to 0, Sessions counts the closed cycle, Best keeps
// the better of that cycle's score and the old Best, and Score restarts at 0. After game 45, for
// example, KonL is 5 and Sessions is 2.
TEST(GameAccountRules, RatedGamesOverTwoCyclesAreAcceptedAndCounted) {
    TPlayer player;
    std::mt19937 random(11);
    int cycleScore = 0;
    int best = 0;
    for (int game = 1; game <= 45; ++game) {
        // Results from -45 to 45, drawn with a fixed seed so a failure replays game for game.
        const int result = static_cast<int>(random() % 91) - 45;
        player.Play(result);
        ASSERT_FALSE(HasFailure()) << "game " << game;
        cycleScore += result;
        if (game % 20 == 0) {
            best = std::max(best, cycleScore);
            cycleScore = 0;
        }
        EXPECT_EQ(player.Server.Game.Kon, game);
        EXPECT_EQ(player.Server.Game.KonL, game % 20);
        EXPECT_EQ(player.Server.Game.Score, cycleScore);
        EXPECT_EQ(player.Server.Game.Sessions, game / 20);
        EXPECT_EQ(player.Server.Game.Best, best);
        EXPECT_FALSE(player.Server.Charged);
        // Two accepted saves per game, so after game 45 the version is 90.
        EXPECT_EQ(player.Server.Version, 2 * game);
    }
}

TEST(GameAccountRules, TheLargestResultsAndTheRatingOfALongCareerStillRead) {
    TPlayer player;
    player.Server.Game.Kon = 250'000;
    // The rating holds Kon/20, here 12,500, plus an average of 3.25, so its text form has many
    // digits to carry.
    player.Server.Game.Rating = 250'000 / 20.0 + 3.25;
    // The largest result either way and the smallest steps around zero must all survive the wire
    // format and still be judged consistent.
    for (const int result : {kMaxGameResult, -kMaxGameResult, 0, 1, -1}) {
        player.Play(result);
        ASSERT_FALSE(HasFailure()) << result;
    }
}

TEST(GameAccountRules, ABrokenOffGameStaysALossAndTheNextOneIsCharged) {
    TPlayer player;
    player.Play(10);
    player.Play(4);
    // A third game is charged against version 4 and then abandoned, so only its charge is stored.
    const TSaveVerdict broken =
        JudgeGameSave(player.Server, Sent(ProvisionalAccountCopy(player.Server.Game)), 4);
    ASSERT_TRUE(broken.Accepted);
    player.Server = broken.Next; // never settled
    // The charge's copy holds KonL 0, so an unsettled game leaves the cycle at zero until the next
    // settlement.
    EXPECT_EQ(player.Server.Game.KonL, 0);
    player.Play(7);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(player.Server.Game.Kon, 4);
    EXPECT_EQ(player.Server.Game.KonL, 1);
    // The next game settles from that state: the cycle count and score restart with this game
    // alone, while Kon still counts the broken-off game.
    EXPECT_EQ(player.Server.Game.Score, 7);
    // Four games, the third a loss of 50: 10 + 4 - 50 + 7 over 4, plus 4/20.
    EXPECT_NEAR(player.Server.Game.Rating, (10 + 4 - 50 + 7) / 4.0 + 0.2, 1e-9);
}

TEST(GameAccountRules, SavesThatNoRatedGameMakesAreRefused) {
    // A player in the middle of a cycle, charged for the game under way.
    TPlayer player;
    for (int i = 0; i < 5; ++i) {
        player.Play(9);
    }
    // Five settled games of 9 each, so the version is 10. Every forged save below is judged
    // against this state or against the charged state built from it.
    const TStoredGame settledState = player.Server;
    const TWxlGame charge = Sent(ProvisionalAccountCopy(settledState.Game));
    const TStoredGame charged = JudgeGameSave(settledState, charge, settledState.Version).Next;
    TWxlGame settlement = charged.Game;
    SettleAccountGame(settlement, settledState.Game.KonL, 12, settledState.Game.Score + 12);
    settlement = Sent(settlement);
    // The honest pair must pass, so each refusal below comes from its one change.
    ASSERT_TRUE(JudgeGameSave(charged, settlement, charged.Version).Accepted);

    // Returns a changed copy, leaving the honest save untouched for the next case.
    const auto changed = [](TWxlGame game, auto change) {
        change(game);
        return game;
    };
    const struct {
        const char* Name;
        // A reference, so the cases judge against settledState and charged, which outlive the
        // loop.
        const TStoredGame& Stored;
        TWxlGame Sent;
        long long Version;
    } cases[] = {
        {"Kon + 2", settledState, changed(charge, [](TWxlGame& g) { g.Kon += 1; }),
         settledState.Version},
        {"Kon going back", settledState, changed(charge, [](TWxlGame& g) { g.Kon -= 2; }),
         settledState.Version},
        {"stale version", settledState, charge, settledState.Version - 1},
        {"a version from the future", settledState, charge, settledState.Version + 1},
        {"charge keeping KonL", settledState,
         changed(charge, [&](TWxlGame& g) { g.KonL = settledState.Game.KonL; }),
         settledState.Version},
        {"charge raising Best", settledState, changed(charge, [](TWxlGame& g) { g.Best += 100; }),
         settledState.Version},
        {"charge without the loss of 50", settledState,
         changed(charge, [&](TWxlGame& g) { g.Rating = settledState.Game.Rating; }),
         settledState.Version},
        {"settling a game never charged", settledState, settledState.Game, settledState.Version},
        {"KonL jump", charged, changed(settlement, [](TWxlGame& g) { g.KonL += 1; }),
         charged.Version},
        {"KonL 0 without a completed cycle", charged,
         changed(settlement,
                 [](TWxlGame& g) {
                     // Claims a closed cycle and counts it in Sessions, though only five games
                     // came before this one.
                     g.KonL = 0;
                     g.Sessions += 1;
                 }),
         charged.Version},
        {"KonL 20", charged, changed(settlement, [](TWxlGame& g) { g.KonL = 20; }),
         charged.Version},
        {"Score beyond the game", charged, changed(settlement, [](TWxlGame& g) { g.Score += 1; }),
         charged.Version},
        {"Sessions going back", charged, changed(settlement, [](TWxlGame& g) { g.Sessions = -1; }),
         charged.Version},
        {"a fraction of a point", charged,
         changed(settlement, [&](TWxlGame& g) { g.Rating += 0.5 / charged.Game.Kon; }),
         charged.Version},
        {"a result no game reaches", charged,
         changed(settlement,
                 [&](TWxlGame& g) {
                     // Score and the rating's sum of results move together by 1000, so only the
                     // size of the result gives the save away.
                     g.Rating += 1000.0 / charged.Game.Kon;
                     g.Score += 1000;
                 }),
         charged.Version},
        {"not a number", charged, changed(settlement, [](TWxlGame& g) { g.Rating = NAN; }),
         charged.Version},
    };
    for (const auto& c : cases) {
        const TSaveVerdict verdict = JudgeGameSave(c.Stored, c.Sent, c.Version);
        EXPECT_FALSE(verdict.Accepted) << c.Name;
        // A refusal must also say why.
        EXPECT_FALSE(verdict.Why.empty()) << c.Name;
    }
}

// A save of the default record at version 0 carries both fields through untouched and moves the
// version to 1.
TEST(GameAccountRules, R1AndR2AreKeptAsSent) {
    TStoredGame stored;
    TWxlGame charge = Sent(ProvisionalAccountCopy(stored.Game));
    charge.R1 = 77;
    charge.R2 = "abc";
    const TSaveVerdict verdict = JudgeGameSave(stored, charge, 0);
    ASSERT_TRUE(verdict.Accepted);
    EXPECT_EQ(verdict.Next.Game.R1, 77);
    EXPECT_EQ(verdict.Next.Game.R2, "abc");
    EXPECT_EQ(verdict.Next.Version, 1);
}

} // namespace
} // namespace viz::server::account
