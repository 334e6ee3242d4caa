// The main window and the account with an account service in memory: the
// start-up sign-in, the indicator, the caption and row 5; a rated game
// charged (also after failed attempts, with the pauses between them) and
// settled; a charge that never gets through; a settlement left for the next
// start.

#include "app/account/form_acc1.h"
#include "app/form1.h"
#include "app/windows/end_game_window.h"
#include "engine/strategy.h"
#include "fake_account_service.h"
#include "main_window_support.h"
#include "online/account/pending_settlement.h"
#include "online/account/user_file.h"
#include "play_game.h"
#include "storage/history_file.h"
#include "table/layout/table_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

namespace acc = online::account;

// account_ is the template the fake service is copied from at each Start, so a test sets its game
// figures before Start and reads the running copy through service_ afterwards.
class MainWindowFakeAccount : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The user file lies in the parent of the program folder.
        game_ = dir_ / "Game";
        std::filesystem::create_directories(game_);
        test::WriteDeliveredClubFiles(game_);
        account_.profile.Nick = "Ivan_K";
        account_.profile.Pw = "secret1";
        account_.profile.City = "Moscow";
        account_.profile.Sex = 'M';
    }

    // Writes the credentials the start-up sign-in reads; a pw other than the profile's password
    // makes that sign-in fail, as the wrong-password case shows.
    void StoreAccount(const std::string& pw = "secret1") {
        ASSERT_TRUE(acc::WriteUserFile(acc::UserFilePath(game_), "Ivan_K", pw));
    }

    // A window whose account service is a copy of `account_`, reachable
    // through `service_` while the window lives.
    std::unique_ptr<TForm1> Start() {
        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = "http://127.0.0.1:9/";
        // Pauses are recorded instead of slept, so the retries finish at once and their lengths
        // can be checked in order.
        environment.Sleep = [this](int milliseconds) { sleeps_.push_back(milliseconds); };
        // Every question is recorded and answered with answer_, which a test sets before the step
        // that asks.
        environment.Ask = [this](const QString& text) {
            questions_.push_back(text);
            return answer_;
        };
        // Each call copies account_ as it is at that moment, so changes to account_ made later
        // reach only windows started afterwards.
        environment.MakeAccountService = [this] {
            auto service = std::make_unique<viz::test::FakeAccountService>(account_);
            service_ = service.get();
            return service;
        };
        auto form = std::make_unique<TForm1>(game_, environment);
        test::ToMenu(*form);
        return form;
    }

    static QString IndicatorHint(TForm1& form) {
        // ImAc's tooltip tells signed in from signed out; an empty string comes back if the widget
        // is missing.
        auto* indicator = form.findChild<QWidget*>(QStringLiteral("ImAc"));
        return indicator ? indicator->toolTip() : QString();
    }

    static QAbstractButton* Button(TForm1& form, const char* name) {
        return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    // Row 5 opens the account window before a game; it closes with "Play
    // global rating" ticked (or as it is).
    static void ClickAccountRow(TForm1& form, bool tick) {
        bool shown = false;
        // The click below blocks inside the account window's modal loop, so the check runs from a
        // zero-delay timer that fires inside that loop; if no account window is active, shown
        // stays false and the assertion after the click fails.
        QTimer::singleShot(0, [&shown, tick] {
            auto* window = dynamic_cast<account::TFAcc1*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            shown = true;
            if (tick) {
                // The box must be enabled before a game; one click leaves it ticked, so it starts
                // unticked.
                ASSERT_TRUE(window->CheckRating()->isEnabled());
                window->CheckRating()->click();
                ASSERT_TRUE(window->CheckRating()->isChecked());
            }
            window->accept();
        });
        QTest::mouseClick(Button(form, "Button5"), Qt::LeftButton);
        ASSERT_TRUE(shown);
    }

    static void PlayToTheEnd(TForm1& form) { test::PlayToTheEnd(form); }

    // Counts how often the running service recorded a call of that name; usable only after Start
    // has set service_.
    std::size_t Count(const std::string& call) const {
        return static_cast<std::size_t>(
            std::count(service_->calls.begin(), service_->calls.end(), call));
    }

    std::filesystem::path game_;
    viz::test::FakeAccountService account_;
    viz::test::FakeAccountService* service_ = nullptr;
    std::vector<int> sleeps_;
    std::vector<QString> questions_;
    // Starts as yes to every question unless a test changes it.
    bool answer_ = true;
};

