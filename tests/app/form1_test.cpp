// The main window driven as a person would: the intro, "New Player", card
// clicks and the two action buttons through a whole game, then back to the
// menu with the history and the club file written.

#include "app/dialogs/password_dialog.h"
#include "app/form1.h"
#include "app/options/form_options.h"
#include "app/passport/passport_window.h"
#include "engine/strategy.h"
#include "storage/club_file.h"
#include "storage/club_format.h"
#include "storage/history_file.h"
#include "storage/safe_file.h"
#include "storage/service_directory.h"
#include "storage/settings_file.h"
#include "table/layout/table_layout.h"
#include "tests/support/main_window_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, so the
// prefix check on the music file then fails instead of throwing.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds on the shared main-window fixture, which supplies the program folder `dir_` that every
// test here passes to the form.
class Form1Test : public test::MainWindowTest {
protected:
    static TFormEnvironment QuickEnvironment() { return test::QuickFormEnvironment(); }

    // Finds a child button by its object name; the result is null when no such child exists, and
    // most callers use it without a check.
    static QAbstractButton* Button(TForm1& form, const char* name) {
        return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    // Clicks the card in `slot` of the human's hand where it is drawn.
    static void ClickCard(TForm1& form, int slot) {
        // Rebuilds the same fan the form draws: the small-window geometry and the hand's current
        // card count give the left edge of each slot, and the click lands 2 pixels inside that
        // edge at half the hand's height. This only matches the screen while the window is at the
        // small size, and `slot` must lie inside the fan.
        auto* hand = form.findChild<QWidget*>(QStringLiteral("ImageCards3"));
        ASSERT_NE(hand, nullptr);
        const int count = form.EngineState().Hands[kHumanSeat].Count;
        const auto geometry = layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true);
        const layout::TFan fan = layout::FanPositions(0, hand->width(), count, geometry.CellWidth);
        QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(fan[slot] + 2, hand->height() / 2));
    }
};

