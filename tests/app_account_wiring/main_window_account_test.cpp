// The main window and the account against the real server: a stored account
// signs in at start-up and lights the lamp; a rated game is charged at its
// start and settled at its end, as the server's totals show; a settlement
// that cannot reach the server is settled at the next start; a completed
// rated cycle goes to the account board and earns its bonus.

#include "app/account/form_acc1.h"
#include "app/form1.h"
#include "app/services/online_services.h"
#include "app/windows/end_game_window.h"
#include "engine/strategy.h"
#include "local_server.h"
#include "main_window_support.h"
#include "online/account/http_account_service.h"
#include "online/account/pending_settlement.h"
#include "online/account/user_file.h"
#include "online/world/http_world_board_service.h"
#include "play_game.h"
#include "storage/history_file.h"
#include "table/controls/image_control.h"
#include "table/layout/table_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

namespace acc = online::account;

constexpr const char* kNick = "Ivan_K";
constexpr const char* kPassword = "secret1";

// The service as another program sees it.
class ServerView {
public:
    explicit ServerView(const std::string& base)
        : service_(
              client_, [base] { return base + "account.php"; }, base + "pictures/") {}
    acc::AccountService& operator*() { return service_; }
    acc::AccountService* operator->() { return &service_; }

private:
    online::http::HttpClient client_;
    acc::HttpAccountService service_;
};

class MainWindowAccount : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The user file lies in the parent of the program folder.
        game_ = dir_ / "Game";
        std::filesystem::create_directories(game_);
        test::WriteDeliveredClubFiles(game_);
        databaseUrl_ = "sqlite:" + (dir_ / "accounts.db").string();
    }

    std::unique_ptr<viz::test::TLocalServer> StartServer() {
        viz::test::TLocalServerOptions options;
        options.DatabaseUrl = databaseUrl_;
        auto server = std::make_unique<viz::test::TLocalServer>(options);
        // A complete settings file for this server, as a player's is.
        TOnlineServices services(server->Base());
        const storage::TSettings settings = storage::DeliveredSettings(services.BuiltInAddresses());
        std::string text;
        for (const std::string& line : storage::BuildSettingsLines(settings)) {
            text += line + "\r\n";
        }
        std::ofstream(game_ / "Vizovu3.ini", std::ios::binary) << text;
        return server;
    }

    void CreateStoredAccount(const std::string& base) {
        ServerView view(base);
        acc::TDizIziv profile;
        profile.Nick = kNick;
        profile.Pw = kPassword;
        profile.City = "Moscow";
        profile.Sex = 'M';
        profile.EMail = "ivan@example.org";
        profile.DateR = "01.02.2026";
        profile.R01 = profile.R02 = profile.R03 = "xxx";
        ASSERT_EQ(view->CreateAccount(profile), acc::CreateResult::Created);
        ASSERT_TRUE(acc::WriteUserFile(acc::UserFilePath(game_), kNick, kPassword));
    }

    TFormEnvironment Environment(const std::string& base) {
        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = base;
        environment.Ask = [this](const QString& text) {
            questions_.push_back(text);
            return answer_;
        };
        return environment;
    }

    static QString IndicatorHint(TForm1& form) {
        auto* indicator = form.findChild<QWidget*>(QStringLiteral("ImAc"));
        return indicator ? indicator->toolTip() : QString();
    }

    static QAbstractButton* Button(TForm1& form, const char* name) {
        return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    // Runs `act` once on the account window as soon as it is up (it reads
    // the service before it shows, while the event loop runs).
    static void OnAccountWindow(std::function<void(account::TFAcc1&)> act) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            auto* window = dynamic_cast<account::TFAcc1*>(QApplication::activeModalWidget());
            if (window && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(*window);
            }
        });
        timer->start(5);
    }

    // Row 5 opens the account window before a game; it is closed with "Play
    // global rating" ticked.
    static void StartRatedGame(TForm1& form) {
        bool ticked = false;
        OnAccountWindow([&ticked](account::TFAcc1& window) {
            ASSERT_TRUE(window.CheckRating()->isEnabled());
            window.CheckRating()->click();
            ticked = window.CheckRating()->isChecked();
            window.accept();
        });
        QTest::mouseClick(Button(form, "Button5"), Qt::LeftButton);
        ASSERT_TRUE(ticked);
    }

    static void PlayToTheEnd(TForm1& form) { test::PlayToTheEnd(form); }

    // Nineteen games of the account's cycle are behind the player.
    void PutCycleNearItsEnd(int score) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "cycle");
            db.setDatabaseName(QString::fromStdString(databaseUrl_.substr(7)));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(
                query.exec(QString("UPDATE game_accounts SET konl = 19, score = %1").arg(score)));
            ASSERT_EQ(query.numRowsAffected(), 1);
        }
        QSqlDatabase::removeDatabase("cycle");
    }

    // From the menu: a rated game started and played up to its "Next".
    static void PlayRatedGameToItsLastMove(TForm1& form) {
        test::ToMenu(form);
        test::TMessageBoxCloser boxes;
        StartRatedGame(form);
        ASSERT_TRUE(form.EngineState().InGame) << boxes.Shown().toStdString();
        PlayToTheEnd(form);
    }

    // Ends the game with "Next" and returns what the end-of-cycle window
    // showed; nullopt when it did not come up.
    static std::optional<windows::TEndLayout> EndWithCycleWindow(TForm1& form) {
        std::optional<windows::TEndLayout> shown;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* window =
                    dynamic_cast<windows::TFormEndGame*>(QApplication::activeModalWidget())) {
                shown = window->Layout();
                window->reject();
            }
        });
        closer.start(5);
        QTest::mouseClick(Button(form, "Button8"), Qt::LeftButton);
        return shown;
    }

    std::filesystem::path game_;
    std::string databaseUrl_;
    std::vector<QString> questions_;
    bool answer_ = true;
};

