#include "engine/deck.h"

#include <chrono>
#include <utility>

namespace viz {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& word : state_) {
        word = SplitMix64(seed);
    }
}

std::uint64_t SeededRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
    if (bound <= 1) {
        return 0;
    }
    // Lemire's multiply-and-reject: unbiased without a division per draw.
    std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = -bound % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

TDeck OrderedDeck() {
    TDeck deck{};
    for (int i = 1; i <= kCardsInDeck; ++i) {
        deck[i] = CardByNumber(i);
    }
    return deck;
}

namespace {

template <typename Random> void ShuffleWith(TDeck& deck, Random& random) {
    static const TDeck kOrdered = OrderedDeck();
    deck = kOrdered;
    // Fisher-Yates over positions 1..54.
    for (int i = kCardsInDeck; i > 1; --i) {
        const int j = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(i)));
        std::swap(deck[i], deck[j]);
    }
}

} // namespace

void ShuffleDeck(TDeck& deck, RandomSource& random) {
    // The usual source draws without a virtual call per card.
    if (auto* seeded = dynamic_cast<SeededRandom*>(&random)) {
        ShuffleWith(deck, *seeded);
    } else {
        ShuffleWith(deck, random);
    }
}

void ReplaceJokers(TDeck& deck) {
    for (int i = 1; i <= kCardsInDeck; ++i) {
        if (deck[i].IsJoker()) {
            deck[i] = kEmptyCard;
        }
    }
    for (int source : {54, 53}) {
        for (int i = 1; i <= kCardsInDeck; ++i) {
            if (deck[i].IsEmpty()) {
                deck[i] = deck[source];
                break;
            }
        }
    }
}

} // namespace viz
