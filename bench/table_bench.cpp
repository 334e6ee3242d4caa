// Table drawing speed at the largest window size, and card flight steps at
// speed 6. Run: build/release/bench/table_bench

#include "app/assets_art.h"
#include "engine/deck.h"
#include "engine/game.h"
#include "resources/builtin_pack.h"
#include "table/flight/card_flight.h"
#include "table/flight/flight_assets.h"
#include "table/layout/table_layout.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"
#include "table/table_assets.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

using namespace viz;

QRect ToRect(const layout::TRect& r) {
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

// The built-in pictures, loaded for window size 5 (1520 x 1000, big cards).
struct LargeTable {
    table::TResources resources{std::filesystem::current_path(), std::filesystem::current_path(),
                                resources::BuiltinPackImage()};
    storage::TSettings settings;
    table::TTableAssets assets{resources, settings, {}};
    app::TAssetsArt art{assets};
    table::TTableRenderer renderer{art, art};
    layout::TGeometry geometry = layout::GeometryFor(layout::WindowSizeMode::Large, 0, 0, true);

    LargeTable() {
        settings.WindowSize = 5;
        assets.stores().Scale = geometry.Scale;
        assets.stores().TableSize = QSize(geometry.TableWidth, geometry.TableHeight);
        assets.LoadTableBackground(false);
        assets.LoadCardFaces();
        renderer.SetGeometry(geometry);
        renderer.SetBackground(assets.stores().TableBackground);
    }
};

void BM_RedrawGameTableSize5(benchmark::State& bench) {
    LargeTable t;
    TEngineState state;
    NullEngineHost host;
    SeededRandom random(3);
    ShuffledDeckSource decks(random);
    TGame game(state, host, decks);
    game.DealRound(false);
    state.TopCards[1] = state.Hands[1][1];
    state.TopCards[2] = state.Hands[1][2];

    std::array<std::unique_ptr<table::TImageControl>, 4> hands, tabs, plates;
    for (int seat = 1; seat <= kSeats; ++seat) {
        hands[seat] = std::make_unique<table::TImageControl>();
        hands[seat]->Place(ToRect(layout::HandArea(t.geometry, seat)));
        tabs[seat] = std::make_unique<table::TImageControl>();
        tabs[seat]->Place(ToRect(layout::ScoreTab(t.geometry, seat)));
        plates[seat] = std::make_unique<table::TImageControl>();
        plates[seat]->Place(ToRect(layout::SpeechPlate(t.geometry, seat)));
    }
    table::TImageControl centre;
    centre.Place(ToRect(layout::TableCentre(t.geometry)));
    table::TImageControl counter;
    counter.Place(ToRect(layout::RoundCounter(t.geometry)));

    for (auto _ : bench) {
        for (int seat = 1; seat <= kSeats; ++seat) {
            t.renderer.DrawHand(*hands[seat], seat, state.Hands[seat], state.Raise[seat],
                                state.Marks[seat], seat == kHumanSeat);
            t.renderer.DrawScoreTab(*tabs[seat], state.GameTotals[seat], seat == 1);
            t.renderer.ShowSay(*plates[seat], QStringLiteral("Vice-Zizovi"), 'b');
        }
        t.renderer.DrawTable(centre, state);
        t.renderer.DrawRoundCounter(counter, QStringLiteral("Round:"), 1);
    }
}
BENCHMARK(BM_RedrawGameTableSize5)->Unit(benchmark::kMillisecond);

void BM_CardFlightSpeed6(benchmark::State& bench) {
    LargeTable t;
    const QImage window(t.geometry.TableWidth, t.geometry.TableHeight, QImage::Format_RGB32);
    flight::TCardFlight flight;
    flight::TFlightScreen screen;
    screen.Capture = [&] { return window; };
    screen.Present = [](const QImage& work, const QRect& area) {
        benchmark::DoNotOptimize(work.pixel(area.topLeft()));
    };
    flight.SetScreen(screen);
    flight::PrepareFlight(flight, t.assets);
    flight.SetSpeed(6);
    long steps = 0;
    for (auto _ : bench) {
        flight.FlyCard(100, 300, 400, 100, "\xD2\xF7", false);
        steps += 300;
    }
    bench.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardFlightSpeed6)->Unit(benchmark::kMillisecond);

} // namespace
