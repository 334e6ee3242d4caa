/*
 * Decides what the human may click while building a move, which buttons are live, which cards of a
 * seat get the blocked mark, and whether a complete move fits the table. Each function reads
 * TEngineState: the human's hand, Selection[1..SelectionCount], and the table's rank r and count
 * c, where c = 0 means an empty table. Jokers are counted under the kJokerValue entry of the value
 * counts. MarkUnplayable writes Marks and raises MarksSet, and only ClearUnplayableMarks lowers
 * it, so the clear can skip its loop when nothing was marked.
 */
#include "engine/rules.h"

#include "engine/value_mask.h"

namespace viz {
namespace {

// Linear search of Selection[1..SelectionCount], which never holds more than kMaxCombination
// entries.
bool IsChosen(const TEngineState& state, int slot) {
    for (int i = 1; i <= state.SelectionCount; ++i) {
        if (state.Selection[i] == slot) {
            return true;
        }
    }
    return false;
}

// Some value x >= r that, with the jokers, makes c cards.
bool AnyValueReaches(const TValueCounts& counts, int r, int c, int jokers) {
    // x runs up to kJokerValue, so the jokers' own entry is tried too: with r = 0, c = 2 and two
    // jokers, 2 + 2 >= 2 holds.
    for (int x = 1; x <= kJokerValue; ++x) {
        if (x >= r && counts[x] + jokers >= c) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CanSelectCard(const TEngineState& state, int slot) {
    const THand& hand = state.Hands[kHumanSeat];
    if (!hand.IsValidSlot(slot)) {
        return false;
    }
    const TCard& card = hand[slot];
    const int v = card.Value;
    const int n = state.SelectionCount;
    const int r = state.TableRank;
    const int c = state.TableCount;

    // The hand is counted only on the paths that need the counts.
    if (n == 0 && c == 0) {
        // Leading with nothing chosen: any card may open the move.
        return true;
    }
    // First card of a follow: an ordinary card needs a value of at least r and, with every joker
    // in the hand, c cards. For example, with r = 5 and c = 2, one 7 plus one joker gives 1 + 1 >=
    // 2, so the click is accepted.
    if (n == 0 && !card.IsJoker()) {
        if (v < r) {
            return false;
        }
        if (v < 1 || v > kJokerValue) {
            const TValueCounts counts = CountValues(hand);
            return counts[v] + counts[kJokerValue] >= c;
        }
        // Only this value and the jokers matter: one pass without branches.
        int same = 0;
        int jokers = 0;
        for (int i = 1; i <= hand.Count; ++i) {
            same += hand[i].Value == v ? 1 : 0;
            jokers += hand[i].IsJoker() ? 1 : 0;
        }
        return same + jokers >= c;
    }
    // The first card is a joker: it is accepted when some value from r up, joined by all jokers,
    // reaches c.
    if (n == 0) {
        const TValueCounts counts = CountValues(hand);
        return AnyValueReaches(counts, r, c, counts[kJokerValue]);
    }
    // A click on a chosen card un-chooses it, so it is accepted before any limit is checked.
    if (IsChosen(state, slot)) {
        return true;
    }
    // When following, the selection is full at the table's count; when leading, kMaxCombination is
    // the cap.
    if (c > 0 && n == c) {
        return false;
    }
    if (n == kMaxCombination) {
        return false;
    }
    // A joker may join any partial combination.
    if (card.IsJoker()) {
        return true;
    }
    // Ordinary cards enter the selection only while they match the earlier ordinary value, or
    // while only jokers are chosen, so every chosen ordinary card shares lastOrdinaryValue.
    int chosenJokers = 0;
    int lastOrdinaryValue = 0;
    for (int i = 1; i <= n; ++i) {
        const TCard& chosen = hand[state.Selection[i]];
        if (chosen.IsJoker()) {
            ++chosenJokers;
        } else {
            lastOrdinaryValue = chosen.Value;
        }
    }
    // Only jokers are chosen so far: this card may set the value if it reaches r and its group
    // plus the jokers reaches c.
    if (chosenJokers == n && v >= r) {
        const TValueCounts counts = CountValues(hand);
        if (counts[v] + counts[kJokerValue] + chosenJokers >= c) {
            return true;
        }
    }
    // Otherwise the card must match the chosen value; 0 means no ordinary card is chosen yet.
    return lastOrdinaryValue != 0 && v == lastOrdinaryValue;
}

bool OkEnabledForSelection(const TEngineState& state) {
    const int n = state.SelectionCount;
    // Following needs exactly the table's count; leading needs a non-empty selection.
    return (state.TableCount > 0 && n == state.TableCount) || (state.TableCount == 0 && n >= 1);
}

bool PassEnabledForSelection(const TEngineState& state) {
    return state.SelectionCount == 0 && state.TableCount > 0;
}

namespace {

// Marks a hand holding a card outside the values 1..14 (no deal makes one):
// card by card.
void MarkUnplayableSlowly(TEngineState& state, int seat, int r, int c) {
    // Writes only blocked marks, relying on MarkUnplayable having reset the row first. A value
    // above kJokerValue counts as 0 of its kind, so only the jokers can lift it to c.
    const THand& hand = state.Hands[seat];
    auto& marks = state.Marks[seat];
    const TValueCounts counts = CountValues(hand);
    const int jokers = counts[kJokerValue];
    bool ordinaryPlayable = false;
    for (int slot = 1; slot <= hand.Count; ++slot) {
        const TCard& card = hand[slot];
        if (card.IsJoker()) {
            continue;
        }
        const int counted = card.Value <= kJokerValue ? counts[card.Value] : 0;
        if (card.Value >= r && counted + jokers >= c) {
            ordinaryPlayable = true;
        } else {
            marks[slot] = kMarkBlocked;
            state.MarksSet = true;
        }
    }
    // Jokers alone form a single or a pair. They are blocked only when, in addition, no ordinary
    // card is playable.
    const bool jokersPlayable = (c == 1 && jokers >= 1) || (c == 2 && jokers >= 2);
    if (!ordinaryPlayable && !jokersPlayable) {
        for (int slot = 1; slot <= hand.Count; ++slot) {
            if (hand[slot].IsJoker()) {
                marks[slot] = kMarkBlocked;
                state.MarksSet = true;
            }
        }
    }
}

} // namespace

void MarkUnplayable(TEngineState& state, int seat, int r, int c) {
    const THand& hand = state.Hands[seat];
    auto& marks = state.Marks[seat];
    // The reset is needed because the slow path writes only blocked slots.
    marks.fill(kMarkNone);

    // Count the values and note which are present (bit v), without a branch
    // per card; whether a card is playable depends on its value only.
    TValueCounter counter;
    ValueMask present = 0;
    bool outOfRange = false;
    for (int slot = 1; slot <= hand.Count; ++slot) {
        const unsigned value = hand[slot].Value;
        outOfRange = outOfRange | (value > kJokerValue);
        counter.Add(value);
        // value & 15 keeps the shift inside the mask; any value above kJokerValue sends the hand
        // to the slow path before the mask is used.
        present |= ValueMask{1} << (value & 15u);
    }
    if (outOfRange) {
        MarkUnplayableSlowly(state, seat, r, c);
        return;
    }
    const int jokers = counter.Counts().Count[kJokerValue];
    // Playable: v >= r and k(v) + J >= c; a value-0 card is no card of a
    // value, so value 0 counts none.
    const int bound = c - jokers;
    // A value v is playable when k(v) >= c - J and v >= r. For example, r = 5, c = 2 and J = 1
    // give a bound of 1: a lone 7 passes, and a lone 3 fails on rank. A bound <= 0 means the
    // jokers alone make c, so every value passes and bit 0 is kept.
    const ValueMask playable =
        counter.AtLeast(bound) & (bound <= 0 ? ~ValueMask{0} : ~ValueMask{1}) & ValuesFrom(r);
    const ValueMask jokerBit = ValueMask{1} << kJokerValue;
    // Jokers are excluded here and judged below as a group.
    const ValueMask blocked = present & ~jokerBit & ~playable;
    // The mark looked up by the bit: a conditional would compile to a branch
    // that follows the cards.
    constexpr std::array<char, 2> kMarkOf = {kMarkNone, kMarkBlocked};
    const int count = hand.Count;
    for (int slot = 1; slot <= count; ++slot) {
        // Values are at most kJokerValue here, so the shift stays within the mask.
        marks[slot] = kMarkOf[(blocked >> hand[slot].Value) & 1u];
    }
    // The flag is only ever raised here; ClearUnplayableMarks is what lowers it.
    state.MarksSet = state.MarksSet || blocked != 0;

    const bool ordinaryPlayable = (present & ~jokerBit & playable) != 0;
    const bool jokersPlayable = (c == 1 && jokers >= 1) || (c == 2 && jokers >= 2);
    // Jokers are blocked only when held, when no held ordinary value is playable, and when they
    // cannot make c by themselves.
    if (!ordinaryPlayable && !jokersPlayable && (present & jokerBit) != 0) {
        for (int slot = 1; slot <= hand.Count; ++slot) {
            if (hand[slot].IsJoker()) {
                marks[slot] = kMarkBlocked;
                state.MarksSet = true;
            }
        }
    }
}

void ClearUnplayableMarks(TEngineState& state) {
    // Nothing was marked since the last clear, so every row already reads kMarkNone.
    if (!state.MarksSet) {
        return;
    }
    for (auto& seatMarks : state.Marks) {
        seatMarks.fill(kMarkNone);
    }
    state.MarksSet = false;
}

MoveError CheckMove(const TEngineState& state, int seat, std::span<const int> slots) {
    // Seats run 1..kSeats; any other number reports NotInTurn.
    if (seat < 1 || seat > kSeats) {
        return MoveError::NotInTurn;
    }
    const THand& hand = state.Hands[seat];
    const int n = static_cast<int>(slots.size());
    // The length is checked before the slots, so an over-long list reports TooManyCards whatever
    // it holds.
    if (n > kMaxCombination) {
        return MoveError::TooManyCards;
    }
    for (int i = 0; i < n; ++i) {
        if (!hand.IsValidSlot(slots[i])) {
            return MoveError::BadSlot;
        }
        // Pairwise duplicate check; n is at most kMaxCombination, so the quadratic loop stays
        // tiny.
        for (int j = 0; j < i; ++j) {
            if (slots[j] == slots[i]) {
                return MoveError::BadSlot;
            }
        }
    }
    if (n == 0) {
        // No slots means a pass, which is refused only on an empty table.
        return state.TableCount == 0 ? MoveError::PassOnEmpty : MoveError::None;
    }
    if (state.TableCount != 0 && n != state.TableCount) {
        return MoveError::WrongCount;
    }
    // rank starts at kJokerValue and jokers are skipped, so the first ordinary card sets it. For
    // example, 5, joker, 5 gives rank 5, and against a table rank of 6 the move is TooLow. An
    // all-joker move keeps rank at kJokerValue.
    int rank = kJokerValue;
    for (int slot : slots) {
        const TCard& card = hand[slot];
        if (card.IsJoker()) {
            continue;
        }
        if (rank != kJokerValue && card.Value != rank) {
            return MoveError::MixedValues;
        }
        rank = card.Value;
    }
    if (rank < state.TableRank) {
        return MoveError::TooLow;
    }
    return MoveError::None;
}

} // namespace viz
