/*
 * Drives the password dialog through its entry paths with a real club file and stub callbacks. The
 * fixture writes five members to Vizovu3.clb, and Context puts the slot in the shared club state
 * before bundling settings, club and folder. Slot 6 is the new-player entry and slots 1 to 5 are
 * club rows. Tests type or call ButtonOkClick, then read the status line, the focus, Confirmed and
 * any changed settings. LAN and art tests swap in stub callbacks on the context.
 */
#include "app/dialogs/password_dialog.h"
#include "club_fixture.h"
#include "storage/safe_file.h"
#include "table/button/dad_edivo_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

using testing::ClubFolder;
using testing::FiveMembers;

class PasswordDialogTest : public ::testing::Test {
protected:
    PasswordDialogTest() { clbPath_ = folder_.WriteClub("Vizovu3.clb", FiveMembers()); }

    // The slot is written into club_ first, so a dialog built from this context reads that slot.
    TPasswordContext Context(std::uint8_t slot) {
        club_.PlayerSlot = slot;
        return TPasswordContext{settings_, club_, folder_.Path()};
    }
    // A hidden status line yields an empty string, so stale text in a hidden label cannot pass a
    // check.
    static QString Status(const TFormPassword& dialog) {
        return dialog.StatusLine()->isVisibleTo(&dialog) ? dialog.StatusLine()->text() : QString();
    }

    ClubFolder folder_;
    std::filesystem::path clbPath_;
    storage::TSettings settings_;
    storage::TClubState club_;
};

// Every owner-drawn button is clicked once. The effect must fire once per click with SaluteButtons
// on, and never with it off.
TEST_F(PasswordDialogTest, ButtonsPlayTheClickEffectOnlyWithSaluteButtons) {
    for (const bool salute : {true, false}) {
        SCOPED_TRACE(salute);
        settings_.SaluteButtons = salute;
        auto context = Context(6);
        int effects = 0;
        context.Art.TouchEffect = [&] { ++effects; };
        TFormPassword dialog(context);
        int clicks = 0;
        for (auto* button : dialog.findChildren<button::TDadEdivoButton*>()) {
            button->click();
            ++clicks;
        }
        ASSERT_GE(clicks, 3); // Ok, Cancel, "?" at least
        EXPECT_EQ(effects, salute ? clicks : 0);
    }
}

TEST_F(PasswordDialogTest, NewPlayerFieldsStartFromTheLastTypedName) {
    // The stored name is trimmed, "  Greta " becoming "Greta", and the new-player fields open
    // enabled with the name focused.
    settings_.PlayerName = "  Greta ";
    auto context = Context(6);
    TFormPassword dialog(context);
    EXPECT_EQ(dialog.windowTitle(), "Welcome!");
    EXPECT_EQ(dialog.EditName()->text(), "Greta");
    EXPECT_TRUE(dialog.EditName()->isEnabled());
    EXPECT_TRUE(dialog.EditRepeat()->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), dialog.EditName());
    EXPECT_EQ(dialog.EditName()->maxLength(), 20);
    EXPECT_EQ(dialog.EditPassword()->maxLength(), 5);
    EXPECT_FALSE(dialog.StatusLine()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.LanMode());
    EXPECT_EQ(dialog.size(), QSize(440, 295));

    // 20 characters plus "!" makes 21, which is too long for the field, so the dialog falls back
    // to "Mr.X".
    settings_.PlayerName = "A name of twenty-one";
    settings_.PlayerName += "!";
    TFormPassword tooLong(context);
    EXPECT_EQ(tooLong.EditName()->text(), "Mr.X");
}

