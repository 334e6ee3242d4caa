/*
 * Unit tests for how cards are numbered and coded, how decks are shuffled and have their jokers
 * replaced, and how hands are sorted, searched and trimmed. A card can be reached by its number 1
 * to 54, its UTF-8 code or its two-byte code, and the tests check that these agree. The random
 * tests use SeededRandom with fixed seeds, so every run sees the same sequence. The Card and Hand
 * helpers come from the engine fixture.
 */
#include "engine/deck.h"
#include "engine/hand.h"
#include "engine_fixture.h"

#include <set>

namespace viz::test {
namespace {

TEST(Cards, NumbersFollowRankThenSuitOrder) {
    struct Case {
        int Number;
        const char* Code;
        int Value;
    };
    // Numbers go in groups of four per rank, with suits in the order ч, б, к, п. The group index
    // (n - 1) / 4 is the value, except that the twos (group 0) are worth 13. For example, 42 falls
    // in group 10, suit б, value 10, and 5 is the first three with value 1. Jokers 53 and 54 are
    // worth 14.
    const Case cases[] = {{1, "2ч", 13},  {2, "2б", 13},  {4, "2п", 13},  {5, "3ч", 1},
                          {33, "1ч", 8},  {37, "Вч", 9},  {42, "Дб", 10}, {47, "Кк", 11},
                          {52, "Тп", 12}, {53, "j2", 14}, {54, "j3", 14}};
    for (const Case& c : cases) {
        const TCard card = CardByNumber(c.Number);
        EXPECT_EQ(CardCodeToUtf8(card), c.Code) << c.Number;
        EXPECT_EQ(card.Value, c.Value) << c.Number;
    }
}

TEST(Cards, CodesAreTheTwoWindows1251Bytes) {
    // Each code is exactly two bytes, the rank byte followed by the suit byte; for the "1" rank
    // the first byte is the digit itself.
    EXPECT_EQ(Card("Тч").Code(), std::string("\xD2\xF7"));
    EXPECT_EQ(Card("1п").Code(), std::string("1\xEF"));
    EXPECT_EQ(Card("2б").Code(), std::string("2\xE1"));
    EXPECT_EQ(Card("Вк").Code(), std::string("\xC2\xEA"));
    EXPECT_EQ(CardFromCode("\xC4\xEF")->Value, 10);
}

TEST(Cards, RejectsTextThatIsNoCard) {
    // The cases cover empty text, one or three characters, an unknown rank, an unknown suit, a
    // joker number past 3 and two digits.
    for (const char* text : {"", "#", "##", "Tч", "2x", "j4", "1чч", "11"}) {
        EXPECT_FALSE(CardFromUtf8(text).has_value()) << text;
    }
    EXPECT_FALSE(CardFromCode("##").has_value());
    EXPECT_TRUE(kEmptyCard.IsEmpty());
    EXPECT_EQ(kEmptyCard.Value, 99);
}

TEST(Deck, ShuffleIsAPermutationOfTheFiftyFourCards) {
    SeededRandom random(7);
    for (int round = 0; round < 200; ++round) {
        // A zeroed deck each round shows that ShuffleDeck fills every position itself rather than
        // relying on prior contents.
        TDeck deck{};
        ShuffleDeck(deck, random);
        std::set<std::string> codes;
        // Deck positions are 1-based, and a set of 54 distinct codes proves there are no
        // duplicates or gaps.
        for (int i = 1; i <= kCardsInDeck; ++i) {
            codes.insert(deck[i].Code());
        }
        ASSERT_EQ(codes.size(), 54u);
    }
}

TEST(Deck, ShuffleDependsOnTheSeedOnly) {
    SeededRandom a(99), b(99), c(100);
    TDeck da{}, db{}, dc{};
    ShuffleDeck(da, a);
    ShuffleDeck(db, b);
    ShuffleDeck(dc, c);
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
}

TEST(Deck, RandomBelowStaysInRangeAndCoversIt) {
    SeededRandom random(3);
    std::array<int, 54> seen{};
    // 20000 draws over 54 values average about 370 each, so a floor of 250 leaves room for chance
    // while still catching values that never or rarely appear.
    for (int i = 0; i < 20000; ++i) {
        const auto v = random.Below(54);
        ASSERT_LT(v, 54u);
        ++seen[v];
    }
    for (int count : seen) {
        EXPECT_GT(count, 250); // expected ~370 each
    }
}

// Positions (1-based) of the two jokers, and where the replacement cards end.
struct JokerCase {
    // The 1-based positions the two jokers are moved to before ReplaceJokers runs.
    int JokerA;
    int JokerB;
};

class ReplaceJokersTest : public ::testing::TestWithParam<JokerCase> {};

TEST_P(ReplaceJokersTest, FirstFiftyTwoPositionsHoldEveryOrdinaryCardOnce) {
    TDeck deck = OrderedDeck(); // jokers at 53 and 54
    const auto [a, b] = GetParam();
    // When a position equals 53 or 54 a swap may be a no-op, and {54, 53} swaps twice and returns
    // the jokers to 53 and 54.
    std::swap(deck[a], deck[53]);
    std::swap(deck[b], deck[54]);
    const TDeck before = deck;
    ReplaceJokers(deck);
    std::set<std::string> codes;
    for (int i = 1; i <= 52; ++i) {
        EXPECT_FALSE(deck[i].IsJoker());
        codes.insert(deck[i].Code());
    }
    EXPECT_EQ(codes.size(), 52u);
    // Only the joker positions may change among the first 52; every other card must stay where it
    // was.
    for (int i = 1; i <= 52; ++i) {
        if (i != a && i != b) {
            EXPECT_EQ(deck[i], before[i]) << "position " << i << " moved";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(JokerPlaces, ReplaceJokersTest,
                         ::testing::Values(JokerCase{53, 54}, JokerCase{54, 53}, JokerCase{52, 10},
                                           JokerCase{10, 52}, JokerCase{1, 2}, JokerCase{10, 54},
                                           JokerCase{53, 7}));

TEST(Deck, JokersAtFiftyTwoAndTenTakeTheLastTwoCards) {
    TDeck deck = OrderedDeck();
    std::swap(deck[52], deck[53]); // j2 at 52, "Тп" at 53
    std::swap(deck[10], deck[54]); // j3 at 10, card 10 at 54
    const TCard from54 = deck[54];
    const TCard from53 = deck[53];
    ReplaceJokers(deck);
    // Each joker's position gets back the card that was swapped out of it, so the first 52
    // positions end up in ordered-deck order again.
    EXPECT_EQ(deck[10], from54);
    EXPECT_EQ(deck[52], from53);
    EXPECT_EQ(CardCodeToUtf8(deck[52]), "Тп");
}

TEST(Hand, SortKeepsDealtOrderWithinAValueAndJokersLast) {
    THand hand;
    hand[1] = Card("j3");
    hand[2] = Card("2ч");
    hand[3] = Card("3б");
    hand[4] = Card("3п");
    SortHand(hand);
    // The values are 1, 1, 13 and 14. The two threes keep their slot order (б from slot 3, then п
    // from slot 4), and the joker ends last.
    EXPECT_EQ(HandText(hand), "3б 3п 2ч j3");
    EXPECT_EQ(hand.Count, 4);
    EXPECT_TRUE(hand[5].IsEmpty());
}

TEST(Hand, SortClosesGapsAndRecounts) {
    THand hand = Hand("3ч 5б 7к 9п Тч");
    hand[2] = kEmptyCard;
    // Slot 9 lies beyond Count, yet SortHand still picks the card up and fills the gap left at
    // slot 2.
    hand[9] = Card("4п");
    SortHand(hand);
    EXPECT_EQ(HandText(hand), "3ч 4п 7к 9п Тч");
}

TEST(Hand, FindCardSlot) {
    const THand hand = Hand("3ч 5б 7к 9п Тч j2");
    // Slots are 1-based and 0 means not found.
    EXPECT_EQ(FindCardSlot(hand, Card("7к")), 3);
    EXPECT_EQ(FindCardSlot(hand, Card("j2")), 6);
    EXPECT_EQ(FindCardSlot(hand, Card("7ч")), 0);
    EXPECT_EQ(FindCardSlot(hand, kEmptyCard), kHandSlots); // the highest slot wins
}

TEST(Hand, RemoveCardMatchesSort) {
    THand removed = Hand("3ч 5б 7к 9п Тч j2");
    THand sorted = removed;
    // Removes slot 3, here 7к.
    RemoveCard(removed, 3);
    sorted[3] = kEmptyCard;
    SortHand(sorted);
    EXPECT_EQ(HandText(removed), HandText(sorted));
    EXPECT_EQ(removed.Count, 5);
    RemoveCard(removed, 9); // out of range: nothing happens
    EXPECT_EQ(removed.Count, 5);
}

} // namespace
} // namespace viz::test
