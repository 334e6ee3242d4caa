#pragma once
// The World Top Ten service, "wtgames.php". One path serves several requests,
// told apart by their fields:
//  - "rgid" alone: the board size, "$<count>";
//  - "gid", "nick" and "city" (no "score"): the rows around that player;
//  - "gid" alone: the board's top ten;
//  - the nine fields of a post (see board_post_request.h): a result, answered
//    with the place it reached, or on the chat board a message, answered with
//    the number the server gave it (the newest message has the highest).
//    Chat posts are limited per nick and per address.
// Anything else, and a board the server does not keep, is answered 400.

#include "server/core/route_table.h"
#include "server/storage/database.h"

#include <vector>

namespace viz::server::world {

// The boards kept: this game's Windows, Android and account boards and the
// chat (board 100).
std::vector<int> DefaultWorldBoards();

// Registers the service's routes. The database must outlive the table's
// routes.
void RegisterWorldRoutes(TRouteTable& routes, storage::TDatabase& database,
                         std::vector<int> boards = DefaultWorldBoards());

} // namespace viz::server::world