// The name is checked before the passwords. Each failure shows its message, focuses the faulty
// field and leaves Confirmed empty.
TEST_F(PasswordDialogTest, NewPlayerChecksAndConfirmation) {
    auto context = Context(6);
    TFormPassword dialog(context);
    dialog.EditName()->clear();
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), "Incorrect name!");
    EXPECT_EQ(dialog.focusWidget(), dialog.EditName());
    EXPECT_FALSE(dialog.Confirmed());

    QTest::keyClicks(dialog.EditName(), "Hugo");
    QTest::keyClicks(dialog.EditPassword(), "pass1");
    QTest::keyClicks(dialog.EditRepeat(), "pass2");
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), "The passwords do not coincide!");
    EXPECT_EQ(dialog.focusWidget(), dialog.EditPassword());
    // The typed name is remembered on every Ok that gets past the name.
    EXPECT_EQ(settings_.PlayerName, "Hugo");

    dialog.EditRepeat()->clear();
    QTest::keyClicks(dialog.EditRepeat(), "pass1");
    // Enter in a field is Ok.
    QTest::keyClick(dialog.EditRepeat(), Qt::Key_Return);
    ASSERT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Confirmed()->Slot, 6);
    // The confirmed name is padded to 20 characters, "Hugo" plus 16 spaces, and a new player's
    // score field is six characters wide.
    EXPECT_EQ(dialog.Confirmed()->Name, "Hugo" + std::string(16, ' '));
    EXPECT_EQ(dialog.Confirmed()->Password, "pass1");
    EXPECT_EQ(dialog.Confirmed()->ScoreField, "     0");
}

// Slot 2 is Boris's row. His padded name is locked and the repeat field is disabled, so only the
// password is typed.
TEST_F(PasswordDialogTest, ClubRowAsksOnlyThePassword) {
    auto context = Context(2);
    TFormPassword dialog(context);
    EXPECT_EQ(dialog.EditName()->text(), "Boris" + QString(15, ' '));
    EXPECT_FALSE(dialog.EditName()->isEnabled());
    EXPECT_FALSE(dialog.EditRepeat()->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), dialog.EditPassword());

    // "qwer" is one letter short of "qwert", and the extra "t" typed below completes it.
    QTest::keyClicks(dialog.EditPassword(), "qwer");
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), "The incorrect password!");
    EXPECT_EQ(dialog.focusWidget(), dialog.EditPassword());
    EXPECT_FALSE(dialog.Confirmed());
    // Echoed as "#".
    EXPECT_EQ(dialog.EditPassword()->displayText(), "####");

    QTest::keyClicks(dialog.EditPassword(), "t");
    dialog.ButtonOkClick();
    ASSERT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.Confirmed()->Slot, 2);
    EXPECT_EQ(dialog.Confirmed()->Games, 20);
    EXPECT_DOUBLE_EQ(dialog.Confirmed()->Rating, 3.25);
    EXPECT_EQ(dialog.Confirmed()->Password, "qwert");
}

// Typing stops at 20 characters, and "Bartholomew Wolfgang" is exactly the first 20.
TEST_F(PasswordDialogTest, NameFieldKeepsTwentyCharactersOfTheCodePage) {
    auto context = Context(6);
    TFormPassword dialog(context);
    dialog.EditName()->clear();
    QTest::keyClicks(dialog.EditName(), "Bartholomew Wolfgang Fitzgerald");
    EXPECT_EQ(dialog.EditName()->text(), "Bartholomew Wolfgang");
    dialog.EditName()->clear();
    // Characters the single-byte club file cannot hold are not taken.
    for (const QChar c : QString::fromUtf8("Ли名Ян")) {
        dialog.EditName()->insert(QString(c)); // typed one by one, as the keyboard does
    }
    EXPECT_EQ(dialog.EditName()->text(), QString::fromUtf8("ЛиЯн"));
}

// Comparing the file bytes before and after shows that confirming writes nothing to the club file.
TEST_F(PasswordDialogTest, DuplicateNameAndFullClubDoNotStopANewPlayer) {
    // Five full rows and a new player named like row 1: the dialog confirms
    // him; whether he gets a row is decided when his game ends.
    const std::string before = *storage::ReadWholeFile(clbPath_);
    auto context = Context(6);
    TFormPassword dialog(context);
    dialog.EditName()->setText("Anna");
    dialog.EditPassword()->setText("zz");
    dialog.EditRepeat()->setText("zz");
    dialog.ButtonOkClick();
    ASSERT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.Confirmed()->Slot, 6);
    EXPECT_EQ(dialog.Confirmed()->Games, 0);
    EXPECT_EQ(*storage::ReadWholeFile(clbPath_), before);
}

