#pragma once
// Texts of the Options window: the word-table rows it shows, and the three
// rule captions of the "Game" page, which the word table does not carry.

#include "i18n/language.h"

#include <QString>

namespace viz::options {

enum TOptionsRow : int {
    kRowOptions = 2,
    kRowGeneral = 30,
    kRowMultimedia = 32,
    kRowSound = 33,
    kRowMusic = 34,
    kRowCards = 38,
    kRowDecks = 39,
    kRowFonts = 40,
    kRowMain = 42,
    kRowSmallWindow = 44, // 44..47 "Small window" .. "Large window"
    kRowFullScreen = 48,
    kRowCantFindFile = 93,
    kRowMultiplayer = 104,
    kRowDownload = 144,
    kRowPassport = 163,
    kRowModification = 278, // then "To change decks", "Always one", "Random"
    kRowGifAnimation = 282,
    kRowFlyCards = 283,
    kRowRedCursor = 284,
    kRowNewButtons = 285,
    kRowLargeFont = 286,
    kRowSmallFont = 287,
    kRowSpecialFont = 288,
    kRowScale = 289,
    kRowDefault = 290,
    kRowFontAttention = 291,
    kRowSaveGames = 292, // then the GIF texts up to 296
    kRowSpeed = 298,
    kRowRadioList = 301, // then "From the server", "From disk"
    kRowFirstFace = 304, // 304..351, the 48 face designs
    kRowBG = 362,
    kRowBackground = 363,
    kRowFirstPicture = 365, // 365..374, the ten background pictures
    kRowDesign = 382,       // then the design group and item texts up to 393
    kRowGame = 412,
};

// The cell of a word-table row, with its LF CR line breaks as one line feed.
QString OptionsWord(int row, i18n::Language language);

// The rule captions of the "Game" page.
enum class TRuleText { NoJokers, QuickGame, Duration };
QString RuleText(TRuleText text, i18n::Language language);

// The word-table rows of the back designs, in list order ("Classical-1" ..
// "Russian").
int BackDesignRow(int item);
// Rows of the background colours in list order ("Green" .. "Dark Blue").
int BackgroundColourRow(int item);

} // namespace viz::options
