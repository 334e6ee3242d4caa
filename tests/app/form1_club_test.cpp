// The club file as the main window changes it during a game: a rename is on
// disk the moment the dialog says so, an abandoned game gives up the renamed
// member's row, and a rewrite that cannot reach the disk says so.

#include "app/dialogs/password_dialog.h"
#include "app/form1.h"
#include "storage/club_file.h"
#include "storage/club_format.h"
#include "storage/safe_file.h"
#include "tests/support/main_window_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

const std::string kAnn = storage::BuildMemberLine("Ann", 9.0, 40, 12, "a");
const std::string kBob = storage::BuildMemberLine("Bob", 7.0, 33, 5, "pw");
const std::string kCy = storage::BuildMemberLine("Cy", 5.0, 21, -3, "c");

class Form1ClubTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        auto lines = storage::DeliveredClubLines("LNX");
        lines[0] = kAnn;
        lines[1] = kBob;
        lines[2] = kCy;
        storage::StampClubChecksums(lines);
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        ASSERT_TRUE(storage::WriteFileSafely(Clb(), text));
    }
    void TearDown() override {
        fs::permissions(Clb(), fs::perms::owner_write, fs::perm_options::add);
        MainWindowTest::TearDown();
    }
    fs::path Clb() const { return dir_ / "Vizovu3.clb"; }

    // The intro ended and the member of `row` signed in with `password`.
    void StartGameAs(TForm1& form, int row, const char* password) {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        QTest::mouseClick(&form, Qt::LeftButton);
        ASSERT_TRUE(form.MenuShown());
        QTimer::singleShot(0, [password] {
            auto* dialog = dynamic_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->EditPassword()->setText(QString::fromLatin1(password));
            dialog->ButtonOkClick();
        });
        ClickClubRow(form, row);
        ASSERT_TRUE(form.EngineState().InGame);
    }

    static void ClickClubRow(TForm1& form, int row) {
        auto* button = form.findChild<QAbstractButton*>(QStringLiteral("Button%1").arg(row));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QAction* Action(TForm1& form, const char* name) {
        return form.findChild<QAction*>(QString::fromLatin1(name));
    }

    // Answers the rename dialog, then records and closes the message box
    // that follows it.
    void RenameSoon(const char* name, const char* password) {
        QTimer::singleShot(0, [this, name, password] {
            auto* dialog = dynamic_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->EditName()->setText(QString::fromLatin1(name));
            dialog->EditPassword()->setText(QString::fromLatin1(password));
            dialog->EditRepeat()->setText(QString::fromLatin1(password));
            QTimer::singleShot(0, [this] { CloseMessageBox(); });
            dialog->ButtonOkClick();
        });
    }

    void CloseMessageBox() {
        if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages_.push_back(box->text());
            box->close();
        }
    }

    std::vector<QString> messages_;
};

TEST_F(Form1ClubTest, ARenameIsOnDiskAtOnceAndTheAbandonedGameTakesTheRenamedRow) {
    TForm1 form(dir_, test::QuickFormEnvironment());
    StartGameAs(form, 2, "pw");
    const auto before = storage::ParseMemberLine(kBob);
    ASSERT_TRUE(before);

    RenameSoon("Robert", "new");
    Action(form, "ChangeName")->trigger();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("successfully changed")))
        << messages_[0].toStdString();

    // The club file holds the renamed member with his results, in a sound
    // file, before the game goes on: a killed program keeps the rename.
    ASSERT_TRUE(storage::ReadClubFile(Clb()));
    EXPECT_EQ(storage::ReadMemberLine(Clb(), 1), kAnn);
    EXPECT_EQ(storage::ReadMemberLine(Clb(), 2),
              storage::BuildMemberLine("Robert", 7.0, 33, 5, "new"));
    EXPECT_EQ(storage::ReadMemberLine(Clb(), 3), kCy);

    // Leaving the game gives up the renamed member's row, nobody else's.
    Action(form, "Quit")->trigger();
    EXPECT_FALSE(form.EngineState().InGame);
    EXPECT_EQ(storage::ReadMemberLine(Clb(), 1), kAnn);
    EXPECT_EQ(storage::ReadMemberLine(Clb(), 2), kCy);
    ASSERT_TRUE(storage::ReadClubFile(Clb()));
}

// A club file that became read-only during the game: the rename, leaving the
// game and closing the program each say that the disk was not written, and
// the file stays as it was.
TEST_F(Form1ClubTest, EveryFailedRewriteSaysSo) {
    enum Step { Rename, Leave, Close };
    for (const Step step : {Rename, Leave, Close}) {
        SCOPED_TRACE(static_cast<int>(step));
        messages_.clear();
        TForm1 form(dir_, test::QuickFormEnvironment());
        StartGameAs(form, 2, "pw");
        fs::permissions(Clb(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const std::string before = *storage::ReadWholeFile(Clb());
        switch (step) {
        case Rename:
            RenameSoon("Robert", "new");
            Action(form, "ChangeName")->trigger();
            break;
        case Leave:
            QTimer::singleShot(0, [this] { CloseMessageBox(); });
            Action(form, "Quit")->trigger();
            break;
        case Close:
            QTimer::singleShot(0, [this] { CloseMessageBox(); });
            form.close();
            break;
        }
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], QStringLiteral("Error of disk writing!"));
        EXPECT_EQ(*storage::ReadWholeFile(Clb()), before);
        fs::permissions(Clb(), fs::perms::owner_write, fs::perm_options::add);
    }
}

} // namespace
} // namespace viz::app
