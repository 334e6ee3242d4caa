#pragma once
// Deck orders read from a text file: one deal per line, the 54 deck positions
// as card codes in UTF-8 separated by single blanks.

#include "engine/deck.h"

#include <string>
#include <string_view>
#include <vector>

namespace viz::sim {

struct DeckFileResult {
    std::vector<TDeck> Decks;
    std::string Error; // empty when every line was a valid deck
};

// Parses the text of a deck file. A valid line holds each of the 54 cards
// exactly once. Empty lines are skipped.
DeckFileResult ParseDeckFile(std::string_view text);

// Hands out the parsed decks in order; false once they are used up.
class FileDeckSource final : public DeckSource {
public:
    explicit FileDeckSource(std::vector<TDeck> decks) : decks_(std::move(decks)) {}
    bool NextDeck(TDeck& deck) override;
    std::size_t Used() const { return next_; }

private:
    std::vector<TDeck> decks_;
    std::size_t next_ = 0;
};

} // namespace viz::sim
