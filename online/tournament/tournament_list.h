#pragma once
// The tournament's leaders as the World Top Ten window lists them.

#include "online/tournament/tournament_top_ten.h"
#include "online/world/world_list.h"

#include <optional>

namespace viz::online::tournament {

// The ten leaders by score: rows whose nick is not "#", each with the flag
// and name of the player's country token. nullopt when the read failed.
std::optional<world::TWorldList> ReadTournamentList(TournamentTableService& service);

} // namespace viz::online::tournament
