// The board numbers and the seven categories of the World Top Ten window.

#include "online/world/world_boards.h"
#include "online/world/world_categories.h"

#include <gtest/gtest.h>

namespace viz::online::world {
namespace {

// Worked: 91 + 720 = 811 and 81 + 720 = 801, while 80 comes back unchanged, so the step applies
// only above 80. kWindowsBoard equals the base of code 91, and the other two boards are pinned to
// fixed numbers that the category table below compares against.
TEST(WorldBoards, TheBaseIsTheGameCodePlus720AboveCode80) {
    EXPECT_EQ(WorldBoardBase(91), 811);
    EXPECT_EQ(WorldBoardBase(81), 801);
    EXPECT_EQ(WorldBoardBase(80), 80) << "codes up to 80 are their own base";
    EXPECT_EQ(kWindowsBoard, 811);
    EXPECT_EQ(kAndroidBoard, 911);
    EXPECT_EQ(kAccountBoard, 1111);
}

// One expected row per category. Board is nullopt for categories that are not read from a numbered
// board, and Purple and Grey are the pictures returned for the true and false picture arguments.
struct CategoryCase {
    int Category;
    const char* Title;
    TWorldSource Source;
    std::optional<int> Board;
    const char* Purple;
    const char* Grey;
};

TEST(WorldCategories, TitlesSourcesBoardsAndPictures) {
    const CategoryCase cases[] = {
        {1, "ACCOUNT. RATING. ALL GAMES", TWorldSource::AccountTopTen, std::nullopt, "GifA",
         "GClubA"},
        {2, "ACCOUNT. SCORE. GAMES IN CYCLE", TWorldSource::Board, 1111, "GifB", "GClubB"},
        {3, "WINDOWS. SCORE. GAMES IN CYCLE", TWorldSource::Board, 811, "GifC", "GClubC"},
        {4, "ANDROID. SCORE. GAMES IN CYCLE", TWorldSource::Board, 911, "GifD", "GClubD"},
        {5, "WINDOWS. ONLINE TOURNAMENT", TWorldSource::TournamentTopTen, std::nullopt, "GifE",
         "GClubE"},
        {6, "WINDOWS. LOCAL GAMES WITH PC", TWorldSource::LocalClub, std::nullopt, "GifF",
         "GClubF"},
        {7, "WINDOWS. NET GAMES", TWorldSource::NetClub, std::nullopt, "GifG", "GClubG"},
    };
    // SCOPED_TRACE puts the category number on every failure from this row. Only category 2 counts
    // as an account-board category; category 1 also has an account title but reads AccountTopTen,
    // not board 1111.
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.Category);
        EXPECT_TRUE(IsWorldCategory(c.Category));
        EXPECT_EQ(WorldCategoryTitle(c.Category), c.Title);
        EXPECT_EQ(WorldCategorySource(c.Category), c.Source);
        EXPECT_EQ(WorldCategoryBoard(c.Category), c.Board);
        EXPECT_EQ(WorldCategoryPicture(c.Category, true), c.Purple);
        EXPECT_EQ(WorldCategoryPicture(c.Category, false), c.Grey);
        EXPECT_EQ(IsAccountBoardCategory(c.Category), c.Category == 2);
    }
}

// 0, 8 and -3 cover below, above and negative numbers. Each gives an empty title, an empty picture
// and no board, rather than an error.
TEST(WorldCategories, NumbersOutsideOneToSevenAreNoCategory) {
    for (int category : {0, 8, -3}) {
        EXPECT_FALSE(IsWorldCategory(category));
        EXPECT_EQ(WorldCategoryTitle(category), "");
        EXPECT_EQ(WorldCategoryBoard(category), std::nullopt);
        EXPECT_EQ(WorldCategoryPicture(category, true), "");
    }
}

// Only a remembered 2, 3 or 4 is reopened. Every other value falls back to 3, whether it is a
// valid category such as 1 or 5 to 7 or out of range like 0 and 99. 3 is also the category of a
// default-constructed TWorldState.
TEST(WorldCategories, TheWindowOpensOnTwoThreeOrFourAndOtherwiseOnThree) {
    const std::pair<int, int> cases[] = {{1, 3}, {2, 2}, {3, 3}, {4, 4}, {5, 3},
                                         {6, 3}, {7, 3}, {0, 3}, {99, 3}};
    for (const auto& [remembered, opened] : cases) {
        EXPECT_EQ(OpeningCategory(remembered), opened) << remembered;
    }
    EXPECT_EQ(TWorldState{}.Category, 3);
}

} // namespace
} // namespace viz::online::world
