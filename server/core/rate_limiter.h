#pragma once
// The write rate limit of the HTTP front: a token bucket per client address.
// Each address may make `burst` writes at once and gains `ratePerSecond`
// writes back per second, up to `burst` again.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace viz::server {

class TRateLimiter {
public:
    using TClock = std::chrono::steady_clock;

    TRateLimiter(double ratePerSecond, int burst);

    // Takes one token of `address`; false when its bucket is empty.
    bool Allow(std::string_view address, TClock::time_point now);

    // Seconds until `address` has a token again (0 when it has one now).
    double SecondsUntilAllowed(std::string_view address, TClock::time_point now) const;

    // Addresses currently tracked (full buckets are forgotten from time to time).
    std::size_t TrackedAddresses() const { return buckets_.size(); }

private:
    struct TBucket {
        double Tokens = 0;
        TClock::time_point Updated;
    };

    double TokensAt(const TBucket& bucket, TClock::time_point now) const;
    void ForgetFullBuckets(TClock::time_point now);

    double rate_;
    double burst_;
    std::unordered_map<std::string, TBucket> buckets_;
    TClock::time_point lastSweep_{};
};

} // namespace viz::server
