// The main window's buttons and geometry as a player meets them: the
// full-screen size fits the work area, the club rows are owner-drawn
// buttons, the "New buttons" option reaches every button, and the hidden
// code typed on the chat send button shows the other two hands.

#include "app/dialogs/password_dialog.h"
#include "app/form1.h"
#include "storage/settings_file.h"
#include "table/flight/form_speed.h"
#include "table/layout/table_layout.h"
#include "tests/support/main_window_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

class Form1ButtonsTest : public test::MainWindowTest {
protected:
    // Starts a game as a new player.
    static void StartGame(TForm1& form) {
        QTimer::singleShot(0, [] {
            auto* dialog = dynamic_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->ButtonOkClick();
        });
        QTest::mouseClick(Button(form, "Button6"), Qt::LeftButton);
        ASSERT_TRUE(form.EngineState().InGame);
    }

    static button::TDadEdivoButton* Button(TForm1& form, const char* name) {
        return form.findChild<button::TDadEdivoButton*>(QString::fromLatin1(name));
    }
};

TEST_F(Form1ButtonsTest, FullScreenFitsTheWorkAreaWithItsFrame) {
    storage::TSettings settings;
    settings.WindowSize = 2;
    WriteSettings(settings);
    TFormEnvironment environment = test::QuickFormEnvironment();
    // A 1366 x 768 screen with a 27-pixel panel at the top, and a frame.
    const QRect workArea(0, 27, 1366, 741);
    const QMargins frame(1, 29, 1, 1);
    environment.WorkArea = [workArea] { return workArea; };
    environment.FrameMargins = [frame] { return frame; };
    TForm1 form(dir_, environment);
    test::ToMenu(form);
    EXPECT_EQ(form.size(), QSize(1364, 711));
    EXPECT_EQ(form.pos(), workArea.topLeft());
    // The menu's lowest button is inside the client area.
    const QRect client(QPoint(0, 0), form.size());
    EXPECT_TRUE(client.contains(Button(form, "Button11")->geometry()));
    EXPECT_TRUE(client.contains(Button(form, "Button5")->geometry()));

    StartGame(form);
    // The own hand and Ok/Pass lie wholly inside the client area.
    EXPECT_TRUE(client.contains(form.findChild<QWidget*>("ImageCards3")->geometry()));
    EXPECT_TRUE(client.contains(Button(form, "Button7")->geometry()));
    EXPECT_TRUE(client.contains(Button(form, "Button8")->geometry()));
}

TEST_F(Form1ButtonsTest, ClubRowsAndNewButtons) {
    storage::TSettings settings;
    settings.NewButtons = true;
    WriteSettings(settings);
    TForm1 form(dir_, test::QuickFormEnvironment());
    test::ToMenu(form);
    for (const char* name :
         {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button9", "Button10",
          "Button11", "BMode", "BHistory", "Button7", "Button8", "BitBtn1"}) {
        button::TDadEdivoButton* button = Button(form, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->Nata()) << name;
    }
    // The delivered club is empty: its rows are shown but do nothing.
    EXPECT_TRUE(Button(form, "Button1")->isVisible());
    EXPECT_FALSE(Button(form, "Button1")->isEnabled());
    QTest::mouseClick(Button(form, "Button1"), Qt::LeftButton);
    EXPECT_TRUE(form.MenuShown());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    StartGame(form);
    EXPECT_FALSE(Button(form, "Button1")->isVisible());
    EXPECT_FALSE(form.findChild<QWidget*>("Panel4")->isVisible());
}

TEST_F(Form1ButtonsTest, TheCodeTypedOnTheSendButtonShowsTheOtherHands) {
    TForm1 form(dir_, test::QuickFormEnvironment());
    test::ToMenu(form);
    StartGame(form);
    auto* hand1 = form.findChild<table::TImageControl*>("ImageCards1");
    auto* hand2 = form.findChild<table::TImageControl*>("ImageCards2");
    const QImage backs1 = hand1->Canvas().copy();
    const QImage backs2 = hand2->Canvas().copy();

    // The send button belongs to the LAN table chat; here it is shown and
    // enabled by hand.
    button::TDadEdivoButton* send = Button(form, "BitBtn1");
    send->show();
    send->setEnabled(true);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    send->setFocus();
    ASSERT_TRUE(send->hasFocus());
    QTest::keyClicks(send, QStringLiteral("8147"));
    EXPECT_EQ(hand1->Canvas(), backs1);
    QTest::keyClicks(send, QStringLiteral("9"));
    EXPECT_NE(hand1->Canvas(), backs1); // the faces
    EXPECT_NE(hand2->Canvas(), backs2);

    // The focus leaving drops a half-typed code.
    QTest::keyClicks(send, QStringLiteral("814"));
    QWidget* edit1 = form.findChild<QWidget*>("Edit1");
    edit1->show();
    edit1->setEnabled(true);
    edit1->setFocus();
    ASSERT_TRUE(edit1->hasFocus());
    EXPECT_EQ(edit1->cursor().shape(), Qt::BitmapCursor); // the red text cursor
    send->setFocus();
    QTest::keyClicks(send, QStringLiteral("79"));
    EXPECT_NE(hand1->Canvas(), backs1);
    // Typed again after a fresh focus, the code hides them again.
    edit1->setFocus();
    send->setFocus();
    QTest::keyClicks(send, QStringLiteral("81479"));
    EXPECT_EQ(hand1->Canvas(), backs1);
    EXPECT_EQ(hand2->Canvas(), backs2);
}

TEST_F(Form1ButtonsTest, TheSpeedWindowFromThePopupReportsTheMissingArtworkPack) {
    storage::TSettings settings;
    settings.PurpleDialogs = true; // the artwork pack is not in the folder
    WriteSettings(settings);
    TFormEnvironment environment = test::QuickFormEnvironment();
    QStringList notices;
    environment.Attention = [&](const QString& line) { notices << line; };
    TForm1 form(dir_, environment);
    test::ToMenu(form);
    QAction* speed = nullptr;
    for (QAction* action : form.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Speed")) {
            speed = action;
        }
    }
    ASSERT_NE(speed, nullptr);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<flight::TFormSpeed*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shown = true;
        // The grey design it fell back to: the face colour and a red "Ok".
        EXPECT_EQ(window->Button1->ColorSB(), button::ColourStyle::WxlRed);
        window->Button1Click();
    });
    speed->trigger();
    EXPECT_TRUE(shown);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].endsWith(QStringLiteral("VizIZerov1.dll"))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Can`t find the file")))
        << notices[0].toStdString();
}

} // namespace
} // namespace viz::app
