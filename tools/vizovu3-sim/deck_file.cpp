#include "deck_file.h"

#include <array>

namespace viz::sim {
namespace {

// Index 1..54 of a card in card-number order, 0 when unknown.
int CardNumberOf(const TCard& card) {
    for (int number = 1; number <= kCardsInDeck; ++number) {
        if (CardByNumber(number).SameCode(card)) {
            return number;
        }
    }
    return 0;
}

std::string ParseLine(std::string_view line, TDeck& deck) {
    std::array<bool, kCardsInDeck + 1> seen{};
    int position = 0;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        const std::string_view word = line.substr(start, end - start);
        if (++position > kCardsInDeck) {
            return "more than 54 cards";
        }
        const auto card = CardFromUtf8(word);
        if (!card) {
            return "position " + std::to_string(position) + ": \"" + std::string(word) +
                   "\" is not a card code";
        }
        const int number = CardNumberOf(*card);
        if (seen[number]) {
            return "position " + std::to_string(position) + ": " + std::string(word) +
                   " appears twice";
        }
        seen[number] = true;
        deck[position] = *card;
        start = end + 1;
    }
    if (position != kCardsInDeck) {
        return std::to_string(position) + " cards instead of 54";
    }
    return {};
}

} // namespace

DeckFileResult ParseDeckFile(std::string_view text) {
    DeckFileResult result;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        TDeck deck{};
        if (std::string error = ParseLine(line, deck); !error.empty()) {
            result.Error = "line " + std::to_string(lineNumber) + ": " + error;
            result.Decks.clear();
            return result;
        }
        result.Decks.push_back(deck);
    }
    return result;
}

bool FileDeckSource::NextDeck(TDeck& deck) {
    if (next_ >= decks_.size()) {
        return false;
    }
    deck = decks_[next_++];
    return true;
}

} // namespace viz::sim
