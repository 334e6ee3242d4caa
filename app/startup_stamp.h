#pragma once
// Start-up timing for benchmarks: with the environment variable
// VIZ_STARTUP_STAMP set, the moment the first frame of a window has been
// painted and handed to the display is printed on standard output as
// "viz-first-frame <microseconds since the epoch> <microseconds of CPU used
// by the process so far>". Without the variable nothing is watched.

class QWidget;

namespace viz::app {

void WatchFirstFrame(QWidget& window);

} // namespace viz::app
