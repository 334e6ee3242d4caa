// One step of the menu screen's animation (six tiles and the time clock) at
// the largest window size, as the 20 ms main timer runs it; and one drawing
// of the statistics panel (once a minute).
// Run: build/release/bench/menu_bench

#include "app/assets_art.h"
#include "app/menu/menu_animation.h"
#include "resources/builtin_pack.h"
#include "table/layout/geometry.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"
#include "table/table_assets.h"

#include <QTime>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

using namespace viz;

// The menu's pictures and table background at the largest window size.
struct TMenuScene {
    TMenuScene() {
        assets.stores().Scale = geometry.Scale;
        assets.stores().TableSize = QSize(geometry.TableWidth, geometry.TableHeight);
        assets.LoadTableBackground(false);
        renderer.SetGeometry(geometry);
        renderer.SetBackground(assets.stores().TableBackground);
    }
    table::TResources resources{std::filesystem::current_path(), std::filesystem::current_path(),
                                resources::BuiltinPackImage()};
    storage::TSettings settings = [] {
        storage::TSettings large;
        large.WindowSize = 5;
        return large;
    }();
    table::TTableAssets assets{resources, settings, {}};
    app::TAssetsArt art{assets};
    table::TTableRenderer renderer{art, art};
    const layout::TGeometry geometry =
        layout::GeometryFor(layout::WindowSizeMode::Large, 0, 0, true);
};

void BM_MenuAnimationStepSize5(benchmark::State& bench) {
    TMenuScene scene;
    table::TResources& resources = scene.resources;
    table::TTableRenderer& renderer = scene.renderer;
    const layout::TGeometry& geometry = scene.geometry;

    app::TMenuAnimation animation(resources);
    // The tiles and the clock are shown, so each step also repaints them.
    QWidget window;
    window.resize(geometry.TableWidth, geometry.TableHeight);
    std::array<std::unique_ptr<table::TImageControl>, 6> owned;
    app::TMenuAnimation::TTiles tiles{};
    const auto left = app::TMenuAnimation::TilePlaces(
        QRect(layout::FixedX(geometry, 60, 100), layout::FixedY(geometry, 30, 200), 100, 200));
    const auto right = app::TMenuAnimation::TilePlaces(
        QRect(layout::FixedX(geometry, 600, 100), layout::FixedY(geometry, 30, 200), 100, 200));
    for (int i = 0; i < 6; ++i) {
        owned[i] = std::make_unique<table::TImageControl>(&window);
        owned[i]->Place(i < 3 ? left[i] : right[i - 3]);
        tiles[i] = owned[i].get();
    }
    table::TImageControl clock(&window);
    clock.Place(QRect(53, 240, 115, 64));
    window.show();
    // The first step decodes the clock's pictures.
    animation.StepTiles(tiles, renderer);
    animation.DrawTimeClock(clock, renderer, QTime(12, 34, 56, 700));
    int second = 0;
    for (auto _ : bench) {
        animation.StepTiles(tiles, renderer);
        // The worst case: the clock changes at every step.
        animation.DrawTimeClock(clock, renderer, QTime(12, 34, second, 700), true);
        second = (second + 1) % 60;
    }
}
BENCHMARK(BM_MenuAnimationStepSize5)->Unit(benchmark::kMicrosecond);

// The statistics panel at its most work: six narrowed digits and a flag.
void BM_StatsPanelDraw(benchmark::State& bench) {
    TMenuScene scene;
    app::TMenuAnimation animation(scene.resources);
    QWidget window;
    window.resize(scene.geometry.TableWidth, scene.geometry.TableHeight);
    table::TImageControl panel(&window);
    panel.Place(QRect(1256, 484, 115, 64));
    window.show();
    app::TStatsPanelReads reads;
    online::TWxlRecord best;
    best.Nick = "Ivan_K";
    best.Score = -12345;
    best.Country = "1-007";
    reads.BestRow = best;
    const app::TStatsPanelContent content = app::ComposeStatsPanel(3, false, reads);
    animation.DrawStatsPanel(panel, scene.renderer, content); // decodes the pictures
    for (auto _ : bench) {
        animation.DrawStatsPanel(panel, scene.renderer, content);
    }
}
BENCHMARK(BM_StatsPanelDraw)->Unit(benchmark::kMicrosecond);

} // namespace
