#pragma once
// The program's hint balloons: red, shown a quarter of a second after the
// pointer comes to rest, hidden again after five seconds.

namespace viz::app {

inline constexpr int kHintPauseMs = 250;
inline constexpr int kHintHideMs = 5000;

// Sets up the hints of the whole application; later calls change nothing.
void SetUpHintBalloons();

} // namespace viz::app
