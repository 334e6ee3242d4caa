/*
 * Tests for the flight path and flight plan. FlightPath turns two points into the pixels between
 * them, leaving out the start and including the end, with one point per pixel of the longer axis.
 * PlanFlight turns that path into steps that carry a Drawn flag and a PauseMs, chosen by speed and
 * by a TFlightPacer whose step counter carries over from one call to the next. RoundRatioEven is
 * the half-to-even division that places the coordinate on the shorter axis.
 */
#include "table/flight/flight_plan.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace viz::flight {
namespace {

// Collects each step's Drawn flag, so that a whole plan can be compared in a single assertion.
std::vector<bool> DrawnFlags(const std::vector<TFlightStep>& steps) {
    std::vector<bool> flags;
    for (const TFlightStep& s : steps) {
        flags.push_back(s.Drawn);
    }
    return flags;
}

// Collects each step's PauseMs in order, for the same single-assertion comparison.
std::vector<int> Pauses(const std::vector<TFlightStep>& steps) {
    std::vector<int> pauses;
    for (const TFlightStep& s : steps) {
        pauses.push_back(s.PauseMs);
    }
    return pauses;
}

// From (100, 300) to (400, 100), dx = 300 is the major axis, so there are 300 points. At x = 250,
// which is 150 steps along, y = 300 - 200 * 150 / 300 = 200.
TEST(FlightPath, DiagonalFlightTakesOneStepPerPixelOfTheMajorAxis) {
    const auto path = FlightPath({100, 300}, {400, 100});
    ASSERT_EQ(path.size(), 300u);
    const auto at250 =
        std::find_if(path.begin(), path.end(), [](const TFlightPoint& p) { return p.X == 250; });
    ASSERT_NE(at250, path.end());
    EXPECT_EQ(at250->Y, 200);
    EXPECT_EQ(path.front(), (TFlightPoint{101, 299})); // 300 - 200/300 = 299.33
    EXPECT_EQ(path.back(), (TFlightPoint{400, 100}));
    // X advances by exactly one per point and Y by at most one, so the line has no gaps.
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(path[i].X - path[i - 1].X, 1);
        EXPECT_LE(std::abs(path[i].Y - path[i - 1].Y), 1);
    }
}

// With dx = 0 the major axis is Y: 20 points, running from 399 down to 380, so the start at 400 is
// left out.
TEST(FlightPath, VerticalFlightMovesYOnly) {
    const auto path = FlightPath({50, 400}, {50, 380});
    ASSERT_EQ(path.size(), 20u);
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i].X, 50);
        EXPECT_EQ(path[i].Y, 399 - static_cast<int>(i));
    }
}

TEST(FlightPath, MinorCoordinateRoundsHalvesToEvenAsAWhole) {
    // y = 1 + 2 * x / 4: 1.5 at x = 1 rounds to 2, 2.5 at x = 3 rounds to 2.
    const auto path = FlightPath({0, 1}, {4, 3});
    const std::vector<TFlightPoint> expected = {{1, 2}, {2, 2}, {3, 2}, {4, 3}};
    EXPECT_EQ(path, expected);
    // Steep and leftwards: x = 10 - 3 * (y - 0) / 6, halves at y = 1, 3, 5.
    const auto steep = FlightPath({10, 0}, {7, 6});
    // At y = 1, x = 9.5 rounds to 10; at y = 3, 8.5 rounds to 8; at y = 5, 7.5 rounds to 8.
    const std::vector<TFlightPoint> expectedSteep = {{10, 1}, {9, 2}, {8, 3},
                                                     {8, 4},  {8, 5}, {7, 6}};
    EXPECT_EQ(steep, expectedSteep);
}

// Equal endpoints give an empty path, so a plan built from it has no steps.
TEST(FlightPath, ZeroLengthFlightHasNoSteps) {
    EXPECT_TRUE(FlightPath({5, 5}, {5, 5}).empty());
}

