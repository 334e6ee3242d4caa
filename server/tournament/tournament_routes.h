#pragma once
// The tournament table service, "tables.php". The requests are told apart by
// their first field's name:
//  - "top10" + kind + game code = 0 (and "nick"): the ten leaders of the
//    board, one "$<place> <nick> <city> <country> <sex> <figure>*" record
//    each;
//  - "place" + kind + game code = 0 and the player's figure ("score1",
//    "rating1" or "kon1" by the kind): "$<place>", the place that figure
//    takes.
// The kinds are "s" (score), "r" (rating) and "k" (games played). Anything
// else, and a game the server does not keep, is answered 400.

#include "server/core/route_table.h"
#include "server/storage/database.h"

#include <vector>

namespace viz::server::tournament {

// The games whose tournaments are kept: this game's code.
std::vector<int> DefaultTournamentGames();

// Registers the service's routes. The database must outlive the table's
// routes.
void RegisterTournamentRoutes(TRouteTable& routes, storage::TDatabase& database,
                              std::vector<int> games = DefaultTournamentGames());

} // namespace viz::server::tournament
