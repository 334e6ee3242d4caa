#pragma once

// Width of a text in cells of a fixed-pitch font, as the club list lays out its columns.

#include <string_view>

namespace viz::i18n {

// Cells taken by a UTF-8 text in a fixed-pitch font: one per character, except East Asian wide
// and fullwidth characters (CJK ideographs, kana, Hangul, fullwidth forms), which take two, as in
// terminals and in fixed-pitch CJK faces whose ideographs are twice as wide as Latin letters;
// combining marks and control characters take none. A malformed byte counts one cell.
int DisplayWidth(std::string_view utf8);

// Cells of one character.
int CharacterWidth(char32_t codePoint);

} // namespace viz::i18n
