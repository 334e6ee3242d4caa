// Where the main window lands: the full-screen size fills the work area
// with its frame, the fixed sizes are centred in it and keep their caption
// on the screen.

#include "app/menu/window_placement.h"

#include <gtest/gtest.h>

namespace viz::app {
namespace {

TEST(WindowPlacement, FullScreenClientIsTheWorkAreaLessTheFrame) {
    struct Case {
        QRect WorkArea;
        QMargins Frame;
        QPoint Position;
        QSize Client;
    };
    const Case cases[] = {
        // A panel at the top: the frame starts under it and ends on the
        // screen's bottom edge.
        {QRect(0, 27, 1366, 741), QMargins(1, 29, 1, 1), QPoint(0, 27), QSize(1364, 711)},
        // A panel on the left, no frame (a frameless window manager).
        {QRect(64, 0, 1856, 1080), QMargins(), QPoint(64, 0), QSize(1856, 1080)},
        // A frame larger than the work area leaves a one-pixel client.
        {QRect(0, 0, 10, 10), QMargins(8, 30, 8, 8), QPoint(0, 0), QSize(1, 1)},
    };
    for (const Case& c : cases) {
        const TWindowPlacement placement = FullScreenPlacement(c.WorkArea, c.Frame);
        EXPECT_EQ(placement.FramePosition, c.Position);
        EXPECT_EQ(placement.Client, c.Client);
        if (c.Client.width() > 1) {
            // Frame and client together are exactly the work area.
            const QRect outer(placement.FramePosition, placement.Client.grownBy(c.Frame));
            EXPECT_EQ(outer, c.WorkArea);
        }
    }
}

TEST(WindowPlacement, FixedSizesAreCentredAndKeepTheirCaptionOnTheScreen) {
    const QMargins frame(2, 30, 2, 2);
    // 760 x 500 in a 1366 x 741 work area under a 27-pixel panel.
    TWindowPlacement small = CentredPlacement(QRect(0, 27, 1366, 741), QSize(760, 500), frame);
    EXPECT_EQ(small.FramePosition, QPoint(301, 27 + 104));
    EXPECT_EQ(small.Client, QSize(760, 500));
    // 1520 x 1000 does not fit a 1366 x 741 work area: the corner with the
    // caption stays on it.
    TWindowPlacement large = CentredPlacement(QRect(0, 27, 1366, 741), QSize(1520, 1000), frame);
    EXPECT_EQ(large.FramePosition, QPoint(0, 27));
}

} // namespace
} // namespace viz::app
