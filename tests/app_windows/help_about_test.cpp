// "Help" and "About".

#include "app/windows/help_about.h"
#include "windows_fixture.h"

#include <fstream>

namespace viz::windows {
namespace {

// Fixture that replaces the help actions with recorders, so tests see which notices were shown and
// which pages were opened without a real message box or browser.
class HelpAbout : public test::WindowsFixture {
protected:
    // The first action stores each notice as a std::string, and the second stores the URL and
    // returns true, so opening the page always counts as a success here.
    THelpActions Recording() {
        return {[this](const QString& text) { notices_.push_back(text.toStdString()); },
                [this](const QUrl& url) {
                    opened_.push_back(url);
                    return true;
                }};
    }
    std::vector<std::string> notices_;
    std::vector<QUrl> opened_;
};

TEST_F(HelpAbout, EnglishShowsTheNoticeThenOpensThePageBesideTheProgram) {
    // Creates the help page in the program folder so that ShowHelp can find it and open it.
    std::ofstream(dir_ / "Vizovu3.html") << "<html></html>";
    EXPECT_TRUE(ShowHelp(nullptr, *context_, Recording()));
    EXPECT_EQ(notices_, std::vector<std::string>{
                            "Excuse!\nThe file of the help is not translated to the English "
                            "language."});
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].toLocalFile().toStdString(), (dir_ / "Vizovu3.html").string());

    // With Language set to 1, ShowHelp shows no translation notice. The page still exists, so the
    // call still returns true.
    settings_.Language = 1;
    notices_.clear();
    EXPECT_TRUE(ShowHelp(nullptr, *context_, Recording()));
    EXPECT_TRUE(notices_.empty());
}

TEST_F(HelpAbout, MissingPageGivesTheMissingFileMessage) {
    // No page is written here, so ShowHelp returns false, opens nothing and reports the page name
    // through the fixture's missing_ list.
    settings_.Language = 2;
    EXPECT_FALSE(ShowHelp(nullptr, *context_, Recording()));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(missing_, std::vector<std::string>{"Vizovu3.html"});
}

TEST_F(HelpAbout, AboutShowsTheBuildVersion) {
    // VersionText is static, so it is checked before any window exists.
    EXPECT_EQ(TFormAbout::VersionText().toStdString(), "Version 5.7");
    TFormAbout window(*context_);
    EXPECT_EQ(window.windowTitle().toStdString(), "About");
}

} // namespace
} // namespace viz::windows
