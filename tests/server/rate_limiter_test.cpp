#include "server/core/rate_limiter.h"

#include <gtest/gtest.h>

namespace viz::server {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, ABurstThenOneWritePerRefill) {
    TRateLimiter limiter(2.0, 3); // two writes per second, three at once
    const auto start = TRateLimiter::TClock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Allow("10.0.0.1", start)) << i;
    EXPECT_FALSE(limiter.Allow("10.0.0.1", start));
    EXPECT_NEAR(limiter.SecondsUntilAllowed("10.0.0.1", start), 0.5, 1e-9);
    // Another address has its own bucket.
    EXPECT_TRUE(limiter.Allow("10.0.0.2", start));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", start + 400ms));
    EXPECT_TRUE(limiter.Allow("10.0.0.1", start + 500ms));
    // A long pause refills only up to the burst.
    const auto later = start + 1h;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Allow("10.0.0.1", later)) << i;
    EXPECT_FALSE(limiter.Allow("10.0.0.1", later));
}

TEST(RateLimiter, ForgetsAddressesWhoseBucketsAreFull) {
    TRateLimiter limiter(1.0, 2);
    const auto start = TRateLimiter::TClock::time_point{} + 1h;
    for (int i = 0; i < 1000; ++i)
        limiter.Allow("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), start);
    EXPECT_EQ(limiter.TrackedAddresses(), 1000u);
    limiter.Allow("10.9.9.9", start + 2min);
    EXPECT_EQ(limiter.TrackedAddresses(), 1u);
}

} // namespace
} // namespace viz::server
