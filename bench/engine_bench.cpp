// Engine speed: complete games with the computer on every seat, and single
// computer-move choices. Run: build/release/bench/engine_bench

#include "engine/autoplay.h"
#include "engine/engine_host.h"

#include <benchmark/benchmark.h>
#include <vector>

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
    for (auto _ : bench) {
        StartClubGame(game, standing);
        if (AutoPlayGame(game, state) != AutoPlayStatus::GameOver) {
            bench.SkipWithError("a game got stuck");
            break;
        }
        standing = FinishClubGame(state);
        game.LeaveGame();
        benchmark::DoNotOptimize(state.GameResult);
    }
    bench.SetItemsProcessed(bench.iterations());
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
        i = (i + 1) % recorder.samples.size();
    }
    bench.counters["calls_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChooseComputerMove);

} // namespace

BENCHMARK_MAIN();
