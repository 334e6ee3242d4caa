/*
 * Checks the translated word table against a list of English rows. The English column must match
 * byte for byte, and every carried row must be filled with valid UTF-8 in all ten languages. The
 * carried rows must be exactly the listed ones plus rows 7 and 8, in ascending order. Further
 * tests check that translations keep the English cell's LF CR breaks, trailing blanks, quote marks
 * and numbers, and that the default player name survives a Windows-1251 round trip. They also
 * check that uncarried rows read as empty and that the WordTable object agrees with the free
 * functions.
 */
#include "english_rows.h"
#include "i18n/cp1251.h"
#include "i18n/utf8.h"
#include "i18n/word_table.h"

#include <climits>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace viz::i18n {
namespace {

using testing::kEnglishRows;

// Every language loop in these tests walks this list, so a language the table gains but this list
// lacks goes unchecked here.
const Language kAllLanguages[] = {kEnglish, kRussian, kGerman, kFrench,   kSpanish,
                                  kChinese, kItalian, kCzech,  kJapanese, kKorean};

// Walks the text one decoded character at a time, and any step that DecodeUtf8 marks invalid fails
// the whole cell. An empty text is valid. The loop advances only by each valid step's length.
bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Utf8Step step = DecodeUtf8(text);
        if (!step.valid) {
            return false;
        }
        text.remove_prefix(step.length);
    }
    return true;
}

TEST(WordTable, EnglishCellsAreByteExact) {
    for (const auto& expected : kEnglishRows) {
        EXPECT_EQ(Word(expected.row, kEnglish), expected.text) << "row " << expected.row;
    }
}

TEST(WordTable, EveryShownRowIsFilledInEveryLanguage) {
    for (const auto& expected : kEnglishRows) {
        for (const Language language : kAllLanguages) {
            const std::string_view cell = Word(expected.row, language);
            EXPECT_FALSE(cell.empty())
                << "row " << expected.row << " language " << language.Index();
            EXPECT_TRUE(IsValidUtf8(cell)) << "row " << expected.row;
        }
    }
}

// Rows 7 and 8 are carried although the English list does not name them, so they are added by hand
// before comparing the two sets.
TEST(WordTable, CarriesExactlyTheShownRowsInOrder) {
    std::set<int> shown = {7, 8};
    for (const auto& expected : kEnglishRows) {
        shown.insert(expected.row);
    }
    std::set<int> carried;
    int previous = -1;
    for (const WordRow& row : AllWordRows()) {
        // Strictly greater, so a repeated row number fails as well as a row out of order; previous
        // starts at -1 so that row 0 passes.
        EXPECT_GT(row.number, previous);
        previous = row.number;
        carried.insert(row.number);
        // ASSERT stops this test before the next line would dereference a null result.
        ASSERT_NE(FindWordRow(row.number), nullptr) << row.number;
        EXPECT_EQ(*FindWordRow(row.number), row.cells);
    }
    EXPECT_EQ(carried, shown);
}

// Each language is a translation, not a copy of the English column: only names, brands and
// words spelled alike may repeat the English cell.
TEST(WordTable, EachLanguageIsTranslated) {
    // English is skipped, since it would match itself in every row.
    for (const Language language : kAllLanguages) {
        if (language == kEnglish) {
            continue;
        }
        int same = 0;
        for (const auto& expected : kEnglishRows) {
            same += Word(expected.row, language) == expected.text ? 1 : 0;
        }
        // Integer form of "fewer than 12% of rows": with 250 rows, same*100 must stay below 3000,
        // so at most 29 cells may equal the English text.
        EXPECT_LT(same * 100, static_cast<int>(std::size(kEnglishRows)) * 12)
            << "language " << language.Index() << " repeats English in " << same << " rows";
    }
}

TEST(WordTable, LineBreaksAreLfCrAndKeptByEveryLanguage) {
    for (const WordRow& row : AllWordRows()) {
        // Each LF must be followed by CR and each CR preceded by LF, so a break is always the pair
        // LF CR. Only LF characters are counted, one per break.
        const auto breaks = [](std::string_view cell) {
            int count = 0;
            for (std::size_t i = 0; i < cell.size(); ++i) {
                if (cell[i] == '\n') {
                    EXPECT_TRUE(i + 1 < cell.size() && cell[i + 1] == '\r') << cell;
                    ++count;
                } else if (cell[i] == '\r') {
                    EXPECT_TRUE(i > 0 && cell[i - 1] == '\n') << cell;
                }
            }
            return count;
        };
        // Column 0 is English, and its break count is the one every language must reproduce.
        const int english = breaks(row.cells[0]);
        for (const std::string_view cell : row.cells) {
            EXPECT_EQ(breaks(cell), english) << "row " << row.number << ": " << cell;
        }
    }
}

