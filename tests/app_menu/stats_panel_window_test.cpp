// The menu's statistics panel in the main window against the real server on
// the loopback: hidden on the smallest window, and on the largest one filled
// with the figure of the minute from what the server holds.

#include "app/form1.h"
#include "app/menu/stats_panel_view.h"
#include "app/services/online_services.h"
#include "local_server.h"
#include "main_window_support.h"
#include "online/account/http_account_service.h"
#include "online/account/user_file.h"
#include "online/stats/http_statistics_service.h"
#include "online/world/http_world_board_service.h"
#include "table/controls/image_control.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

namespace fs = std::filesystem;
namespace acc = online::account;

constexpr const char* kNick = "Ivan_K";
constexpr const char* kPassword = "secret1";

// Counts the panel's pixels in a digit colour: a lit segment of the digit
// set is close to it; the face and unlit segments are dark.
int PixelsNear(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

// The digit colours of the sets the tests see, and the digits' area.
const QColor kRedDigits(255, 50, 40);     // figure 1
const QColor kAquaDigits(60, 230, 240);   // figure 2
const QColor kGreenDigits(60, 230, 80);   // figure 3
const QColor kLilacDigits(230, 120, 255); // figure 6
const QColor kWhiteDigits(240, 240, 240); // figure 7
const QRect kDigitArea(15, 15, 80, 40);

class StatsPanelWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The user file lies in the parent of the program folder.
        game_ = dir_ / "Game";
        fs::create_directories(game_);
        test::WriteDeliveredClubFiles(game_);
    }

    // A settings file for the server at `base` and the window size.
    void WriteGameSettings(const std::string& base, int windowSize) const {
        TOnlineServices services(base);
        storage::TSettings settings = storage::DeliveredSettings(services.BuiltInAddresses());
        settings.WindowSize = static_cast<std::uint8_t>(windowSize);
        std::string text;
        for (const std::string& line : storage::BuildSettingsLines(settings)) {
            text += line + "\r\n";
        }
        std::ofstream(game_ / "Vizovu3.ini", std::ios::binary) << text;
    }

    TFormEnvironment Environment(const std::string& base) {
        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = base;
        environment.Now = [this] { return now_; };
        return environment;
    }

    static table::TImageControl* Panel(TForm1& form) {
        return form.findChild<table::TImageControl*>(QStringLiteral("ImClock2"));
    }

    // Moves the clock to the first second of a minute that shows `figure`
    // and waits for the panel to change.
    static void StepTo(QTime& now, TForm1& form, int figure) {
        const QString hint = Panel(form)->toolTip();
        const QImage picture = Panel(form)->Canvas().copy();
        now = QTime(10, 7 * 3 + figure - 1, 1);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Panel(form)->toolTip() != hint || Panel(form)->Canvas() != picture; },
            5000))
            << hint.toStdString();
    }

    void SaveScreenshot(TForm1& form, const std::string& name) const {
        const fs::path out = VIZ_SCREENSHOT_DIR;
        fs::create_directories(out);
        QApplication::processEvents();
        ASSERT_TRUE(form.grab().save(QString::fromStdString((out / name).string())));
    }

    // The panel alone, four times enlarged (at the largest size the Top Ten
    // and Options buttons cover most of it in the menu).
    static void SavePanel(TForm1& form, const std::string& name) {
        const fs::path out = VIZ_SCREENSHOT_DIR;
        fs::create_directories(out);
        const QImage& canvas = Panel(form)->Canvas();
        ASSERT_TRUE(
            canvas.scaled(canvas.size() * 4).save(QString::fromStdString((out / name).string())));
    }

    fs::path game_;
    QTime now_{10, 2, 30}; // minute 2: figure 3
    online::http::HttpClient client_;
};

class StatsPanelSizes : public StatsPanelWindow, public ::testing::WithParamInterface<int> {};

