#pragma once
// The address of the client behind a request. A request that comes straight
// from a client is that client's; one that comes through a configured trusted
// reverse proxy names the client in X-Forwarded-For, where every proxy
// appends the address it received the request from. The right-most entry
// that is not itself a trusted proxy is the client: entries further left
// were written by the client and prove nothing.

#include "server/core/ip_address.h"

#include <string>
#include <string_view>
#include <vector>

namespace viz::server {

// `peer`: the socket's peer address as text. `forwardedFor`: every
// X-Forwarded-For header of the request joined by "," in order (empty when
// none). Returns the client's address, IPv4 dotted whenever it is IPv4
// (including an IPv4-mapped IPv6 peer).
std::string ClientAddress(std::string_view peer, std::string_view forwardedFor,
                          const std::vector<TIpAddress>& trustedProxies);

} // namespace viz::server
