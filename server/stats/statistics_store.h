#pragma once
// The world statistics of each game in the database: starts, first starts,
// likes and the last liker, and the game-end counters.

#include "server/storage/database.h"

#include <QString>
#include <array>
#include <optional>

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

private:
    storage::TDatabase& database_;
};

} // namespace viz::server::stats
