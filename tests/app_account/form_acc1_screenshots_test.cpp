// Pictures of every page of the account window in the four dialog designs,
// kept under the build folder for review.

#include "account_fixture.h"

#include <QDir>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace viz::account {
namespace {

// Renders every tab of the account window to a PNG for each of four dialog designs, once signed in
// and once signed out with the service unreachable. TDesign carries the file suffix, the purple
// switch and the grey design number. SetUp writes the art pack before applying them, so the purple
// design can load its images. SaveEveryPage walks the tabs in order and names each file
// acc1-<state>-<page>-<design>.png in VIZ_SCREENSHOT_DIR.
struct TDesign {
    const char* Name;
    bool Purple;
    int Grey;
};

class AccountScreenshots : public test::AccountFixture,
                           public ::testing::WithParamInterface<TDesign> {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Without the pack the purple design falls back to grey, which the SignedIn test would
        // catch through Purple() and missing_.
        WriteArtPack();
        settings_.PurpleDialogs = GetParam().Purple;
        settings_.DialogDesign = GetParam().Grey;
    }
    void SaveEveryPage(TFAcc1& window, const std::string& state) {
        const QString dir = VIZ_SCREENSHOT_DIR;
        QDir().mkpath(dir);
        // One name per tab, in PageControl1's tab order, because the loop indexes this array by
        // page.
        const char* const pages[] = {"account", "results", "top10", "dide", "aboutme", "leader"};
        for (int page = 0; page < TFAcc1::kPageCount; ++page) {
            window.PageControl1()->setCurrentIndex(page);
            const QString file = dir + "/acc1-" + QString::fromStdString(state) + "-" +
                                 pages[page] + "-" + GetParam().Name + ".png";
            EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
        }
    }
};

TEST_P(AccountScreenshots, SignedIn) {
    SignInSession();
    const auto window = Open(true);
    window->show();
    EXPECT_EQ(window->Purple(), GetParam().Purple);
    EXPECT_TRUE(missing_.empty());
    SaveEveryPage(*window, "in");
}

TEST_P(AccountScreenshots, SignedOutWithoutConnection) {
    service_.reachable = false;
    const auto window = Open();
    window->show();
    SaveEveryPage(*window, "out");
}

// The name lambda makes each design the instance suffix, for example
// Designs/AccountScreenshots.SignedIn/grey2.
INSTANTIATE_TEST_SUITE_P(Designs, AccountScreenshots,
                         ::testing::Values(TDesign{"purple", true, 2}, TDesign{"grey1", false, 1},
                                           TDesign{"grey2", false, 2}, TDesign{"grey3", false, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace viz::account
