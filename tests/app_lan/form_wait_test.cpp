// The waiting window's lines and buttons as the LAN notices arrive, its
// one-second notice and what Ok, Cancel and Esc do.

#include "app/lan/form_wait.h"
#include "app/lan/lan_hooks.h"
#include "storage/settings.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

using Kind = net::LanNotice::Kind;

// Only the type and count are set; count defaults to 0 for kinds that carry none.
net::LanNotice Notice(Kind kind, int count = 0) {
    net::LanNotice notice;
    notice.Type = kind;
    notice.Count = count;
    return notice;
}

// The defaults describe the idle window: only the first line is shown, Ok is disabled and Cancel
// is enabled.
struct Expected {
    bool Line2 = false;
    bool Line3 = false;
    bool Ok = false;
    bool Cancel = true;
};

// Line indices are 0-based, so Line(1) is the second line. The first line is always shown, and the
// fourth never is in these games.
void ExpectState(const TFormWait& wait, const Expected& expected) {
    EXPECT_TRUE(wait.Line(0)->isVisibleTo(&wait));
    EXPECT_EQ(wait.Line(1)->isVisibleTo(&wait), expected.Line2);
    EXPECT_EQ(wait.Line(2)->isVisibleTo(&wait), expected.Line3);
    EXPECT_FALSE(wait.Line(3)->isVisibleTo(&wait)); // no fourth player in this game
    EXPECT_EQ(wait.ButtonOk()->isEnabled(), expected.Ok);
    EXPECT_EQ(wait.ButtonCancel()->isEnabled(), expected.Cancel);
}

TEST(FormWait, ServerLinesAndButtonsFollowTheAdmittedPlayers) {
    net::LanGame game;
    // The empty braces give a default look, so the English texts below apply.
    TFormWait wait(game, {});
    wait.ShowAsServer();
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Please, wait..."));
    EXPECT_EQ(wait.size(), QSize(TFormWait::kWidth, TFormWait::kHeight));
    EXPECT_EQ(wait.Line(0)->text(),
              QStringLiteral("Expectation of connection of other players..."));
    ExpectState(wait, {});

    struct Step {
        net::LanNotice Notice;
        Expected State;
    };
    const Step steps[] = {
        {Notice(Kind::ClientAdmitted, 1), {true, false, true, false}},
        {Notice(Kind::ChatDisabled), {true, false, true, false}},
        {Notice(Kind::ClientAdmitted, 2), {true, true, true, false}},
        {Notice(Kind::SeatsReleased), {false, false, false, true}},
        {Notice(Kind::ClientAdmitted, 1), {true, false, true, false}},
    };
    for (const Step& step : steps) {
        wait.OnNotice(step.Notice);
        ExpectState(wait, step.State);
    }
    // The texts are set even on lines that stay hidden, including the fourth.
    EXPECT_EQ(wait.Line(1)->text(), QStringLiteral("The second player was connected..."));
    EXPECT_EQ(wait.Line(2)->text(), QStringLiteral("The third player was connected..."));
    EXPECT_EQ(wait.Line(3)->text(), QStringLiteral("The fourth player was connected..."));
}

TEST(FormWait, OkSucceedsOnlyOnceAPlayerIsAdmittedAndCancelIsThenRefused) {
    net::LanGame game;
    TFormWait wait(game, {});
    int cancels = 0;
    wait.SetCancelAction([&] { ++cancels; });
    wait.ShowAsServer();
    // Calling ButtonOkClick directly bypasses the disabled button, so the form itself must refuse
    // success while nobody has joined.
    wait.ButtonOkClick(); // disabled: nobody joined yet
    EXPECT_FALSE(wait.Succeeded());
    EXPECT_EQ(wait.result(), QDialog::Rejected);

    wait.OnNotice(Notice(Kind::ClientAdmitted, 1));
    // reject() stands for Esc; with Cancel disabled after an admission, it must not run the cancel
    // action.
    wait.reject(); // Esc: Cancel is disabled now
    EXPECT_EQ(cancels, 0);
    // The same direct click now succeeds and accepts the dialog.
    wait.ButtonOkClick();
    EXPECT_TRUE(wait.Succeeded());
    EXPECT_EQ(wait.result(), QDialog::Accepted);
}

