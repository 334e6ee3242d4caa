#pragma once
// Writes the simulator's trace: one event per line, UTF-8, fields separated
// by one blank, card codes as their characters.

#include "engine/engine_host.h"

#include <string>

namespace viz::sim {

class TraceWriter final : public NullEngineHost {
public:
    explicit TraceWriter(const TEngineState& state) : state_(state) {}

    void OnEvent(const TGameEvent& event) override;

    // Counters kept whether or not the trace is on.
    long Deals() const { return deals_; }
    long Moves() const { return moves_; }

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    // Appends a line of the driver's own (game and result lines).
    void Line(const std::string& text);
    // Takes the text written so far.
    std::string Take();

private:
    void WriteCards(const TCard* cards, int count);

    const TEngineState& state_;
    bool enabled_ = false;
    std::string out_;
    long deals_ = 0;
    long moves_ = 0;
};

} // namespace viz::sim