TEST_P(StatsPanelSizes, TheBestWindowsPlayerShowsOnTheLargeMenuOnly) {
    const int size = GetParam();
    viz::test::TLocalServer server;
    online::world::HttpWorldBoardService boards(client_,
                                                [&] { return server.Base() + "wtgames.php"; });
    ASSERT_TRUE(boards.PostResult({811, "Petr", "Omsk", "1-007", "M", 96}));
    ASSERT_TRUE(boards.PostResult({811, kNick, "Moscow", "1-007", "M", 1234}));
    WriteGameSettings(server.Base(), size);

    TForm1 form(game_, Environment(server.Base()));
    test::ToMenu(form);
    SaveScreenshot(form, "menu-panel-size" + std::to_string(size) + ".png");
    table::TImageControl* panel = Panel(form);
    ASSERT_NE(panel, nullptr);
    if (size == 1) {
        EXPECT_FALSE(panel->isVisible());
        form.close();
        return;
    }
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Best Windows Player: Ivan_K"));
    const QImage shown = panel->Canvas().copy();
    // Four green digits, and the flag of the row's country beside them.
    EXPECT_GT(PixelsNear(shown, kDigitArea, kGreenDigits), 200);
    SavePanel(form, "panel-3-best-windows.png");
    const QImage flagPlace = shown.copy(90, 10, 14, 12);

    // The server gone: "00" in the same colours, no flag, and the hint says
    // so.
    server.Stop();
    StepTo(now_, form, 4);
    StepTo(now_, form, 3);
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Best Windows Player: NO CONNECT"));
    const QImage failed = panel->Canvas().copy();
    EXPECT_NE(failed.copy(90, 10, 14, 12), flagPlace);
    // "1234" lights 4 + 5 + 5 + 4 segments in narrowed digits, "00" twelve in
    // full ones: both show, and differ.
    EXPECT_GT(PixelsNear(failed, kDigitArea, kGreenDigits), 200);
    SavePanel(form, "panel-3-no-connect.png");
    EXPECT_NE(failed, shown);
    form.close();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StatsPanelSizes, ::testing::Values(1, 5));

TEST_F(StatsPanelWindow, EveryMinuteShowsTheNextFigureFromTheServer) {
    viz::test::TLocalServer server;
    // Two thousand games with the computer; people won 30 points and lost 90.
    online::HttpStatisticsService statistics(client_, [&] { return server.Base() + "stat.php"; });
    online::TGameEndCounters counters;
    counters.R[0] = 1000;
    ASSERT_TRUE(statistics.PostGameEndCounters(counters));
    counters.R[2] = 30;
    counters.R[3] = 90;
    ASSERT_TRUE(statistics.PostGameEndCounters(counters));
    // Three club members.
    acc::HttpAccountService accounts(
        client_, [&] { return server.Base() + "account.php"; }, server.Base() + "pictures/");
    for (const char* nick : {"Anna", "Boris", "Vera"}) {
        acc::TDizIziv profile;
        profile.Nick = nick;
        profile.Pw = kPassword;
        profile.City = "Moscow";
        profile.Sex = 'M';
        profile.EMail = "a@example.org";
        profile.DateR = "01.02.2026";
        profile.R01 = profile.R02 = profile.R03 = "xxx";
        ASSERT_EQ(accounts.CreateAccount(profile), acc::CreateResult::Created);
    }
    WriteGameSettings(server.Base(), 5);
    now_ = QTime(10, 0, 30); // figure 1
    TForm1 form(game_, Environment(server.Base()));
    test::ToMenu(form);
    table::TImageControl* panel = Panel(form);
    ASSERT_TRUE(panel->isVisible());

    // 90 of 120 points went to the computer.
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Dynamic IQ for Windows (percent)"));
    EXPECT_GT(PixelsNear(panel->Canvas(), kDigitArea, kRedDigits), 150);
    EXPECT_GT(PixelsNear(panel->Canvas(), QRect(90, 10, 20, 14), QColor(255, 0, 0)), 5); // "IQ"
    SavePanel(form, "panel-1-iq.png");

    // 2000 games: "2" and the letter "K".
    StepTo(now_, form, 2);
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Games played with PC"));
    EXPECT_GT(PixelsNear(panel->Canvas(), kDigitArea, kAquaDigits), 50);
    EXPECT_GT(PixelsNear(panel->Canvas(), QRect(90, 25, 20, 20), QColor(0, 255, 255)), 10);
    SavePanel(form, "panel-2-pc-games.png");

    // Nobody on the account board yet.
    StepTo(now_, form, 5);
    EXPECT_EQ(panel->toolTip(),
              QStringLiteral("The best player of games from under the account: No"));

    // Signed out, figure 6 counts the members as figure 7 does.
    StepTo(now_, form, 6);
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Club members: "));
    EXPECT_GT(PixelsNear(panel->Canvas(), kDigitArea, kLilacDigits), 50);
    StepTo(now_, form, 7);
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Club members: "));
    const int lit = PixelsNear(panel->Canvas(), kDigitArea, kWhiteDigits);
    EXPECT_GT(lit, 50);
    SavePanel(form, "panel-7-members.png");
    form.close();
}

