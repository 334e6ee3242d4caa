// Rated games against an account service in memory: the charge with its
// three attempts and pauses, the settlement with its "Repeat?" loop, the
// settlement left pending and settled at the next sign-in, and no game
// settled twice when a reply was lost.

#include "fake_account_service.h"
#include "online/account/account_words.h"
#include "online/account/rated_game.h"
#include "online/account/user_file.h"
#include "storage/safe_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace viz::online::account {
namespace {

using test::FakeAccountService;
using test::Save;

// A player in mid-cycle with Kon 7 and KonL 5. Rating 1.75 feeds the worked formula in the
// settlement test, and R2 is a marker that the charge must leave alone.
TWxlGame MidCycle() {
    TWxlGame g;
    g.Kon = 7;
    g.KonL = 5;
    g.Score = 30;
    g.Sessions = 2;
    g.Best = 90;
    g.Rating = 1.75;
    g.R1 = 4;
    g.R2 = "keep";
    return g;
}

class RatedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named per process and per test, so tests never share a pending file or a
        // user file.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vizovu3-rated-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        service_.Add("Ivan_1", "secret", MidCycle());
        session_.State = AccountState::Rated;
        session_.Player.Nick = "Ivan_1";
        session_.Player.Pw = "secret";
        // The hooks write into the service's log, so the pauses, the sound and the question appear
        // in one order with the reads and saves.
        hooks_.Pause = [this](int ms) { service_.Log.push_back("pause " + std::to_string(ms)); };
        hooks_.PlayWrongs = [this] { service_.Log.push_back("WWrongs"); };
        hooks_.AskRepeat = [this] {
            service_.Log.push_back("Repeat?");
            // Once the scripted answers run out, the player says no.
            const bool yes = !answers_.empty() && answers_.front();
            if (!answers_.empty()) {
                answers_.pop_front();
            }
            return yes;
        };
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Pending() const { return folder_ / "Vizovu3.acc"; }
    TWxlGame& Stored() { return service_.Accounts["Ivan_1"].Game; }

    // Clears the log after the charge so that later assertions see only the settlement. If the
    // charge fails, a default charge is returned so the test goes on and reports the failure.
    TRatedGameCharge Charge() {
        const TRatedGameStart start = StartRatedGame(service_, session_, hooks_, Pending());
        EXPECT_TRUE(start.Charge);
        service_.Log.clear();
        return start.Charge.value_or(TRatedGameCharge{});
    }

    FakeAccountService service_;
    TAccountSession session_;
    TRatedGameHooks hooks_;
    std::deque<bool> answers_;
    std::filesystem::path folder_;
};

using Log = std::vector<std::string>;

// The stored record becomes the provisional copy: Kon rises to 8, KonL and Score are zeroed, and
// R2 is kept. The session keeps the values as read (7 and 5).
TEST_F(RatedGameTest, TheChargeSavesTheProvisionalCopyAndKeepsTheReadValues) {
    const TRatedGameStart start = StartRatedGame(service_, session_, hooks_);
    ASSERT_TRUE(start.Charge);
    EXPECT_EQ(start.MessageRow, 0);
    EXPECT_EQ(service_.Log, (Log{"read", "save"}));
    const TWxlGame expected = ProvisionalAccountCopy(MidCycle());
    EXPECT_EQ(Stored().Kon, 8);
    EXPECT_EQ(Stored().KonL, 0);
    EXPECT_EQ(Stored().Score, 0);
    EXPECT_DOUBLE_EQ(Stored().Rating, expected.Rating);
    EXPECT_EQ(Stored().R2, "keep");
    EXPECT_EQ(session_.Game.Kon, 7);
    EXPECT_EQ(session_.Game.KonL, 5);
    EXPECT_EQ(start.Charge->ChargedKon, 8);
    EXPECT_EQ(session_.State, AccountState::Rated);
}

TEST_F(RatedGameTest, TheChargeTriesThreeTimesWithTheSoundAndBothPauses) {
    service_.Saves = {Save::Fail, Save::Fail, Save::Ok};
    const TRatedGameStart start = StartRatedGame(service_, session_, hooks_);
    ASSERT_TRUE(start.Charge);
    // Every attempt reads again before it saves. The first two failures are each followed by the
    // sound and a pause, 2000 ms and then 3000 ms.
    EXPECT_EQ(service_.Log, (Log{"read", "save", "WWrongs", "pause 2000", "read", "save", "WWrongs",
                                 "pause 3000", "read", "save"}));
    EXPECT_EQ(Stored().Kon, 8);
}

