#pragma once
// Card codes and values.
//
// A card is written as two single-byte (Windows-1251) characters, rank then
// suit: "2\xE1" is the two of diamonds, "1\xEF" the ten of spades. The jokers
// are "j2" (red) and "j3" (black). Beside its code every card carries a value
// byte, which is what all rules compare: 3 = 1 ... ace = 12, deuce = 13,
// joker = 14. An empty slot holds "##" with value 99.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace viz {

inline constexpr std::uint8_t kJokerValue = 14;
inline constexpr std::uint8_t kEmptyValue = 99;
inline constexpr int kCardsInDeck = 54;

// Rank characters (Windows-1251 bytes).
inline constexpr char kRankTen = '1';
inline constexpr char kRankJack = '\xC2';  // В
inline constexpr char kRankQueen = '\xC4'; // Д
inline constexpr char kRankKing = '\xCA';  // К
inline constexpr char kRankAce = '\xD2';   // Т
inline constexpr char kRankJoker = 'j';

// Suit characters (Windows-1251 bytes), in card-number order.
inline constexpr char kSuitHearts = '\xF7';   // ч
inline constexpr char kSuitDiamonds = '\xE1'; // б
inline constexpr char kSuitClubs = '\xEA';    // к
inline constexpr char kSuitSpades = '\xEF';   // п

struct TCard {
    char Rank = '#';
    char Suit = '#';
    std::uint8_t Value = kEmptyValue;

    bool IsEmpty() const { return Rank == '#' && Suit == '#'; }
    bool IsJoker() const { return Value == kJokerValue; }
    // The two code bytes.
    std::string Code() const { return std::string{Rank, Suit}; }
    bool SameCode(const TCard& other) const { return Rank == other.Rank && Suit == other.Suit; }

    friend bool operator==(const TCard&, const TCard&) = default;
};

inline constexpr TCard kEmptyCard{};

// The card with the given number 1..54 (4*(k-1)+s: ranks 2,3,..,K,A, suits
// hearts, diamonds, clubs, spades; 53 and 54 are the jokers).
TCard CardByNumber(int number);

// The card whose code is the two given Windows-1251 bytes, with its value;
// nullopt when the bytes are no card (the empty code "##" included).
std::optional<TCard> CardFromCode(std::string_view code);

// Conversions between a card code and its UTF-8 spelling ("Тч", "1п", "j2").
std::string CardCodeToUtf8(const TCard& card);
std::optional<TCard> CardFromUtf8(std::string_view text);

} // namespace viz
