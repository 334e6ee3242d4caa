#pragma once
// The end of a tournament game, for the tournament game server: the results
// it computed itself go into the standings, and the table is emptied.

#include "server/tournament/tournament_store.h"
#include "server/tournament/tournament_tables.h"

#include <array>

namespace viz::server::tournament {

enum class TRecordResult {
    Recorded,
    NotPlaying,    // the table has no game of three connected players
    BadResults,    // the results do not add up to zero, as every game's do
    DatabaseFailed // nothing recorded; the table is kept for another try
};

// Records the game at `table` with the seats' results (seat 1 first) into
// the players' standings of game `gid` in one transaction, then frees the
// table. A game is recorded once: after that the table is empty and a second
// call is NotPlaying.
TRecordResult RecordGame(TTournamentTables& tables, TTournamentStore& store, int gid, int table,
                         const std::array<int, kSeatCount>& results);

} // namespace viz::server::tournament
