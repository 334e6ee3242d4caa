#include "i18n/line_breaks.h"
#include "i18n/word_table.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace viz::i18n {
namespace {

struct BreakCase {
    std::string_view text;
    std::string_view shown;
};

TEST(LineBreaks, EveryBreakKindBecomesOneLineFeed) {
    const BreakCase cases[] = {
        {"", ""},
        {"One line", "One line"},
        {"a\n\rb", "a\nb"},                             // the word tables' LF CR
        {"a\r\nb", "a\nb"},                             // CR LF
        {"a\nb", "a\nb"},                               // a lone LF stays
        {"a\rb", "a\nb"},                               // a lone CR is a break too
        {"a\n\r\n\rb", "a\n\nb"},                       // two LF CR breaks: an empty line between
        {"a\r\n\r\nb", "a\n\nb"},                       // two CR LF breaks
        {"a\n\nb", "a\n\nb"},                           // two LF
        {"a\r\rb", "a\n\nb"},                           // two CR
        {"a\n\r\nb", "a\n\nb"},                         // LF CR then LF
        {"\n\rtail", "\ntail"},                         // a break at the start
        {"head\n\r", "head\n"},                         // and at the end
        {"\r", "\n"},                                   // a lone CR only
        {"Имя\n\rПароль", "Имя\nПароль"},               // multi-byte letters round a break
        {"\xC8\xEC\xFF\n\r\xC0", "\xC8\xEC\xFF\n\xC0"}, // Windows-1251 bytes
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(WithPlainLineBreaks(c.text), c.shown) << testing::PrintToString(c.text);
    }
}

TEST(LineBreaks, WordTableRowsWithABreakShowTwoLinesInEveryLanguage) {
    // The rows whose cells hold a line break.
    for (const int row : {76, 91, 291}) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string shown = WithPlainLineBreaks(Word(row, Language(language)));
            EXPECT_EQ(shown.find('\r'), std::string::npos) << row << " " << language;
            EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << row << " " << language;
        }
    }
}

} // namespace
} // namespace viz::i18n
