#include "engine/strategy.h"

#include "engine/value_mask.h"

#include <bit>

namespace viz {
namespace {

constexpr int kHighestOrdinary = 13;

// Bits 1..13: the ordinary values.
constexpr ValueMask kOrdinaryValues = ((ValueMask{1} << (kHighestOrdinary + 1)) - 1) & ~1u;

// Values lo..hi (1 <= lo, hi <= 13); empty when lo > hi.
constexpr ValueMask ValuesBetween(int lo, int hi) {
    if (lo > hi) {
        return 0;
    }
    return ((ValueMask{2} << hi) - 1) & ~((ValueMask{1} << lo) - 1);
}

// Ordinary values from max(r, 1) up to `hi`.
constexpr ValueMask OrdinaryValuesFrom(int r, int hi) {
    return ValuesBetween(r > 1 ? r : 1, hi);
}

int LowestValue(ValueMask m) {
    return std::countr_zero(m);
}
int HighestValue(ValueMask m) {
    return std::bit_width(m) - 1;
}

// The hand split into groups of equal value.
struct Groups {
    // Indexed by value 1..14. While a hand is checked, a value out of range
    // lands on entry value & 15; such a hand is then grouped run by run.
    TValueBytes Size;                     // k(v)
    std::array<std::uint8_t, 16> First{}; // first slot of G(v), 0 when empty
    int Distinct = 0;                     // D