TEST_F(MainWindowAccount, AStoredAccountSignsInAtStartUp) {
    auto server = StartServer();
    {
        // No user file: signed out, the red lamp.
        TForm1 form(game_, Environment(server->Base()));
        test::ToMenu(form);
        EXPECT_EQ(IndicatorHint(form), "You are not logged in to your account!");
        EXPECT_EQ(form.windowTitle(), "Dorizi-Zizoro V 5.7f");
        form.close();
    }
    CreateStoredAccount(server->Base());
    TForm1 form(game_, Environment(server->Base()));
    test::ToMenu(form);
    EXPECT_EQ(IndicatorHint(form), "You are logged in to your account!");
    EXPECT_EQ(form.windowTitle(), "Dorizi-Zizoro V 5.7f - Ivan_K");
    // Row 5 is the account's, with its totals.
    QAbstractButton* row5 = Button(form, "Button5");
    ASSERT_NE(row5, nullptr);
    EXPECT_TRUE(row5->text().startsWith("Ivan_K")) << row5->text().toStdString();
    form.close();
}

TEST_F(MainWindowAccount, ARatedGameIsChargedAtItsStartAndSettledAtItsEnd) {
    auto server = StartServer();
    CreateStoredAccount(server->Base());
    TForm1 form(game_, Environment(server->Base()));
    test::ToMenu(form);
    test::TMessageBoxCloser boxes;
    StartRatedGame(form);
    const TEngineState& state = form.EngineState();
    ASSERT_TRUE(state.InGame) << boxes.Shown().toStdString();
    EXPECT_EQ(state.GameNumber, 1);

    // Charged: the game counts as a loss of 50 until it ends.
    ServerView view(server->Base());
    std::optional<TWxlGame> charged = view->ReadGameAccount(kNick, kPassword);
    ASSERT_TRUE(charged);
    EXPECT_EQ(charged->Kon, 1);
    EXPECT_NEAR(charged->Rating, -49.95, 1e-6);

    PlayToTheEnd(form);
    const std::int32_t result = state.GameResult;
    QTest::mouseClick(Button(form, "Button8"), Qt::LeftButton);
    EXPECT_FALSE(state.InGame);
    EXPECT_TRUE(form.MenuShown());

    std::optional<TWxlGame> settled = view->ReadGameAccount(kNick, kPassword);
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->Kon, 1);
    EXPECT_EQ(settled->KonL, 1);
    EXPECT_EQ(settled->Score, result);
    EXPECT_EQ(settled->Sessions, 0);
    EXPECT_NEAR(settled->Rating, 0.05 + result, 1e-6);
    EXPECT_TRUE(questions_.empty() ||
                std::none_of(questions_.begin(), questions_.end(),
                             [](const QString& q) { return q.contains("Repeat?"); }));
    // The history records an account game.
    const auto history = storage::CheckHistoryFile(game_, 1);
    ASSERT_EQ(history.EntryLines.size(), 1u);
    ASSERT_GE(history.EntryLines[0].size(), 90u);
    EXPECT_EQ(history.EntryLines[0][89], 'A');
    // No club row was given to the account player.
    EXPECT_FALSE(storage::ReadMemberLine(game_ / "Vizovu3.clb", 1).has_value() &&
                 storage::ReadMemberLine(game_ / "Vizovu3.clb", 1)->starts_with(kNick));
    form.close();
}

