// A seat's score tab with the turn marker: the small window draws image 0
// of its turn-marker list 1:1 at (15, 20), the larger windows the big hand
// picture stretched to the scaled place.

#include "app/assets_art.h"
#include "resources/builtin_pack.h"
#include "table/layout/table_layout.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"
#include "table/table_assets.h"

#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace viz::table {
namespace {

class ScoreTabTest : public ::testing::TestWithParam<layout::WindowSizeMode> {
protected:
    ScoreTabTest() {
        assets.stores().Scale = geometry.Scale;
        assets.stores().TableSize = QSize(geometry.TableWidth, geometry.TableHeight);
        assets.LoadTableBackground(false);
        renderer.SetGeometry(geometry);
        renderer.SetBackground(assets.stores().TableBackground);
    }

    // The tab drawn once into a fresh control.
    QImage Tab(bool marker) {
        TImageControl tab;
        const layout::TRect r = layout::ScoreTab(geometry, 3);
        tab.Place(QRect(r.Left, r.Top, r.Width, r.Height));
        renderer.DrawScoreTab(tab, 17, marker);
        return tab.Canvas().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    TResources resources{std::filesystem::current_path(), std::filesystem::current_path(),
                         resources::BuiltinPackImage()};
    storage::TSettings settings;
    TTableAssets assets{resources, settings, {}};
    app::TAssetsArt art{assets};
    TTableRenderer renderer{art, art};
    layout::TGeometry geometry = layout::GeometryFor(GetParam(), 0, 0, true);
};

TEST_P(ScoreTabTest, TheTurnMarkerComesFromTheListInTheSmallWindowOnly) {
    const QImage list = art.Png(kTurnMarkerList);
    ASSERT_GE(list.width(), kTurnMarkerWidth);
    ASSERT_GE(list.height(), kTurnMarkerHeight);

    const QImage without = Tab(false);
    const QImage with = Tab(true);
    // What image 0 of the list drawn 1:1 at (15, 20) gives.
    QImage fromList = without;
    QPainter(&fromList).drawImage(QPoint(15, 20), list,
                                  QRect(0, 0, kTurnMarkerWidth, kTurnMarkerHeight));

    const bool small = GetParam() == layout::WindowSizeMode::Small;
    EXPECT_EQ(with == fromList, small);
    EXPECT_NE(with, without);
    // Outside the marker's place the tab is unchanged.
    const QRect place =
        small ? QRect(15, 20, 30, 20)
              : QRect(layout::ScaleValue(geometry, 15), layout::ScaleValue(geometry, 20),
                      layout::ScaleValue(geometry, 30) + 1, layout::ScaleValue(geometry, 20) + 1);
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (!place.contains(x, y)) {
                ASSERT_EQ(with.pixel(x, y), without.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScoreTabTest,
                         ::testing::Values(layout::WindowSizeMode::Small,
                                           layout::WindowSizeMode::Average1,
                                           layout::WindowSizeMode::Large));

} // namespace
} // namespace viz::table