TEST_F(MainWindowFakeAccount, TheStartUpSignInLightsTheLampAndTakesRowFive) {
    const struct {
        const char* Name;
        bool Stored;
        const char* Password;
        bool Reachable;
        bool SignedIn;
    } cases[] = {{"no user file", false, "secret1", true, false},
                 {"stored account", true, "secret1", true, true},
                 {"wrong password", true, "secret2", true, false},
                 {"service down", true, "secret1", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so the user file is removed first and written back only
        // when the case stores one.
        std::filesystem::remove(acc::UserFilePath(game_));
        if (c.Stored) {
            StoreAccount(c.Password);
        }
        account_.reachable = c.Reachable;
        // These figures go into account_ before Start, which copies them into the service the
        // window signs in with.
        account_.game.Kon = 57;
        account_.game.KonL = 17;
        account_.game.Score = 123;
        account_.game.Rating = 7.5;
        auto form = Start();
        EXPECT_EQ(IndicatorHint(*form), c.SignedIn ? "You are logged in to your account!"
                                                   : "You are not logged in to your account!");
        EXPECT_EQ(form->windowTitle(),
                  c.SignedIn ? "Dorizi-Zizoro V 5.7f - Ivan_K" : "Dorizi-Zizoro V 5.7f");
        const QString row5 = Button(*form, "Button5")->text();
        EXPECT_EQ(row5.startsWith("Ivan_K"), c.SignedIn) << row5.toStdString();
        if (c.SignedIn) {
            // Column 1: the games of the cycle and the score.
            EXPECT_TRUE(row5.simplified().endsWith("17 123")) << row5.toStdString();
        }
        form->close();
    }
}

TEST_F(MainWindowFakeAccount, ARatedGameIsChargedAndSettled) {
    StoreAccount();
    account_.game.Kon = 9;
    account_.game.KonL = 9;
    account_.game.Score = 40;
    account_.game.Rating = 1.2;
    auto form = Start();
    test::TMessageBoxCloser boxes;
    // Ticking the rating box and accepting starts a rated game; the charge is already on the
    // service when the click returns.
    ClickAccountRow(*form, true);
    const TEngineState& state = form->EngineState();
    ASSERT_TRUE(state.InGame) << boxes.Shown().toStdString();
    // GameNumber is the account's Kon plus one: 9 games played, so this is game 10; the score and
    // rating before the game are the account's.
    EXPECT_EQ(state.GameNumber, 10);
    EXPECT_EQ(state.ScoreBefore, 40);
    EXPECT_DOUBLE_EQ(state.RatingBefore, 1.2);
    // The service counts the game as a loss until its end.
    EXPECT_EQ(service_->game.Kon, 10);
    // KonL drops from 9 to 0 while the game is open and comes back as 10 once it is settled.
    EXPECT_EQ(service_->game.KonL, 0);
    // The window never changes account_, so it still holds the pre-game figures that
    // ProvisionalAccountCopy turns into the expected provisional rating.
    EXPECT_NEAR(service_->game.Rating, ProvisionalAccountCopy(account_.game).Rating, 1e-9);
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("ChangeName"))->isEnabled())
        << "an account game keeps the nick";

    PlayToTheEnd(*form);
    const std::int32_t result = state.GameResult;
    // At game over Button8 leaves for the menu, and that step sends the settlement.
    QTest::mouseClick(Button(*form, "Button8"), Qt::LeftButton);
    EXPECT_TRUE(form->MenuShown());
    EXPECT_EQ(service_->game.Kon, 10);
    EXPECT_EQ(service_->game.KonL, 10);
    EXPECT_EQ(service_->game.Score, 40 + result);
    TWxlGame expected = ProvisionalAccountCopy(account_.game);
    // SettleAccountGame gets the games played before (9), the result and the new score, and must
    // land on the same rating as the closed form below.
    SettleAccountGame(expected, 9, result, 40 + result);
    EXPECT_NEAR(service_->game.Rating, expected.Rating, 1e-9);
    // Worked: 1.2 minus 9/20 leaves 0.75 per game, 6.75 over 9 games; adding this result, dividing
    // by 10 games and adding 10/20 = 0.5 gives the expected rating.
    EXPECT_NEAR(service_->game.Rating, 0.5 + (9 * (1.2 - 0.45) + result) / 10.0, 1e-9)
        << "the mean result per game plus Kon / 20";
    // No question was asked, so the settlement went through at the first try.
    EXPECT_TRUE(questions_.empty());
    const auto history = storage::CheckHistoryFile(game_, 1);
    ASSERT_EQ(history.EntryLines.size(), 1u);
    ASSERT_GE(history.EntryLines[0].size(), 90u);
    // Byte 89 of the history line marks the game's kind; the size check before it keeps the index
    // in range.
    EXPECT_EQ(history.EntryLines[0][89], 'A') << "an account game";
    EXPECT_NE(Button(*form, "Button1")->text().left(6), "Ivan_K") << "no club row";
    form->close();
}

