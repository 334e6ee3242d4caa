/*
 * Admits a chat post only when both the per-nick limiter, keyed by NickKey of the nick, and the
 * per-address limiter have room.
 */
#include "server/world/chat_limits.h"

#include "server/core/nick.h"

#include <string>

namespace viz::server::world {

bool TChatLimits::Allow(std::string_view nick, std::string_view address,
                        TRateLimiter::TClock::time_point now) {
    const std::string key = NickKey(nick);
    // Both limiters are asked before either is charged, so a refusal by one takes nothing from the
    // other.
    if (byNick_.SecondsUntilAllowed(key, now) > 0 ||
        byAddress_.SecondsUntilAllowed(address, now) > 0) {
        return false;
    }
    return byNick_.Allow(key, now) && byAddress_.Allow(address, now);
}

} // namespace viz::server::world
