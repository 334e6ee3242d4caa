#pragma once
// The computer player: a fixed ordered list of rules, no randomness and no
// look-ahead.

#include "engine/engine_state.h"

namespace viz {

// Which rule decided a computer move (for tests and diagnostics).
enum class StrategyRule : std::uint8_t {
    Pass,
    BeginS,
    Begin0,
    Begin1, // following a single, a pair or a triple by breaking a group
    End11,
    End12,
    End2,
    End3,
    Error,
};

// Fills Selection/SelectionCount of `state` with the move of `seat` (count 0
// = pass). Returns the rule that decided. Calls nothing outside; the "Error"
// rule's beeps are the caller's (see TGame).
StrategyRule ChooseComputerMove(TEngineState& state, int seat);

// The slot of the card a computer Zizovi gives back in the exchange: its
// lowest single card from three to ten; failing that its highest card from
// three to ten; failing that its lowest card. 0 for an empty hand.
int ChooseReturnCard(const THand& hand);

} // namespace viz
