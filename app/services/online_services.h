#pragma once
// The main window's link to the online services: the service base address
// of this run, the shared HTTP client, and what the windows ask of the
// services directly (the directory, the public address, the router guide).

#include "online/http/http_client.h"
#include "online/http/service_base.h"
#include "storage/service_directory.h"
#include "storage/settings_file.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace viz::app {

// The service base of this run: the command-line value, then the
// VIZOVU3_SERVER variable, then the first line of "Vizovu3.server" in
// `programDir`, else the local server. A value that is not an address is
// reported on standard error and skipped.
std::string ResolveServiceBase(const std::optional<std::string>& commandLine,
                               const std::filesystem::path& programDir);

class TOnlineServices {
public:
    // `runner` carries out every request of the shared client (none: in the
    // calling thread); `limits` bound each request.
    explicit TOnlineServices(std::string base, online::http::TRequestRunner runner = {},
                             online::http::THttpLimits limits = {});

    const online::http::TServiceAddresses& Addresses() const { return addresses_; }
    online::http::HttpClient& Client() { return client_; }

    // The built-in account, World Top Ten and statistics addresses under the
    // base, enciphered as the settings keep them.
    storage::TBuiltInAddresses BuiltInAddresses() const;

    // The service directory under the base.
    std::unique_ptr<storage::ServiceDirectory> Directory();

    // The machine's public address; empty when the service cannot tell.
    std::string PublicAddress();

    // Opens the router guide in the desktop's browser or document viewer.
    void OpenRouterGuide() const;

private:
    online::http::TServiceAddresses addresses_;
    online::http::HttpClient client_;
};

} // namespace viz::app
