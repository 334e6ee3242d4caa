#pragma once
// Plays the human's seat with the computer strategy through the same entry
// points the window uses (card clicks and the two buttons). Used by the
// simulator, the tests and the benchmarks.

#include "engine/game.h"

namespace viz {

enum class AutoPlayStatus : std::uint8_t {
    GameOver, // the last deal was scored; the game waits for "Exit to menu"
    Stuck,    // an action was refused: the engine and the strategy disagree
    NoDeck,   // the deck source ran out
};

// Drives the running game until it is over. `state` is the record the game
// was built on.
AutoPlayStatus AutoPlayGame(TGame& game, TEngineState& state);

// Composes the strategy's move for the human seat by clicking its cards;
// false when a click is refused.
bool ClickComputerChoiceForHuman(TGame& game, TEngineState& state);

// A club player's standing between games.
struct TClubStanding {
    std::int32_t Games = 0;
    std::int32_t Score = 0; // score of the unfinished cycle
    double Rating = 0.0;
};

// Starts the next game of a club player: game number, score and rating from
// the standing; deals the first deal. False when no deck could be had.
bool StartClubGame(TGame& game, const TClubStanding& standing);

// The standing after a finished game (rating by the club formula; the cycle
// score returns to 0 after every 20th game). Also sets RatingAfter.
TClubStanding FinishClubGame(TEngineState& state);

} // namespace viz
