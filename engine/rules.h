#pragma once
// What may be played: the human's card choice, the unplayable marks and the
// check of a complete move that arrives from another copy.

#include "engine/engine_state.h"

#include <span>

namespace viz {

// Whether a left click on slot `slot` of the human's hand is accepted while
// composing a move (an accepted click on a chosen card un-chooses it).
bool CanSelectCard(const TEngineState& state, int slot);

// "Ok" is enabled when the selection is a complete move.
bool OkEnabledForSelection(const TEngineState& state);
// "Pass" is enabled when nothing is chosen and the table holds a combination.
bool PassEnabledForSelection(const TEngineState& state);

// Marks seat's cards that cannot be used against a combination of rank r and
// count c with "b"; the others get "#".
void MarkUnplayable(TEngineState& state, int seat, int r, int c);
// Every mark of every seat back to "#".
void ClearUnplayableMarks(TEngineState& state);

// Why a proposed move is refused.
enum class MoveError : std::uint8_t {
    None,
    NotInTurn,    // the seat is not the one to move, or no deal is running
    BadSlot,      // a slot outside the hand, or a slot chosen twice
    TooManyCards, // more than four cards
    PassOnEmpty,  // a pass on an empty table
    WrongCount,   // not the table's count
    MixedValues,  // ordinary cards of different values
    TooLow,       // lower than the combination on the table
};

// Checks a move of `slots` (hand slots of `seat`, empty = pass) against the
// play rules and the current table. Does not check whose turn it is.
MoveError CheckMove(const TEngineState& state, int seat, std::span<const int> slots);

} // namespace viz