// The focus is checked only once the window is really active, the name for slot 6 and the password
// for a club row.
TEST_F(PasswordDialogTest, ShownDialogHasTheFocusInTheFieldToType) {
    for (const std::uint8_t slot : {std::uint8_t{6}, std::uint8_t{3}}) {
        auto context = Context(slot);
        TFormPassword dialog(context);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(QApplication::focusWidget(),
                  slot == 6 ? dialog.EditName() : dialog.EditPassword());
    }
}

// Escape in a field rejects the dialog and confirms nothing.
TEST_F(PasswordDialogTest, EscapeCancels) {
    auto context = Context(1);
    TFormPassword dialog(context);
    dialog.show();
    QTest::keyClick(dialog.EditPassword(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Confirmed());
}

// Language 1 gives the Russian status messages.
TEST_F(PasswordDialogTest, MessagesFollowTheLanguage) {
    settings_.Language = 1;
    auto context = Context(6);
    TFormPassword dialog(context);
    EXPECT_EQ(dialog.EditName()->text(), "Mr.X");
    dialog.EditName()->clear();
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), QString::fromUtf8("Неверное имя!"));
}

// With NetGame and a StartAndWait callback the dialog enters LAN mode. It is larger, the name is
// limited to 6 characters and the server choice is set with the address disabled. The games count
// is fixed to NumberOfGames, and the .net club is used.
TEST_F(PasswordDialogTest, LanEntryChecksAddressAndPortBeforeStarting) {
    folder_.WriteClub("Vizovu3.net", {{"Net", 1.0, 2, 3, "n"}});
    settings_.NetGame = true;
    settings_.LanAddress = "10.0.0.7";
    settings_.LanPort = "25666";
    std::vector<TLanSetupRequest> requests;
    bool grant = false;
    auto context = Context(6);
    context.Lan.StartAndWait = [&](const TLanSetupRequest& request) {
        requests.push_back(request);
        return grant;
    };
    context.Lan.NumberOfGames = 7;
    TFormPassword dialog(context);
    ASSERT_TRUE(dialog.LanMode());
    EXPECT_EQ(dialog.size(), QSize(600, 455));
    EXPECT_EQ(dialog.EditName()->maxLength(), 6);
    EXPECT_TRUE(dialog.ServerChoice()->isChecked());
    EXPECT_FALSE(dialog.EditAddress()->isEnabled());
    EXPECT_EQ(dialog.EditPort()->text(), "25666");
    EXPECT_EQ(dialog.GamesBox()->value(), 7);
    EXPECT_FALSE(dialog.GamesBox()->isEnabled());
    EXPECT_EQ(dialog.ClubPath().filename(), "Vizovu3.net");

    dialog.ClientChoice()->click();
    EXPECT_EQ(dialog.EditAddress()->text(), "10.0.0.7");
    // A letter puts the stored address back.
    QTest::keyClicks(dialog.EditAddress(), "x");
    EXPECT_EQ(dialog.EditAddress()->text(), "10.0.0.7");
    // "192.168.1." is incomplete and refused. Typing the last digit afterwards hides the status
    // line again.
    dialog.EditAddress()->clear();
    QTest::keyClicks(dialog.EditAddress(), "192.168.1.");
    dialog.EditPassword()->setText("a");
    dialog.EditRepeat()->setText("a");
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), "Incorrect IP-address!");
    EXPECT_EQ(dialog.focusWidget(), dialog.EditAddress());
    QTest::keyClicks(dialog.EditAddress(), "5");
    EXPECT_FALSE(dialog.StatusLine()->isVisibleTo(&dialog));

    // An empty port and 99999 are both refused. StartAndWait is not called while any check fails.
    dialog.EditPort()->clear();
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), "Incorrect Port!");
    QTest::keyClicks(dialog.EditPort(), "99999");
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), "Incorrect Port!");
    EXPECT_TRUE(requests.empty());

    dialog.EditPort()->clear();
    // The letter is dropped as it is typed, leaving "25000".
    QTest::keyClicks(dialog.EditPort(), "2a5000");
    EXPECT_EQ(dialog.EditPort()->text(), "25000");
    dialog.ButtonOkClick(); // the waiting window is cancelled: the dialog stays
    ASSERT_EQ(requests.size(), 1u);
    // The client request carries seat 2 with the typed address and port. Both are saved to
    // settings even though the wait was refused.
    EXPECT_EQ(requests[0].Seat, 2);
    EXPECT_EQ(requests[0].Address, "192.168.1.5");
    EXPECT_EQ(requests[0].Port, 25000);
    EXPECT_FALSE(dialog.Confirmed());
    EXPECT_EQ(settings_.LanAddress, "192.168.1.5");
    EXPECT_EQ(settings_.LanPort, "25000");

    // Once StartAndWait returns true, the same Ok confirms and accepts the dialog.
    grant = true;
    dialog.ButtonOkClick();
    ASSERT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Without StartAndWait the dialog is not in LAN mode, yet NetGame makes slot 1 read Vizovu3.net.