TEST_F(RatedGameTest, AChargeThatNeverSavesSignsOutWithTheMessage) {
    service_.Saves = {Save::Fail, Save::Fail, Save::Fail};
    const TRatedGameStart start = StartRatedGame(service_, session_, hooks_);
    EXPECT_FALSE(start.Charge);
    EXPECT_EQ(start.MessageRow, kRowCouldNotConnect);
    EXPECT_EQ(session_.State, AccountState::SignedOut);
    // After three failures the session is signed out with the connection message, and Kon stays 7
    // because nothing was stored.
    EXPECT_EQ(service_.Log.back(), "save"); // no pause after the last attempt
    EXPECT_EQ(Stored().Kon, 7);
}

TEST_F(RatedGameTest, AFailedFirstReadChargesNothing) {
    service_.ReadFails = {true};
    const TRatedGameStart start = StartRatedGame(service_, session_, hooks_);
    EXPECT_FALSE(start.Charge);
    EXPECT_EQ(session_.State, AccountState::SignedOut);
    // A failed read ends the start at once: no save, no retry, and a sign-out.
    EXPECT_EQ(service_.Log, (Log{"read"}));
}

TEST_F(RatedGameTest, ASaveWhoseReplyWasLostIsNotChargedTwice) {
    // The record is stored but the save reports false. The start must still yield a charge, with a
    // single write in Saved and Before holding the pre-charge Kon 7.
    service_.Saves = {Save::LostReply};
    const TRatedGameStart start = StartRatedGame(service_, session_, hooks_);
    ASSERT_TRUE(start.Charge);
    EXPECT_EQ(Stored().Kon, 8);
    EXPECT_EQ(service_.Saved.size(), 1u);
    EXPECT_EQ(start.Charge->Before.Kon, 7);
    EXPECT_EQ(session_.Game.KonL, 5);
}

TEST_F(RatedGameTest, OnlyTheRatedStateCharges) {
    // Neither state touches the service: the log stays empty and the state is unchanged.
    for (AccountState state : {AccountState::SignedOut, AccountState::SignedIn}) {
        session_.State = state;
        const TRatedGameStart start = StartRatedGame(service_, session_, hooks_);
        EXPECT_FALSE(start.Charge);
        EXPECT_EQ(start.MessageRow, 0);
        EXPECT_EQ(session_.State, state);
    }
    EXPECT_TRUE(service_.Log.empty());
}

TEST_F(RatedGameTest, SettlementWithinAndAtTheEndOfACycle) {
    struct Case {
        int konL;
        int result;
        int scoreAfter;
        int wantKonL, wantScore, wantSessions, wantBest;
    };
    // KonL 5 and 18 simply go up by one. KonL 19 closes the cycle: KonL and Score go to 0 and
    // Sessions goes from 2 to 3, while Best becomes 120 only because 120 beats 90; with 60 it
    // stays 90.
    const Case cases[] = {
        {5, 12, 42, 6, 42, 2, 90},   // within the cycle
        {18, -6, 24, 19, 24, 2, 90}, // the 19th game
        {19, 30, 120, 0, 0, 3, 120}, // the 20th: a new best
        {19, -9, 60, 0, 0, 3, 90},   // the 20th: below the best
    };
    for (const Case& c : cases) {
        TWxlGame start = MidCycle();
        start.KonL = c.konL;
        // Each case restarts from Kon 7 in a rated session, so every charge gives Kon 8.
        Stored() = start;
        session_.State = AccountState::Rated;
        const TRatedGameCharge charge = Charge();
        const TRatedGameEnd end =
            SettleRatedGame(service_, session_, charge, c.result, c.scoreAfter, hooks_);
        EXPECT_EQ(end.Outcome, SettlementOutcome::Settled) << c.konL;
        TWxlGame expected = ProvisionalAccountCopy(start);
        // The expected rating comes from the pure functions, so the service path must agree with
        // them exactly.
        SettleAccountGame(expected, c.konL, c.result, c.scoreAfter);
        EXPECT_EQ(Stored().Kon, 8);
        EXPECT_EQ(Stored().KonL, c.wantKonL) << c.konL;
        EXPECT_EQ(Stored().Score, c.wantScore) << c.konL;
        EXPECT_EQ(Stored().Sessions, c.wantSessions) << c.konL;
        EXPECT_EQ(Stored().Best, c.wantBest) << c.konL;
        EXPECT_DOUBLE_EQ(Stored().Rating, expected.Rating);
        // Rating = Kon/20 + the mean result: one game of +result over 7 earlier games.
        EXPECT_NEAR(Stored().Rating, 8 / 20.0 + (7 * (1.75 - 7 / 20.0) + c.result) / 8, 1e-9);
        EXPECT_EQ(session_.Game.Kon, 8);
        EXPECT_EQ(session_.Game.KonL, c.wantKonL);
        EXPECT_FALSE(std::filesystem::exists(Pending()));
    }
}

