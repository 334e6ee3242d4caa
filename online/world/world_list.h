#pragma once
// The list of a World Top Ten category as the window shows it: rows of
// place, flag, nick, city and score read from a board, or the local top ten
// of a club file.

#include "online/chat/wxl_record.h"
#include "online/world/world_board_service.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::online::world {

// One listed row. Texts are Windows-1251 bytes.
struct TWorldRow {
    int Place = 0;
    std::string Country; // "c-nnn" for the flag; empty: no flag
    std::string Nick;
    std::string City;
    std::string Score;       // as shown
    std::string CountryName; // account board: the country token with "_" as blanks

    bool operator==(const TWorldRow&) const = default;
};

struct TWorldList {
    std::vector<TWorldRow> Top;
    // The rows around the player that the top rows do not already show.
    std::vector<TWorldRow> Around;
    // The number of rows on the board, when it was read.
    std::optional<int> BoardSize;
    // Whether the rows carry flags (club lists do not).
    bool Flags = true;
};

// A board row as listed. The account board keeps a country token ("Russia",
// "United_States") instead of a code: its rows carry the token's name and
// the flag of the token's country.
TWorldRow BoardRow(const TWxlRecord& record, bool accountBoard);

// The rows whose nick is not "#", in board order.
std::vector<TWorldRow> ListedBoardRows(const TBoardRows& rows, bool accountBoard);

// Reads a board's list: its top ten, its size and, when `player` is given,
// the rows around the player. nullopt when the top ten cannot be read (the
// window shows "No Connect"); a failed size or around read leaves that part
// out.
std::optional<TWorldList> ReadBoardList(WorldBoardService& service, int board, bool accountBoard,
                                        const std::optional<TWorldPlayer>& player);

// The local top ten of a club file's lines (lines 6 to 15): row n is number
// n, the name in the first 20 characters and the score in characters 21 to
// 26. A missing line ends the list.
TWorldList ClubTopTenList(const std::vector<std::string>& clubLines);

// The same from the club file at `path`; nullopt when it cannot be read.
std::optional<TWorldList> ReadClubTopTen(const std::filesystem::path& path);

// The city as the list shows it: "city, country" on the account board.
std::string ShownCity(const TWorldRow& row);

// The player's own row: same nick and city.
bool IsPlayerRow(const TWorldRow& row, const TWorldPlayer& player);

// The country code "c-nnn" of an account service country token; nullopt
// when no country has that token.
std::optional<std::string> CountryCodeOfToken(std::string_view token);

} // namespace viz::online::world
