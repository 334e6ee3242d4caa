#include "table/core/card_resources.h"

#include <cmath>

namespace viz::table {

namespace {

const char* const kDeckCodes[kMaxDeckStyle + 1] = {
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

const char* const kBackCodes[kMaxBackStyle + 1] = {"",    "Cl1", "Cl2", "Car", "Cro", "Che", "Dia",
                                                   "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

std::optional<std::string> SuitPrefix(char suit) {
    switch (suit) {
    case '\xF7':
        return "Ch";
    case '\xE1':
        return "Bu";
    case '\xEA':
        return "Kr";
    case '\xEF':
        return "Pi";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> RankPart(char rank) {
    if (rank >= '2' && rank <= '9')
        return std::string("0") + rank;
    switch (rank) {
    case '1':
        return "10";
    case '\xC2':
        return "2J";
    case '\xC4':
        return "3Q";
    case '\xCA':
        return "4K";
    case '\xD2':
        return "5A";
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> CardStem(std::string_view code) {
    if (code == "j2")
        return "PoRed";
    if (code == "j3")
        return "PoBlack";
    if (code.size() != 2)
        return std::nullopt;
    auto suit = SuitPrefix(code[1]);
    auto rank = RankPart(code[0]);
    if (!suit || !rank)
        return std::nullopt;
    return *suit + *rank;
}

std::optional<std::string> VoiceStem(std::string_view code) {
    if (code == "j2")
        return "XJRd";
    if (code == "j3")
        return "XJBk";
    if (code.size() == 2 && code[0] == 'j')
        return std::nullopt;
    return CardStem(code);
}

DeckStyleCodes DeckStyle(int style) {
    if (style < 1 || style > kMaxDeckStyle)
        return {};
    const std::string own = kDeckCodes[style];
    DeckStyleCodes c{own, own, own, own};
    switch (style) {
    case 6:
        c.number = "Mod";
        break;
    case 7:
    case 10:
    case 13:
        c.number = c.ace = "Mod";
        break;
    case 19:
    case 20:
        c.number = c.ace = "Sea";
        break;
    case 25:
        c.number = "Rhi";
        break;
    case 27:
        c.number = "Big";
        break;
    default:
        break;
    }
    c.symbols = style == 11 ? "Mod" : c.number;
    return c;
}

std::string DeckStylePack(int style) {
    if (style >= 40)
        return kPackFacesC;
    if (style >= 32)
        return kPackFacesB;
    return kPackFacesA;
}

bool IsTallDeck(int style) {
    return style == 0 || style < 28 || style == 40 || style == 45;
}

std::string BackStyleCode(int style) {
    return (style >= 0 && style <= kMaxBackStyle) ? kBackCodes[style] : "";
}

int BackCount(int style) {
    return (style >= 8 && style <= 11) ? 10 : 7;
}

std::string BackStem(int number) {
    static const char* const stems[10] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                          "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
    return (number >= 1 && number <= 10) ? stems[number - 1] : stems[0];
}

int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

CardCell CardCellFor(double scale, bool tallDeck) {
    if (scale >= 2)
        return {tallDeck ? 146 : 126, 198, CardSizeClass::Big};
    if (scale >= 1.3)
        return {RoundEven((tallDeck ? 71 : 61) * scale), RoundEven(96 * scale),
                CardSizeClass::Scaled};
    return {71, 96, CardSizeClass::Small};
}

std::optional<std::string> FaceResourceName(std::string_view code, int deckStyle,
                                            CardSizeClass sizeClass) {
    auto stem = CardStem(code);
    if (!stem)
        return std::nullopt;
    const DeckStyleCodes codes = DeckStyle(deckStyle);
    std::string styleCode = codes.number;
    if (code[0] == 'j' || code[0] == '\xC2' || code[0] == '\xC4' || code[0] == '\xCA')
        styleCode = codes.court;
    else if (code[0] == '\xD2')
        styleCode = codes.ace;
    return *stem + styleCode + (sizeClass == CardSizeClass::Small ? "" : "B");
}

std::string BackResourceName(int number, int backStyle, CardSizeClass sizeClass, bool tallDeck) {
    const char* suffix = sizeClass == CardSizeClass::Small ? "" : (tallDeck ? "B" : "U");
    return BackStem(number) + BackStyleCode(backStyle) + suffix;
}

std::string BackgroundColourCode(int colour) {
    static const char* const codes[7] = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
    return (colour >= 0 && colour <= 6) ? codes[colour] : codes[0];
}

std::string BackgroundResourceName(int picture, int colour, int windowSize) {
    std::string name;
    if (picture == 2 && colour == 0) {
        name = "FonG";
    } else {
        name = "Fon";
        name += static_cast<char>('0' + (picture / 10) % 10);
        name += static_cast<char>('0' + picture % 10);
        name += BackgroundColourCode(colour);
    }
    return name + (windowSize == 1 ? "" : "B");
}

std::string PictureSuffix(int language) {
    static const char* const s[10] = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                      "Chi", "Ita", "Cze", "Eng", "Eng"};
    return (language >= 0 && language <= 9) ? s[language] : s[0];
}

std::string VoiceCode(int language) {
    static const char* const s[10] = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                      "Chi", "Ita", "Cze", "Jap", "Kor"};
    return (language >= 0 && language <= 9) ? s[language] : s[0];
}

} // namespace viz::table
