// Two players meet on one server: two main windows, each with its own program
// folder (inside a parent folder of its own, which holds its chat and news
// marker files) and its own passport, run against one real server on the
// loopback. What one player does reaches the other: a completed cycle sent to
// the World Top Ten, a chat message, a like in the statistics, and the news
// the server's administrator publishes. Pictures of what the second player
// sees are kept under the build folder.

#include "app/chat/chat_board_picture.h"
#include "app/chat/form_chat.h"
#include "app/form1.h"
#include "app/services/online_services.h"
#include "app/stats/form_stat.h"
#include "app/windows/dialog_art.h"
#include "app/windows/end_game_window.h"
#include "app/world/form_server_read.h"
#include "app/world/form_server_write.h"
#include "local_server.h"
#include "main_window_support.h"
#include "online/chat/http_chat_board_service.h"
#include "online/http/http_client.h"
#include "online/stats/http_statistics_service.h"
#include "storage/club_format.h"
#include "storage/safe_file.h"
#include "table/controls/image_control.h"
#include "tests/app_account_wiring/play_game.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

// Runs `act` once on the first modal window of type W that is up, while it
// lives. The act may turn the event loop (a request waiting for its reply)
// without being run a second time.
template <class W> class TWhenUp {
public:
    explicit TWhenUp(std::function<void(W&)> act) : act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* window = dynamic_cast<W*>(QApplication::activeModalWidget());
            if (done_ || !window || !window->isVisible()) {
                return;
            }
            done_ = true;
            timer_.stop();
            act_(*window);
        });
        timer_.start(5);
    }
    bool Done() const { return done_; }

private:
    std::function<void(W&)> act_;
    QTimer timer_;
    bool done_ = false;
};

// One player: a parent folder with the program folder "Game" inside, the
// passport written into its settings file, and its main window.
struct TPlayer {
    std::string Nick;
    std::string City;
    fs::path Parent;
    fs::path Game;
    storage::TSettings Settings;
    QStringList Notices; // the "Attention" lines the window showed
    std::unique_ptr<TForm1> Form;

    TForm1& operator*() const { return *Form; }
    TForm1* operator->() const { return Form.get(); }
    template <class T> T* Child(const char* name) const {
        return Form->findChild<T*>(QString::fromLatin1(name));
    }
    bool SirenLit(const char* name) const {
        auto* siren = Child<table::TImageControl>(name);
        return siren && siren->isVisible();
    }
};

constexpr const char* kCountry = "1-007";
constexpr const char* kMemberPassword = "a1";
constexpr int kMemberScore = 30;

class TwoPlayersTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        data_ = root_ / "data";
        fs::create_directories(data_);
        viz::test::TLocalServerOptions options;
        options.DatabaseUrl = DatabaseUrl();
        options.DataDir = data_.string();
        server_ = std::make_unique<viz::test::TLocalServer>(options);
        Prepare(a_, "A", "Alice", "Omsk");
        Prepare(b_, "B", "Boris", "Kazan");
        // The second player opens the World Top Ten from "Top Ten", which the
        // purple dialog design does.
        b_.Settings.PurpleDialogs = true;
        for (TPlayer* player : {&a_, &b_}) {
            std::string text;
            for (const std::string& line : storage::BuildSettingsLines(player->Settings)) {
                text += line + "\r\n";
            }
            ASSERT_TRUE(storage::WriteFileSafely(player->Game / "Vizovu3.ini", text));
        }
        // The first player's club member has 19 games of the cycle behind him.
        auto lines = storage::DeliveredClubLines("LNX");
        lines[0] = storage::BuildMemberLine("Alice", 5.0, 19, kMemberScore, kMemberPassword);
        storage::StampClubChecksums(lines);
        std::string club;
        for (const std::string& line : lines) {
            club += line + "\r\n";
        }
        ASSERT_TRUE(storage::WriteFileSafely(a_.Game / "Vizovu3.clb", club));
    }
    void TearDown() override {
        for (TPlayer* player : {&a_, &b_}) {
            if (player->Form) {
                player->Form->close();
                player->Form.reset();
            }
        }
        server_.reset();
        MainWindowTest::TearDown();
    }

    std::string DatabaseUrl() const { return "sqlite:" + (root_ / "server.sqlite").string(); }

    void Prepare(TPlayer& player, const char* folder, const char* nick, const char* city) {
        player.Nick = nick;
        player.City = city;
        player.Parent = root_ / folder;
        player.Game = player.Parent / "Game";
        fs::create_directories(player.Game);
        test::WriteDeliveredClubFiles(player.Game);
        TOnlineServices services(server_->Base());
        player.Settings = storage::DeliveredSettings(services.BuiltInAddresses());
        player.Settings.TopNick = nick;
        player.Settings.TopCity = city;
        player.Settings.TopCountry = kCountry;
        player.Settings.TopSex = "M";
        // The small window shows a siren only while its flag is set.
        player.Settings.WindowSize = 1;
    }

    // Opens the player's window and clicks the intro away.
    void Start(TPlayer& player) {
        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = server_->Base();
        environment.Attention = [&player](const QString& line) { player.Notices << line; };
        environment.OpenUrl = [](const std::string&) {};
        player.Form = std::make_unique<TForm1>(player.Game, environment);
        test::ToMenu(*player.Form);
    }

    // The player starts a game as a new player and leaves it: the menu comes
    // up again after a game, which is when the program looks for news and
    // chat messages.
    static void LeaveAGame(TPlayer& player) {
        test::ConfirmNewPlayerSoon();
        QTest::mouseClick(player.Child<QAbstractButton>("Button6"), Qt::LeftButton);
        ASSERT_TRUE(player->EngineState().InGame);
        player.Child<QAction>("Quit")->trigger();
        ASSERT_FALSE(player->EngineState().InGame);
        ASSERT_TRUE(player->MenuShown());
    }

    // "vizovu3-server admin publish-news <text>" on the server's database
    // and data folder; its exit code.
    int PublishNews(const std::string& text) const {
        const std::string command = viz::test::ServerBinary() + " --database '" + DatabaseUrl() +
                                    "' --data '" + data_.string() + "' admin publish-news '" +
                                    text + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    online::HttpChatBoardService ChatBoard() {
        return online::HttpChatBoardService(client_,
                                            [this] { return server_->Base() + "wtgames.php"; });
    }

    // The statistics window's ten figures, read through the player's popup
    // item; `act` then runs on the open window.
    static std::array<QString, 10> StatFigures(TPlayer& player, const std::string& screenshot,
                                               std::function<void(stats::TFStat&)> act = {}) {
        std::array<QString, 10> figures;
        TWhenUp<stats::TFStat> up([&](stats::TFStat& window) {
            for (int row = 0; row < 10; ++row) {
                figures[static_cast<std::size_t>(row)] = window.Cell(1, row);
            }
            if (act) {
                act(window);
            }
            SaveScreenshot(window, screenshot);
            window.accept();
        });
        player.Child<QAction>("MStat")->trigger();
        EXPECT_TRUE(up.Done()) << player.Nick;
        return figures;
    }

    static void SaveScreenshot(QWidget& window, const std::string& name) {
        const fs::path out = VIZ_SCREENSHOT_DIR;
        fs::create_directories(out);
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QString::fromStdString((out / name).string()))) << name;
    }

    fs::path data_;
    std::unique_ptr<viz::test::TLocalServer> server_;
    online::http::HttpClient client_;
    TPlayer a_;
    TPlayer b_;
};

