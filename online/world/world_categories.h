#pragma once
// The seven categories of the World Top Ten window: their titles, where
// their rows come from, and the category the window opens on.

#include <optional>
#include <string_view>

namespace viz::online::world {

inline constexpr int kWorldCategoryCount = 7;

enum class TWorldSource {
    AccountTopTen,    // 1: the account service's rating Top 10
    Board,            // 2..4: a World Top Ten board
    TournamentTopTen, // 5: the tournament table service's Top 10
    LocalClub,        // 6: "Vizovu3.clb"
    NetClub,          // 7: "Vizovu3.net"
};

// The window's category, kept by the main window for the whole run.
struct TWorldState {
    int Category = 3;
};

// Categories are 1..7.
bool IsWorldCategory(int category);

// The title above the list, e.g. "WINDOWS. SCORE. GAMES IN CYCLE"; empty
// outside 1..7.
std::string_view WorldCategoryTitle(int category);

// Where the rows of a category come from; categories outside 1..7 read as 3.
TWorldSource WorldCategorySource(int category);

// The board of categories 2..4; nullopt for the others.
std::optional<int> WorldCategoryBoard(int category);

// Category 2 lists the account board: its cities are shown with the country.
bool IsAccountBoardCategory(int category);

// The category the window opens on: 2, 3 and 4 are kept, any other becomes 3.
int OpeningCategory(int remembered);

// The animated picture of a category's button: the window artwork's "GifA"
// .. "GifG" in the purple design, the program's club emblems "GClubA" ..
// "GClubG" otherwise (and when the artwork lacks the picture).
std::string_view WorldCategoryPicture(int category, bool purple);

} // namespace viz::online::world
