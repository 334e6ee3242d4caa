#pragma once
// The 54-card deck, its shuffle and the "No Jokers" replacement.

#include "engine/card.h"

#include <array>
#include <cstdint>

namespace viz {

// Deck positions 1..54; index 0 is unused so positions read as in the rules.
using TDeck = std::array<TCard, kCardsInDeck + 1>;

// A source of uniform random numbers. The program seeds one from the clock;
// tests and the simulator seed it with a fixed value.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..bound-1 (bound >= 1).
    virtual std::uint32_t Below(std::uint32_t bound) = 0;
};

// xoshiro256** seeded through splitmix64: fast, small and reproducible.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    std::uint64_t Next();
    std::uint32_t Below(std::uint32_t bound) override;

private:
    std::array<std::uint64_t, 4> state_{};
};

// A seed taken from the system clock.
std::uint64_t ClockSeed();

// Fills the deck with a uniformly random order of the 54 cards.
void ShuffleDeck(TDeck& deck, RandomSource& random);

// The deck in card-number order (position i holds card number i).
TDeck OrderedDeck();

// "No Jokers": every joker becomes "##"; then the first empty position gets
// a copy of position 54, and after that the first empty position a copy of
// position 53. Positions 1..52 then hold the 52 ordinary cards once each.
void ReplaceJokers(TDeck& deck);

// Supplies the deck of each new deal: a shuffle in the program, given deck
// orders in the simulator.
class DeckSource {
public:
    virtual ~DeckSource() = default;
    // Fills the deck; false when no deck can be had (the deal is not made).
    virtual bool NextDeck(TDeck& deck) = 0;
};

class ShuffledDeckSource final : public DeckSource {
public:
    explicit ShuffledDeckSource(RandomSource& random) : random_(random) {}
    bool NextDeck(TDeck& deck) override {
        ShuffleDeck(deck, random_);
        return true;
    }

private:
    RandomSource& random_;
};

} // namespace viz