TEST_F(TwoPlayersTest, ACycleSentByOnePlayerIsListedInTheOthersWorldTopTen) {
    ASSERT_NO_FATAL_FAILURE(Start(a_));
    ASSERT_NO_FATAL_FAILURE(Start(b_));

    // A plays the last game of the cycle as his club member.
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TFormPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->EditPassword()->setText(QString::fromLatin1(kMemberPassword));
        dialog->ButtonOkClick();
    });
    QTest::mouseClick(a_.Child<QAbstractButton>("Button1"), Qt::LeftButton);
    ASSERT_TRUE(a_->EngineState().InGame);
    ASSERT_NO_FATAL_FAILURE(test::PlayToTheEnd(*a_));
    const int cycleScore = kMemberScore + a_->EngineState().GameResult;

    // "Exit to menu": the end-of-cycle window, then the window that sends
    // the cycle to the World Top Ten under A's passport.
    TWhenUp<windows::TFormEndGame> endOfCycle(
        [](windows::TFormEndGame& window) { window.reject(); });
    int shownScore = 0;
    std::optional<int> place;
    bool sendWasOn = false;
    TWhenUp<world::TFormServerWrite> sendResult([&](world::TFormServerWrite& window) {
        shownScore = window.GameScore();
        sendWasOn = window.ButtonSend()->isEnabled();
        window.ButtonSend()->click();
        place = window.Place();
        EXPECT_FALSE(window.ButtonSend()->isEnabled()) << "one result per window";
        window.ButtonClose()->click();
    });
    QTest::mouseClick(a_.Child<QAbstractButton>("Button8"), Qt::LeftButton);
    EXPECT_TRUE(endOfCycle.Done());
    ASSERT_TRUE(sendResult.Done());
    EXPECT_TRUE(sendWasOn);
    EXPECT_EQ(shownScore, cycleScore);
    EXPECT_EQ(place, 1) << "the first result on the board";
    EXPECT_TRUE(a_->MenuShown());

    // B's "Top Ten" opens the World Top Ten on the Windows board, where A's
    // cycle stands first.
    std::optional<online::world::TWorldList> list;
    int category = 0;
    TWhenUp<world::TFormServerRead> topTen([&](world::TFormServerRead& window) {
        category = window.Category();
        list = window.List();
        SaveScreenshot(window, "b-world-top-ten.png");
        window.ButtonClose()->click();
    });
    QTest::mouseClick(b_.Child<QAbstractButton>("Button9"), Qt::LeftButton);
    ASSERT_TRUE(topTen.Done());
    EXPECT_EQ(category, 3);
    ASSERT_TRUE(list) << "No Connect";
    ASSERT_FALSE(list->Top.empty());
    const online::world::TWorldRow& first = list->Top[0];
    EXPECT_EQ(first.Place, 1);
    EXPECT_EQ(first.Nick, a_.Nick);
    EXPECT_EQ(first.City, a_.City);
    EXPECT_EQ(first.Country, kCountry);
    EXPECT_EQ(first.Score, std::to_string(cycleScore));
    EXPECT_EQ(list->BoardSize, 1);
}

TEST_F(TwoPlayersTest, AChatMessageOfOnePlayerLightsTheOthersSirenAndShowsWithItsBlank) {
    // The board already holds a message from somebody else: on a board
    // without messages a new player's first check counts message 1 as seen.
    {
        online::HttpChatBoardService board = ChatBoard();
        online::TChatPost post;
        post.Nick = "Petr";
        post.City = "Tomsk";
        post.Country = kCountry;
        post.Sex = "M";
        post.Score = 1;
        post.Text = "Hi_all";
        post.Stamp = "10:00_01.02.2026_Dorizi-Zizoro";
        ASSERT_EQ(board.PostChatMessage(post), 1);
    }
    ASSERT_NO_FATAL_FAILURE(Start(a_));
    ASSERT_NO_FATAL_FAILURE(Start(b_));
    EXPECT_FALSE(b_.SirenLit("ImChat")) << "the message on the board at the start";

    // A writes a message with a blank from the popup's "Chat".
    bool lineCleared = false;
    TWhenUp<chat::TFormChat> aChat([&](chat::TFormChat& window) {
        ASSERT_TRUE(window.Edit1()->isEnabled()) << "A's passport allows posting";
        window.Edit1()->setText(QStringLiteral("Hello Boris"));
        QTest::keyClick(window.Edit1(), Qt::Key_Return);
        lineCleared = window.Edit1()->text().isEmpty();
        window.close();
    });
    a_.Child<QAction>("MChat")->trigger();
    ASSERT_TRUE(aChat.Done());
    EXPECT_TRUE(lineCleared) << "the message was sent";

    // On the board the blank travels as "_".
    online::HttpChatBoardService board = ChatBoard();
    const std::optional<online::TBoardRows> rows = board.ReadChatBoard();
    ASSERT_TRUE(rows);
    const online::TWxlRecord& newest = rows->front();
    EXPECT_EQ(newest.Score, 2);
    EXPECT_EQ(newest.Nick, a_.Nick);
    EXPECT_EQ(newest.City, a_.City);
    EXPECT_EQ(newest.R10, "Hello_Boris");

    // B's menu comes up after a game: his chat siren lights; A's own
    // message lights nothing for A.
    ASSERT_NO_FATAL_FAILURE(LeaveAGame(b_));
    EXPECT_TRUE(b_.SirenLit("ImChat"));
    ASSERT_NO_FATAL_FAILURE(LeaveAGame(a_));
    EXPECT_FALSE(a_.SirenLit("ImChat")) << "A has seen his own message";

    // B's siren opens the chat, which shows A's message on top with the
    // blank back in place.
    QImage shown;
    TWhenUp<chat::TFormChat> bChat([&](chat::TFormChat& window) {
        shown = window.BoardPicture().copy();
        SaveScreenshot(window, "b-chat.png");
        window.close();
    });
    QTest::mouseClick(b_.Child<table::TImageControl>("ImChat"), Qt::LeftButton);
    ASSERT_TRUE(bChat.Done());
    EXPECT_FALSE(b_.SirenLit("ImChat")) << "the message counts as seen";

    // The text band of the top slot, left of the "new" mark, as the board
    // draws the text "Hello Boris" in B's font.
    const auto textBand = [&b = b_](std::string text) {
        online::TBoardRows one{};
        one[0].Score = 2;
        one[0].Nick = "Alice";
        one[0].R10 = std::move(text);
        chat::TChatBoardLook look;
        look.Header = windows::SmallFont(b.Settings, 15, true);
        look.Text = windows::SmallFont(b.Settings, 16);
        return chat::DrawChatBoard(one, INT_MAX, false, look).copy(0, 25, 646, 25);
    };
    ASSERT_EQ(shown.size(), QSize(chat::kBoardWidth, chat::kBoardHeight));
    const QImage band = shown.copy(0, 25, 646, 25);
    EXPECT_EQ(band, textBand("Hello Boris"));
    EXPECT_NE(band, textBand("HelloBoris")) << "the comparison sees a missing blank";
}

