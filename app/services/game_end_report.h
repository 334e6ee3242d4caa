#pragma once
// What the world statistics count of the game that just ended in the main
// window.

#include "engine/game.h"
#include "online/stats/game_end_counters.h"

namespace viz::app {

// `cycleComplete`: the game completed a cycle of 20 deals; `score`: the
// player's score of the game.
inline online::TEndedGame EndedGameOf(const TTableSetup& setup, bool cycleComplete, int score) {
    online::TEndedGame game;
    switch (setup.Mode) {
    case GameMode::Local:
        game.Kind = online::EndedGameKind::Computer;
        break;
    case GameMode::Lan:
        game.Kind = online::EndedGameKind::Lan;
        break;
    case GameMode::Tournament:
        game.Kind = online::EndedGameKind::Tournament;
        break;
    }
    game.CycleComplete = cycleComplete;
    game.Score = score;
    game.Seat = setup.OwnSeat;
    return game;
}

} // namespace viz::app