// The local row-1 password "abc" is refused, "lan" is accepted, and the games count comes from the
// LAN row.
TEST_F(PasswordDialogTest, LanOptionChecksThePasswordAgainstTheLanClub) {
    folder_.WriteClub("Vizovu3.net", {{"Netta", 1.0, 2, 3, "lan"}});
    settings_.NetGame = true;
    auto context = Context(1);
    TFormPassword dialog(context);
    EXPECT_FALSE(dialog.LanMode()); // nobody to hand a LAN entry to
    EXPECT_EQ(dialog.EditName()->text().trimmed(), "Netta");
    dialog.EditPassword()->setText("abc"); // row 1 of the local club
    dialog.ButtonOkClick();
    EXPECT_EQ(Status(dialog), "The incorrect password!");
    dialog.EditPassword()->setText("lan");
    dialog.ButtonOkClick();
    ASSERT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.Confirmed()->Games, 2);
}

// The address boxes stay hidden until the button is pressed. They are then filled in the returned
// order with each description as the tooltip. With three addresses the fourth box stays hidden.
TEST_F(PasswordDialogTest, OwnAddressesFillTheBoxesInOrder) {
    settings_.NetGame = true;
    auto context = Context(6);
    context.Lan.StartAndWait = [](const TLanSetupRequest&) { return false; };
    context.Lan.OwnAddresses = [] {
        return std::vector<TOwnAddress>{
            {"192.168.0.4", ""}, {"203.0.113.9", "web"}, {"127.0.0.1", "Loop"}};
    };
    TFormPassword dialog(context);
    for (QLineEdit* box : dialog.AddressBoxes()) {
        EXPECT_FALSE(box->isVisibleTo(&dialog));
    }
    dialog.ButtonAddressesClick();
    const auto& boxes = dialog.AddressBoxes();
    EXPECT_EQ(boxes[0]->text(), "192.168.0.4");
    EXPECT_EQ(boxes[2]->text(), "127.0.0.1");
    EXPECT_EQ(boxes[2]->toolTip(), "Loop");
    EXPECT_TRUE(boxes[2]->isVisibleTo(&dialog));
    EXPECT_FALSE(boxes[3]->isVisibleTo(&dialog));
}

// An empty artwork image drops the purple design for grey design 2 and reports the missing artwork
// once.
TEST_F(PasswordDialogTest, MissingWindowArtworkFallsBackToTheSecondGreyDesign) {
    settings_.PurpleDialogs = true;
    int missing = 0;
    auto context = Context(6);
    context.Art.WindowArtwork = [](std::string_view) { return QImage(); };
    context.Art.ArtworkMissing = [&] { ++missing; };
    TFormPassword dialog(context);
    EXPECT_FALSE(settings_.PurpleDialogs);
    EXPECT_EQ(settings_.DialogDesign, 2);
    EXPECT_EQ(missing, 1);

    // With the pack's background the purple design stays.
    settings_.PurpleDialogs = true;
    // Both callbacks record the names asked for. Exactly these two pictures are requested in this
    // order, and missing stays at 1.
    std::vector<std::string> asked;
    auto picture = [&](std::string_view name) {
        asked.emplace_back(name);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(QColor(90, 0, 140));
        return image;
    };
    context.Art.WindowBackground = picture;
    context.Art.WindowArtwork = picture;
    TFormPassword purple(context);
    EXPECT_TRUE(settings_.PurpleDialogs);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"GFormPw", "GFormPwEng"}));
}

} // namespace
} // namespace viz::app