TEST_F(MainWindowFakeAccount, TheChargeIsTriedThreeTimesWithPausesBetween) {
    StoreAccount();
    // The first two charges fail and the third gets through, which the count of three calls below
    // shows.
    account_.failSaves = 2;
    auto form = Start();
    test::TMessageBoxCloser boxes;
    // Only pauses recorded after this point are searched.
    sleeps_.clear();
    ClickAccountRow(*form, true);
    EXPECT_TRUE(form->EngineState().InGame);
    EXPECT_EQ(Count("SaveGameAccount"), 3u);
    const std::array<int, 2> pauses = {2000, 3000};
    // std::search looks for 2000 directly followed by 3000, the waits after the first and the
    // second failure.
    const auto pause = std::search(sleeps_.begin(), sleeps_.end(), pauses.begin(), pauses.end());
    EXPECT_NE(pause, sleeps_.end()) << "2 s, then 3 s";
    // The fake starts from Kon 0, so the one charge that got through leaves 1.
    EXPECT_EQ(service_->game.Kon, 1);
}

TEST_F(MainWindowFakeAccount, AChargeThatNeverGetsThroughSignsOut) {
    StoreAccount();
    // Three failures use up every attempt, so no game starts and the window signs out: indicator,
    // caption and row 5 all go back to the signed-out form.
    account_.failSaves = 3;
    auto form = Start();
    test::TMessageBoxCloser boxes;
    ClickAccountRow(*form, true);
    EXPECT_FALSE(form->EngineState().InGame);
    EXPECT_EQ(boxes.Shown(), "Could not connect to server!");
    EXPECT_EQ(IndicatorHint(*form), "You are not logged in to your account!");
    EXPECT_EQ(form->windowTitle(), "Dorizi-Zizoro V 5.7f");
    EXPECT_FALSE(Button(*form, "Button5")->text().startsWith("Ivan_K"));
    EXPECT_EQ(service_->game.Kon, 0) << "nothing charged";
}

TEST_F(MainWindowFakeAccount, WithoutTheRatingBoxNoGameStarts) {
    StoreAccount();
    auto form = Start();
    test::TMessageBoxCloser boxes;
    // Accepting with the box unticked leaves the menu up, charges nothing and keeps the sign-in.
    ClickAccountRow(*form, false);
    EXPECT_FALSE(form->EngineState().InGame);
    EXPECT_TRUE(form->MenuShown());
    EXPECT_EQ(Count("SaveGameAccount"), 0u);
    EXPECT_EQ(IndicatorHint(*form), "You are logged in to your account!");
}