// With no settings written, the form starts at the small size, which `ClickCard` depends on.
TEST_F(Form1Test, ANewPlayerPlaysAWholeGameAndReturnsToTheMenu) {
    TForm1 form(dir_, QuickEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Processing events once lets the first frame and the intro state settle before they are
    // checked.
    QApplication::processEvents();
    ASSERT_TRUE(form.IntroShown());
    QTest::mouseClick(&form, Qt::LeftButton);
    ASSERT_TRUE(form.MenuShown());
    // Called before the click on Button6, which opens the new player's question.
    test::ConfirmNewPlayerSoon();
    QTest::mouseClick(Button(form, "Button6"), Qt::LeftButton);
    // A reference, so every pass of the loop below reads the engine's live state after the clicks
    // and ticks that came before it.
    const TEngineState& state = form.EngineState();
    ASSERT_TRUE(state.InGame);
    ASSERT_EQ(state.Hands[kHumanSeat].Count, 18);

    // At most 20000 steps; if the game hangs, the loop ends and the `InGame` check after it fails,
    // instead of the test running forever.
    int steps = 0;
    while (state.InGame && steps++ < 20000) {
        QAbstractButton* ok = Button(form, "Button7");
        QAbstractButton* pass = Button(form, "Button8");
        // At game over the pass button is the way back to the menu, so the loop ends here.
        if (state.Phase == kPhaseGameOver) {
            ASSERT_TRUE(pass->isEnabled());
            QTest::mouseClick(pass, Qt::LeftButton);
            break;
        }
        // OK begins a deal that is waiting, closes a finished deal, or confirms the exchange once
        // it is enabled.
        if (state.DealState == kDealWaitingToBegin || state.Phase == kPhaseDealOver ||
            (state.Phase == kPhaseExchangeWaiting && ok->isEnabled())) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (state.Phase == kPhaseExchangeReturning) {
            // The strategy picks the card to return; after that one click, OK must be enabled for
            // the exchange to go on.
            ClickCard(form, ChooseReturnCard(state.Hands[kHumanSeat]));
            ASSERT_TRUE(ok->isEnabled());
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (state.Phase == kHumanSeat && state.DealState == kDealRunning) {
            // The strategy works on a copy, so the real engine is changed only by the clicks. Its
            // selection is 1-based, so the loop runs from 1 to `SelectionCount`.
            TEngineState copy = state;
            ChooseComputerMove(copy, kHumanSeat);
            for (int i = 1; i <= copy.SelectionCount; ++i) {
                ClickCard(form, copy.Selection[i]);
            }
            // Each click that the form accepts adds one card to the live selection, so a smaller
            // count means a card was not taken.
            ASSERT_EQ(state.SelectionCount, copy.SelectionCount) << "a click was refused";
            // An empty choice means the human passes; otherwise OK plays the selected cards.
            QTest::mouseClick(copy.SelectionCount == 0 ? pass : ok, Qt::LeftButton);
        } else {
            QTest::qWait(2); // the computer players move on the tick
        }
    }
    EXPECT_FALSE(state.InGame);
    EXPECT_TRUE(form.MenuShown());
    EXPECT_TRUE(Button(form, "Button6")->isVisible());
    EXPECT_FALSE(Button(form, "Button7")->isVisible());

    // One history line, and the new player entered the empty club.
    const auto history = storage::CheckHistoryFile(dir_, 1);
    ASSERT_EQ(history.EntryLines.size(), 1u);
    // The club started empty, so the new player must be its first member line.
    const auto line = storage::ReadMemberLine(dir_ / "Vizovu3.clb", 1);
    ASSERT_TRUE(line.has_value());
    const auto member = storage::ParseMemberLine(*line);
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(member->Name.substr(0, 4), "Mr.X");
    EXPECT_EQ(member->Games, 1);
    // The stored score must equal the result the engine reached in this game.
    EXPECT_EQ(member->Score, state.GameResult);
    // The player's password went into the club with him.
    EXPECT_EQ(storage::ReadMemberPassword(1, dir_ / "Vizovu3.clb"), std::string("abc  "));
}

// The menu and the table at the smallest and the largest window size, as
// pictures for a person to look at.
class Form1ScreenshotTest : public Form1Test, public ::testing::WithParamInterface<int> {};

// Runs once for each window size the suite is instantiated with.
TEST_P(Form1ScreenshotTest, MenuAndTable) {
    const int size = GetParam();
    // The settings file is written before the form is built, so the start-up reads this window
    // size. Each line ends in CR LF.
    storage::TSettings settings;
    settings.WindowSize = static_cast<std::uint8_t>(size);
    std::string text;
    for (const std::string& line : storage::BuildSettingsLines(settings)) {
        text += line + "\r\n";
    }
    std::ofstream(dir_ / "Vizovu3.ini", std::ios::binary) << text;

    TForm1 form(dir_, QuickEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QTest::mouseClick(&form, Qt::LeftButton);
    // Size 5 gives 1520×1000; any other value, here 1, gives 760×500.
    const QSize expected = size == 5 ? QSize(1520, 1000) : QSize(760, 500);
    EXPECT_EQ(form.size(), expected);
    // The output folder comes from the build as `VIZ_SCREENSHOT_DIR` and is created if it is
    // missing.
    const fs::path out = VIZ_SCREENSHOT_DIR;
    fs::create_directories(out);
    QApplication::processEvents();
    ASSERT_TRUE(form.grab().save(
        QString::fromStdString((out / ("menu-size" + std::to_string(size) + ".png")).string())));
    // The radio shelf is shown only at size 5.
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("ImRadio"))->isVisible(), size == 5);

    test::ConfirmNewPlayerSoon();
    QTest::mouseClick(Button(form, "Button6"), Qt::LeftButton);
    QTest::mouseClick(Button(form, "Button7"), Qt::LeftButton); // "To Begin"
    // The short wait lets the timer draw the deal before the picture is taken.
    QTest::qWait(50);
    QApplication::processEvents();
    ASSERT_TRUE(form.grab().save(
        QString::fromStdString((out / ("table-size" + std::to_string(size) + ".png")).string())));
    EXPECT_TRUE(form.EngineState().InGame);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Form1ScreenshotTest, ::testing::Values(1, 5));

// `Ask` counts each question and always answers no, so any question would show in the count.
TEST_F(Form1Test, KeysOnlyEndTheIntroAndTheMenuClosesWithoutAQuestion) {
    int questions = 0;
    TFormEnvironment environment = QuickEnvironment();
    environment.Ask = [&](const QString&) {
        ++questions;
        return false;
    };
    TForm1 form(dir_, environment);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    // One Space ends the intro. The second Space must leave the menu as it is, because keys act
    // only on the intro.
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_TRUE(form.MenuShown());
    // The menu stands in the middle of the screen.
    const QRect screen = form.screen()->geometry();
    // One pixel of tolerance allows for the centre rounding when the sizes are odd.
    EXPECT_NEAR(form.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(form.frameGeometry().center().y(), screen.center().y(), 1);
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_TRUE(form.MenuShown());
    // Outside a game, closing succeeds without calling `Ask`.
    EXPECT_TRUE(form.close());
    EXPECT_EQ(questions, 0);
}

// In a game, closing calls `Ask` once; the answer no refuses the close, and the game goes on.
TEST_F(Form1Test, ClosingDuringAGameAsksAndNoKeepsTheGame) {
    int questions = 0;
    TFormEnvironment environment = QuickEnvironment();
    environment.Ask = [&](const QString&) {
        ++questions;
        return false;
    };
    TForm1 form(dir_, environment);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QTest::mouseClick(&form, Qt::LeftButton);
    test::ConfirmNewPlayerSoon();
    QTest::mouseClick(Button(form, "Button6"), Qt::LeftButton);
    ASSERT_TRUE(form.EngineState().InGame);
    EXPECT_FALSE(form.close());
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(form.EngineState().InGame);
}

TEST_F(Form1Test, TheMenuMusicLoopsInTheMenuAndStopsForTheGame) {
    TFormEnvironment environment = QuickEnvironment();
    extras::TSilentMidiPlayer* player = nullptr;
    // The factory keeps a raw pointer to the player it hands to the form. The form owns the
    // player, so the pointer is valid only while `form` lives.
    environment.MakeMidiPlayer = [&player] {
        auto made = std::make_unique<extras::TSilentMidiPlayer>();
        player = made.get();
        return made;
    };
    TForm1 form(dir_, environment);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The music starts once the first frame is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player != nullptr && player->Playing(); }, 2000));
    // The built-in song lies in the temporary folder while the program runs.
    EXPECT_EQ(ReadAll(storage::TemporaryMusicFilePath()).substr(0, 4), "MThd");

    // An ended song starts again in the intro and the menu.
    player->Finish();
    // Finishing the song while in the intro must start it again within a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->Playing(); }, 1000));
    QTest::mouseClick(&form, Qt::LeftButton);
    test::ConfirmNewPlayerSoon();
    QTest::mouseClick(Button(form, "Button6"), Qt::LeftButton);
    ASSERT_TRUE(form.EngineState().InGame);
    // The music stops when the game starts. The check after 150 ms shows the restart on a finished
    // song does not fire during a game.
    EXPECT_FALSE(player->Playing());
    QTest::qWait(150);
    EXPECT_FALSE(player->Playing());

    // Leaving the game brings the music back with the menu.
    form.findChild<QAction*>(QStringLiteral("Quit"))->trigger();
    // Triggering Quit returns to the menu at once, and the music plays again with it.
    EXPECT_TRUE(form.MenuShown());
    EXPECT_TRUE(player->Playing());
}

