// A seat's move timer: yellow with a red number from eight seconds on, red
// with a yellow number below, and only the table under it when cleared.

#include "app/assets_art.h"
#include "resources/builtin_pack.h"
#include "table/layout/table_layout.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"
#include "table/table_assets.h"

#include <QColor>
#include <filesystem>
#include <gtest/gtest.h>

namespace viz::table {
namespace {

class TurnTimerTest : public ::testing::Test {
protected:
    TurnTimerTest() {
        assets.stores().Scale = geometry.Scale;
        assets.stores().TableSize = QSize(geometry.TableWidth, geometry.TableHeight);
        assets.LoadTableBackground(false);
        renderer.SetGeometry(geometry);
        renderer.SetBackground(assets.stores().TableBackground);
        const layout::TRect r = layout::TurnTimer(geometry, 1);
        timer.Place(QRect(r.Left, r.Top, r.Width, r.Height));
    }

    // The colour of the dial near its left edge, away from the number.
    QColor Dial() { return QColor(timer.Canvas().pixel(8, timer.height() / 2)); }

    TResources resources{std::filesystem::current_path(), std::filesystem::current_path(),
                         resources::BuiltinPackImage()};
    storage::TSettings settings;
    TTableAssets assets{resources, settings, {}};
    app::TAssetsArt art{assets};
    TTableRenderer renderer{art, art};
    layout::TGeometry geometry = layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true);
    TImageControl timer;
};

TEST_F(TurnTimerTest, TheDialTurnsRedForTheLastSevenSeconds) {
    renderer.ShowTurnTimer(timer, 8);
    const QColor calm = Dial();
    EXPECT_GT(calm.green(), 150) << calm.name().toStdString();
    EXPECT_GT(calm.red(), 150);
    renderer.ShowTurnTimer(timer, 7);
    const QColor hurry = Dial();
    EXPECT_GT(hurry.red() - hurry.green(), 80) << hurry.name().toStdString();
}

TEST_F(TurnTimerTest, ClearingLeavesOnlyTheTable) {
    renderer.ShowTurnTimer(timer, 12);
    renderer.ShowTurnTimer(timer, -1);
    const QImage& background = renderer.Background();
    const QPoint at = timer.geometry().topLeft();
    for (const QPoint p : {QPoint(8, 25), QPoint(25, 25), QPoint(40, 10)}) {
        EXPECT_EQ(QColor(timer.Canvas().pixel(p)).rgb() & 0xFFFFFF, background.pixel(at + p) & 0xFFFFFF);
    }
}

} // namespace
} // namespace viz::table
