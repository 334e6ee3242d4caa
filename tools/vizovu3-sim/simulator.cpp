#include "simulator.h"

#include "deck_file.h"
#include "engine/autoplay.h"
#include "trace_writer.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace viz::sim {

SimResult RunSimulation(const SimOptions& options,
                        const std::function<void(const std::string&)>& output,
                        const std::function<void(const GameSummary&)>& onGame) {
    SeededRandom random(options.Seed);
    std::unique_ptr<DeckSource> decks;
    if (options.Decks) {
        decks = std::make_unique<FileDeckSource>(*options.Decks);
    } else {
        decks = std::make_unique<ShuffledDeckSource>(random);
    }

    TEngineState state;
    TraceWriter trace(state);
    trace.SetEnabled(options.Trace);
    TGame game(state, trace, *decks);
    TTableSetup setup;
    setup.CardFlight = false;
    game.Configure(setup, options.Rules);
    state.SeatNames = {"", "PC", "PC", "Player"};

    SimResult result;
    TClubStanding standing;
    const auto start = std::chrono::steady_clock::now();
    for (long k = 1; k <= options.Games; ++k) {
        trace.Line("game " + std::to_string(k) + " duration " +
                   std::to_string(options.Rules.Duration) + " quick " +
                   (options.Rules.QuickGame ? "1" : "0") + " nojokers " +
                   (options.Rules.NoJokers ? "1" : "0"));
        AutoPlayStatus status = AutoPlayStatus::NoDeck;
        if (StartClubGame(game, standing)) {
            status = AutoPlayGame(game, state);
        }
        if (status != AutoPlayStatus::GameOver) {
            result.Error =
                status == AutoPlayStatus::NoDeck
                    ? "the deck file has no deck for deal " + std::to_string(trace.Deals() + 1)
                    : "game " + std::to_string(k) + " got stuck in phase " +
                          std::to_string(state.Phase);
            break;
        }
        standing = FinishClubGame(state);
        char rating[64];
        std::snprintf(rating, sizeof rating, "%.6f", state.RatingAfter);
        trace.Line("result " + std::to_string(state.GameResult) + " rating " + rating);
        if (onGame) {
            GameSummary summary;
            summary.Number = state.GameNumber;
            summary.Deals = state.DealNumber;
            summary.Totals = state.GameTotals;
            summary.Result = state.GameResult;
            summary.Rating = state.RatingAfter;
            onGame(summary);
        }
        game.LeaveGame();
        ++result.Games;
        if (options.Trace) {
            output(trace.Take());
        }
    }
    if (options.Trace) {
        output(trace.Take());
    }
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.Deals = trace.Deals();
    result.Moves = trace.Moves();
    return result;
}

std::string FormatSummary(const SimResult& result) {
    const double perSecond = result.Seconds > 0 ? result.Games / result.Seconds : 0.0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "games %ld deals %ld moves %ld seconds %.3f games_per_second %.0f", result.Games,
                  result.Deals, result.Moves, result.Seconds, perSecond);
    return line;
}

} // namespace viz::sim
