#pragma once
// Several real vizovu3-server processes on one database, as behind a load
// balancer, and the HTTP posts of many client threads to them. Each post
// names its own client address (X-Forwarded-For through the loopback, which
// the servers trust as a proxy), so per-address limits do not stand in for
// the database's own behaviour.

#include "local_server.h"
#include "raw_http.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace viz::server::test {

class TServerPool {
public:
    // `count` servers on `databaseUrl` with the limits of the HTTP front
    // raised for a crowd of clients on one machine.
    TServerPool(const std::string& databaseUrl, int count);

    int Size() const { return static_cast<int>(servers_.size()); }

    // A form post to server `server` from client address `client`; nullopt
    // when no whole reply came.
    std::optional<viz::test::THttpResponse> Post(int server, const std::string& path,
                                                 const std::string& body,
                                                 const std::string& client) const;

    // Stops every server; false when one did not exit cleanly.
    bool Stop();

private:
    std::vector<std::unique_ptr<viz::test::TLocalServer>> servers_;
};

} // namespace viz::server::test
