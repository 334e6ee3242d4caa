/*
 * Computes where the main window's frame goes and how big its client area is, either filling the
 * work area or centred in it.
 */
#include "app/menu/window_placement.h"

#include "table/layout/geometry.h"

#include <algorithm>

namespace viz::app {

TWindowPlacement FullScreenPlacement(const QRect& workArea, const QMargins& frame) {
    TWindowPlacement placement;
    placement.FramePosition = workArea.topLeft();
    // A frame wider than the work area leaves a one-pixel client rather than
    // a negative one.
    placement.Client = QSize(std::max(1, workArea.width() - frame.left() - frame.right()),
                             std::max(1, workArea.height() - frame.top() - frame.bottom()));
    return placement;
}

TWindowPlacement CentredPlacement(const QRect& workArea, const QSize& client,
                                  const QMargins& frame) {
    const QSize outer = client.grownBy(frame);
    const int left = workArea.left() + layout::RoundEven((workArea.width() - outer.width()) / 2.0);
    const int top = workArea.top() + layout::RoundEven((workArea.height() - outer.height()) / 2.0);
    // Example: a 1300-wide outer size in a 1920-wide work area starting at 0 sits at 310. An outer
    // size wider than the area is clamped to the area's left edge, so the frame's top-left corner
    // stays inside the work area.
    return {QPoint(std::max(left, workArea.left()), std::max(top, workArea.top())), client};
}

} // namespace viz::app
