// Pictures of every window in the three grey designs and the purple design, kept
// under the build folder for review.

#include "app/windows/count_window.h"
#include "app/windows/end_game_window.h"
#include "app/windows/help_about.h"
#include "app/windows/history_window.h"
#include "app/windows/top_ten_window.h"
#include "windows_fixture.h"

#include <QDir>
#include <QListWidget>
#include <QWidget>

namespace viz::windows {
namespace {

class Screenshots : public test::WindowsFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        LastShownHistoryFile() = 0;
        WriteArtPack();
        settings_.PurpleDialogs = GetParam() == 0;
        settings_.DialogDesign = static_cast<std::uint8_t>(GetParam() == 0 ? 2 : GetParam());
        WriteHistoryFile(1, {{"Mr.X", 1, 12, 1.2, 0},
                             {"Cy/Bob/Ann", 1, -12, -0.05, 3},
                             {"Anna", 1, 30, 0.0, 1},
                             {"Ivan", 1, 7, 8.22, 2},
                             {"Mr.X", 1, 0, 1.05, 0}});
        WriteHistoryFile(2, {{"Mr.X", 1, 6, 0.6, 0}});
        WriteClubFile(false, {{"Alexander", 420},
                              {"Bob", 300},
                              {"Cy", 215},
                              {"Dora", 180},
                              {"Mr.X", 120},
                              {"Eve", 95},
                              {"Fred", 60},
                              {"Gina", 41}});
    }
    void Save(QWidget& window, const std::string& name) {
        window.show();
        const QString dir = VIZ_SCREENSHOT_DIR;
        QDir().mkpath(dir);
        const QString file =
            dir + "/" + QString::fromStdString(name) +
            (GetParam() == 0 ? QString("-purple") : QString("-grey%1").arg(GetParam())) + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
        EXPECT_EQ(settings_.PurpleDialogs, GetParam() == 0) << "the pack has the artwork";
        EXPECT_EQ(settings_.DialogDesign, GetParam() == 0 ? 2 : GetParam());
    }
};

TEST_P(Screenshots, History) {
    TFHistory window(*context_);
    window.ListBox1()->setCurrentRow(0);
    Save(window, "history");
}

TEST_P(Screenshots, EndGameCases) {
    const struct {
        const char* name;
        TEndOfCycle values;
    } cases[] = {{"end-good-4th", {4, 312, 0, {TPlayerKind::Club, 1}}},
                 {"end-bad-37th", {37, 150, 0, {TPlayerKind::Account, 3}}},
                 {"end-best-bonus", {1, 555, 25, {TPlayerKind::Account, 3}}}};
    for (const auto& c : cases) {
        TFormEndGame window(*context_, c.values);
        Save(window, c.name);
    }
}

TEST_P(Screenshots, GeneralScore) {
    TFormCount window(*context_, TCount{"41", "1", "120", "12", "132", "  1,50", "  1,62"}, "Mr.X",
                      {TPlayerKind::Club, 1});
    Save(window, "general-score");
}

TEST_P(Screenshots, TopTen) {
    TFormTopTen window(*context_);
    Save(window, "top-ten");
}

TEST_P(Screenshots, About) {
    TFormAbout window(*context_);
    Save(window, "about");
}

INSTANTIATE_TEST_SUITE_P(Designs, Screenshots, ::testing::Values(0, 1, 2, 3), [](const auto& info) {
    return info.param == 0 ? std::string("Purple") : "Grey" + std::to_string(info.param);
});

} // namespace
} // namespace viz::windows
