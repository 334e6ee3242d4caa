#include "engine/hand.h"

#include <cstdint>

namespace viz {

void SortHand(THand& hand) {
    // Close the gaps first, keeping the order; most calls follow the removal
    // of one card from a sorted hand and are done after this pass.
    int count = 0;
    bool sorted = true;
    for (int slot = 1; slot <= kHandSlots; ++slot) {
        if (hand.Slot[slot].IsEmpty()) {
            continue;
        }
        ++count;
        if (count != slot) {
            hand.Slot[count] = hand.Slot[slot];
        }
        sorted = sorted && (count == 1 || hand.Slot[count - 1].Value <= hand.Slot[count].Value);
    }
    for (int slot = count + 1; slot <= kHandSlots; ++slot) {
        hand.Slot[slot] = kEmptyCard;
    }
    hand.Count = count;
    if (sorted) {
        return;
    }
    // Stable counting sort by value (1..14).
    std::array<int, kJokerValue + 2> start{};
    for (int slot = 1; slot <= count; ++slot) {
        ++start[hand.Slot[slot].Value + 1];
    }
    for (int v = 1; v <= kJokerValue + 1; ++v) {
        start[v] += start[v - 1];
    }
    std::array<TCard, kHandSlots + 1> sortedCards{};
    for (int slot = 1; slot <= count; ++slot) {
        const TCard& card = hand.Slot[slot];
        sortedCards[1 + start[card.Value]++] = card;
    }
    for (int slot = 1; slot <= count; ++slot) {
        hand.Slot[slot] = sortedCards[slot];
    }
}

void RemoveCard(THand& hand, int slot) {
    if (!hand.IsValidSlot(slot)) {
        return;
    }
    for (int i = slot; i < hand.Count; ++i) {
        hand.Slot[i] = hand.Slot[i + 1];
    }
    hand.Slot[hand.Count] = kEmptyCard;
    --hand.Count;
}

namespace {

// The two code bytes as one number.
std::uint16_t CodeKey(const TCard& card) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(card.Rank) |
                                      static_cast<unsigned char>(card.Suit) << 8);
}

} // namespace

int FindCardSlot(const THand& hand, const TCard& code) {
    // Slots past the count are empty, so only "##" needs the full scan.
    const int top = code.IsEmpty() ? kHandSlots : hand.Count;
    const std::uint16_t key = CodeKey(code);
    for (int slot = top; slot >= 1; --slot) {
        if (CodeKey(hand.Slot[slot]) == key) {
            return slot;
        }
    }
    return 0;
}

TValueCounts CountValues(const THand& hand) {
    TValueCounts counts{};
    // Values outside 1..14 land on the unused entry 0, cleared at the end:
    // no branch per card.
    for (int slot = 1; slot <= hand.Count; ++slot) {
        const unsigned value = hand.Slot[slot].Value;
        ++counts[value <= kJokerValue ? value : 0];
    }
    counts[0] = 0;
    return counts;
}

int CountValue(const THand& hand, int value) {
    int n = 0;
    for (int slot = 1; slot <= hand.Count; ++slot) {
        n += hand.Slot[slot].Value == value ? 1 : 0;
    }
    return n;
}

} // namespace viz
