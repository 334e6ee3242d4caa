/*
 * Tests the human player's card clicks, the marking of cards that cannot be played, and the
 * engine's move checker. SelectCardTest sets up a position through GameFixture with seat 3 to
 * move, builds the table from card text, and replays clicks. For each click it checks whether
 * ClickCard refused it, that a refused click leaves the selection unchanged and plays the
 * "WWrongs" sound, and finally the state of the OK (Button7) and Pass (Button8) buttons. The other
 * tests check how the selection closes up after a card is unchosen, clicks that must be ignored,
 * MarkUnplayable's blocked marks, and CheckMove's error codes.
 */
#include "engine/rules.h"
#include "engine_fixture.h"

namespace viz::test {
namespace {

// The human's hand and the table, then clicks in order with the expected
// answers.
struct Click {
    // Card is card text as Card() parses it. Accepted means ClickCard must return anything but
    // Refused.
    const char* Card;
    bool Accepted;
};

// Table is card text, and "" means seat 3 leads. OkAtEnd and PassAtEnd are the expected Button7
// and Button8 states after the last click.
struct SelectCase {
    const char* Name;
    const char* Hand;
    const char* Table;
    std::vector<Click> Clicks;
    bool OkAtEnd;
    bool PassAtEnd;
};

void PrintTo(const SelectCase& c, std::ostream* os) {
    *os << c.Name;
}

class SelectCardTest : public GameFixture, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectCardTest, ClicksFollowTheSelectionRules) {
    const SelectCase& c = GetParam();
    SetUpGame();
    // The third hand is seat 3's, and the last argument is the seat whose turn it is.
    Position("3ч 4ч 5ч 6ч 7ч 8ч", "3б 4б 5б 6б 7б 8б", c.Hand, 3);
    const auto table = Cards(c.Table);
    state.TableCount = static_cast<std::uint8_t>(table.size());
    // The table rank is the value of its non-joker cards, or kJokerValue when it holds only
    // jokers; "7ч 7б" gives the value of seven.
    state.TableRank = table.empty() ? 0 : kJokerValue;
    for (std::size_t i = 0; i < table.size(); ++i) {
        state.TopCards[i + 1] = table[i];
        if (!table[i].IsJoker()) {
            state.TableRank = table[i].Value;
        }
    }
    // The turn starts with "Pass" enabled when the table holds a combination.
    state.Button8.Enabled = state.TableCount > 0;
    for (const Click& click : c.Clicks) {
        const int slot = FindCardSlot(state.Hands[3], Card(click.Card));
        // Slot 0 means the card is not in the hand, which would make the case itself wrong.
        ASSERT_NE(slot, 0);
        const auto before = state.Selection;
        const ClickResult result = game.ClickCard(slot);
        EXPECT_EQ(result != ClickResult::Refused, click.Accepted) << click.Card;
        if (!click.Accepted) {
            EXPECT_EQ(state.Selection, before);
            EXPECT_EQ(host.sounds.back(), "WWrongs");
        }
    }
    EXPECT_EQ(state.Button7.Enabled, c.OkAtEnd);
    EXPECT_EQ(state.Button8.Enabled, c.PassAtEnd);
}

// In "SevenThenNineRefusedThenJoker" the table holds a pair of sevens. 7к is chosen, 9ч is refused
// because its value differs, and j2 completes the pair, so OK ends enabled and Pass disabled. In
// "ClickAgainUnchooses" the second click removes 8ч, nothing is left chosen, and so Pass, not OK,
// is enabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectCardTest,
    ::testing::Values(
        SelectCase{"SevenThenNineRefusedThenJoker",
                   "7к 9ч 9б j2",
                   "7ч 7б",
                   {{"7к", true}, {"9ч", false}, {"j2", true}},
                   true,
                   false},
        SelectCase{
            "EqualDeuceBeatsDeuce", "Тч 2б", "2к", {{"Тч", false}, {"2б", true}}, true, false},
        SelectCase{"FourFivesThenNoJoker",
                   "5ч 5б 5к 5п j2",
                   "",
                   {{"5ч", true}, {"5б", true}, {"5к", true}, {"5п", true}, {"j2", false}},
                   true,
                   false},
        SelectCase{"OkFromTheFirstCardOnAnEmptyTable", "5ч 5б", "", {{"5ч", true}}, true, false},
        SelectCase{"NothingChosenOnATableAllowsPass", "5ч 5б", "9ч", {}, false, true},
        SelectCase{
            "JokerFirstNeedsAValueThatReaches", "4ч j2", "9ч 9б 9к", {{"j2", false}}, false, true},
        SelectCase{
            "JokerFirstThenAHighCard", "Кч j2", "9ч 9б", {{"j2", true}, {"Кч", true}}, true, false},
        SelectCase{"JokerFirstThenALowCardRefused",
                   "4ч Кч j2",
                   "9ч 9б",
                   {{"j2", true}, {"4ч", false}},
                   false,
                   false},
        SelectCase{"TableCountReachedRefusesMore",
                   "8ч 8б 8к",
                   "6ч 6б",
                   {{"8ч", true}, {"8б", true}, {"8к", false}},
                   true,
                   false},
        SelectCase{
            "ClickAgainUnchooses", "8ч 8б", "6ч 6б", {{"8ч", true}, {"8ч", true}}, false, true},
        SelectCase{"TwoJokersBeatAPair",
                   "3ч j2 j3",
                   "2ч 2б",
                   {{"3ч", false}, {"j2", true}, {"j3", true}},
                   true,
                   false}),
    [](const ::testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.Name); });

