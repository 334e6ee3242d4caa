#include "i18n/display_width.h"

#include <gtest/gtest.h>

namespace viz::i18n {
namespace {

struct WidthCase {
    std::string_view text;
    int cells;
};

TEST(DisplayWidth, CountsCellsOfAFixedPitchFont) {
    const WidthCase cases[] = {
        {"", 0},
        {"Score", 5},
        {" The members of club ", 21},
        {"Рейтинг", 7},            // Cyrillic: one cell each, two bytes each
        {"Čeština", 7},            // precomposed Latin letters
        {"C\u030Ce\u0161tina", 7}, // the same with a combining caron
        {"得分", 4},               // CJK ideographs: two cells each
        {"スコア", 6},             // katakana
        {"게임 수", 7},            // Hangul syllables and a blank
        {"ＡＢ", 4},               // fullwidth Latin
        {"ｱ", 1},                  // halfwidth katakana
        {"a\n\rb", 2},             // line breaks take no cell
        {"\xFF", 1},               // a malformed byte still takes a cell
    };
    for (const WidthCase& c : cases) {
        EXPECT_EQ(DisplayWidth(c.text), c.cells) << c.text;
    }
}

} // namespace
} // namespace viz::i18n
