#pragma once
// Runs complete games of one new club player in which every seat, the
// human's too, is played by the computer strategy.

#include "engine/game.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace viz::sim {

struct SimOptions {
    long Games = 1;
    std::uint64_t Seed = 0;
    TGameRules Rules;
    std::optional<std::vector<TDeck>> Decks; // deal these instead of shuffling
    bool Trace = false;
};

struct GameSummary {
    int Number = 0;
    int Deals = 0;
    std::array<std::int32_t, kSeats + 1> Totals{};
    std::int32_t Result = 0;
    double Rating = 0.0;
};

struct SimResult {
    long Games = 0;
    long Deals = 0;
    long Moves = 0;
    double Seconds = 0.0;
    std::string Error; // empty on success
};

// Plays the games. `output` receives trace text as it is produced (only with
// Trace on); `onGame` is told about each finished game.
SimResult RunSimulation(const SimOptions& options,
                        const std::function<void(const std::string&)>& output,
                        const std::function<void(const GameSummary&)>& onGame = {});

// The one-line summary: "games N deals D moves M seconds T games_per_second G".
std::string FormatSummary(const SimResult& result);

} // namespace viz::sim
