#include "server/public_address/client_address.h"

#include <algorithm>

namespace viz::server {

std::string ClientAddress(std::string_view peer, std::string_view forwardedFor,
                          const std::vector<TIpAddress>& trustedProxies) {
    const auto peerAddress = TIpAddress::Parse(peer);
    if (!peerAddress)
        return std::string(peer);
    const auto trusted = [&](const TIpAddress& address) {
        return std::find(trustedProxies.begin(), trustedProxies.end(), address) !=
               trustedProxies.end();
    };
    TIpAddress client = *peerAddress;
    // Walk from the right while the hop that wrote the entry is trusted.
    while (trusted(client) && !forwardedFor.empty()) {
        const auto comma = forwardedFor.rfind(',');
        const auto entry =
            comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
        forwardedFor =
            comma == std::string_view::npos ? std::string_view() : forwardedFor.substr(0, comma);
        const auto address = ParseAddressWithPort(entry);
        if (!address)
            break; // a garbled entry: the last trusted hop is all we know
        client = *address;
    }
    return client.ToString();
}

} // namespace viz::server
