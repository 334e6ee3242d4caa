#pragma once
// The world statistics service, "stat.php". One path serves several requests,
// told apart by their fields:
//  - "gid", "stat1" = 1 and "stat2" = 0 or 1: count a start (and a first
//    start), answered "$1ok#";
//  - "gid", "stat3" = 1 and "stat4" = nick: a like, counted once per nick
//    and once per address (a repeat is answered "$1ok#" and not counted);
//  - "gid" and "R1" .. "R12": one game's counters, added to the sums x1 ..
//    x12;
//  - "gid" alone: read the statistics, one record "$<starts> <first starts>
//    <likes> <last liker> <x1> ... <x12> <y> <z>*".
// Anything else, and a game the server does not count, is answered 400.

#include "server/core/route_table.h"
#include "server/storage/database.h"

#include <vector>

namespace viz::server::stats {

// The games counted: this game's board base.
std::vector<int> DefaultStatisticsGames();

// Registers the service's route. The database must outlive the table's
// routes.
void RegisterStatisticsRoutes(TRouteTable& routes, storage::TDatabase& database,
                              std::vector<int> games = DefaultStatisticsGames());

} // namespace viz::server::stats