TEST_F(MainWindowFakeAccount, ASettlementThatFailsWaitsForTheNextStart) {
    StoreAccount();
    // Kept outside the first window's scope so the second start can check the settlement against
    // it.
    std::int32_t result = 0;
    {
        auto form = Start();
        test::TMessageBoxCloser boxes;
        ClickAccountRow(*form, true);
        ASSERT_TRUE(form->EngineState().InGame);
        PlayToTheEnd(*form);
        result = form->EngineState().GameResult;
        // From here the settlement cannot reach the service; answering no to the retry question
        // leaves it pending in the account file.
        service_->reachable = false;
        answer_ = false; // "Repeat?" no
        QTest::mouseClick(Button(*form, "Button8"), Qt::LeftButton);
        ASSERT_EQ(questions_.size(), 1u);
        EXPECT_EQ(questions_[0], "Could not connect to server!\nRepeat?");
        EXPECT_TRUE(form->MenuShown());
        const auto pending = acc::ReadPendingSettlements(game_ / "Vizovu3.acc");
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].GameResult, result);
        // The service still counts the game as a loss.
        account_.game = service_->game;
        EXPECT_EQ(account_.game.Kon, 1);
        // -49.95 is 1/20 plus a result of -50, the same form as the settled rating checked after
        // the restart.
        EXPECT_NEAR(account_.game.Rating, -49.95, 1e-9);
        form->close();
    }
    // The second window gets a fresh, reachable copy of account_, now holding the charged game,
    // and its start-up sends the pending settlement and empties the file.
    auto form = Start();
    EXPECT_EQ(IndicatorHint(*form), "You are logged in to your account!");
    EXPECT_EQ(service_->game.Kon, 1);
    EXPECT_EQ(service_->game.KonL, 1);
    EXPECT_EQ(service_->game.Score, result);
    // One game settled: 1/20 = 0.05 plus the result over one game.
    EXPECT_NEAR(service_->game.Rating, 0.05 + result, 1e-9);
    EXPECT_TRUE(acc::ReadPendingSettlements(game_ / "Vizovu3.acc").empty());
    form->close();
}

TEST_F(MainWindowFakeAccount, TheAccountPictureOpensTheAccountWindowFromTheMenu) {
    StoreAccount();
    auto form = Start();
    // Starts true so the check below fails if the account window never opens.
    bool ratingBoxEnabled = true;
    QTimer::singleShot(0, [&ratingBoxEnabled] {
        auto* window = dynamic_cast<account::TFAcc1*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        ratingBoxEnabled = window->CheckRating()->isEnabled();
        window->accept();
    });
    auto* indicator = form->findChild<QWidget*>(QStringLiteral("ImAc"));
    ASSERT_NE(indicator, nullptr);
    // From the menu the indicator opens the same account window, but with the rating box disabled.
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_FALSE(ratingBoxEnabled) << "no rated game from the menu";
    EXPECT_TRUE(form->MenuShown());
    EXPECT_FALSE(form->EngineState().InGame);
}

TEST_F(MainWindowFakeAccount, TheLastGameOfACycleEndsItOnTheAccount) {
    StoreAccount();
    // Kon 19 makes this game 20, the last of the cycle; Best 20 is what the final score is
    // compared with.
    account_.game.Kon = 19;
    account_.game.KonL = 19;
    account_.game.Score = 100;
    account_.game.Best = 20;
    account_.game.Rating = 0.95;
    auto form = Start();
    test::TMessageBoxCloser boxes;
    ClickAccountRow(*form, true);
    ASSERT_TRUE(form->EngineState().InGame);
    EXPECT_EQ(form->EngineState().GameNumber, 20);
    PlayToTheEnd(*form);
    const std::int32_t result = form->EngineState().GameResult;
    // The World Top Ten cannot be reached in this build: the player gives up
    // sending; the end-of-cycle window shows in its account form.
    answer_ = false;
    bool shown = false;
    // A repeating 5 ms timer owned by the form keeps polling through the steps before the
    // end-of-cycle window and stops itself once that window is the active modal one.
    auto* timer = new QTimer(form.get());
    QObject::connect(timer, &QTimer::timeout, [&shown, timer] {
        if (auto* window =
                dynamic_cast<windows::TFormEndGame*>(QApplication::activeModalWidget())) {
            shown = true;
            EXPECT_TRUE(window->Layout().AccountPicture);
            timer->stop();
            window->accept();
        }
    });
    timer->start(5);
    QTest::mouseClick(Button(*form, "Button8"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    ASSERT_FALSE(questions_.empty());
    EXPECT_EQ(questions_.back(), "Unable to write the result of the game!\nRepeat?");
    // Ending the cycle counts one session and resets KonL and Score to 0, while Best keeps the
    // larger of the old best and the final score 100 + result.
    EXPECT_EQ(service_->game.Kon, 20);
    EXPECT_EQ(service_->game.Sessions, 1);
    EXPECT_EQ(service_->game.KonL, 0);
    EXPECT_EQ(service_->game.Score, 0);
    EXPECT_EQ(service_->game.Best, std::max(20, 100 + result));
    EXPECT_TRUE(form->MenuShown());
}

} // namespace
} // namespace viz::app