TEST_F(RatedGameTest, RepeatAsksAfterEachFailureWhileThePlayerSaysYes) {
    const TRatedGameCharge charge = Charge();
    // The first read fails, then Repeat? gets yes. The second read works but its save fails, so
    // Repeat? gets yes again. The third read and save succeed. The question comes only after a
    // failure, never before the first try.
    service_.ReadFails = {true, false};
    service_.Saves = {Save::Fail, Save::Ok};
    answers_ = {true, true};
    const TRatedGameEnd end =
        SettleRatedGame(service_, session_, charge, 12, 42, hooks_, Pending());
    EXPECT_EQ(end.Outcome, SettlementOutcome::Settled);
    EXPECT_EQ(service_.Log, (Log{"read", "Repeat?", "read", "save", "Repeat?", "read", "save"}));
    EXPECT_EQ(Stored().KonL, 6);
    EXPECT_FALSE(std::filesystem::exists(Pending()));
}

TEST_F(RatedGameTest, DecliningKeepsTheSessionAndLeavesTheSettlementPending) {
    const TRatedGameCharge charge = Charge();
    const TWxlGame before = session_.Game;
    service_.Down = true;
    // With the service down, two attempts fail and the second answer is no. The session keeps its
    // pre-settlement values, and the file holds 8, 5 and 2 from the charge with result 12 and
    // score 42.
    answers_ = {true, false};
    const TRatedGameEnd end =
        SettleRatedGame(service_, session_, charge, 12, 42, hooks_, Pending());
    EXPECT_EQ(end.Outcome, SettlementOutcome::Failed);
    EXPECT_TRUE(end.LeftPending);
    EXPECT_EQ(session_.Game.Kon, before.Kon);
    EXPECT_EQ(session_.Game.KonL, before.KonL);
    EXPECT_EQ(ReadPendingSettlements(Pending()),
              (std::vector<TPendingSettlement>{{"Ivan_1", 8, 5, 2, 12, 42}}));

    // The next start-up signs in from the user file and settles the game.
    service_.Down = false;
    const std::filesystem::path userFile = folder_ / "DizIziv.wxl";
    ASSERT_TRUE(WriteUserFile(userFile, "Ivan_1", "secret"));
    TAccountSession next;
    // Given the pending path, signing in settles the stored game before the session reads it, so
    // both show KonL 6.
    ASSERT_TRUE(SignInFromUserFile(service_, next, userFile, Pending()));
    EXPECT_EQ(next.State, AccountState::SignedIn);
    EXPECT_EQ(Stored().KonL, 6);
    EXPECT_EQ(Stored().Score, 42);
    EXPECT_EQ(next.Game.KonL, 6);
    EXPECT_FALSE(std::filesystem::exists(Pending()));
}

TEST_F(RatedGameTest, APendingSettlementThatStillFailsStays) {
    const TRatedGameCharge charge = Charge();
    service_.Down = true;
    SettleRatedGame(service_, session_, charge, 12, 42, hooks_, Pending());
    EXPECT_EQ(RetryPendingSettlement(service_, session_, Pending()), SettlementOutcome::Failed);
    EXPECT_EQ(ReadPendingSettlements(Pending()).size(), 1u);

    // A new rated game cannot start over it: the charge would strand it.
    service_.Down = false;
    // The failed read stops the new charge, so Kon stays 8 and the pending entry survives.
    service_.ReadFails = {true};
    session_.State = AccountState::Rated;
    const TRatedGameStart start = StartRatedGame(service_, session_, hooks_, Pending());
    EXPECT_FALSE(start.Charge);
    EXPECT_EQ(Stored().Kon, 8);
    EXPECT_EQ(ReadPendingSettlements(Pending()).size(), 1u);

    // Once the service answers, the next start settles it first, then charges.
    session_.State = AccountState::Rated;
    // The pending game is settled first (KonL 6), and only then is Kon charged from 8 to 9.
    const TRatedGameStart again = StartRatedGame(service_, session_, hooks_, Pending());
    ASSERT_TRUE(again.Charge);
    EXPECT_EQ(again.Charge->Before.KonL, 6);
    EXPECT_EQ(Stored().Kon, 9);
    EXPECT_FALSE(std::filesystem::exists(Pending()));
}

TEST_F(RatedGameTest, ALostSettlementReplyIsNotSettledTwice) {
    const TRatedGameCharge charge = Charge();
    // The settlement is stored but reported lost. After yes, the next read shows the game already
    // settled, so no second write happens and the outcome is AlreadySettled.
    service_.Saves = {Save::LostReply};
    answers_ = {true};
    const TRatedGameEnd end = SettleRatedGame(service_, session_, charge, 12, 42, hooks_);
    EXPECT_EQ(end.Outcome, SettlementOutcome::AlreadySettled);
    EXPECT_EQ(service_.Saved.size(), 2u); // the charge and one settlement
    EXPECT_EQ(Stored().KonL, 6);
    EXPECT_EQ(session_.Game.KonL, 6);
}

