#pragma once
// A seat's hand: 20 card slots kept sorted, and the seat's card count.

#include "engine/card.h"

#include <array>

namespace viz {

inline constexpr int kHandSlots = 20;

struct THand {
    // Slots 1..20; index 0 is unused so slot numbers read as in the rules.
    std::array<TCard, kHandSlots + 1> Slot{};
    int Count = 0;

    const TCard& operator[](int slot) const { return Slot[slot]; }
    TCard& operator[](int slot) { return Slot[slot]; }
    bool IsValidSlot(int slot) const { return slot >= 1 && slot <= Count; }
    bool IsEmpty() const { return Count == 0; }
};

// Re-sorts the hand: occupied slots by value 1..14, equal values keeping their
// slot order, then the empty slots; recounts the cards.
void SortHand(THand& hand);

// Takes the card out of a sorted hand; the cards after it move up one slot,
// which leaves the hand as SortHand would.
void RemoveCard(THand& hand, int slot);

// The slot (1..20) of the card with this code; the highest slot wins when the
// code occurs more than once; 0 when absent.
int FindCardSlot(const THand& hand, const TCard& code);

// Number of cards of the given value in the hand.
int CountValue(const THand& hand, int value);

// Number of cards of each value 1..14 (index 0 unused).
using TValueCounts = std::array<int, kJokerValue + 1>;
TValueCounts CountValues(const THand& hand);

} // namespace viz
