#pragma once
// The service directory and the public-address look-up over HTTP: plain GETs
// of documents under the service base.

#include "online/http/http_client.h"
#include "online/http/service_base.h"
#include "storage/service_directory.h"

#include <string>

namespace viz::online::http {

class HttpServiceDirectory final : public storage::ServiceDirectory {
public:
    HttpServiceDirectory(HttpClient& client, std::string address)
        : client_(client), address_(std::move(address)) {}

    // The directory's text (UTF-8), or nullopt when the GET failed.
    std::optional<std::string> LookUpService() override;

private:
    HttpClient& client_;
    std::string address_;
};

// The machine's public address as the public-address service sees it: the
// first line of its reply, trimmed; empty when the request failed or the
// reply is not an IPv4 or IPv6 address.
std::string FetchPublicAddress(HttpClient& client, const TServiceAddresses& addresses);

// True for a text that may stand in an address box: digits, hex letters,
// "." and ":" only, 1 to 45 characters.
bool LooksLikeIpAddress(std::string_view text);

} // namespace viz::online::http
