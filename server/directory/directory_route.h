#pragma once
// "services.txt": the service directory, built for each request so that the
// addresses name the host the client reached us by (unless a public address
// is configured).

#include "server/core/route_table.h"
#include "server/directory/directory_text.h"

#include <cstdint>
#include <string>

namespace viz::server {

struct TDirectorySettings {
    std::string PublicUrl; // empty: from the request's Host header
    bool Tls = false;
    std::string ListenHost;
    std::uint16_t ListenPort = 0; // the port actually bound
    TDirectoryOptions Options;
};

void AddDirectoryRoute(TRouteTable& routes, TDirectorySettings settings);

} // namespace viz::server
