// The club list on the menu screen is drawn in a fixed-pitch face: five rows of 37 cells under a
// 39-cell header, both centred in controls of the same width, so header cell c lies over row
// cell c - 1. These tests check in every language that the three column titles sit over their
// columns.

#include "i18n/display_width.h"
#include "i18n/utf8.h"
#include "i18n/word_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::i18n {
namespace {

constexpr int kRowCells = 37;
constexpr int kHeaderCells = 39;

struct Span {
    int first; // 1-based cells
    int last;
};

// A club list row as the club panel builds it: name, games, score or rating.
std::string ClubRow(int kind) {
    const std::string name = "Konstantin Ivanovich"; // 20 cells
    return kind == kClubListScore ? name + "    " + " 13" + "    " + "   150"
                                  : name + "  " + "     33" + "  " + "  1,65";
}

// The cells of each field of a club row: runs of non-blank characters after the name.
std::vector<Span> RowFields(int kind) {
    const std::string row = ClubRow(kind);
    EXPECT_EQ(static_cast<int>(row.size()), kRowCells);
    std::vector<Span> fields = {{1, 20}};
    const int gamesWidth = kind == kClubListScore ? 3 : 7;
    const int gamesFirst = kind == kClubListScore ? 25 : 23;
    fields.push_back({gamesFirst, gamesFirst + gamesWidth - 1});
    fields.push_back({32, 37});
    // The spans above are where the panel puts the fields; the sample row agrees with them.
    for (const Span& field : fields) {
        EXPECT_NE(row[static_cast<std::size_t>(field.last - 1)], ' ');
    }
    return fields;
}

// The titles of a header: runs of characters separated by two or more blanks, in row cells.
std::vector<Span> HeaderTitles(std::string_view header) {
    std::vector<Span> titles;
    int cell = 1;
    int blanks = 2;
    while (!header.empty()) {
        const Utf8Step step = DecodeUtf8(header);
        const int width = DisplayWidth(header.substr(0, step.length));
        if (step.codePoint == ' ') {
            ++blanks;
        } else {
            if (blanks >= 2) {
                titles.push_back({cell - 1, cell - 1 + width - 1});
            } else {
                titles.back().last = cell - 1 + width - 1;
            }
            blanks = 0;
        }
        cell += width;
        header.remove_prefix(step.length);
    }
    return titles;
}

TEST(ClubListHeader, EnglishCellsAreByteExact) {
    EXPECT_EQ(Word(7, kEnglish), " The members of club    Games    Score ");
    EXPECT_EQ(Word(8, kEnglish), " The members of club    Games   Rating ");
}

TEST(ClubListHeader, BlockIsAddressedByKindThenLanguage) {
    const auto block = ClubListHeaderBlock();
    for (int language = 0; language < kLanguageCount; ++language) {
        const Language lang(language);
        for (const int kind : {kClubListScore, kClubListRating}) {
            const std::string_view cell =
                block[static_cast<std::size_t>((kind - 1) * kLanguageCount + language)];
            EXPECT_EQ(ClubListHeader(kind, lang), cell);
            EXPECT_EQ(Word(kClubListHeaderRow + kind - 1, lang), cell);
        }
        EXPECT_EQ(ClubListHeader(0, lang), ClubListHeader(kClubListScore, lang));
        EXPECT_EQ(ClubListHeader(3, lang), ClubListHeader(kClubListScore, lang));
    }
}

TEST(ClubListHeader, TitlesLineUpOverTheColumnsInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const int kind : {kClubListScore, kClubListRating}) {
            const std::string_view header = ClubListHeader(kind, Language(language));
            SCOPED_TRACE("language " + std::to_string(language) + " kind " + std::to_string(kind) +
                         ": \"" + std::string(header) + "\"");
            ASSERT_EQ(DisplayWidth(header), kHeaderCells);
            EXPECT_TRUE(header.starts_with(' '));
            EXPECT_TRUE(header.ends_with(' '));

            const std::vector<Span> fields = RowFields(kind);
            const std::vector<Span> titles = HeaderTitles(header);
            ASSERT_EQ(titles.size(), 3u);

            // Name title: starts over the name's first cell and stays within the name.
            EXPECT_EQ(titles[0].first, fields[0].first);
            EXPECT_LE(titles[0].last, fields[0].last);

            // Games title: centred over the games field (within half a cell) and clear of the
            // score or rating column.
            const int titleCentre2 = titles[1].first + titles[1].last;
            const int fieldCentre2 = fields[1].first + fields[1].last;
            EXPECT_LE(std::abs(titleCentre2 - fieldCentre2), 1);
            EXPECT_GT(titles[1].first, fields[0].last);

            // Score or rating title: right-aligned with the numbers, at most two cells wider.
            EXPECT_EQ(titles[2].last, fields[2].last);
            EXPECT_GE(titles[2].first, fields[2].first - 2);
            EXPECT_GT(titles[2].first, titles[1].last + 1);
        }
    }
}

} // namespace
} // namespace viz::i18n
