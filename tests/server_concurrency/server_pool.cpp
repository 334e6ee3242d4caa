/*
 * Launches several local server processes on one database and sends form posts to one of them,
 * chosen by index. Each post carries its own client address in an X-Forwarded-For header. Stop
 * shuts every server down and empties the pool.
 */
#include "server_pool.h"

#include <chrono>
#include <cstdio>
#include <sys/wait.h>

namespace viz::server::test {

TServerPool::TServerPool(const std::string& databaseUrl, int count) {
    for (int i = 0; i < count; ++i) {
        viz::test::TLocalServerOptions options;
        options.DatabaseUrl = databaseUrl;
        options.StartTimeout = std::chrono::seconds(60);
        // Tournament tables on ports of their own, clear of other tests'.
        const int tablePorts = viz::test::FreePortRun(10);
        options.ExtraArguments = {"--tournament",
                                  "127.0.0.1:" + std::to_string(tablePorts),
                                  "--trusted-proxy",
                                  "127.0.0.1",
                                  "--write-rate",
                                  "1000000",
                                  "--write-burst",
                                  "1000000",
                                  "--connections-per-address",
                                  "10000"};
        servers_.push_back(std::make_unique<viz::test::TLocalServer>(options));
    }
}

std::optional<viz::test::THttpResponse> TServerPool::Post(int server, const std::string& path,
                                                          const std::string& body,
                                                          const std::string& client) const {
    const std::string headers = "X-Forwarded-For: " + client + "\r\n";
    // Generous: a sanitizer build on two busy cores answers slowly.
    return viz::test::HttpRequest(servers_.at(static_cast<std::size_t>(server))->Port(), "POST",
                                  path, body, headers, std::chrono::seconds(60));
}

bool TServerPool::Stop() {
    bool clean = true;
    for (auto& server : servers_) {
        // Stop is called before clean is read, so every server is stopped even after an earlier
        // one fails.
        clean = server->Stop() == 0 && clean;
    }
    servers_.clear();
    return clean;
}

} // namespace viz::server::test
