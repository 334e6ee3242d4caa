#include "server/stats/statistics_store.h"

#include "server/core/nick.h"
#include "server/storage/service_text.h"
#include "server/storage/transaction.h"

#include <QDateTime>
#include <QSqlQuery>
#include <string>

namespace viz::server::stats {
namespace {

constexpr std::string_view kRead =
    "SELECT starts, first_starts, likes, last_liker, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10,"
    " x11, x12, y, z FROM statistics WHERE gid = ?";

constexpr std::string_view kCountStart =
    "INSERT INTO statistics (gid, starts, first_starts) VALUES (?, 1, ?)"
    " ON CONFLICT (gid) DO UPDATE SET starts = statistics.starts + 1,"
    " first_starts = statistics.first_starts + excluded.first_starts";

constexpr std::string_view kAddLike =
    "INSERT INTO statistics (gid, likes, last_liker) VALUES (?, 1, ?)"
    " ON CONFLICT (gid) DO UPDATE SET likes = statistics.likes + 1,"
    " last_liker = excluded.last_liker";

constexpr std::string_view kAddCounters =
    "INSERT INTO statistics (gid, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT (gid) DO UPDATE SET x1 = statistics.x1 + excluded.x1,"
    " x2 = statistics.x2 + excluded.x2, x3 = statistics.x3 + excluded.x3,"
    " x4 = statistics.x4 + excluded.x4, x5 = statistics.x5 + excluded.x5,"
    " x6 = statistics.x6 + excluded.x6, x7 = statistics.x7 + excluded.x7,"
    " x8 = statistics.x8 + excluded.x8, x9 = statistics.x9 + excluded.x9,"
    " x10 = statistics.x10 + excluded.x10, x11 = statistics.x11 + excluded.x11,"
    " x12 = statistics.x12 + excluded.x12";

// The longest nick kept as the last liker, in bytes.
constexpr std::size_t kLikerLength = 20;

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

std::optional<TStatisticsStore::TLikeResult> TStatisticsStore::Like(int gid, std::string_view nick,
                                                                    std::string_view address) {
    storage::TTransaction transaction(database_);
    if (!transaction.Ok()) {
        return std::nullopt;
    }
    const QString byNick = QString::fromStdString("n:" + NickKey(nick));
    const QString byAddress = QString::fromStdString("a:" + std::string(address));
    const std::optional<QVariant> seen =
        database_.Scalar("SELECT COUNT(*) FROM statistic_likes WHERE gid = ? AND liker IN (?, ?)",
                         {gid, byNick, byAddress});
    if (!seen) {
        return std::nullopt;
    }
    if (seen->toLongLong() > 0) {
        return TLikeResult::AlreadyLiked;
    }
    const long long now = QDateTime::currentMSecsSinceEpoch();
    // A like that raced this one past the check (on PostgreSQL, from another
    // process) has taken the key meanwhile: then this one is a second like,
    // nothing of it is kept, and it is answered as one.
    constexpr std::string_view kRemember =
        "INSERT INTO statistic_likes (gid, liker, created_at) VALUES (?, ?, ?)"
        " ON CONFLICT (gid, liker) DO NOTHING";
    for (const QString& liker : {byNick, byAddress}) {
        QSqlQuery* query = nullptr;
        if (!database_.Run(kRemember, {gid, liker, now}, &query)) {
            return std::nullopt;
        }
        const int remembered = query->numRowsAffected();
        query->finish();
        if (remembered != 1) {
            return TLikeResult::AlreadyLiked; // rolled back
        }
    }
    if (!database_.Run(
            kAddLike, {gid, storage::StoredFromCp1251(storage::NeutralText(nick, kLikerLength))}) ||
        !transaction.Commit()) {
        return std::nullopt;
    }
    return TLikeResult::Counted;
}

bool TStatisticsStore::AddCounters(int gid, const std::array<long long, 12>& counters) {
    return database_.Run(kAddCounters, {gid, counters[0], counters[1], counters[2], counters[3],
                                        counters[4], counters[5], counters[6], counters[7],
                                        counters[8], counters[9], counters[10], counters[11]});
}

} // namespace viz::server::stats