TEST_F(Form1Test, RadioAndChatWaitForTheIntroAndTheMissingRadioIsReported) {
    TForm1 form(dir_, QuickEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    auto* radio = form.findChild<QAction*>(QStringLiteral("MRadio"));
    auto* chat = form.findChild<QAction*>(QStringLiteral("MChat"));
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(chat, nullptr);
    // Both actions stay disabled until the intro has been clicked away.
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(chat->isEnabled());
    QTest::mouseClick(&form, Qt::LeftButton);
    EXPECT_TRUE(radio->isEnabled());
    EXPECT_TRUE(chat->isEnabled());

    // Without its station list and picture pack the radio names them.
    QString shown;
    // The zero-delay timer fires inside the modal loop that `trigger` opens. It collects the text
    // of every label in the box and closes it, so `trigger` can return.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                shown += label->text();
            }
            box->close();
        }
    });
    radio->trigger();
    EXPECT_TRUE(shown.contains(QStringLiteral("Can`t find ZazOdizo.rad + ZazOdizo02.dll")))
        << shown.toStdString();

    // Nobody is signed in to an account.
    auto* account = form.findChild<QWidget*>(QStringLiteral("ImAc"));
    ASSERT_NE(account, nullptr);
    // The account picture is visible even when no one is signed in; its hint tells why.
    EXPECT_TRUE(account->isVisible());
    EXPECT_EQ(account->toolTip(), QStringLiteral("You are not logged in to your account!"));
    // The radio shelf belongs to large tables only.
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("ImRadio"))->isVisible());
}

TEST_F(Form1Test, HintsAreRedAndComeAfterAQuarterSecond) {
    TForm1 form(dir_, QuickEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    // Checks the application-wide hint settings: red background and a 250 ms delay before a hint
    // appears.
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::red));
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
}

