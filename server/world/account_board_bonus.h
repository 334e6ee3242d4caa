#pragma once
// The Dide bonus of a result on the account board (1111): 25 for first
// place, 10 for places 2 to 10. Only a member's result earns it (the nick of
// the post names an account). It is credited in the transaction that stores
// the result, so a result is never kept without its bonus nor the reverse.

#include "server/storage/database.h"

#include <string_view>

namespace viz::server::world {

inline constexpr int kAccountBoard = 1111;

// The bonus a place earns (0 below the tenth).
long long AccountBoardBonus(long long place);

// Within the caller's open transaction: credits the bonus of `place` to the
// account called `nick` (Windows-1251 bytes as posted). True when credited or
// nothing is due; false when the database failed.
bool CreditAccountBoardBonus(storage::TDatabase& database, std::string_view nick, long long place);

} // namespace viz::server::world
