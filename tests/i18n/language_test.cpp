#include "i18n/language.h"

#include <climits>
#include <gtest/gtest.h>

namespace viz::i18n {
namespace {

struct LanguageCase {
    int index;
    std::string_view shown;
    std::string_view suffix;
    std::string_view voice;
};

TEST(Language, ListInColumnOrder) {
    const LanguageCase cases[] = {
        {0, "English", "Eng", "Eng"},  {1, "Русский", "Rus", "Rus"}, {2, "Deutsche", "Deu", "Deu"},
        {3, "Français", "Fra", "Fra"}, {4, "Español", "Spa", "Spa"}, {5, "中文", "Chi", "Chi"},
        {6, "Italiano", "Ita", "Ita"}, {7, "Čeština", "Cze", "Cze"}, {8, "日本", "Eng", "Jap"},
        {9, "한국인", "Eng", "Kor"},
    };
    ASSERT_EQ(AllLanguages().size(), std::size(cases));
    for (const LanguageCase& c : cases) {
        const Language language(c.index);
        EXPECT_EQ(language.Index(), c.index);
        EXPECT_EQ(ShownName(language), c.shown);
        EXPECT_EQ(AllLanguages()[static_cast<std::size_t>(c.index)].shownName, c.shown);
        EXPECT_EQ(PictureSuffix(language), c.suffix);
        EXPECT_EQ(VoiceCode(language), c.voice);
        EXPECT_EQ(FlagCode(language), c.voice);
        EXPECT_EQ(FlagPictureName(language), "FlagO" + std::string(c.voice));
    }
}

TEST(Language, IndexOutsideTheListClampsToEnglish) {
    for (const int index : {-1, 10, 11, 255, INT_MAX, INT_MIN}) {
        const Language language(index);
        EXPECT_EQ(language, kEnglish) << index;
        EXPECT_EQ(ShownName(language), "English") << index;
    }
    EXPECT_EQ(Language{}, kEnglish);
}

TEST(Language, NamedConstantsMatchTheirColumns) {
    EXPECT_EQ(kRussian.Index(), 1);
    EXPECT_EQ(kCzech.Index(), 7);
    EXPECT_EQ(kKorean.Index(), 9);
    EXPECT_EQ(Describe(kJapanese).englishName, "Japanese");
}

} // namespace
} // namespace viz::i18n
