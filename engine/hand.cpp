#include "engine/hand.h"

namespace viz {

void SortHand(THand& hand) {
    // Stable insertion sort; empty slots have value 99 and so sink to the end.
    for (int i = 2; i <= kHandSlots; ++i) {
        const TCard card = hand.Slot[i];
        int j = i - 1;
        while (j >= 1 && hand.Slot[j].Value > card.Value) {
            hand.Slot[j + 1] = hand.Slot[j];
            --j;
        }
        hand.Slot[j + 1] = card;
    }
    int count = 0;
    while (count < kHandSlots && !hand.Slot[count + 1].IsEmpty()) {
        ++count;
    }
    hand.Count = count;
}

int FindCardSlot(const THand& hand, const TCard& code) {
    for (int slot = kHandSlots; slot >= 1; --slot) {
        if (hand.Slot[slot].SameCode(code)) {
            return slot;
        }
    }
    return 0;
}

int CountValue(const THand& hand, int value) {
    int n = 0;
    for (int slot = 1; slot <= hand.Count; ++slot) {
        n += hand.Slot[slot].Value == value ? 1 : 0;
    }
    return n;
}

} // namespace viz
