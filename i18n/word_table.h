#pragma once

// The word table: every text the program shows, one row per text, one cell per language.
//
// Rows keep their historical numbers (0..1064); the table carries only the rows this program
// shows, and a row it does not carry reads as an empty text. Cells are UTF-8. A line break
// inside a cell is the two characters LF, CR, in that order; the English cells are the
// program's original wording, byte for byte.
//
// The language is a value owned by the caller: pass a `Language` to `Word`, or keep a
// `WordTable` that remembers it.

#include "language.h"

#include <array>
#include <span>
#include <string_view>

namespace viz::i18n {

inline constexpr int kWordRowCount = 1065;
// Rows 0..277 are this program's own texts; the rest are words shared with the maker's other
// card games.
inline constexpr int kOwnWordRowCount = 278;

using WordCells = std::array<std::string_view, kLanguageCount>;

struct WordRow {
    int number;
    WordCells cells;
};

// Every carried row, ascending by number (rows 7 and 8 included).
std::span<const WordRow> AllWordRows();

// The cells of a row, or nullptr when the table does not carry it (or it lies outside 0..1064).
const WordCells* FindWordRow(int row);

// The cell of `row` in `language`; empty for a row the table does not carry.
std::string_view Word(int row, Language language);

// Rows 7 and 8 form one block: the header line of the menu's club list, whose column titles are
// padded with blanks to sit over the list's fixed-pitch columns. Kind 1 titles the score column,
// kind 2 the rating column; the block is addressed as block[(kind - 1) * 10 + language].
inline constexpr int kClubListScore = 1;
inline constexpr int kClubListRating = 2;
inline constexpr int kClubListHeaderRow = 7; // rows 7 and 8
std::span<const std::string_view, 2 * kLanguageCount> ClubListHeaderBlock();
// Kind 2 gives the rating header; any other kind the score header.
std::string_view ClubListHeader(int kind, Language language);

// The product name shown in the main window caption. Japanese and Korean use the English name.
const WordCells& ProductNameCells();
std::string_view ProductName(Language language);

// A caller-owned view of the table in one language, for code that looks up many words.
class WordTable {
public:
    constexpr WordTable() = default;
    constexpr explicit WordTable(Language language) : language_(language) {}

    constexpr Language language() const { return language_; }
    constexpr void SetLanguage(Language language) { language_ = language; }

    std::string_view Word(int row) const { return i18n::Word(row, language_); }
    std::string_view ClubListHeader(int kind) const {
        return i18n::ClubListHeader(kind, language_);
    }
    std::string_view ProductName() const { return i18n::ProductName(language_); }

private:
    Language language_;
};

} // namespace viz::i18n
