/*
 * Tests RenameMember, which asks again for a name and password while a game is running and
 * rewrites the player's club row. The fixture writes a five-member club file. PlayAs points the
 * club state at one row the way a game start does, Context marks the game as running with the
 * current 20-character name, and Answer builds the dialog callback that RenameMember calls. The
 * tests check four things: cancelling leaves the file byte for byte the same, a confirmed rename
 * keeps rating, games and score, the slot follows a row that moves up, and slot 6 is renamed
 * without writing the file.
 */
#include "app/dialogs/rename_member.h"
#include "club_fixture.h"
#include "storage/club_format.h"
#include "storage/safe_file.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

using testing::ClubFolder;
using testing::FiveMembers;

class RenameTest : public ::testing::Test {
protected:
    RenameTest() { clbPath_ = folder_.WriteClub("Vizovu3.clb", FiveMembers()); }

    // Starts a game as the member of `row`, as the game start does.
    void PlayAs(std::uint8_t row) {
        club_.PlayerSlot = row;
        // The read result is dereferenced without a check, so the row must exist in the fixture's
        // file.
        club_.CurrentMemberLine = *storage::ReadMemberLine(clbPath_, row);
    }

    // Answers the dialog by typing into it and pressing Ok, or cancels it.
    static auto Answer(const char* name, const char* password, bool ok = true) {
        // The name and password pointers are copied into the lambda; the tests pass string
        // literals, which stay valid. The value returned is the dialog's Confirmed flag, which
        // RenameMember receives.
        return [=](TPasswordContext& context, QWidget* parent) {
            TFormPassword dialog(context, parent);
            EXPECT_FALSE(dialog.LanMode());
            // An enabled name field means the dialog asks as for a new player, so a member can
            // type a different name.
            EXPECT_TRUE(dialog.EditName()->isEnabled()); // asked as a new player
            if (!ok) {
                dialog.ButtonCancelClick();
                return dialog.Confirmed();
            }
            dialog.EditName()->setText(QString::fromUtf8(name));
            dialog.EditPassword()->setText(password);
            dialog.EditRepeat()->setText(password);
            dialog.ButtonOkClick();
            return dialog.Confirmed();
        };
    }

    TPasswordContext Context() {
        TPasswordContext context{settings_, club_, folder_.Path()};
        context.GameRunning = true;
        // The first 20 characters of the member line are the padded name field.
        context.CurrentName = club_.CurrentMemberLine.substr(0, 20);
        return context;
    }

    ClubFolder folder_;
    std::filesystem::path clbPath_;
    storage::TSettings settings_;
    storage::TClubState club_;
};

TEST_F(RenameTest, CancelledRenameChangesNothing) {
    PlayAs(2);
    // The whole file is read before the rename, so any written byte would show in the comparison
    // below.
    const std::string before = *storage::ReadWholeFile(clbPath_);
    auto context = Context();
    EXPECT_FALSE(RenameMember(context, nullptr, Answer("X", "y", false)));
    EXPECT_EQ(club_.PlayerSlot, 2);
    EXPECT_EQ(*storage::ReadWholeFile(clbPath_), before);
}

TEST_F(RenameTest, ConfirmedRenameKeepsTheMembersRecordUnderTheNewName) {
    PlayAs(1);
    auto context = Context();
    const auto outcome = RenameMember(context, nullptr, Answer("Annette", "new"));
    ASSERT_TRUE(outcome);
    // The seven-letter name is padded with 13 spaces to 20 characters, and the password "new" with
    // two spaces to five.
    EXPECT_EQ(outcome->NewName, "Annette" + std::string(13, ' '));
    EXPECT_EQ(outcome->NewPassword, "new  ");
    EXPECT_EQ(outcome->Status, storage::ClubWriteStatus::Written);
    EXPECT_EQ(club_.PlayerSlot, 1);
    const auto fields = storage::ParseMemberLine(*storage::ReadMemberLine(clbPath_, 1));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->Name, outcome->NewName);
    EXPECT_DOUBLE_EQ(fields->Rating, 12.5);
    EXPECT_EQ(fields->Games, 41);
    EXPECT_EQ(fields->Score, 230);
    EXPECT_EQ(*storage::ReadMemberPassword(1, clbPath_), "new  ");
    EXPECT_EQ(outcome->Message,
              "Your name and/or the password were successfully changed!\nNew name: Annette" +
                  QString(13, ' '));
    // After the rewrite, FindClubDamage must report nothing for the whole file.
    EXPECT_FALSE(storage::FindClubDamage(*storage::ReadClubFile(clbPath_)));
}

TEST_F(RenameTest, MemberWhoseRowMovesUpKeepsPointingAtHimself) {
    // Clara (row 3) has the rating of Boris (row 2); placed again she enters
    // above him, and the game's slot must follow her to row 2.
    PlayAs(3);
    auto context = Context();
    const auto outcome = RenameMember(context, nullptr, Answer("Klara", "x"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(club_.PlayerSlot, 2);
    EXPECT_EQ(storage::ReadMemberLine(clbPath_, 2)->substr(0, 5), "Klara");
    EXPECT_EQ(storage::ReadMemberLine(clbPath_, 3)->substr(0, 5), "Boris");
    // The club state's stored line must equal the file's row at the new slot, so later reads of
    // the current player find the moved row.
    EXPECT_EQ(*storage::ReadMemberLine(clbPath_, club_.PlayerSlot), club_.CurrentMemberLine);
}

TEST_F(RenameTest, NewPlayerIsRenamedWithoutTouchingTheClub) {
    club_.PlayerSlot = 6;
    club_.CurrentMemberLine.clear();
    const std::string before = *storage::ReadWholeFile(clbPath_);
    TPasswordContext context{settings_, club_, folder_.Path()};
    context.GameRunning = true;
    context.CurrentName = "Guest               ";
    settings_.NetGame = true; // renaming never opens the LAN set-up
    context.Lan.StartAndWait = [](const TLanSetupRequest&) { return true; };
    const auto outcome = RenameMember(context, nullptr, Answer("Гость", "1"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->NewName, "\xC3\xEE\xF1\xF2\xFC" + std::string(15, ' '));
    EXPECT_EQ(club_.PlayerSlot, 6);
    // LocalOnly stays false even though StartAndWait would return true, since the rename does not
    // run the LAN set-up.
    EXPECT_FALSE(context.LocalOnly);
    // The club file is untouched because slot 6 has no row in it.
    EXPECT_EQ(*storage::ReadWholeFile(clbPath_), before);
}

} // namespace
} // namespace viz::app
