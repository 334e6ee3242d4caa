#pragma once
// The tournament table service, "tables.php". The requests are told apart by
// their first field's name:
//  - "top10" + kind + game code = 0 (and "nick"): the ten leaders of the
//    board, one "$<place> <nick> <city> <country> <sex> <figure>*" record
//    each;
//  - "place" + kind + game code = 0 and the player's figure ("score1",
//    "rating1" or "kon1" by the kind): "$<place>", the place that figure
//    takes.
// The kinds are "s" (score), "r" (rating) and "k" (games played). The
// requests of the tables, seats and players are in tournament_table_requests.h.
// Anything else, and a game the server does not keep, is answered 400.
// Taking or releasing a seat counts as a write for the rate limit.

#include "server/core/route_table.h"
#include "server/storage/database.h"
#include "server/tournament/tournament_tables.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace viz::server::tournament {

// The games whose tournaments are kept: this game's code.
std::vector<int> DefaultTournamentGames();

// The default published address of the tournament game server and its
// table 1 port (tables 1-10 on 25701-25710).
inline constexpr const char* kDefaultTournamentAddress = "127.0.0.1";
inline constexpr int kDefaultTournamentPort = 25701;

struct TTournamentOptions {
    std::vector<int> Games = DefaultTournamentGames();
    // Published in the table records: table t is on Address, BasePort + t - 1.
    std::string Address = kDefaultTournamentAddress;
    int BasePort = kDefaultTournamentPort;
    TTournamentTables::TNow Now; // the tables' clock; empty: the steady clock
};

// Registers the service's routes and returns each game's tables, which the
// tournament game server shares with them. The database must outlive the
// table's routes.
std::map<int, std::shared_ptr<TTournamentTables>>
RegisterTournamentRoutes(TRouteTable& routes, storage::TDatabase& database,
                         const TTournamentOptions& options = {});

} // namespace viz::server::tournament
