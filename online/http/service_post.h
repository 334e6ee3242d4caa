#pragma once
// One online service's requests: sent to the address the service names at
// each request (an empty address fails without sending anything), answering
// the reply's body when the transfer succeeded and nullopt otherwise.

#include "online/http/http_client.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace viz::online::http {

class TServicePost {
public:
    TServicePost(HttpClient& client, std::function<std::string()> address)
        : client_(client), address_(std::move(address)) {}

    // A raw body, sent byte for byte.
    std::optional<std::string> Raw(std::string_view body) const;
    // A field text (name=value lines), percent-encoded.
    std::optional<std::string> Fields(std::string_view fieldText) const;
    // A GET of the address.
    std::optional<std::string> Get() const;

    // The shared client, e.g. to set the read time-out of the list reads.
    HttpClient& Client() const { return client_; }

private:
    std::optional<std::string> Address() const;

    HttpClient& client_;
    std::function<std::string()> address_;
};

} // namespace viz::online::http
