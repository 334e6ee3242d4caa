#include "server/stats/statistics_store.h"

#include <QSqlQuery>

namespace viz::server::stats {
namespace {

constexpr std::string_view kRead =
    "SELECT starts, first_starts, likes, last_liker, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10,"
    " x11, x12, y, z FROM statistics WHERE gid = ?";

constexpr std::string_view kCountStart =
    "INSERT INTO statistics (gid, starts, first_starts) VALUES (?, 1, ?)"
    " ON CONFLICT (gid) DO UPDATE SET starts = statistics.starts + 1,"
    " first_starts = statistics.first_starts + excluded.first_starts";

} // namespace

std::optional<TStatisticsRow> TStatisticsStore::Read(int gid) {
    QSqlQuery* query = nullptr;
    if (!database_.Run(kRead, {gid}, &query)) {
        return std::nullopt;
    }
    TStatisticsRow row;
    if (query->next()) {
        row.Starts = query->value(0).toLongLong();
        row.FirstStarts = query->value(1).toLongLong();
        row.Likes = query->value(2).toLongLong();
        row.LastLiker = query->value(3).toString();
        for (int i = 0; i < 12; ++i) {
            row.X[static_cast<std::size_t>(i)] = query->value(4 + i).toLongLong();
        }
        row.Y = query->value(16).toLongLong();
        row.Z = query->value(17).toString();
    }
    query->finish();
    return row;
}

bool TStatisticsStore::CountStart(int gid, bool firstStart) {
    return database_.Run(kCountStart, {gid, firstStart ? 1 : 0});
}

} // namespace viz::server::stats
