// Pictures of the statistics window in the three grey designs and the purple
// design, with figures and with a failed read, kept under the build folder
// for review.

#include "app/stats/form_stat.h"
#include "stat_fixture.h"

#include <QDir>

namespace viz::stats {
namespace {

class StatScreenshots : public test::StatFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StatScreenshots, FiguresAndNoConnect) {
    WriteArtPack();
    settings_.PurpleDialogs = GetParam() == 0;
    settings_.DialogDesign = static_cast<std::uint8_t>(GetParam() == 0 ? 2 : GetParam());
    settings_.Liked = false;
    FillStatistics();
    const QString dir = VIZ_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    const QString design =
        GetParam() == 0 ? QString("-purple") : QString("-grey%1").arg(GetParam());
    {
        TStatContext context = Context(statistics_);
        TFStat window(context);
        window.show();
        const QString file = dir + "/stat" + design + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
    {
        TStatContext context = Context(unreachable_);
        TFStat window(context);
        window.show();
        const QString file = dir + "/stat-noconnect" + design + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
    EXPECT_EQ(settings_.PurpleDialogs, GetParam() == 0) << "the pack has the artwork";
}

INSTANTIATE_TEST_SUITE_P(Designs, StatScreenshots, ::testing::Values(0, 1, 2, 3));

class StatLanguageScreenshots : public test::StatFixture {};

// The longest labels and the footnote of other languages in the grey design.
TEST_F(StatLanguageScreenshots, OtherLanguages) {
    FillStatistics();
    settings_.DialogDesign = 2;
    const QString dir = VIZ_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    for (const int language : {1, 2, 3}) {
        settings_.Language = static_cast<std::uint8_t>(language);
        TStatContext context = Context(statistics_);
        TFStat window(context);
        window.show();
        const QString file = dir + QString("/stat-language%1.png").arg(language);
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
}

} // namespace
} // namespace viz::stats
