#include "engine/strategy.h"

namespace viz {
namespace {

constexpr int kHighestOrdinary = 13;

// The hand split into groups of equal value.
struct Groups {
    std::array<std::uint8_t, kJokerValue + 1> First{}; // first slot of G(v), 0 when empty
    std::array<std::uint8_t, kJokerValue + 1> Size{};  // k(v)
    int Distinct = 0;                                  // D
    int Jokers() const { return Size[kJokerValue]; }
};

Groups BuildGroups(const THand& hand) {
    Groups g;
    // The hand is sorted, so equal values are contiguous.
    int slot = 1;
    while (slot <= hand.Count) {
        const int v = hand[slot].Value;
        int end = slot + 1;
        while (end <= hand.Count && hand[end].Value == v) {
            ++end;
        }
        // A run is recognised only while it fits the 20 slots.
        if (v >= 1 && v <= kJokerValue && end <= kHandSlots) {
            g.First[v] = static_cast<std::uint8_t>(slot);
            g.Size[v] = static_cast<std::uint8_t>(end - slot);
            g.Distinct += v <= kHighestOrdinary ? 1 : 0;
        }
        slot = end;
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
    for (int i = 0; i < g.Size[v] && pos <= kMaxCombination && pos <= count; ++i) {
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
    if (leading && endgameA) {
        // The largest combination k(v) + J, the higher value on a tie.
        int best = 0;
        int bestSize = 0;
        for (int v = kHighestOrdinary; v >= 1; --v) {
            if (g.Size[v] + jokers > bestSize) {
                best = v;
                bestSize = g.Size[v] + jokers;
            }
        }
        if (best != 0) {
            PlayGroup(state, g, best, bestSize < kMaxCombination ? bestSize : kMaxCombination,
                      true);
            return StrategyRule::End11;
        }
    }
    if (leading) {
        // The largest group, the higher value on a tie.
        int best = 0;
        int bestSize = 0;
        for (int v = kHighestOrdinary; v >= 1; --v) {
            if (g.Size[v] > bestSize) {
                best = v;
                bestSize = g.Size[v];
            }
        }
        if (best != 0) {
            PlayGroup(state, g, best, bestSize, false);
            return StrategyRule::End12;
        }
        return StrategyRule::Error;
    }
    for (int v = kHighestOrdinary; v >= 1; --v) {
        if (v >= r && g.Size[v] == c) {
            PlayGroup(state, g, v, c, false);
            return StrategyRule::End2;
        }
    }
    for (int v = kHighestOrdinary; v >= 1; --v) {
        if (v >= r && g.Size[v] + jokers >= c) {
            PlayGroup(state, g, v, c, true);
            return StrategyRule::End3;
        }
    }
    return StrategyRule::Pass;
}

StrategyRule ChooseOpening(TEngineState& state, const Groups& g) {
    const bool leading = state.TableRank == 0;
    const int r = state.TableRank;
    const int c = state.TableCount;
    const int fewest = FewestCards(state);

    if (leading && fewest >= 10) {
        bool lowSingle = false;
        for (int v = 1; v <= 7; ++v) {
            lowSingle = lowSingle || g.Size[v] == 1;
        }
        if (!lowSingle) {
            for (int v = 1; v <= 7; ++v) {
                if (g.Size[v] == 2) {
                    PlayGroup(state, g, v, 2, false);
                    return StrategyRule::BeginS;
                }
            }
        }
    }

    int limit = kHighestOrdinary;
    if (fewest >= 12 || (leading && fewest >= 6)) {
        limit = 11;
    }
    {
        // The smallest group, the lowest value on a tie; following, only a
        // group of exactly the table's size.
        int best = 0;
        int bestSize = kMaxCombination + 1;
        for (int v = r > 1 ? r : 1; v <= limit; ++v) {
            const int n = g.Size[v];
            if (n >= 1 && n < bestSize && (leading || n == c)) {
                best = v;
                bestSize = n;
            }
        }
        if (best != 0) {
            PlayGroup(state, g, best, bestSize, false);
            return StrategyRule::Begin0;
        }
    }

    if (!leading && c >= 1 && c <= 3) {
        const int breakLimit = fewest >= 12 ? 11 : 12;
        for (int v = breakLimit; v >= 1; --v) {
            if (v >= r && g.Size[v] >= c) {
                PlayGroup(state, g, v, c, false);
                return StrategyRule::Begin1;
            }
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
