#pragma once
// The world statistics as the statistics service lists them, the game-end
// counters posted at every game end, and the bodies and replies of the
// statistics requests. Texts are Windows-1251 bytes.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace viz::online {

// The board base every statistics request carries as "gid".
inline constexpr int kStatisticsGameId = 811;

inline constexpr std::size_t kGameEndCounterCount = 12;

// The world statistics of one game.
struct TWxlStat {
    int GID = kStatisticsGameId;
    int Stat1 = 0;                                 // starts
    int Stat2 = 0;                                 // first starts
    int Stat3 = 0;                                 // likes
    std::string Stat4;                             // the last liker's nick
    std::array<int, kGameEndCounterCount> StatX{}; // sums of R1..R12, StatX[0] is R1
    int StatY = 0;
    std::string StatZ;

    bool operator==(const TWxlStat&) const = default;
};

// The twelve counters R1..R12 of one game end; R[0] is R1.
struct TGameEndCounters {
    std::array<int, kGameEndCounterCount> R{};

    bool operator==(const TGameEndCounters&) const = default;
};

// "count a start", a raw body: gid=811&stat1=1&stat2=<1 for the first start>.
std::string CountStartBody(bool firstStart);
// "read statistics", a field list: gid=811.
std::string ReadStatisticsField();
// "like", a raw body: gid=811&stat3=1&stat4=<nick>.
std::string LikeBody(const std::string& nick);
// "game-end counters", a raw body: gid=811&R1=..&R12=...
std::string GameEndCountersBody(const TGameEndCounters& counters);

// The one record of a "read statistics" reply, "$" ... "*", read as
// blank-separated tokens: 1 Stat1, 2 Stat2, 3 Stat3, 4 Stat4, 5..16 StatX,
// 17 StatY, 18 StatZ. nullopt when there is no record, a number field is not
// an integer, or the record stops before token 18.
std::optional<TWxlStat> ParseStatistics(std::string_view reply);

} // namespace viz::online
