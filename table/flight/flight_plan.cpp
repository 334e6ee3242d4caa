/*
 * Turns a flight's start and end into per-pixel positions and a per-step schedule. FlightPath
 * steps the major axis one pixel at a time and derives the other coordinate exactly with
 * RoundRatioEven, with no accumulated error. PlanFlight pairs each position with a pause from the
 * pacer, whose counter survives between flights, so the pause pattern of speeds 3 and 4 carries on
 * where the last flight left it.
 */
#include "table/flight/flight_plan.h"

#include <algorithm>
#include <cstdlib>

namespace viz::flight {

// Examples: 5/2 gives q 2, r 1, a tie with q even, so 2; 7/2 gives 4; -5/2 floors to q -3, r 1, a
// tie with q odd, so -2.
long long RoundRatioEven(long long numerator, long long denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    long long q = numerator / denominator;
    long long r = numerator % denominator;
    if (r < 0) { // floor division
        --q;
        r += denominator;
    }
    if (2 * r > denominator || (2 * r == denominator && (q % 2) != 0)) {
        ++q;
    }
    return q;
}

std::vector<TFlightPoint> FlightPath(TFlightPoint from, TFlightPoint to) {
    const long long dx = std::llabs(static_cast<long long>(to.X) - from.X);
    const long long dy = std::llabs(static_cast<long long>(to.Y) - from.Y);
    std::vector<TFlightPoint> path;
    // Exactly max(dx, dy) points are pushed, one per major-axis pixel.
    path.reserve(static_cast<std::size_t>(std::max(dx, dy)));
    // A 45-degree flight (dx == dy) walks the X axis; equal points give an empty path because the
    // loop does not run.
    if (dy <= dx) {
        const int direction = to.X > from.X ? 1 : -1;
        const long long run = static_cast<long long>(to.X) - from.X;
        const long long rise = static_cast<long long>(to.Y) - from.Y;
        for (int x = from.X; x != to.X;) {
            x += direction;
            // y = round(y0 + rise * (x - x0) / run), rounded as one value.
            const long long y = RoundRatioEven(from.Y * run + rise * (x - from.X), run);
            path.push_back({x, static_cast<int>(y)});
        }
    } else {
        const int direction = to.Y > from.Y ? 1 : -1;
        const long long run = static_cast<long long>(to.Y) - from.Y;
        const long long rise = static_cast<long long>(to.X) - from.X;
        for (int y = from.Y; y != to.Y;) {
            y += direction;
            const long long x = RoundRatioEven(from.X * run + rise * (y - from.Y), run);
            path.push_back({static_cast<int>(x), y});
        }
    }
    return path;
}

int ClampSpeed(int speed) {
    return std::clamp(speed, kSlowestSpeed, kFastestSpeed);
}

int TFlightPacer::PauseAfterStep(int speed) {
    speed = ClampSpeed(speed);
    switch (speed) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
    case 4: {
        const int period = speed == 3 ? 2 : 3;
        // The counter is shared by speeds 3 and 4: speed 3 yields pauses 0, 1, 0, 1 and speed 4
        // yields 0, 0, 1 from a zero counter.
        ++stepCounter_;
        if (stepCounter_ >= period) {
            stepCounter_ = 0;
            return 1;
        }
        return 0;
    }
    default:
        return 0;
    }
}

std::vector<TFlightStep> PlanFlight(TFlightPoint from, TFlightPoint to, int speed,
                                    TFlightPacer& pacer) {
    speed = ClampSpeed(speed);
    const std::vector<TFlightPoint> path = FlightPath(from, to);
    std::vector<TFlightStep> steps;
    steps.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        TFlightStep step;
        step.At = path[i];
        // The skipped step does not consult the pacer, so it advances no count; a one-step flight
        // draws its only step.
        if (speed == kFastestSpeed && i == 0 && path.size() > 1) {
            step.Drawn = false; // the fastest speed skips the first step once
        } else {
            step.PauseMs = pacer.PauseAfterStep(speed);
        }
        steps.push_back(step);
    }
    return steps;
}

} // namespace viz::flight
