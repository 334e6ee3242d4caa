#pragma once
// The bodies of the World Top Ten requests: the board reads and the result
// post. Texts are Windows-1251 bytes.

#include "online/chat/chat_post.h"
#include "storage/settings.h"

#include <string>

namespace viz::online::world {

// Whose rows a "board around a player" read centres on.
struct TWorldPlayer {
    std::string Nick;
    std::string City;

    bool operator==(const TWorldPlayer&) const = default;
};

// One cycle result as posted.
struct TWorldResult {
    int Board = 0;
    std::string Nick;
    std::string City;
    std::string Country; // "c-nnn" for the passport, the country token for an account
    std::string Sex;     // "M" or "F"
    int Score = 0;

    bool operator==(const TWorldResult&) const = default;
};

// The program version every result carries as "R8".
inline constexpr const char* kWorldProgramVersion = "5.7f";

// "board top 10", a field list: gid=<board>.
std::string BoardTopTenField(int board);
// "board size", a field list: rgid=<board>.
std::string BoardSizeField(int board);
// "board around a player", a raw body: gid=<board>&nick=<nick>&city=<city>.
std::string BoardAroundBody(int board, const TWorldPlayer& player);

// The fields of "post result" in the order sent: gid, nick, city, country,
// score, R7 (sex), R8 (version), R9 "#", R10 "#*". The raw body is
// RawPostBody of them.
TPostFields ResultPostFields(const TWorldResult& result);

// The passport's player (nick and city in Windows-1251).
TWorldPlayer PassportPlayer(const storage::TSettings& settings);

// The Windows board result of the passport's player with a cycle score.
TWorldResult PassportResult(const storage::TSettings& settings, int score);

} // namespace viz::online::world