TEST_F(RatedGameTest, APendingSettlementOfAnAccountThatMovedOnIsDropped) {
    const TRatedGameCharge charge = Charge();
    service_.Down = true;
    SettleRatedGame(service_, session_, charge, 12, 42, hooks_, Pending());
    service_.Down = false;
    // A stored Kon of 12 no longer matches the charged 8, so the entry is removed and no
    // settlement is written.
    Stored().Kon = 12; // another copy played on
    const TWxlGame moved = Stored();
    EXPECT_EQ(RetryPendingSettlement(service_, session_, Pending()), SettlementOutcome::Stale);
    EXPECT_FALSE(std::filesystem::exists(Pending()));
    EXPECT_EQ(Stored().KonL, moved.KonL);
    EXPECT_EQ(service_.Saved.size(), 1u); // the charge only
}

TEST_F(RatedGameTest, PendingSettlementsOfOtherNicksAreKept) {
    // Only the session's own nick is settled, and the entry for olga stays. A nick with no entry
    // gives nullopt, meaning there was nothing to retry.
    ASSERT_TRUE(AddPendingSettlement(Pending(), {"olga", 3, 1, 0, 5, 5}));
    const TRatedGameCharge charge = Charge();
    service_.Down = true;
    SettleRatedGame(service_, session_, charge, 12, 42, hooks_, Pending());
    service_.Down = false;
    EXPECT_EQ(RetryPendingSettlement(service_, session_, Pending()), SettlementOutcome::Settled);
    EXPECT_EQ(ReadPendingSettlements(Pending()),
              (std::vector<TPendingSettlement>{{"olga", 3, 1, 0, 5, 5}}));
    session_.Player.Nick = "Nobody";
    EXPECT_EQ(RetryPendingSettlement(service_, session_, Pending()), std::nullopt);
}

TEST_F(RatedGameTest, PendingFileIgnoresWhatItCannotRead) {
    // A header line is followed by one line per entry, a nick and five numbers ending in CRLF. The
    // test expects only the first entry to survive: the unreadable line, the Eve line and the line
    // with a blank in the nick are all dropped.
    ASSERT_TRUE(storage::WriteFileSafely(
        Pending(), "Vizovu3 pending settlements\r\nIvan_1 8 5 2 12 42\r\nbad line\r\n"
                   "Eve 8 25 2 1 1\r\nsp ace 1 1 1 1 1 1\r\n"));
    EXPECT_EQ(ReadPendingSettlements(Pending()),
              (std::vector<TPendingSettlement>{{"Ivan_1", 8, 5, 2, 12, 42}}));
    // With any other header, the whole file reads as empty.
    ASSERT_TRUE(storage::WriteFileSafely(Pending(), "Other\r\nIvan_1 8 5 2 12 42\r\n"));
    EXPECT_TRUE(ReadPendingSettlements(Pending()).empty());
}

TEST_F(RatedGameTest, StartUpSignIn) {
    const std::filesystem::path userFile = folder_ / "DizIziv.wxl";
    TAccountSession s;
    // A missing file and a wrong password both fail and leave the session signed out. The right
    // password signs in with the profile from Add and writes the user file.
    EXPECT_FALSE(SignInFromUserFile(service_, s, userFile)); // no file
    ASSERT_TRUE(WriteUserFile(userFile, "Ivan_1", "wrong"));
    EXPECT_FALSE(SignInFromUserFile(service_, s, userFile));
    EXPECT_EQ(s.State, AccountState::SignedOut);
    ASSERT_TRUE(WriteUserFile(userFile, "Ivan_1", "secret"));
    ASSERT_TRUE(SignInFromUserFile(service_, s, userFile));
    EXPECT_EQ(s.State, AccountState::SignedIn);
    EXPECT_EQ(s.Player.City, "Town");
    EXPECT_TRUE(s.UserFileWritten);
    EXPECT_FALSE(s.Player.PwC.empty());
}

TEST_F(RatedGameTest, AStoredPasswordWithABlankSignsInWithADash) {
    service_.Add("Olga", "ab-cd");
    const std::filesystem::path userFile = folder_ / "DizIziv.wxl";
    // A blank in the stored password becomes a dash, so "ab cd" signs in as "ab-cd".
    ASSERT_TRUE(WriteUserFile(userFile, "Olga", "ab cd"));
    TAccountSession s;
    EXPECT_TRUE(SignInFromUserFile(service_, s, userFile));
    EXPECT_EQ(s.Player.Pw, "ab-cd");
}

} // namespace
} // namespace viz::online::account
