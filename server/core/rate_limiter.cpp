#include "server/core/rate_limiter.h"

#include <algorithm>

namespace viz::server {
namespace {

// How often full buckets are dropped: a full bucket is the same as none, so
// the table only holds addresses that wrote recently.
constexpr auto SweepInterval = std::chrono::seconds(60);

} // namespace

TRateLimiter::TRateLimiter(double ratePerSecond, int burst)
    : rate_(std::max(ratePerSecond, 1e-6)), burst_(std::max(burst, 1)) {}

double TRateLimiter::TokensAt(const TBucket& bucket, TClock::time_point now) const {
    const double elapsed =
        std::max(0.0, std::chrono::duration<double>(now - bucket.Updated).count());
    return std::min(burst_, bucket.Tokens + elapsed * rate_);
}

bool TRateLimiter::Allow(std::string_view address, TClock::time_point now) {
    if (now - lastSweep_ >= SweepInterval) {
        ForgetFullBuckets(now);
        lastSweep_ = now;
    }
    const auto [it, added] = buckets_.try_emplace(std::string(address), TBucket{burst_, now});
    auto& bucket = it->second;
    bucket.Tokens = TokensAt(bucket, now);
    bucket.Updated = now;
    if (bucket.Tokens < 1.0)
        return false;
    bucket.Tokens -= 1.0;
    return true;
}

double TRateLimiter::SecondsUntilAllowed(std::string_view address, TClock::time_point now) const {
    const auto it = buckets_.find(std::string(address));
    if (it == buckets_.end())
        return 0;
    const double tokens = TokensAt(it->second, now);
    return tokens >= 1.0 ? 0 : (1.0 - tokens) / rate_;
}

void TRateLimiter::ForgetFullBuckets(TClock::time_point now) {
    std::erase_if(buckets_,
                  [&](const auto& entry) { return TokensAt(entry.second, now) >= burst_; });
}

} // namespace viz::server
