/*
 * Tests which rule the computer strategy picks for seat 1 and which cards it selects, and which
 * card it gives back in an exchange. Each case fills seats 2 and 3 with a given number of cards,
 * builds the table from card text, and compares the returned rule and the selected cards, in
 * selection order, with the expected text.
 */
#include "engine/strategy.h"
#include "engine_fixture.h"

namespace viz::test {
namespace {

// OpponentCards sets the hand sizes that the rules' thresholds compare against. For example,
// BeginS is chosen with 17 cards in each opponent hand but not with 9.
struct StrategyCase {
    const char* Name;
    const char* Hand;  // the computer seat's hand (seat 1)
    const char* Table; // cards on the table, "" = leading
    int OpponentCards; // cards held by each of seats 2 and 3
    StrategyRule Rule;
    const char* Expected; // the cards chosen, in selection order ("" = pass)
};

void PrintTo(const StrategyCase& c, std::ostream* os) {
    *os << c.Name;
}

class ComputerMoveTest : public ::testing::TestWithParam<StrategyCase> {};

// A hand of `count` cards that cannot collide with the tested hands' use.
THand Filler(int count) {
    // CardByNumber numbering starts at 1, and the hand is sorted as a dealt hand would be.
    THand hand;
    for (int i = 1; i <= count; ++i) {
        hand[i] = CardByNumber(i);
    }
    SortHand(hand);
    return hand;
}

// In "End3AddsAJoker" the hand has two non-joker values, so the endgame rules apply. There is no
// exact pair to beat the pair of 1s, so End3 adds j2 to Дч.
TEST_P(ComputerMoveTest, ChoosesByTheFirstRuleThatApplies) {
    const StrategyCase& c = GetParam();
    TEngineState state;
    state.Hands[1] = Hand(c.Hand);
    state.Hands[2] = Filler(c.OpponentCards);
    state.Hands[3] = Filler(c.OpponentCards);
    const auto table = Cards(c.Table);
    state.TableCount = static_cast<std::uint8_t>(table.size());
    // The table rank is the value of its non-joker cards, or kJokerValue when it holds only
    // jokers, as in "j3 j2".
    state.TableRank = table.empty() ? 0 : kJokerValue;
    for (const TCard& card : table) {
        if (!card.IsJoker()) {
            state.TableRank = card.Value;
        }
    }
    // ChooseComputerMove writes its choice into Selection and SelectionCount and returns the rule
    // that produced it.
    const StrategyRule rule = ChooseComputerMove(state, 1);
    EXPECT_EQ(rule, c.Rule);
    std::string chosen;
    for (int i = 1; i <= state.SelectionCount; ++i) {
        // Selection holds 1-based hand slots, counted from position 1.
        chosen += (i > 1 ? " " : "") + CardCodeToUtf8(state.Hands[1][state.Selection[i]]);
    }
    EXPECT_EQ(chosen, c.Expected);
    // Whatever the rule, no more cards than a combination can hold may be selected.
    EXPECT_LE(state.SelectionCount, kMaxCombination);
}

// Cards named by rank use suits freely; groups are what matters.
INSTANTIATE_TEST_SUITE_P(
    Rules, ComputerMoveTest,
    ::testing::Values(
        // Opening rules.
        StrategyCase{"BeginSNotWithALowSingle", "3ч 3б 5к 8ч 8б Вк Кп", "", 17,
                     StrategyRule::Begin0, "5к"},
        StrategyCase{"BeginSLeadsTheLowestLowPair", "4ч 4б 9к 9п Дч Кб Кк Тч Тб Тк", "", 17,
                     StrategyRule::BeginS, "4ч 4б"},
        StrategyCase{"BeginSNeedsEverySeatWithTen", "4ч 4б 9к 9п Дч Кб Кк Тч Тб Тк", "", 9,
                     StrategyRule::Begin0, "Дч"},
        StrategyCase{"Begin0LeadsTheSmallestLowestGroup", "3ч 3б 6к 7к 7п 7ч Кб", "", 17,
                     StrategyRule::Begin0, "6к"},
        StrategyCase{"Begin0KeepsAcesAndDeucesEarly", "Тч 2б 2к 6ч 6б 6к 6п", "", 17,
                     StrategyRule::Begin0, "6ч 6б 6к 6п"},
        StrategyCase{"Begin0FollowsWithAnExactGroup", "5ч 9ч 9б 1к Кп", "7ч", 17,
                     StrategyRule::Begin0, "1к"},
        StrategyCase{"FollowingANineWithNothingPasses", "3ч 3б 7к 7п Тч Тб 2ч 2б 2к 2п j2 j3", "9п",
                     12, StrategyRule::Pass, ""},
        StrategyCase{"FollowingANineBreaksAcesWhenASeatHasEleven",
                     "3ч 3б 7к 7п Тч Тб 2ч 2б 2к 2п j2 j3", "9п", 11, StrategyRule::Begin1, "Тч"},
        StrategyCase{"Begin2BreaksTheHighestTriple", "5ч 5б 5к 8ч 8б 8к Дп", "4ч 4б", 17,
                     StrategyRule::Begin1, "8ч 8б"},
        StrategyCase{"FollowsFourWithAnExactFour", "5ч 5б 5к 5п 8ч 8б 8к 8п Дп Кб Кч",
                     "4ч 4б 4к 4п", 17, StrategyRule::Begin0, "5ч 5б 5к 5п"},
        StrategyCase{"JokersNeverBreakInTheOpening", "5ч 6б 8к 1п Дп j2", "2ч", 17,
                     StrategyRule::Pass, ""},
        // Endgame rules.
        StrategyCase{"End11LeadsTheBiggestCombination", "6ч 6б 2ч j2", "", 17, StrategyRule::End11,
                     "6ч 6б j2"},
        StrategyCase{"End11PrefersTheHigherValue", "Тч Тб Тк 2ч 2б 2к j2", "", 17,
                     StrategyRule::End11, "2ч 2б 2к j2"},
        StrategyCase{"End11OnlyJokersLeft", "j2 j3", "", 17, StrategyRule::End11, "j2 j3"},
        StrategyCase{"End11CapsAtFour", "9ч 9б 9к 9п j2 j3", "", 17, StrategyRule::End11,
                     "9ч 9б 9к 9п"},
        StrategyCase{"End12LeadsTheBiggestGroupNearTheEnd", "3ч 5б 5к 8ч 1п", "", 4,
                     StrategyRule::End12, "5б 5к"},
        StrategyCase{"End2PlaysTheHighestExactGroup", "4ч 4б Дч Дб 2ч", "1ч 1б", 4,
                     StrategyRule::End2, "Дч Дб"},
        StrategyCase{"End3AddsAJoker", "4ч Дч j2", "1ч 1б", 17, StrategyRule::End3, "Дч j2"},
        StrategyCase{"End3BreaksAGroup", "4ч 4б 4к Кч", "3ч 3б", 17, StrategyRule::End3, "4ч 4б"},
        StrategyCase{"EndgamePassesWhenNothingBeats", "4ч 5б", "Кч", 17, StrategyRule::Pass, ""},
        StrategyCase{"JokerPairOnTheTableCannotBeBeaten", "4ч 4б j2", "j3 j2", 17,
                     StrategyRule::Pass, ""}),
    [](const ::testing::TestParamInfo<StrategyCase>& info) {
        // The case name becomes the parameterised test's suffix.
        return std::string(info.param.Name);
    });

// A hand as card text and the card expected to be given back.
struct ReturnCase {
    const char* Hand;
    const char* Expected;
};

class ReturnCardTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnCardTest, GivesBackTheLowestSingleOrTheHighestLowCard) {
    const THand hand = Hand(GetParam().Hand);
    const int slot = ChooseReturnCard(hand);
    // ChooseReturnCard returns a 1-based slot, so anything below 1 means no card was chosen.
    ASSERT_GE(slot, 1);
    EXPECT_EQ(CardCodeToUtf8(hand[slot]), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnCardTest,
                         ::testing::Values(ReturnCase{"3ч 3б 4к 7ч 7б Кп Тч", "4к"},
                                           ReturnCase{"3ч 3б 8к 8п Кч Кб", "8п"},
                                           ReturnCase{"Вч Дб Кк Тп 2ч j2", "Вч"},
                                           ReturnCase{"5ч Вч Дб", "5ч"},
                                           ReturnCase{"1ч 1б Вк", "1б"},
                                           ReturnCase{"Вч Вб 1к j3", "1к"}));

} // namespace
} // namespace viz::test
