// The main window's tournament picture: shown on the menu beside the account
// picture with its hint, and asking a signed-out player to log in first.

#include "app/form1.h"
#include "tests/support/main_window_support.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

class MainWindowTourTest : public test::MainWindowTest {};

TEST_F(MainWindowTourTest, TheTournamentPictureAsksASignedOutPlayerToLogIn) {
    TFormEnvironment environment = test::QuickFormEnvironment();
    QStringList notices;
    environment.Attention = [&](const QString& line) { notices << line; };
    TForm1 form(dir_, environment);
    test::ToMenu(form);

    auto* picture = form.findChild<QWidget*>(QStringLiteral("ImTR"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->toolTip(), QStringLiteral("Online-Tournament"));
    auto* account = form.findChild<QWidget*>(QStringLiteral("ImAc"));
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(picture->geometry().intersects(account->geometry()));
    EXPECT_TRUE(form.rect().contains(picture->geometry()));

    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(notices, QStringList{QStringLiteral("Log in to your account!")});
    EXPECT_TRUE(form.MenuShown());
    // No timer pictures on the menu.
    for (int position = 1; position <= 3; ++position) {
        auto* timer = form.findChild<QWidget*>(QStringLiteral("ImTimer%1").arg(position));
        ASSERT_NE(timer, nullptr);
        EXPECT_FALSE(timer->isVisible());
    }
}

} // namespace
} // namespace viz::app