TEST_F(TwoPlayersTest, BothStatisticsWindowsShowTheSameFiguresAndTheOthersLike) {
    ASSERT_NO_FATAL_FAILURE(Start(a_));
    ASSERT_NO_FATAL_FAILURE(Start(b_));
    const std::array<QString, 10> seenByA = StatFigures(a_, "a-statistics.png");
    const std::array<QString, 10> seenByB = StatFigures(b_, "b-statistics-before.png");
    EXPECT_EQ(seenByA, seenByB);
    EXPECT_EQ(seenByA[0], "2") << "both starts were counted";

    // A likes the game.
    bool liked = false;
    StatFigures(a_, "a-statistics-liked.png", [&](stats::TFStat& window) {
        ASSERT_TRUE(window.ButtonLike()->isEnabled());
        window.ButtonLike()->click();
        liked = !window.ButtonLike()->isEnabled();
    });
    ASSERT_TRUE(liked);

    const std::array<QString, 10> afterLike = StatFigures(b_, "b-statistics.png");
    EXPECT_EQ(afterLike[2].toInt(), seenByB[2].toInt() + 1);
    EXPECT_EQ(afterLike[3], QString::fromStdString(a_.Nick));
    // Nothing else moved.
    for (const std::size_t row : {0u, 1u, 4u, 5u, 6u, 7u, 8u, 9u}) {
        EXPECT_EQ(afterLike[row], seenByB[row]) << row;
    }
}

TEST_F(TwoPlayersTest, PublishedNewsLightsBothPlayersSirens) {
    ASSERT_NO_FATAL_FAILURE(Start(a_));
    ASSERT_NO_FATAL_FAILURE(Start(b_));
    for (TPlayer* player : {&a_, &b_}) {
        EXPECT_FALSE(player->SirenLit("ImNews")) << player->Nick << ": no news yet";
    }
    ASSERT_EQ(PublishNews("Season one"), 0);

    for (TPlayer* player : {&a_, &b_}) {
        SCOPED_TRACE(player->Nick);
        ASSERT_NO_FATAL_FAILURE(LeaveAGame(*player));
        EXPECT_TRUE((*player)->NewsState().NewsPending);
        EXPECT_EQ((*player)->NewsState().NewsSeen, 0);
        EXPECT_EQ((*player)->NewsState().NewsCurrent, 1);
        EXPECT_TRUE(player->SirenLit("ImNews"));
    }

    // A reads the news; B's siren stays lit, their marker files are their own.
    QTest::mouseClick(a_.Child<table::TImageControl>("ImNews"), Qt::LeftButton);
    EXPECT_FALSE(a_.SirenLit("ImNews"));
    EXPECT_EQ(storage::ReadWholeFile(a_.Parent / "ZarUdorWxl.ini").value_or(""), "1\r\n");
    EXPECT_TRUE(b_.SirenLit("ImNews"));
    EXPECT_FALSE(fs::exists(b_.Parent / "ZarUdorWxl.ini"));
}

} // namespace
} // namespace viz::app
