#include "server/routes/service_routes.h"

#include "server/account/account_routes.h"
#include "server/directory/directory_route.h"
#include "server/public_address/public_address_route.h"
#include "server/radio/radio_routes.h"
#include "server/stats/stats_routes.h"
#include "server/tournament/tournament_routes.h"
#include "server/world/world_routes.h"

namespace viz::server {

std::map<int, std::shared_ptr<tournament::TTournamentTables>>
RegisterServiceRoutes(TRouteTable& routes, storage::TDatabase& database,
                      const radio::TRadioBroadcast& radio, const TServiceRouteSettings& settings) {
    const auto& config = settings.Config;
    AddPublicAddressRoute(routes);
    world::RegisterWorldRoutes(routes, database);
    stats::RegisterStatisticsRoutes(routes, database);

    tournament::TTournamentOptions tournamentOptions;
    tournamentOptions.Address = config.TournamentAddress;
    tournamentOptions.BasePort = config.TournamentPort;
    tournamentOptions.Now = settings.Now;
    auto tournamentTables =
        tournament::RegisterTournamentRoutes(routes, database, tournamentOptions);

    account::TAccountOptions accountOptions;
    accountOptions.PicturesDir = settings.PicturesDir;
    if (settings.PasswordIterations > 0)
        accountOptions.PasswordIterations = settings.PasswordIterations;
    account::RegisterAccountRoutes(routes, database, accountOptions);

    AddDirectoryRoute(routes, {config.PublicUrl,
                               settings.Tls,
                               config.ListenHost,
                               settings.ListenPort,
                               {config.PauseWorld, config.PauseChat}});
    radio::RegisterRadioRoutes(
        routes, radio,
        {config.DataDir, config.PublicUrl, settings.Tls, config.ListenHost, settings.ListenPort});
    return tournamentTables;
}

} // namespace viz::server