TEST(FormWait, ButtonsPlayTheClickEffectOnlyWithSaluteButtons) {
    for (const bool salute : {true, false}) {
        SCOPED_TRACE(salute);
        storage::TSettings settings;
        settings.SaluteButtons = salute;
        int effects = 0;
        TLanSetupEnvironment environment;
        environment.Settings = &settings;
        // Each click effect is counted, so one Cancel click must give exactly one effect with
        // SaluteButtons on and none with it off.
        environment.TouchEffect = [&] { ++effects; };
        net::LanGame game;
        // The look is built from the environment, which is how the settings and the effect
        // callback reach the form.
        TFormWait wait(game, WaitLookFor(environment));
        wait.ShowAsClient();
        wait.ButtonCancel()->click();
        EXPECT_EQ(effects, salute ? 1 : 0);
    }
}

TEST(FormWait, CancelAndEscCancelTheLinkAndFail) {
    // Esc via reject() and a real mouse click on Cancel must each run the cancel action exactly
    // once and leave the dialog rejected.
    for (const bool esc : {false, true}) {
        net::LanGame game;
        TFormWait wait(game, {});
        int cancels = 0;
        wait.SetCancelAction([&] { ++cancels; });
        wait.ShowAsClient();
        if (esc) {
            wait.reject();
        } else {
            QTest::mouseClick(wait.ButtonCancel(), Qt::LeftButton);
        }
        EXPECT_EQ(cancels, 1);
        EXPECT_FALSE(wait.Succeeded());
        EXPECT_EQ(wait.result(), QDialog::Rejected);
    }
}

TEST(FormWait, ClientShowsTheNoticeOnTheTimerAndSucceedsWhenSeated) {
    net::LanGame game;
    TFormWait wait(game, {});
    wait.ShowAsClient();
    EXPECT_EQ(wait.Line(0)->text(), QStringLiteral("Expectation of game..."));
    ExpectState(wait, {});
    // Timer1 ticks once a second; it is what shows the pending notice.
    EXPECT_EQ(wait.Timer1().interval(), 1000);

    // Without the notice flag the tick changes nothing.
    wait.Timer1Timer();
    EXPECT_EQ(wait.Line(0)->text(), QStringLiteral("Expectation of game..."));

    // The notice text needs both the game's NoGameNotice flag and a timer tick; OnNotice alone
    // leaves the first line unchanged until the next tick.
    game.NoGameNotice = true;
    wait.OnNotice(Notice(Kind::NoAccessibleGames));
    wait.Timer1Timer();
    EXPECT_EQ(wait.Line(0)->text(), QStringLiteral("There are no accessible games"));
    // After the notice, the buttons stay as they were: Cancel is still available and Ok stays off.
    ExpectState(wait, {}); // waiting on, silently, until cancelled or seated

    // A granted seat accepts the dialog at once, without any click on Ok.
    wait.OnNotice(Notice(Kind::SeatGranted));
    EXPECT_TRUE(wait.Succeeded());
    EXPECT_EQ(wait.result(), QDialog::Accepted);
}

TEST(FormWait, ShowingAgainStartsOver) {
    net::LanGame game;
    game.NoGameNotice = true;
    TFormWait wait(game, {});
    wait.ShowAsClient();
    wait.Timer1Timer();
    // This switches from client to server after a notice tick, then admits two players, before
    // showing as server once more.
    wait.ShowAsServer();
    wait.OnNotice(Notice(Kind::ClientAdmitted, 2));
    // Showing again resets the first line's text and all line and button states, whatever earlier
    // notices did.
    wait.ShowAsServer();
    EXPECT_EQ(wait.Line(0)->text(),
              QStringLiteral("Expectation of connection of other players..."));
    ExpectState(wait, {});
}

TEST(FormWait, TextsFollowTheLanguage) {
    net::LanGame game;
    TWaitLook look;
    // The expected strings below are the ones this language index must give for the title, the
    // client's first line and Cancel.
    look.Language = i18n::Language(1);
    TFormWait wait(game, look);
    wait.ShowAsClient();
    EXPECT_EQ(wait.windowTitle(), QString::fromUtf8("Пожалуйста, подождите..."));
    EXPECT_EQ(wait.Line(0)->text(), QString::fromUtf8("Ожидание игры..."));
    EXPECT_EQ(wait.ButtonCancel()->text(), QString::fromUtf8("Отмена"));
}

} // namespace
} // namespace viz::app
