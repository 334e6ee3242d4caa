#pragma once
// The world statistics of each game in the database: starts, first starts,
// likes and the last liker, and the game-end counters.

#include "server/storage/database.h"

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace viz::server::stats {

struct TStatisticsRow {
    long long Starts = 0;
    long long FirstStarts = 0;
    long long Likes = 0;
    QString LastLiker; // stored form (neutral, UTF-8); empty: nobody yet
    std::array<long long, 12> X{};
    long long Y = 0;
    QString Z;
};

class TStatisticsStore {
public:
    explicit TStatisticsStore(storage::TDatabase& database) : database_(database) {}

    // The statistics of `gid`; a game nobody has counted yet reads as zeros.
    // nullopt when the database fails.
    std::optional<TStatisticsRow> Read(int gid);

    // Counts one start (and one first start when `firstStart`) in one
    // statement, so concurrent counts never lose one.
    bool CountStart(int gid, bool firstStart);

    enum class TLikeResult { Counted, AlreadyLiked };
    // Counts a like of `nick` (Windows-1251, as sent) from `address` and makes
    // the nick the last liker, unless that nick (in any case) or that address
    // has liked the game before. nullopt when the database fails.
    std::optional<TLikeResult> Like(int gid, std::string_view nick, std::string_view address);

    // Adds one game's counters to the sums, in one statement.
    bool AddCounters(int gid, const std::array<long long, 12>& counters);

private:
    storage::TDatabase& database_;
};

} // namespace viz::server::stats
