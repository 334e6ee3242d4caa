// Engine speed: complete games with the computer on every seat, and single
// computer-move choices. Run: build/release/bench/engine_bench

#include "engine/autoplay.h"
#include "engine/engine_host.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations, so the benchmark shows that playing does not
// allocate.
namespace {
// Only the count is needed, so relaxed increments are enough.
std::atomic<long> allocations{0};
} // namespace

// GCC sees free() on memory from this very operator new as a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request asks malloc for 1 byte, so that a null return is never mistaken for
    // failure on size 0; a real failure throws as operator new must.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Memory comes from malloc in the replaced operator new, so both delete forms release it with
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace viz;

void CompleteGames(benchmark::State& bench, const TGameRules& rules) {
    TEngineState state;
    NullEngineHost host;
    SeededRandom random(1);
    ShuffledDeckSource decks(random);
    TGame game(state, host, decks);
    TTableSetup setup;
    setup.CardFlight = false;
    game.Configure(setup, rules);
    TClubStanding standing;
    // Snapshot taken after setup, so allocations_per_game counts only what the timed games
    // allocate.
    const long allocationsBefore = allocations.load();
    for (auto _ : bench) {
        StartClubGame(game, standing);
        // A game that does not reach GameOver stops the benchmark with an error instead of timing
        // an unfinished game.
        if (AutoPlayGame(game, state) != AutoPlayStatus::GameOver) {
            bench.SkipWithError("a game got stuck");
            break;
        }
        // The standing is passed into the next StartClubGame, so the iterations play on as one
        // continuing series.
        standing = FinishClubGame(state);
        game.LeaveGame();
        benchmark::DoNotOptimize(state.GameResult);
    }
    bench.SetItemsProcessed(bench.iterations());
    // Allocation delta divided by games played; a delta of 0 over 500 games reports 0.
    bench.counters["allocations_per_game"] =
        static_cast<double>(allocations.load() - allocationsBefore) /
        static_cast<double>(bench.iterations());
    bench.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_CompleteThreeDealGames(benchmark::State& bench) {
    CompleteGames(bench, TGameRules{});
}
BENCHMARK(BM_CompleteThreeDealGames);

void BM_CompleteQuickGames(benchmark::State& bench) {
    CompleteGames(bench, TGameRules{3, true, false});
}
BENCHMARK(BM_CompleteQuickGames);

// States in which a computer seat is to move, collected from real games.
class MoveRecorder final : public NullEngineHost {
public:
    explicit MoveRecorder(const TEngineState& state) : state_(state) {}
    void OnEvent(const TGameEvent& event) override {
        // Copies the state after each applied move in phases 1 to 2, up to 4096 copies.
        if (event.Type == TGameEvent::Kind::MoveApplied && samples.size() < 4096 &&
            state_.Phase >= 1 && state_.Phase <= 2) {
            samples.push_back(state_);
        }
    }
    std::vector<TEngineState> samples;

private:
    const TEngineState& state_;
};

void BM_ChooseComputerMove(benchmark::State& bench) {
    TEngineState state;
    MoveRecorder recorder(state);
    SeededRandom random(2);
    ShuffledDeckSource decks(random);
    TGame game(state, recorder, decks);
    TClubStanding standing;
    // Whole games are played until 4096 samples exist; the last game may add none once the cap is
    // reached.
    while (recorder.samples.size() < 4096) {
        StartClubGame(game, standing);
        AutoPlayGame(game, state);
        standing = FinishClubGame(state);
        game.LeaveGame();
    }
    std::size_t i = 0;
    for (auto _ : bench) {
        TEngineState& sample = recorder.samples[i];
        benchmark::DoNotOptimize(ChooseComputerMove(sample, sample.Phase));
        // The samples are used in turn, wrapping to the first after the last.
        i = (i + 1) % recorder.samples.size();
    }
    bench.counters["calls_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChooseComputerMove);

} // namespace

BENCHMARK_MAIN();