TEST_F(StatsPanelWindow, ASignedInPlayerSeesHisDide) {
    viz::test::TLocalServer server;
    acc::HttpAccountService accounts(
        client_, [&] { return server.Base() + "account.php"; }, server.Base() + "pictures/");
    acc::TDizIziv profile;
    profile.Nick = kNick;
    profile.Pw = kPassword;
    profile.City = "Moscow";
    profile.Sex = 'M';
    profile.EMail = "ivan@example.org";
    profile.DateR = "01.02.2026";
    profile.R01 = profile.R02 = profile.R03 = "xxx";
    ASSERT_EQ(accounts.CreateAccount(profile), acc::CreateResult::Created);
    ASSERT_TRUE(acc::WriteUserFile(acc::UserFilePath(game_), kNick, kPassword));
    // First place on the account board earns 25 Dide.
    online::world::HttpWorldBoardService boards(client_,
                                                [&] { return server.Base() + "wtgames.php"; });
    ASSERT_TRUE(boards.PostResult({1111, kNick, "Moscow", "Russia", "M", 140}));
    ASSERT_EQ(accounts.ReadDide(kNick), 25);
    WriteGameSettings(server.Base(), 5);
    now_ = QTime(10, 5, 30); // figure 6
    TForm1 form(game_, Environment(server.Base()));
    test::ToMenu(form);
    table::TImageControl* panel = Panel(form);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Dide"));
    EXPECT_GT(PixelsNear(panel->Canvas(), kDigitArea, kLilacDigits), 100);
    SavePanel(form, "panel-6-dide.png");

    StepTo(now_, form, 5);
    EXPECT_EQ(panel->toolTip(),
              QStringLiteral("The best player of games from under the account: Ivan_K"));
    form.close();
}

TEST(StatsPanelToolTip, ANickThatLooksLikeMarkupIsShownAsItIs) {
    const char* hints[] = {"Best Windows Player: <img src=\"/etc/passwd\">",
                           "Best Windows Player: <b>Ivan</b> & co"};
    for (const char* hint : hints) {
        const QString tip = StatsPanelToolTip(hint);
        QTextDocument shown;
        shown.setHtml(tip);
        EXPECT_EQ(shown.toPlainText(), QString::fromUtf8(hint));
    }
    // Plain hints stay as they are.
    EXPECT_EQ(StatsPanelToolTip("Best Windows Player: a<b"),
              QStringLiteral("Best Windows Player: a<b"));
    EXPECT_EQ(StatsPanelToolTip("Club members:  NO CONNECT"),
              QStringLiteral("Club members:  NO CONNECT"));
}

} // namespace
} // namespace viz::app
