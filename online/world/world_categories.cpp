/*
 * Maps a World Top Ten category number 1..7 to its title, data source, board number and pictures
 * through one fixed table. An out-of-range number reads the third row wherever a value is still
 * returned.
 */
#include "online/world/world_categories.h"

#include "online/world/world_boards.h"

#include <array>

namespace viz::online::world {
namespace {

struct TCategoryInfo {
    std::string_view Title;
    TWorldSource Source;
    int Board; // 0: not a board
    std::string_view PurplePicture;
    std::string_view GreyPicture;
};

constexpr std::array<TCategoryInfo, kWorldCategoryCount> kCategories{{
    {"ACCOUNT. RATING. ALL GAMES", TWorldSource::AccountTopTen, 0, "GifA", "GClubA"},
    {"ACCOUNT. SCORE. GAMES IN CYCLE", TWorldSource::Board, kAccountBoard, "GifB", "GClubB"},
    {"WINDOWS. SCORE. GAMES IN CYCLE", TWorldSource::Board, kWindowsBoard, "GifC", "GClubC"},
    {"ANDROID. SCORE. GAMES IN CYCLE", TWorldSource::Board, kAndroidBoard, "GifD", "GClubD"},
    {"WINDOWS. ONLINE TOURNAMENT", TWorldSource::TournamentTopTen, 0, "GifE", "GClubE"},
    {"WINDOWS. LOCAL GAMES WITH PC", TWorldSource::LocalClub, 0, "GifF", "GClubF"},
    {"WINDOWS. NET GAMES", TWorldSource::NetClub, 0, "GifG", "GClubG"},
}};

const TCategoryInfo& Info(int category) {
    // Category c reads row c-1; any other number reads row 2, the Windows board.
    return kCategories[static_cast<std::size_t>(IsWorldCategory(category) ? category - 1 : 2)];
}

} // namespace

bool IsWorldCategory(int category) {
    return category >= 1 && category <= kWorldCategoryCount;
}

std::string_view WorldCategoryTitle(int category) {
    // Unlike the source, the title of an unknown category is empty.
    return IsWorldCategory(category) ? Info(category).Title : std::string_view{};
}

TWorldSource WorldCategorySource(int category) {
    // An unknown category gets the Windows row's source, Board.
    return Info(category).Source;
}

std::optional<int> WorldCategoryBoard(int category) {
    // Rows with board 0 give nullopt: category 1 does, while category 3 gives 811.
    if (!IsWorldCategory(category) || Info(category).Board == 0) {
        return std::nullopt;
    }
    return Info(category).Board;
}

bool IsAccountBoardCategory(int category) {
    return category == 2;
}

int OpeningCategory(int remembered) {
    // Only the three board categories are reopened; 5 or 0 opens category 3.
    return remembered >= 2 && remembered <= 4 ? remembered : 3;
}

std::string_view WorldCategoryPicture(int category, bool purple) {
    if (!IsWorldCategory(category)) {
        return {};
    }
    return purple ? Info(category).PurplePicture : Info(category).GreyPicture;
}

} // namespace viz::online::world
