#pragma once
// Every service route the server answers, registered into one table: the
// public address, the World Top Ten, the statistics, the tournament tables,
// the accounts, the service directory and the music services.

#include "server/core/route_table.h"
#include "server/core/server_config.h"
#include "server/radio/radio_broadcast.h"
#include "server/storage/database.h"
#include "server/tournament/tournament_tables.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

namespace viz::server {

struct TServiceRouteSettings {
    // Addresses, pauses, the data folder and the tournament's published address.
    TServerConfig Config;
    bool Tls = false;
    std::uint16_t ListenPort = 0; // the port the front bound
    std::filesystem::path PicturesDir;
    // Cost of a stored password (lowered only where many sign-ins are made
    // for testing).
    int PasswordIterations = 0; // 0: the account service's default
    // The tournament tables' clock; empty: the steady clock.
    tournament::TTournamentTables::TNow Now;
};

// Registers every route into `routes` and returns each tournament game's
// tables, which the tournament game server shares with the routes. The
// database and the radio must outlive the table's routes.
std::map<int, std::shared_ptr<tournament::TTournamentTables>>
RegisterServiceRoutes(TRouteTable& routes, storage::TDatabase& database,
                      const radio::TRadioBroadcast& radio, const TServiceRouteSettings& settings);

} // namespace viz::server
