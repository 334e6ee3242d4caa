#include "server/public_address/public_address_route.h"

namespace viz::server {

void AddPublicAddressRoute(TRouteTable& routes) {
    // The front has already put the client's address (behind a trusted proxy,
    // the proxy's client) in Peer.
    routes.Add("get_ip.php", TRouteTable::Kind::Read,
               [](const TServiceRequest& request) { return TServiceReply::Text(request.Peer); });
}

} // namespace viz::server
