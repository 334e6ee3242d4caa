#pragma once
// Resource names of cards, backs, backgrounds and voices, and the style
// tables of the deck and back packs.

#include <optional>
#include <string>
#include <string_view>

namespace viz::table {

inline constexpr int kMaxDeckStyle = 47;
inline constexpr int kMaxBackStyle = 12;

// Pack files.
inline constexpr const char* kPackFacesA = "DadEdivo06A.dll";
inline constexpr const char* kPackFacesB = "DadEdivo06B.dll";
inline constexpr const char* kPackFacesC = "DadEdivo06C.dll";
inline constexpr const char* kPackBackgrounds = "RudUrarO03.dll";
inline constexpr const char* kPackWindowArt = "VizIZerov1.dll";
inline constexpr const char* kPackVoices = "VivOVirud3.dll";

// The resource stem of a card code ("Ch02", "Kr3Q", "PoRed"); nullopt for a
// code that is no card. Codes are two Windows-1251 bytes.
std::optional<std::string> CardStem(std::string_view code);
// The stem of a card's voice ("Kr4K", jokers "XJRd" and "XJBk").
std::optional<std::string> VoiceStem(std::string_view code);

struct DeckStyleCodes {
    std::string court;  // jacks, queens, kings, jokers
    std::string number; // 2..10
    std::string ace;
    std::string symbols; // suit symbols
};
// Style 0 (built in) has empty codes.
DeckStyleCodes DeckStyle(int style);
// The pack that holds the faces of a deck style 1..47.
std::string DeckStylePack(int style);
// Built-in deck and pack styles below 28 and styles 40 and 45 are tall.
bool IsTallDeck(int style);

std::string BackStyleCode(int style); // "" for style 0
int BackCount(int style);             // 10 for styles 8..11, otherwise 7
// Back stems "Ob01Mo" .. "Ob07Su", "Ob08XX" .. "Ob10XX" for number 1..10.
std::string BackStem(int number);

enum class CardSizeClass { Small, Scaled, Big };

struct CardCell {
    int width = 71;
    int height = 96;
    CardSizeClass sizeClass = CardSizeClass::Small;
};
CardCell CardCellFor(double scale, bool tallDeck);

// Face resource name: stem + style code + ("" small, "B" otherwise).
std::optional<std::string> FaceResourceName(std::string_view code, int deckStyle,
                                            CardSizeClass sizeClass);
// Back resource name: stem + back code + ("" small, "B" tall, "U" short).
std::string BackResourceName(int number, int backStyle, CardSizeClass sizeClass, bool tallDeck);

// Background picture name: "FonG" for picture 2 colour 0, otherwise
// "Fon" + two digits + colour code; + "B" outside window mode 1.
std::string BackgroundResourceName(int picture, int colour, int windowSize);
std::string BackgroundColourCode(int colour);

// Language codes by language index 0..9.
std::string PictureSuffix(int language); // "Eng" for Japanese and Korean
std::string VoiceCode(int language);

// Back number for a deal (1..10): weekday Monday 1 .. Sunday 7; back 7 with
// the always-one-back option; a random one of 10 for back styles 8..11.
// `random10` gives a number 1..10 (reseeded by the caller).
template <typename Random10>
int PickBackOfTheDay(int isoWeekday, bool alwaysOneBack, int backStyle, Random10&& random10) {
    int back = isoWeekday;
    if (alwaysOneBack)
        back = 7;
    if (backStyle >= 8 && backStyle <= 11)
        back = random10();
    return back;
}

// Rounds to the nearest integer, ties to even.
int RoundEven(double value);

} // namespace viz::table
