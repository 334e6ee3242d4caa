#pragma once
// The card flight's step rule and pause schedule, free of any drawing: the
// card moves one pixel per step along the major axis of the flight, the other
// coordinate follows the straight line (rounded to nearest, ties to even), and
// the flight speed 1..6 decides which steps are drawn and how long to sleep
// after each.

#include <cstdint>
#include <vector>

namespace viz::flight {

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 6;
inline constexpr int kDefaultSpeed = 4;

struct TFlightPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TFlightPoint&, const TFlightPoint&) = default;
};

// One step of a flight: where the sprite is after it, whether it is drawn,
// and how many milliseconds to sleep after drawing it.
struct TFlightStep {
    TFlightPoint At;
    bool Drawn = true;
    int PauseMs = 0;
};

// The positions after each step from `from` to `to`, the start excluded and
// the end included; empty when the two are the same point.
std::vector<TFlightPoint> FlightPath(TFlightPoint from, TFlightPoint to);

// Counts steps across flights for the speeds that pause after every second
// (speed 3) or third (speed 4) step. One pacer lives as long as the table.
class TFlightPacer {
public:
    // The pause after a drawn step at `speed`, in milliseconds; advances the
    // persistent counter at speeds 3 and 4.
    int PauseAfterStep(int speed);
    int StepCounter() const { return stepCounter_; }

private:
    std::uint8_t stepCounter_ = 0;
};

// Clamps a stored speed into 1..6.
int ClampSpeed(int speed);

// The whole schedule of a flight at `speed`: at speed 6 the first step of a
// flight longer than one step is neither drawn nor followed by a pause.
std::vector<TFlightStep> PlanFlight(TFlightPoint from, TFlightPoint to, int speed,
                                    TFlightPacer& pacer);

// round(numerator / denominator) to nearest, ties to even; denominator != 0.
long long RoundRatioEven(long long numerator, long long denominator);

} // namespace viz::flight
