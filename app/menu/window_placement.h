#pragma once
// Where the main window goes on its screen: the full-screen size fills the
// work area (the screen without its panels) frame and all, the fixed sizes
// are centred in it and never pushed above or left of it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace viz::app {

struct TWindowPlacement {
    QPoint FramePosition; // top-left corner of the window frame
    QSize Client;         // the client area
};

// The maximised client area: the work area less the window frame.
TWindowPlacement FullScreenPlacement(const QRect& workArea, const QMargins& frame);

// A client area of a fixed size centred in the work area, frame included;
// when it does not fit, its top-left corner stays on the work area so the
// caption can still be reached.
TWindowPlacement CentredPlacement(const QRect& workArea, const QSize& client,
                                  const QMargins& frame);

} // namespace viz::app