TEST_F(Form1Test, TheStartWritesTheSettingsExceptInHouse) {
    {
        TForm1 form(dir_, QuickEnvironment());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        EXPECT_TRUE(fs::exists(dir_ / "Vizovu3.ini"));
        form.hide();
    }
    // Our own installations are not counted and write nothing at the start.
    fs::remove(dir_ / "Vizovu3.ini");
    // Club files carrying the in-house label make the next start write no settings file.
    test::WriteDeliveredClubFiles(dir_, storage::InHouseDistributionLabel);
    TForm1 form(dir_, QuickEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    EXPECT_FALSE(fs::exists(dir_ / "Vizovu3.ini"));
}

TEST_F(Form1Test, AClickOnTheTitleStepsItsColourAndTheExitKeepsIt) {
    {
        TForm1 form(dir_, QuickEnvironment());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        QTest::mouseClick(&form, Qt::LeftButton);
        auto* title = form.findChild<QWidget*>(QStringLiteral("ImTitle"));
        ASSERT_NE(title, nullptr);
        // Two clicks on the title each step its colour. Closing writes the settings, and loading
        // them back with an unreachable service directory must give 3.
        QTest::mouseClick(title, Qt::LeftButton);
        QTest::mouseClick(title, Qt::LeftButton);
        EXPECT_TRUE(form.close());
    }
    storage::TSettings settings;
    storage::UnreachableServiceDirectory directory;
    storage::LoadSettings(settings, dir_ / "Vizovu3.ini", directory);
    EXPECT_EQ(settings.TitleColour, 3);
}

TEST_F(Form1Test, AMissingClubFileStopsTheProgram) {
    // The start-up fails without this club file. It shows a message box, which the timer closes at
    // 200 ms; by 600 ms the form must be hidden.
    fs::remove(dir_ / "Vizovu3.net");
    TFormEnvironment environment = QuickEnvironment();
    TForm1 form(dir_, environment);
    form.show();
    // The start-up reports the missing file in a message box; close it.
    QTimer::singleShot(200, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    QTest::qWait(600);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form1Test, OptionsPassportButtonOpensThePassportWindowOverOptions) {
    TForm1 form(dir_, QuickEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QTest::mouseClick(&form, Qt::LeftButton);
    ASSERT_TRUE(form.MenuShown());

    bool optionsShown = false;
    bool passportEnabled = false;
    bool passportShown = false;
    bool overOptions = false;
    // Closes the passport window (and any box about missing artwork) as soon
    // as it is up.
    QTimer closer;
    // This timer polls every 5 ms while the passport button's own modal loop runs. It records
    // whether the passport window's parent is the options window, then closes the passport window,
    // or any "Attention" box in its way.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* passport = dynamic_cast<passport::TFormServerInfo*>(modal)) {
            passportShown = true;
            overOptions = dynamic_cast<options::TFormOptions*>(passport->parentWidget()) != nullptr;
            passport->close();
        } else if (modal != nullptr && modal->objectName() == QStringLiteral("Attention")) {
            modal->close();
        }
    });
    // Runs inside the options window's modal loop. A failed `ASSERT_NE` here leaves only this
    // lambda, and the flags then stay false for the checks below.
    QTimer::singleShot(0, [&] {
        auto* options = dynamic_cast<options::TFormOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        optionsShown = true;
        passportEnabled = options->Button4->isEnabled();
        closer.start(5);
        options->Button4->click();
        closer.stop();
        options->close();
    });
    // Button10 opens the options window modally; the click returns only after the timer above has
    // closed it.
    QTest::mouseClick(Button(form, "Button10"), Qt::LeftButton);
    EXPECT_TRUE(optionsShown);
    EXPECT_TRUE(passportEnabled);
    EXPECT_TRUE(passportShown);
    // Over the Options window, not hidden behind it.
    EXPECT_TRUE(overOptions);
}

TEST_F(Form1Test, TheAttributesBoxShowsItsTwoLines) {
    // A club file the player cannot write: the start says so in two lines.
    fs::permissions(dir_ / "Vizovu3.clb",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    test::TMessageBoxCloser closer;
    TForm1 form(dir_, QuickEnvironment());
    form.show();
    // Waits at most 200 × 5 ms, one second, for the box. It stops as soon as the closer has
    // recorded its text.
    for (int i = 0; i < 200 && closer.Shown().isEmpty(); ++i) {
        QTest::qWait(5);
    }
    closer.Stop();
    const QString path = QString::fromStdString((dir_ / "Vizovu3.clb").string());
    EXPECT_EQ(closer.Shown(),
              "The file \"" + path +
                  "\" has incorrect attributes!\nThe work of the program will be incorrect!");
}

} // namespace
} // namespace viz::app
