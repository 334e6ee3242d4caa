#include "server/tour_game/forfeit.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace viz::server::tour_game {
namespace {

TEST(ForfeitResults, TheSeatThatStoppedTheGameTakesTheWorstResultAndAtLeastTwoBelowZero) {
    struct TCase {
        std::array<int, 3> AsItStands;
        int Forfeiter;
        std::array<int, 3> Expected;
    };
    for (const TCase& c : std::vector<TCase>{
             // Nothing scored yet: the two others share the loss of 2.
             {{0, 0, 0}, 2, {1, -2, 1}},
             {{0, 0, 0}, 1, {-2, 1, 1}},
             // Already the worst and far enough below zero: as it stands.
             {{30, -10, -20}, 3, {30, -10, -20}},
             // Winning and quitting: trades places with the worst result.
             {{30, -10, -20}, 1, {-20, -10, 30}},
             // The worst was -1: one more point goes to the lower other seat.
             {{1, 0, -1}, 1, {-2, 1, 1}},
             {{-1, 0, 1}, 3, {2, 0, -2}},
         }) {
        const std::array<int, 3> results = ForfeitResults(c.AsItStands, c.Forfeiter);
        EXPECT_EQ(results, c.Expected) << c.Forfeiter;
        EXPECT_EQ(std::accumulate(results.begin(), results.end(), 0), 0);
    }
}

} // namespace
} // namespace viz::server::tour_game
