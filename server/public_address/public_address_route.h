#pragma once
// "get_ip.php": answers the caller's own address as text, the address the
// game shows players as its public one when it hosts a network game.

#include "server/core/route_table.h"

namespace viz::server {

void AddPublicAddressRoute(TRouteTable& routes);

} // namespace viz::server
