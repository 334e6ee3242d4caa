#include "engine/card.h"

#include <array>

namespace viz {
namespace {

// Rank characters in card-number order (2, 3, ..., K, A) with their values.
constexpr std::array<char, 13> kRanksByNumber = {
    '2', '3', '4', '5', '6', '7', '8', '9', kRankTen, kRankJack, kRankQueen, kRankKing, kRankAce};
constexpr std::array<std::uint8_t, 13> kValuesByNumber = {13, 1, 2, 3,  4,  5, 6,
                                                          7,  8, 9, 10, 11, 12};
constexpr std::array<char, 4> kSuits = {kSuitHearts, kSuitDiamonds, kSuitClubs, kSuitSpades};

// UTF-8 spellings of the non-ASCII code characters.
struct Spelling {
    char Byte;
    std::string_view Utf8;
};
constexpr std::array<Spelling, 8> kSpellings = {{{kRankJack, "В"},
                                                 {kRankQueen, "Д"},
                                                 {kRankKing, "К"},
                                                 {kRankAce, "Т"},
                                                 {kSuitHearts, "ч"},
                                                 {kSuitDiamonds, "б"},
                                                 {kSuitClubs, "к"},
                                                 {kSuitSpades, "п"}}};

void AppendUtf8(std::string& out, char byte) {
    for (const auto& s : kSpellings) {
        if (s.Byte == byte) {
            out += s.Utf8;
            return;
        }
    }
    out += byte;
}

// Reads one code character from UTF-8 text; advances pos. '\0' on failure.
char TakeCodeChar(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        return '\0';
    }
    for (const auto& s : kSpellings) {
        if (text.substr(pos, s.Utf8.size()) == s.Utf8) {
            pos += s.Utf8.size();
            return s.Byte;
        }
    }
    const char c = text[pos];
    if (static_cast<unsigned char>(c) >= 0x80) {
        return '\0';
    }
    ++pos;
    return c;
}

} // namespace

TCard CardByNumber(int number) {
    if (number == 53) {
        return TCard{kRankJoker, '2', kJokerValue};
    }
    if (number == 54) {
        return TCard{kRankJoker, '3', kJokerValue};
    }
    if (number < 1 || number > 52) {
        return kEmptyCard;
    }
    const int k = (number - 1) / 4;
    const int s = (number - 1) % 4;
    return TCard{kRanksByNumber[k], kSuits[s], kValuesByNumber[k]};
}

std::optional<TCard> CardFromCode(std::string_view code) {
    if (code.size() != 2) {
        return std::nullopt;
    }
    if (code[0] == kRankJoker) {
        if (code[1] == '2' || code[1] == '3') {
            return TCard{kRankJoker, code[1], kJokerValue};
        }
        return std::nullopt;
    }
    for (std::size_t k = 0; k < kRanksByNumber.size(); ++k) {
        if (kRanksByNumber[k] != code[0]) {
            continue;
        }
        for (char suit : kSuits) {
            if (suit == code[1]) {
                return TCard{code[0], code[1], kValuesByNumber[k]};
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::string CardCodeToUtf8(const TCard& card) {
    std::string out;
    AppendUtf8(out, card.Rank);
    AppendUtf8(out, card.Suit);
    return out;
}

std::optional<TCard> CardFromUtf8(std::string_view text) {
    std::size_t pos = 0;
    const char rank = TakeCodeChar(text, pos);
    const char suit = TakeCodeChar(text, pos);
    if (rank == '\0' || suit == '\0' || pos != text.size()) {
        return std::nullopt;
    }
    const char code[2] = {rank, suit};
    return CardFromCode(std::string_view(code, 2));
}

} // namespace viz