// Choosing a, b and c and then clicking b again removes b and moves c up to position 2, clears
// position 3 and lowers b back to raise 0. c stays raised, shown by a negative Raise.
TEST_F(GameFixture, UnchoosingMovesLaterChoicesUp) {
    SetUpGame();
    Position("3ч 4ч", "3б 4б", "8ч 8б 8к 9п", 3);
    const int a = FindCardSlot(state.Hands[3], Card("8ч"));
    const int b = FindCardSlot(state.Hands[3], Card("8б"));
    const int c = FindCardSlot(state.Hands[3], Card("8к"));
    game.ClickCard(a);
    game.ClickCard(b);
    game.ClickCard(c);
    EXPECT_EQ(game.ClickCard(b), ClickResult::Unchosen);
    EXPECT_EQ(state.SelectionCount, 2);
    EXPECT_EQ(state.Selection[1], a);
    EXPECT_EQ(state.Selection[2], c);
    EXPECT_EQ(state.Selection[3], 0);
    EXPECT_EQ(state.Raise[3][b], 0);
    EXPECT_LT(state.Raise[3][c], 0);
    EXPECT_EQ(host.sounds.back(), "SDing0N");
}

// While seat 1 is to move, the click is ignored. Once it is seat 3's turn with a two-card hand,
// slots 0, −1 and anything above 2 are ignored, and nothing gets chosen.
TEST_F(GameFixture, ClicksOutsideTheTurnOrTheHandAreIgnored) {
    SetUpGame();
    Position("3ч 4ч", "3б 4б", "8ч 8б", 1);
    EXPECT_EQ(game.ClickCard(1), ClickResult::Ignored);
    state.Phase = 3;
    for (int slot : {0, -1, 3, 20, 21, 1000}) {
        EXPECT_EQ(game.ClickCard(slot), ClickResult::Ignored) << slot;
    }
    EXPECT_EQ(state.SelectionCount, 0);
}

// Rank and Count describe the table combination. Blocked lists, in slot order and space-separated,
// the cards expected to carry kMarkBlocked.
struct MarkCase {
    const char* Name;
    const char* Hand;
    int Rank;
    int Count;
    const char* Blocked; // the cards marked "b"
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.Name;
}

class MarkUnplayableTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkUnplayableTest, MarksWhatCannotBeat) {
    const MarkCase& c = GetParam();
    TEngineState state;
    state.Hands[3] = Hand(c.Hand);
    MarkUnplayable(state, 3, c.Rank, c.Count);
    std::string blocked;
    for (int slot = 1; slot <= state.Hands[3].Count; ++slot) {
        if (state.Marks[3][slot] == kMarkBlocked) {
            blocked += (blocked.empty() ? "" : " ") + CardCodeToUtf8(state.Hands[3][slot]);
        }
    }
    EXPECT_EQ(blocked, c.Blocked);
}

// In "JokerMakesUpThePair", 9б with j2 can beat a pair of rank 6, so only 4ч is blocked. In
// "TripleAgainstTwoJokersBlocksAll", even both jokers cannot make three cards, so every card is
// blocked.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkUnplayableTest,
    ::testing::Values(MarkCase{"SingleJokerStaysFree", "4ч 7б 9к j2", 10, 1, "4ч 7б 9к"},
                      MarkCase{"TripleAgainstTwoJokersBlocksAll", "4ч 7б 9к j2 j3", 10, 3,
                               "4ч 7б 9к j2 j3"},
                      MarkCase{"PairAgainstTwoJokersLeavesJokers", "4ч 7б j2 j3", 10, 2, "4ч 7б"},
                      MarkCase{"PlayableCardsKeepJokersFree", "4ч 9б 9к j2", 6, 2, "4ч"},
                      MarkCase{"JokerMakesUpThePair", "4ч 9б j2", 6, 2, "4ч"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.Name); });

// Slots are 1-based positions in the hand as written: 1 and 2 are the fours, 3 is 7к, 4 to 6 are
// the nines, and 7 is j2.
TEST(CheckMove, RefusesEveryIllegalShape) {
    TEngineState state;
    state.Hands[1] = Hand("4ч 4б 7к 9ч 9б 9к j2");
    auto check = [&](std::vector<int> slots) { return CheckMove(state, 1, slots); };
    // Empty table.
    EXPECT_EQ(check({}), MoveError::PassOnEmpty);
    // A joker pairs with any value, so 4ч with j2 is a legal pair.
    EXPECT_EQ(check({1, 2}), MoveError::None);
    EXPECT_EQ(check({1, 7}), MoveError::None);
    EXPECT_EQ(check({1, 3}), MoveError::MixedValues);
    EXPECT_EQ(check({4, 5, 6, 7}), MoveError::None);
    // Five cards exceed the largest combination of four.
    EXPECT_EQ(check({4, 5, 6, 7, 1}), MoveError::TooManyCards);
    // A repeated slot, a slot past Count (8) and slot 0 are all rejected as BadSlot.
    EXPECT_EQ(check({1, 1}), MoveError::BadSlot);
    EXPECT_EQ(check({8}), MoveError::BadSlot);
    EXPECT_EQ(check({0}), MoveError::BadSlot);
    // A pair of sevens (value 5) on the table.
    state.TableRank = 5;
    state.TableCount = 2;
    // With a combination on the table, an empty move is a legal pass.
    EXPECT_EQ(check({}), MoveError::None);
    // Fours rank below the sevens on the table.
    EXPECT_EQ(check({1, 2}), MoveError::TooLow);
    EXPECT_EQ(check({4, 5}), MoveError::None);
    EXPECT_EQ(check({3, 7}), MoveError::None); // equal rank covers
    // The count must match the table exactly, neither fewer nor more.
    EXPECT_EQ(check({4}), MoveError::WrongCount);
    EXPECT_EQ(check({4, 5, 6}), MoveError::WrongCount);
}

} // namespace
} // namespace viz::test
