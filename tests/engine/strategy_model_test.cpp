// The computer strategy reads the hand's value groups through bit masks. This
// checks it against a plain model of the same rules, written with loops over
// the groups, on many seeded hands and tables.

#include "engine/deck.h"
#include "engine/strategy.h"
#include "engine_fixture.h"

namespace viz::test {
namespace {

// ---------------------------------------------------------------- the model

struct ModelGroups {
    std::array<int, kJokerValue + 1> First{};
    std::array<int, kJokerValue + 1> Size{};
    int Distinct = 0;
};

// Runs of equal value in slot order; a run counts only while it fits the 20
// slots (a later run of the same value replaces an earlier one).
ModelGroups ModelBuildGroups(const THand& hand) {
    ModelGroups g;
    int slot = 1;
    while (slot <= hand.Count) {
        const int v = hand[slot].Value;
        int end = slot + 1;
        while (end <= hand.Count && hand[end].Value == v) {
            ++end;
        }
        if (v >= 1 && v <= kJokerValue && end <= kHandSlots) {
            g.First[v] = slot;
            g.Size[v] = end - slot;
            g.Distinct += v <= 13 ? 1 : 0;
        }
        slot = end;
    }
    return g;
}

struct ModelMove {
    StrategyRule Rule = StrategyRule::Pass;
    std::vector<int> Slots;
};

ModelMove Play(StrategyRule rule, const ModelGroups& g, int v, int count, bool withJokers) {
    ModelMove move{rule, {}};
    for (int i = 0; i < g.Size[v] && static_cast<int>(move.Slots.size()) < std::min(count, 4);
         ++i) {
        move.Slots.push_back(g.First[v] + i);
    }
    for (int i = 0; withJokers && i < g.Size[kJokerValue] &&
                    static_cast<int>(move.Slots.size()) < std::min(count, 4);
         ++i) {
        move.Slots.push_back(g.First[kJokerValue] + i);
    }
    // The selection count is the rule's count even where fewer slots exist.
    move.Slots.resize(static_cast<std::size_t>(count), 0);
    return move;
}

ModelMove ModelChoose(const TEngineState& state, int seat) {
    const ModelGroups g = ModelBuildGroups(state.Hands[seat]);
    const int r = state.TableRank;
    const int c = state.TableCount;
    const bool leading = r == 0;
    const int jokers = g.Size[kJokerValue];
    int fewest = state.Hands[1].Count;
    bool opponentNearlyOut = false;
    for (int s = 1; s <= kSeats; ++s) {
        fewest = std::min(fewest, state.Hands[s].Count);
        const int n = state.Hands[s].Count;
        opponentNearlyOut = opponentNearlyOut || (s != seat && n >= 1 && n <= 5);
    }
    const bool endgameA = g.Distinct <= 2;
    const bool endgameB = endgameA || (g.Distinct <= 4 && opponentNearlyOut);
    if (endgameB) {
        if (leading && endgameA) {
            int best = 0;
            int bestSize = 0;
            for (int v = 13; v >= 1; --v) {
                if (g.Size[v] + jokers > bestSize) {
                    best = v;
                    bestSize = g.Size[v] + jokers;
                }
            }
            if (best != 0) {
                return Play(StrategyRule::End11, g, best, std::min(bestSize, 4), true);
            }
        }
        if (leading) {
            int best = 0;
            int bestSize = 0;
            for (int v = 13; v >= 1; --v) {
                if (g.Size[v] > bestSize) {
                    best = v;
                    bestSize = g.Size[v];
                }
            }
            return best != 0 ? Play(StrategyRule::End12, g, best, bestSize, false)
                             : ModelMove{StrategyRule::Error, {}};
        }
        for (int v = 13; v >= 1; --v) {
            if (v >= r && g.Size[v] == c) {
                return Play(StrategyRule::End2, g, v, c, false);
            }
        }
        for (int v = 13; v >= 1; --v) {
            if (v >= r && g.Size[v] + jokers >= c) {
                return Play(StrategyRule::End3, g, v, c, true);
            }
        }
        return {StrategyRule::Pass, {}};
    }
    if (leading && fewest >= 10) {
        bool lowSingle = false;
        for (int v = 1; v <= 7; ++v) {
            lowSingle = lowSingle || g.Size[v] == 1;
        }
        for (int v = 1; v <= 7 && !lowSingle; ++v) {
            if (g.Size[v] == 2) {
                return Play(StrategyRule::BeginS, g, v, 2, false);
            }
        }
    }
    const int limit = (fewest >= 12 || (leading && fewest >= 6)) ? 11 : 13;
    int best = 0;
    int bestSize = 5;
    for (int v = std::max(r, 1); v <= limit; ++v) {
        const int n = g.Size[v];
        if (n >= 1 && n < bestSize && (leading || n == c)) {
            best = v;
            bestSize = n;
        }
    }
    if (best != 0) {
        return Play(StrategyRule::Begin0, g, best, bestSize, false);
    }
    if (!leading && c >= 1 && c <= 3) {
        for (int v = fewest >= 12 ? 11 : 12; v >= 1; --v) {
            if (v >= r && g.Size[v] >= c) {
                return Play(StrategyRule::Begin1, g, v, c, false);
            }
        }
    }
    return {leading ? StrategyRule::Error : StrategyRule::Pass, {}};
}

// ---------------------------------------------------------------- the check

void ExpectSameChoice(TEngineState state, int seat) {
    ModelMove expected = ModelChoose(state, seat);
    if (expected.Rule == StrategyRule::Error) {
        expected.Slots.clear();
        if (state.Hands[seat].Count >= 1) {
            expected.Slots.push_back(1);
        }
    }
    const StrategyRule rule = ChooseComputerMove(state, seat);
    ASSERT_EQ(rule, expected.Rule) << "hand " << HandText(state.Hands[seat]);
    // An odd hand can make a count above four; only four positions exist.
    ASSERT_EQ(state.SelectionCount, expected.Slots.size())
        << "hand " << HandText(state.Hands[seat]);
    expected.Slots.resize(std::min<std::size_t>(expected.Slots.size(), kMaxCombination));
    std::vector<int> chosen;
    for (std::size_t i = 1; i <= expected.Slots.size(); ++i) {
        chosen.push_back(state.Selection[i]);
    }
    ASSERT_EQ(chosen, expected.Slots) << "hand " << HandText(state.Hands[seat]);
}

// Hands as a deal leaves them after some cards were played: sorted, with any
// table a running deal can show.
TEST(StrategyModelTest, AgreesWithThePlainRulesOnSeededHands) {
    SeededRandom random(20240611);
    for (int round = 0; round < 4000; ++round) {
        TDeck deck;
        ShuffleDeck(deck, random);
        TEngineState state;
        for (int seat = 1; seat <= kSeats; ++seat) {
            THand& hand = state.Hands[seat];
            // Half the rounds early in a deal, where the opening rules apply.
            const int keep =
                static_cast<int>(round % 2 == 0 ? 10 + random.Below(9) : random.Below(20));
            for (int i = 1; i <= keep; ++i) {
                hand[i] = deck[((seat - 1) * 18 + i - 1) % kCardsInDeck + 1];
            }
            SortHand(hand);
        }
        const int count = static_cast<int>(random.Below(kMaxCombination + 1));
        state.TableCount = static_cast<std::uint8_t>(count);
        state.TableRank = count == 0 ? 0 : static_cast<std::uint8_t>(1 + random.Below(14));
        for (int seat = 1; seat <= kSeats; ++seat) {
            ExpectSameChoice(state, seat);
        }
    }
}

// Hands no deal makes: unsorted, five of a value, a full 20-slot hand, empty
// slots counted in, and tables out of the usual range.
TEST(StrategyModelTest, AgreesWithThePlainRulesOnOddHands) {
    SeededRandom random(7);
    for (int round = 0; round < 4000; ++round) {
        TEngineState state;
        for (int seat = 1; seat <= kSeats; ++seat) {
            THand& hand = state.Hands[seat];
            hand.Count = static_cast<int>(random.Below(kHandSlots + 1));
            for (int slot = 1; slot <= kHandSlots; ++slot) {
                hand[slot] = random.Below(10) == 0 ? kEmptyCard
                                                   : CardByNumber(1 + random.Below(kCardsInDeck));
            }
            if (random.Below(2) == 0) {
                SortHand(hand);
                hand.Count = static_cast<int>(random.Below(kHandSlots + 1));
            }
        }
        state.TableCount = static_cast<std::uint8_t>(random.Below(8));
        state.TableRank = random.Below(3) == 0 ? 0 : static_cast<std::uint8_t>(random.Below(40));
        for (int seat = 1; seat <= kSeats; ++seat) {
            ExpectSameChoice(state, seat);
        }
    }
}

} // namespace
} // namespace viz::test
