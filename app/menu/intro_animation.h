#pragma once
// The intro's picture. The game's title comes down into its place while five
// cards fan out under it; then the version label appears. The animation
// takes kDurationMs and then keeps its last frame, so once it is over the
// intro needs no timer and costs nothing while it waits for a click or key.

#include "table/render/fonts.h"

#include <QRect>
#include <QString>

class QPainter;

namespace viz::app {

class TIntroAnimation {
public:
    static constexpr int kDurationMs = 1600;

    // Moves the animation to `elapsedMs` after the intro was first drawn;
    // true when the picture differs from the one drawn before.
    bool SetTime(qint64 elapsedMs);
    bool Finished() const { return time_ >= kDurationMs; }
    int Time() const { return time_; }

    // Draws the current frame into `area` (the window), over what is there.
    void Paint(QPainter& painter, const QRect& area, const table::TFontSettings& fonts,
               const QString& title, const QString& version) const;

private:
    int time_ = 0;
};

} // namespace viz::app
