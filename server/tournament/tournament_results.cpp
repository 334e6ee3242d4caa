/*
 * Records a finished game's seat results into the standings and then frees the table. It refuses a
 * table not in play, results that do not sum to zero, or any empty seat. The table is freed only
 * after the store succeeds, so a failed write leaves it for another try.
 */
#include "server/tournament/tournament_results.h"

#include <numeric>
#include <vector>

namespace viz::server::tournament {

TRecordResult RecordGame(TTournamentTables& tables, TTournamentStore& store, int gid, int table,
                         const std::array<int, kSeatCount>& results) {
    if (!tables.Playing(table)) {
        return TRecordResult::NotPlaying;
    }
    // Summing as long long (0LL) keeps three large int results from overflowing the zero check.
    if (std::accumulate(results.begin(), results.end(), 0LL) != 0) {
        return TRecordResult::BadResults;
    }
    std::vector<TGameResult> rows;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const std::optional<TSeatHolder> holder = tables.Holder(table, seat);
        if (!holder) {
            return TRecordResult::NotPlaying;
        }
        rows.push_back(
            {holder->Nick, holder->Country, holder->City, holder->Sex, results[seat - 1]});
    }
    if (!store.AddGameResults(gid, rows)) {
        return TRecordResult::DatabaseFailed;
    }
    tables.FreeTable(table);
    return TRecordResult::Recorded;
}

} // namespace viz::server::tournament
