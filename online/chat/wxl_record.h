#pragma once
// One row of a World Top Ten board and the reading of the board services'
// replies: records between "$" and "*", fields separated by blanks, and the
// number after the last "$". Replies are untrusted: anything that does not
// read gives nullopt.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace viz::online {

// A board row. Texts are Windows-1251 bytes as the service sent them.
struct TWxlRecord {
    int RID = 0;
    int GID = 0;
    int Score = 0;
    std::string Nick = "#";
    std::string Country = "#";
    std::string City = "#";
    std::string R07 = "#";
    std::string R08 = "#";
    std::string R09 = "#";
    std::string R10 = "#*";
    int Place = 0;

    // A row the board left empty.
    bool Empty() const { return Nick == "#"; }
};

inline constexpr std::size_t kBoardRowCount = 10;
using TBoardRows = std::array<TWxlRecord, kBoardRowCount>;

// Ten empty rows of board `gid`, as a list read starts.
TBoardRows EmptyBoardRows(int gid);

// The rows of a "board top 10" reply: up to ten records, each from after a "$"
// to before the next "*" (or the end of the reply), read as blank-separated
// tokens: 1 Place, 3 Score, 4 Nick, 5 Country, 6 City, 7 R07, 8 R08, 9 R09,
// 10 R10. Rows without a record stay empty. A record whose Place or Score is
// not an integer, or that stops before token 10, makes the whole read fail.
std::optional<TBoardRows> ParseBoardList(std::string_view reply, int gid);

// The number after the last "$" that is not the reply's last character: the
// digits following it up to the first other character. nullopt when there is
// no such "$", no digit follows it, or the number does not fit an int.
std::optional<int> NumberAfterLastDollar(std::string_view reply);

// A decimal integer: an optional sign and at least one digit, nothing else,
// within the range of int.
std::optional<int> ParseInteger(std::string_view text);

} // namespace viz::online
