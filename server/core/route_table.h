#pragma once
// The service paths the server answers and the handler of each. Features add
// their routes with one call each; the HTTP front looks a request's path up
// here, applies the write rate limit to routes that write, and calls the
// handler.

#include "server/core/service_route.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace viz::server {

class TRouteTable {
public:
    using THandler = std::function<TServiceReply(const TServiceRequest&)>;
    enum class Kind { Read, Write };

    struct TRoute {
        Kind RouteKind = Kind::Read;
        THandler Handler;
    };

    // `path` without the leading "/", e.g. "wtgames.php". A later Add of the
    // same path replaces the earlier one.
    void Add(std::string path, Kind kind, THandler handler) {
        routes_[std::move(path)] = TRoute{kind, std::move(handler)};
    }

    // The route of an exact path, or null.
    const TRoute* Find(std::string_view path) const {
        const auto it = routes_.find(path);
        return it == routes_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, TRoute, std::less<>> routes_;
};

} // namespace viz::server
