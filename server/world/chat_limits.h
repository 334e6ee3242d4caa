#pragma once
// How often one player may post on the chat board: a few messages at once,
// then one every so often, counted both per nick and per address so neither
// a new nick nor a new address gets round the limit.

#include "server/core/rate_limiter.h"

#include <string_view>

namespace viz::server::world {

class TChatLimits {
public:
    // Per nick: 3 at once, then one every 20 s. Per address: 5 at once, then
    // one every 10 s (several players may share an address).
    TChatLimits() : byNick_(1.0 / 20, 3), byAddress_(1.0 / 10, 5) {}

    // Takes one post of `nick` from `address`; false (and nothing taken)
    // when either has posted too much.
    bool Allow(std::string_view nick, std::string_view address,
               TRateLimiter::TClock::time_point now);

private:
    TRateLimiter byNick_;
    TRateLimiter byAddress_;
};

} // namespace viz::server::world