TEST_F(MainWindowAccount, ASettlementThatFailsIsSettledAtTheNextStart) {
    std::int32_t result = 0;
    {
        auto server = StartServer();
        CreateStoredAccount(server->Base());
        TForm1 form(game_, Environment(server->Base()));
        test::ToMenu(form);
        test::TMessageBoxCloser boxes;
        StartRatedGame(form);
        ASSERT_TRUE(form.EngineState().InGame) << boxes.Shown().toStdString();
        PlayToTheEnd(form);
        result = form.EngineState().GameResult;
        // The server goes away before the game ends; the player declines to
        // repeat.
        ASSERT_EQ(server->Stop(), 0);
        answer_ = false;
        QTest::mouseClick(Button(form, "Button8"), Qt::LeftButton);
        ASSERT_FALSE(questions_.empty());
        EXPECT_EQ(questions_.back(), "Could not connect to server!\nRepeat?");
        EXPECT_TRUE(form.MenuShown());
        const auto pending = acc::ReadPendingSettlements(game_ / "Vizovu3.acc");
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].Nick, kNick);
        EXPECT_EQ(pending[0].GameResult, result);
        form.close();
    }
    // The next start, with the server back on the same data, settles it.
    answer_ = true;
    auto server = StartServer();
    {
        ServerView view(server->Base());
        std::optional<TWxlGame> charged = view->ReadGameAccount(kNick, kPassword);
        ASSERT_TRUE(charged);
        EXPECT_NEAR(charged->Rating, -49.95, 1e-6) << "still counted as a loss";
    }
    TForm1 form(game_, Environment(server->Base()));
    test::ToMenu(form);
    EXPECT_EQ(IndicatorHint(form), "You are logged in to your account!");
    ServerView view(server->Base());
    std::optional<TWxlGame> settled = view->ReadGameAccount(kNick, kPassword);
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->Kon, 1);
    EXPECT_EQ(settled->KonL, 1);
    EXPECT_EQ(settled->Score, result);
    EXPECT_NEAR(settled->Rating, 0.05 + result, 1e-6);
    EXPECT_TRUE(acc::ReadPendingSettlements(game_ / "Vizovu3.acc").empty());
    form.close();
}

TEST_F(MainWindowAccount, ACompletedRatedCycleIsPostedToTheAccountBoardWithItsBonus) {
    auto server = StartServer();
    CreateStoredAccount(server->Base());
    ServerView view(server->Base());
    ASSERT_TRUE(view->ReadGameAccount(kNick, kPassword));
    const std::optional<int> dideBefore = view->ReadDide(kNick);
    ASSERT_TRUE(dideBefore);
    PutCycleNearItsEnd(120);
    TForm1 form(game_, Environment(server->Base()));
    PlayRatedGameToItsLastMove(form);
    // The end-of-cycle window comes up once the result is posted.
    const std::optional<windows::TEndLayout> shown = EndWithCycleWindow(form);
    ASSERT_TRUE(shown);
    const std::int32_t cycleScore = 120 + form.EngineState().GameResult;
    EXPECT_EQ(form.EngineState().ScoreAfter, cycleScore);
    EXPECT_TRUE(shown->Bonus);
    EXPECT_TRUE(shown->BonusLine.Text.contains("25")) << shown->BonusLine.Text.toStdString();
    EXPECT_TRUE(std::none_of(questions_.begin(), questions_.end(),
                             [](const QString& q) { return q.contains("Repeat?"); }));

    // The board lists the cycle, and the first place's bonus is on the account.
    online::http::HttpClient client;
    online::world::HttpWorldBoardService boards(client,
                                                [&] { return server->Base() + "wtgames.php"; });
    const auto top = boards.ReadBoardTopTen(1111);
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[0].Nick, kNick);
    EXPECT_EQ((*top)[0].Score, cycleScore);
    EXPECT_EQ(view->ReadDide(kNick), *dideBefore + 25);
    // The cycle starts again.
    const std::optional<TWxlGame> settled = view->ReadGameAccount(kNick, kPassword);
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->KonL, 0);
    form.close();
}

TEST_F(MainWindowAccount, AResultThatCannotBePostedAsksToRepeat) {
    auto server = StartServer();
    CreateStoredAccount(server->Base());
    {
        ServerView view(server->Base());
        ASSERT_TRUE(view->ReadGameAccount(kNick, kPassword));
    }
    PutCycleNearItsEnd(40);
    TForm1 form(game_, Environment(server->Base()));
    PlayRatedGameToItsLastMove(form);
    // The server goes away before the end; the player declines every repeat.
    ASSERT_EQ(server->Stop(), 0);
    answer_ = false;
    const std::optional<windows::TEndLayout> shown = EndWithCycleWindow(form);
    EXPECT_TRUE(std::find(questions_.begin(), questions_.end(),
                          "Unable to write the result of the game!\nRepeat?") != questions_.end());
    // The window still comes up, without a place or a bonus.
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->Bonus);
    EXPECT_FALSE(shown->Medal);
    form.close();
}

TEST_F(MainWindowAccount, AChargeThatCannotReachTheServerSignsOut) {
    auto server = StartServer();
    CreateStoredAccount(server->Base());
    TForm1 form(game_, Environment(server->Base()));
    test::ToMenu(form);
    test::TMessageBoxCloser boxes;
    // The server goes away while the account window is open.
    OnAccountWindow([&server](account::TFAcc1& window) {
        window.CheckRating()->click();
        ASSERT_EQ(server->Stop(), 0);
        window.accept();
    });
    QTest::mouseClick(Button(form, "Button5"), Qt::LeftButton);
    EXPECT_FALSE(form.EngineState().InGame);
    EXPECT_EQ(boxes.Shown(), "Could not connect to server!");
    EXPECT_EQ(IndicatorHint(form), "You are not logged in to your account!");
    EXPECT_EQ(form.windowTitle(), "Dorizi-Zizoro V 5.7f");
    form.close();
}

} // namespace
} // namespace viz::app