    int Jokers() const { return Size.Count[kJokerValue]; }
    // Ordinary values v with k(v) >= s, for any s.
    ValueMask SizeAtLeast(int s) const { return ValuesCountingAtLeast(Size, s) & kOrdinaryValues; }
    // Ordinary values v with k(v) == s.
    ValueMask SizeExactly(int s) const { return SizeAtLeast(s) & ~SizeAtLeast(s + 1); }
    // The largest ordinary group size, 0 when there is none.
    int LargestOrdinary() const {
        int s = 0;
        while (SizeAtLeast(s + 1) != 0) {
            ++s;
        }
        return s;
    }
};

// Groups of any hand: runs of equal value in slot order. A run is recognised
// only while it fits the 20 slots.
Groups BuildGroupsByRuns(const THand& hand) {
    Groups g;
    int slot = 1;
    while (slot <= hand.Count) {
        const int v = hand[slot].Value;
        int end = slot + 1;
        while (end <= hand.Count && hand[end].Value == v) {
            ++end;
        }
        if (v >= 1 && v <= kJokerValue && end <= kHandSlots) {
            g.First[v] = static_cast<std::uint8_t>(slot);
            g.Size.Count[v] = static_cast<std::uint8_t>(end - slot);
            g.Distinct += v <= kHighestOrdinary ? 1 : 0;
        }
        slot = end;
    }
    return g;
}

// Groups of a sorted hand of at most 19 cards of values 1..14, in one pass
// without data-dependent branches: there every value is one run, and every
// run ends within the 20 slots. False (and `g` unusable) for any other hand.
bool BuildSortedGroups(const THand& hand, Groups& g) {
    const int count = hand.Count;
    if (count < 0 || count >= kHandSlots) {
        return false;
    }
    // From the top down, so that First ends on the lowest slot of each value.
    // `above - v` wraps round (top bit set) when a value exceeds the one above.
    unsigned unsorted = 0;
    unsigned above = kJokerValue;
    TValueCounter sizes;
    for (int slot = count; slot >= 1; --slot) {
        const unsigned v = hand[slot].Value;
        unsorted |= above - v;
        above = v;
        g.First[v & 15u] = static_cast<std::uint8_t>(slot); // in bounds even before the check
        sizes.Add(v);
    }
    unsorted |= above - 1; // the lowest value is at least 1
    g.Size = sizes.Counts();
    g.Distinct = NumberOfValues(g.SizeAtLeast(1));
    return (unsorted & 0x80000000u) == 0;
}

Groups BuildGroups(const THand& hand) {
    Groups g;
    if (!BuildSortedGroups(hand, g)) {
        g = BuildGroupsByRuns(hand);
    }
    return g;
}

void ClearSelection(TEngineState& state) {
    state.SelectionCount = 0;
    state.Selection.fill(0);
}

// Plays `count` cards: the first cards of group v, then (withJokers) jokers in
// the following positions, as far as four positions reach.
void PlayGroup(TEngineState& state, const Groups& g, int v, int count, bool withJokers) {
    ClearSelection(state);
    int pos = 1;
    for (int i = 0; i < g.Size.Count[v] && pos <= kMaxCombination && pos <= count; ++i) {
        state.Selection[pos++] = static_cast<std::uint8_t>(g.First[v] + i);
    }
    if (withJokers) {
        for (int i = 0; i < g.Jokers() && pos <= kMaxCombination && pos <= count; ++i) {
            state.Selection[pos++] = static_cast<std::uint8_t>(g.First[kJokerValue] + i);
        }
    }
    state.SelectionCount = static_cast<std::uint8_t>(count);
}

// The smallest card count of the three seats ("every seat holds at least").
int FewestCards(const TEngineState& state) {
    int fewest = state.Hands[1].Count;
    for (int seat = 2; seat <= kSeats; ++seat) {
        fewest = state.Hands[seat].Count < fewest ? state.Hands[seat].Count : fewest;
    }
    return fewest;
}

bool AnOpponentIsNearlyOut(const TEngineState& state, int seat) {
    for (int other = 1; other <= kSeats; ++other) {
        const int count = state.Hands[other].Count;
        if (other != seat && count >= 1 && count <= 5) {
            return true;
        }
    }
    return false;
}

StrategyRule ChooseEndgame(TEngineState& state, const Groups& g, bool endgameA) {
    const bool leading = state.TableRank == 0;
    const int r = state.TableRank;
    const int c = state.TableCount;
    const int jokers = g.Jokers();
    const int largest = g.LargestOrdinary();
    if (leading && endgameA && largest + jokers > 0) {
        // The largest combination k(v) + J, the higher value on a tie (with
        // jokers only, the top value's empty group).
        const int best = largest > 0 ? HighestValue(g.SizeExactly(largest)) : kHighestOrdinary;
        const int bestSize = largest + jokers;
        PlayGroup(state, g, best, bestSize < kMaxCombination ? bestSize : kMaxCombination, true);
        return StrategyRule::End11;
    }
    if (leading) {
        // The largest group, the higher value on a tie.
        if (largest > 0) {
            PlayGroup(state, g, HighestValue(g.SizeExactly(largest)), largest, false);
            return StrategyRule::End12;
        }
        return StrategyRule::Error;
    }
    const ValueMask reachable = OrdinaryValuesFrom(r, kHighestOrdinary);
    if (const ValueMask exact = g.SizeExactly(c) & reachable; exact != 0) {
        PlayGroup(state, g, HighestValue(exact), c, false);
        return StrategyRule::End2;
    }
    if (const ValueMask filled = g.SizeAtLeast(c - jokers) & reachable; filled != 0) {
        PlayGroup(state, g, HighestValue(filled), c, true);
        return StrategyRule::End3;
    }
    return StrategyRule::Pass;
}

StrategyRule ChooseOpening(TEngineState& state, const Groups& g) {
    const bool leading = state.TableRank == 0;
    const int r = state.TableRank;
    const int c = state.TableCount;
    const int fewest = FewestCards(state);

    if (leading && fewest >= 10) {
        constexpr ValueMask kLow = ValuesBetween(1, 7);
        const ValueMask pairs = g.SizeExactly(2) & kLow;
        if ((g.SizeExactly(1) & kLow) == 0 && pairs != 0) {
            PlayGroup(state, g, LowestValue(pairs), 2, false);
            return StrategyRule::BeginS;
        }
    }

    int limit = kHighestOrdinary;
    if (fewest >= 12 || (leading && fewest >= 6)) {
        limit = 11;
    }
    {
        // The smallest group of at most four, the lowest value on a tie;
        // following, only a group of exactly the table's size.
        const ValueMask allowed = OrdinaryValuesFrom(r, limit);
        for (int n = 1; n <= kMaxCombination; ++n) {
            if (!leading && n != c) {
                continue;
            }
            if (const ValueMask sized = g.SizeExactly(n) & allowed; sized != 0) {
                PlayGroup(state, g, LowestValue(sized), n, false);
                return StrategyRule::Begin0;
            }
        }
    }

    if (!leading && c >= 1 && c <= 3) {
        const int breakLimit = fewest >= 12 ? 11 : 12;
        if (const ValueMask big = g.SizeAtLeast(c) & OrdinaryValuesFrom(r, breakLimit); big != 0) {
            PlayGroup(state, g, HighestValue(big), c, false);
            return StrategyRule::Begin1;
        }
    }
    return leading ? StrategyRule::Error : StrategyRule::Pass;
}

} // namespace

StrategyRule ChooseComputerMove(TEngineState& state, int seat) {
    ClearSelection(state);
    const THand& hand = state.Hands[seat];
    const Groups g = BuildGroups(hand);
    const bool endgameA = g.Distinct <= 2;
    const bool endgameB = endgameA || (g.Distinct <= 4 && AnOpponentIsNearlyOut(state, seat));
    const StrategyRule rule =
        (endgameA || endgameB) ? ChooseEndgame(state, g, endgameA) : ChooseOpening(state, g);
    if (rule == StrategyRule::Error) {
        // Nothing fits while leading: the lowest card goes out as a single.
        ClearSelection(state);
        if (hand.Count >= 1) {
            state.Selection[1] = 1;
            state.SelectionCount = 1;
        }
    }
    return rule;
}

int ChooseReturnCard(const THand& hand) {
    constexpr int kLowCard = 8; // three to ten
    for (int i = 1; i <= kHandSlots - 1; ++i) {
        const TCard& card = hand[i];
        if (card.IsEmpty() || card.Value > kLowCard) {
            continue;
        }
        const bool differsAfter = hand[i + 1].Value != card.Value;
        const bool differsBefore = i == 1 || hand[i - 1].Value != card.Value;
        if (differsAfter && differsBefore) {
            return i;
        }
    }
    for (int i = kHandSlots; i >= 1; --i) {
        if (!hand[i].IsEmpty() && hand[i].Value <= kLowCard) {
            return i;
        }
    }
    for (int i = 1; i <= kHandSlots; ++i) {
        if (!hand[i].IsEmpty()) {
            return i;
        }
    }
    return 0;
}

} // namespace viz
