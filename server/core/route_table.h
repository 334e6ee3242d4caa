#pragma once
// The service paths the server answers and the handler of each. Features add
// their routes with one call each; the HTTP front looks a request's path up
// here, applies the write rate limit to requests that write, and calls the
// handler. A path serves reads only, writes only, or both: then a test of the
// request tells which one it is.

#include "server/core/service_route.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace viz::server {

class TRouteTable {
public:
    using THandler = std::function<TServiceReply(const TServiceRequest&)>;
    using TWritesTest = std::function<bool(const TServiceRequest&)>;
    enum class Kind { Read, Write, ByRequest };

    struct TRoute {
        Kind RouteKind = Kind::Read;
        THandler Handler;
        TWritesTest WritesTest; // Kind::ByRequest only

        // Whether `request` counts as a write (for the rate limit).
        bool Writes(const TServiceRequest& request) const {
            return RouteKind == Kind::Write ||
                   (RouteKind == Kind::ByRequest && (!WritesTest || WritesTest(request)));
        }
    };

    // `path` without the leading "/", e.g. "wtgames.php". A later Add of the
    // same path replaces the earlier one.
    void Add(std::string path, Kind kind, THandler handler) {
        routes_[std::move(path)] = TRoute{kind, std::move(handler), {}};
    }
    // A path of reads and writes: `writes` tells them apart before the
    // handler runs.
    void Add(std::string path, TWritesTest writes, THandler handler) {
        routes_[std::move(path)] = TRoute{Kind::ByRequest, std::move(handler), std::move(writes)};
    }

    // The route of an exact path, or null.
    const TRoute* Find(std::string_view path) const {
        const auto it = routes_.find(path);
        return it == routes_.end() ? nullptr : &it->second;
    }

    // Every path served, in sorted order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        paths.reserve(routes_.size());
        for (const auto& entry : routes_)
            paths.push_back(entry.first);
        return paths;
    }

private:
    std::map<std::string, TRoute, std::less<>> routes_;
};

} // namespace viz::server