// Cells that are joined to other text keep their joints: a trailing blank (or the CJK full-width
// colon, which carries its own space), and the quote marks around a file name.
TEST(WordTable, JointsSurviveTranslation) {
    for (const WordRow& row : AllWordRows()) {
        const std::string_view english = row.cells[0];
        for (const std::string_view cell : row.cells) {
            // Only English cells that end in a blank impose the rule; a translation may instead
            // end in the full-width colon.
            if (english.ends_with(' ')) {
                EXPECT_TRUE(cell.ends_with(' ') || cell.ends_with("：")) << row.number << cell;
            }
        }
    }
    for (const Language language : kAllLanguages) {
        // Rows 90 and 91 sit on either side of a quoted file name: 90 must end with the opening
        // quote and 91 start with the closing one.
        EXPECT_TRUE(Word(90, language).ends_with('"')) << language.Index();
        EXPECT_TRUE(Word(91, language).starts_with('"')) << language.Index();
    }
}

TEST(WordTable, NumbersOfTheEnglishCellAppearInEveryTranslation) {
    // Matches integers with an optional dot or 'x' part, so "1.5" and "640x480" each count as one
    // token. Each token must appear somewhere in every cell, English included.
    const std::regex number("[0-9]+(?:[.x][0-9]+)?");
    for (const WordRow& row : AllWordRows()) {
        const std::string english(row.cells[0]);
        for (auto it = std::sregex_iterator(english.begin(), english.end(), number);
             it != std::sregex_iterator(); ++it) {
            for (const std::string_view cell : row.cells) {
                EXPECT_NE(cell.find(it->str()), std::string_view::npos)
                    << "row " << row.number << " lacks " << it->str() << ": " << cell;
            }
        }
    }
}

TEST(WordTable, DefaultPlayerNameFitsTheClubFileCodePage) {
    for (const Language language : kAllLanguages) {
        // Row 74 is the default player name. Converting it to cp1251 and back must return the same
        // bytes, so each of its characters exists in that code page. Its UTF-8 length is capped at
        // 20 bytes.
        const std::string_view name = Word(74, language);
        EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251(name)), name) << language.Index();
        EXPECT_LE(name.size(), 20u);
    }
}

TEST(WordTable, RowsNotCarriedReadAsEmpty) {
    // Gaps between carried rows, numbers past the end, negatives and both int extremes must all
    // give a null row and an empty cell.
    for (const int row : {1, 9, 20, 31, 64, 423, 732, 1057, 1064, -1, 1065, INT_MAX, INT_MIN}) {
        EXPECT_EQ(FindWordRow(row), nullptr) << row;
        EXPECT_TRUE(Word(row, kRussian).empty()) << row;
    }
}

TEST(WordTable, ColumnsFollowTheLanguage) {
    EXPECT_EQ(Word(0, kRussian), "Новый игрок");
    EXPECT_EQ(Word(0, kGerman), "Neuer Spieler");
    EXPECT_EQ(Word(416, kCzech), "Pas");
    // 42 is past the last language, so the English column is read.
    EXPECT_EQ(Word(0, Language(42)), "New Player"); // clamped to English
}

TEST(WordTable, ObjectRemembersItsLanguage) {
    // A default-built table reads English until SetLanguage switches the column for later calls.
    WordTable words;
    EXPECT_EQ(words.Word(4), "Exit");
    words.SetLanguage(kFrench);
    EXPECT_EQ(words.language(), kFrench);
    EXPECT_EQ(words.Word(4), "Quitter");
    // kClubListRating corresponds to header index 2 of the free function.
    EXPECT_EQ(words.ClubListHeader(kClubListRating), ClubListHeader(2, kFrench));
    EXPECT_EQ(WordTable(kJapanese).ProductName(), "Dorizi-Zizoro");
}

TEST(WordTable, ProductName) {
    EXPECT_EQ(ProductName(kEnglish), "Dorizi-Zizoro");
    // The Japanese and Korean cells equal the English one.
    EXPECT_EQ(ProductName(kJapanese), ProductName(kEnglish));
    EXPECT_EQ(ProductName(kKorean), ProductName(kEnglish));
    for (const Language language : kAllLanguages) {
        EXPECT_FALSE(ProductName(language).empty());
        // ProductNameCells is indexed by Language::Index(), so its order must follow the language
        // numbering.
        EXPECT_EQ(ProductNameCells()[static_cast<std::size_t>(language.Index())],
                  ProductName(language));
    }
}

} // namespace
} // namespace viz::i18n
