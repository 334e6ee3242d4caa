// The country tables, their codes and the flag descriptions' data.

#include "online/profile/country_table.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace viz::online::profile {
namespace {

TEST(CountryTables, ContinentSizesAndTheUnknownEntries) {
    const int sizes[] = {49, 52, 36, 15, 24, 55};
    for (int c = 1; c <= kContinentCount; ++c) {
        const auto list = ContinentCountries(c);
        ASSERT_EQ(static_cast<int>(list.size()), sizes[c - 1]) << "continent " << c;
        EXPECT_EQ(list.front().English, "Unknown");
        EXPECT_EQ(list.front().Token, "Unknown");
    }
    EXPECT_TRUE(ContinentCountries(0).empty());
    EXPECT_TRUE(ContinentCountries(7).empty());
}

TEST(CountryTables, SouthAmericaAsSpelled) {
    const std::vector<std::string> expected = {
        "Unknown",  "Argentina",     "Bolivia",          "Brazil",  "Chile",
        "Colombia", "Equador",       "Falkland Islands", "Guyana",  "Paraquay",
        "Peru",     "South Georgia", "Suriname",         "Uruquay", "Venezuela"};
    std::vector<std::string> names;
    for (const TCountry& country : ContinentCountries(4)) {
        names.emplace_back(country.English);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ContinentCountries(4)[7].Token, "Falkland_Isl.");
}

TEST(CountryTables, NamesTokensAndFlagData) {
    const std::string palette(FlagPaletteLetters());
    for (int c = 1; c <= kContinentCount; ++c) {
        std::set<std::string_view> english;
        std::set<std::string_view> tokens;
        for (const TCountry& country : ContinentCountries(c)) {
            const std::string where = std::string(country.English);
            EXPECT_TRUE(english.insert(country.English).second) << "twice: " << where;
            EXPECT_TRUE(tokens.insert(country.Token).second) << "token twice: " << where;
            EXPECT_FALSE(country.Russian.empty()) << where;
            // A token has no blanks and fits the 15 characters of a profile field; an
            // unshortened token is the name with "_" for its blanks.
            EXPECT_EQ(country.Token.find(' '), std::string_view::npos) << where;
            EXPECT_LE(country.Token.size(), 15u) << where;
            std::string underscored(country.English);
            for (char& ch : underscored) {
                ch = ch == ' ' ? '_' : ch;
            }
            if (underscored.size() <= 15 && country.Token != underscored) {
                ADD_FAILURE() << "token " << country.Token << " of a short name " << where;
            }
            // Every colour of the flag is a palette letter.
            const TFlag& flag = country.Flag;
            for (const char letter : flag.Stripes) {
                EXPECT_NE(palette.find(letter), std::string::npos) << where;
            }
            if (flag.Field == TFlagField::Quartered) {
                EXPECT_EQ(flag.Stripes.size(), 4u) << where;
            }
            if (flag.Field == TFlagField::SplitRising || flag.Field == TFlagField::SplitFalling) {
                EXPECT_EQ(flag.Stripes.size(), 2u) << where;
            }
            for (const TEmblem& e : flag.Emblems) {
                if (e.Kind == TEmblemKind::None) {
                    continue;
                }
                EXPECT_NE(palette.find(e.Colour), std::string::npos) << where;
                if (e.Colour2 != 0) {
                    EXPECT_NE(palette.find(e.Colour2), std::string::npos) << where;
                }
            }
        }
    }
}

TEST(CountryCodes, ParsingTableOfCases) {
    const struct {
        const char* Code;
        bool Valid;
        int Continent;
        int Index;
    } cases[] = {
        {"1-001", true, 1, 1},  {"1-000", true, 1, 0},  {"1-048", true, 1, 48},
        {"1-049", false, 0, 0}, {"2-051", true, 2, 51}, {"2-052", false, 0, 0},
        {"3-035", true, 3, 35}, {"3-036", false, 0, 0}, {"4-014", true, 4, 14},
        {"4-015", false, 0, 0}, {"5-023", true, 5, 23}, {"5-024", false, 0, 0},
        {"6-054", true, 6, 54}, {"6-055", false, 0, 0}, {"7-001", false, 0, 0},
        {"0-001", false, 0, 0}, {"1-01", false, 0, 0},  {"1-0010", false, 0, 0},
        {"1_001", false, 0, 0}, {"1-00a", false, 0, 0}, {"1- 01", false, 0, 0},
        {"1-+01", false, 0, 0}, {"", false, 0, 0},      {"a-001", false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<TCountryCode> parsed = ParseCountryCode(c.Code);
        ASSERT_EQ(parsed.has_value(), c.Valid) << c.Code;
        if (parsed) {
            EXPECT_EQ(*parsed, (TCountryCode{c.Continent, c.Index})) << c.Code;
        }
    }
}

TEST(CountryCodes, LookupAndFormat) {
    EXPECT_EQ(CountryOf(kDefaultCountryCode).English, "Russia");
    EXPECT_EQ(CountryOf("4-007").Token, "Falkland_Isl.");
    EXPECT_EQ(CountryOf("6-054").English, ContinentCountries(6).back().English);
    // A code that names no country gives the neutral "Unknown" of continent 1.
    EXPECT_EQ(&CountryOf("6-055"), &ContinentCountries(1).front());
    EXPECT_EQ(&CountryOf("garbage"), &UnknownCountry());

    for (int c = 1; c <= kContinentCount; ++c) {
        const int size = static_cast<int>(ContinentCountries(c).size());
        for (int i = 0; i < size; ++i) {
            const std::string code = FormatCountryCode({c, i});
            ASSERT_EQ(ParseCountryCode(code), (TCountryCode{c, i})) << code;
        }
    }
    EXPECT_EQ(FormatCountryCode({6, 54}), "6-054");
    EXPECT_EQ(FormatCountryCode({9, 999}), "6-054");
    EXPECT_EQ(FormatCountryCode({0, -3}), "1-000");
}

} // namespace
} // namespace viz::online::profile