// At speed 6 only the first step is left undrawn and no step pauses.
TEST(FlightPlan, FastestSpeedSkipsOnlyTheFirstStep) {
    TFlightPacer pacer;
    const auto steps = PlanFlight({0, 0}, {5, 0}, 6, pacer);
    EXPECT_EQ(DrawnFlags(steps), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(Pauses(steps), (std::vector<int>{0, 0, 0, 0, 0}));
    // A one-step flight draws its end.
    EXPECT_EQ(DrawnFlags(PlanFlight({0, 0}, {1, 1}, 6, pacer)), (std::vector<bool>{true}));
}

// Speed 1 pauses 2 on every step and speed 2 pauses 1. Speed 3 pauses on every second step and
// speed 4 on every third. Speeds 5 and 6 never pause. A stored 0 behaves like 1, and 9 behaves
// like 5 or 6.
TEST(FlightPlan, PausesBySpeed) {
    struct Case {
        int speed;
        std::vector<int> pauses;
    };
    const Case cases[] = {
        {1, {2, 2, 2, 2, 2, 2}}, {2, {1, 1, 1, 1, 1, 1}}, {3, {0, 1, 0, 1, 0, 1}},
        {4, {0, 0, 1, 0, 0, 1}}, {5, {0, 0, 0, 0, 0, 0}}, {6, {0, 0, 0, 0, 0, 0}},
        {0, {2, 2, 2, 2, 2, 2}}, {9, {0, 0, 0, 0, 0, 0}}, // stored values out of range
    };
    for (const Case& c : cases) {
        TFlightPacer pacer;
        const auto steps = PlanFlight({0, 0}, {0, 6}, c.speed, pacer);
        EXPECT_EQ(Pauses(steps), c.pauses) << "speed " << c.speed;
        for (const TFlightStep& s : steps) {
            // Steps may be left undrawn only at speed 6 or above.
            EXPECT_TRUE(s.Drawn || c.speed >= 6);
        }
    }
}

// Across these flights the speed-3 steps alternate as no pause, pause, no pause, pause, and so on,
// counted over the pacer and not per flight.
TEST(FlightPlan, SpeedThreeCountsStepsAcrossFlights) {
    TFlightPacer pacer;
    // One-pixel flights: the first does not pause, the second does.
    EXPECT_EQ(Pauses(PlanFlight({0, 0}, {1, 0}, 3, pacer)), std::vector<int>{0});
    EXPECT_EQ(Pauses(PlanFlight({1, 0}, {0, 0}, 3, pacer)), std::vector<int>{1});
    // A three-step flight then pauses after its second step.
    EXPECT_EQ(Pauses(PlanFlight({0, 0}, {3, 0}, 3, pacer)), (std::vector<int>{0, 1, 0}));
    // ...and the next flight pauses at once.
    EXPECT_EQ(Pauses(PlanFlight({0, 0}, {2, 0}, 3, pacer)), (std::vector<int>{1, 0}));
    // Speeds without a count leave the counter alone.
    PlanFlight({0, 0}, {4, 0}, 1, pacer);
    // After seven speed-3 steps the last one did not pause, so the counter holds 1, and the
    // speed-1 flight left it untouched.
    EXPECT_EQ(pacer.StepCounter(), 1);
}

// The halves 0.5, 1.5, -0.5 and -1.5 go to even values, and a negative divisor does the same (5 /
// -2 = -2.5 gives -2). Non-ties round to nearest: -8/3 = -2.67 gives -3.
TEST(RoundRatioEven, TiesGoToEvenOnBothSides) {
    EXPECT_EQ(RoundRatioEven(1, 2), 0);
    EXPECT_EQ(RoundRatioEven(3, 2), 2);
    EXPECT_EQ(RoundRatioEven(-1, 2), 0);
    EXPECT_EQ(RoundRatioEven(-3, 2), -2);
    EXPECT_EQ(RoundRatioEven(5, -2), -2);
    EXPECT_EQ(RoundRatioEven(7, 3), 2);
    EXPECT_EQ(RoundRatioEven(-7, 3), -2);
    EXPECT_EQ(RoundRatioEven(-8, 3), -3);
}

} // namespace
} // namespace viz::flight
