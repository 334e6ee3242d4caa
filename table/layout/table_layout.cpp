/*
 * Places the game table's elements by mapping fixed design rectangles through the geometry.
 * Positions use ScaleX and ScaleY so each element's centre follows the stretched design, while
 * sizes use the uniform Scale. It also spreads a hand's cards between two edges and finds the card
 * slot under a click, using the same position array for both.
 */
#include "table/layout/table_layout.h"

namespace viz::layout {
namespace {

struct DesignRect {
    // Left, top, right and bottom in the 760 x 500 design canvas.
    int L, T, R, B;
};

// Seats 1..3 (index 0 unused). Hand areas take their height from the card cell.
constexpr std::array<DesignRect, 4> kHands = {
    {{0, 0, 0, 0}, {20, 10, 310, 0}, {450, 10, 740, 0}, {150, 375, 610, 0}}};
constexpr std::array<DesignRect, 4> kTabs = {
    {{0, 0, 0, 0}, {10, 155, 140, 215}, {620, 155, 750, 215}, {10, 305, 140, 365}}};
constexpr std::array<DesignRect, 4> kPlates = {
    {{0, 0, 0, 0}, {85, 130, 245, 150}, {510, 130, 670, 150}, {300, 350, 460, 370}}};
// The move timers sit beside the player frames, towards the table.
constexpr std::array<DesignRect, 4> kTimers = {
    {{0, 0, 0, 0}, {145, 160, 195, 210}, {565, 160, 615, 210}, {145, 310, 195, 360}}};

int ClampSeat(int seat) {
    // Any seat outside 1..3 reads as seat 3.
    return seat >= 1 && seat <= 3 ? seat : 3;
}

TRect Place(const TGeometry& g, const DesignRect& r) {
    return TRect{ScaleX(g, r.L, r.R - r.L), ScaleY(g, r.T, r.B - r.T), ScaleValue(g, r.R - r.L),
                 ScaleValue(g, r.B - r.T)};
}

} // namespace

TRect HandArea(const TGeometry& g, int seat) {
    const DesignRect& r = kHands[ClampSeat(seat)];
    // The design height of a hand is a small card plus the raise room.
    constexpr int kDesignHandHeight = 96 + kRaiseRoom;
    // The centre is kept for a design height of 96 + 15 = 111. The real height is the cell height
    // plus the scaled raise room, so a taller cell grows evenly around that centre.
    return TRect{ScaleX(g, r.L, r.R - r.L), ScaleY(g, r.T, kDesignHandHeight),
                 ScaleValue(g, r.R - r.L), g.CellHeight + ScaleValue(g, kRaiseRoom)};
}

TRect ScoreTab(const TGeometry& g, int seat) {
    return Place(g, kTabs[ClampSeat(seat)]);
}
TRect SpeechPlate(const TGeometry& g, int seat) {
    return Place(g, kPlates[ClampSeat(seat)]);
}

TRect TurnTimer(const TGeometry& g, int seat) {
    return Place(g, kTimers[ClampSeat(seat)]);
}

TRect TableCentre(const TGeometry& g) {
    return TRect{ScaleX(g, 200, 360), ScaleY(g, 180, 170), ScaleValue(g, 360), ScaleValue(g, 170)};
}

TRect RoundCounter(const TGeometry& g) {
    return TRect{ScaleX(g, 315, 130), ScaleY(g, 5, 60), ScaleValue(g, 130), ScaleValue(g, 60)};
}

TRect TableChat(const TGeometry& g) {
    return TRect{ScaleX(g, 10, 130), ScaleY(g, 373, 90), ScaleValue(g, 130), ScaleValue(g, 90)};
}

TRect ChatSendButton(const TGeometry& g) {
    const TRect memo = TableChat(g);
    const int side = ScaleValue(g, 35);
    // A square of side round(35 x Scale), aligned to the memo's right edge and starting one scaled
    // unit below it.
    return TRect{memo.Right() - side, memo.Bottom() + ScaleValue(g, 1), side, side};
}

TRect ChatInput(const TGeometry& g) {
    const TRect memo = TableChat(g);
    const TRect send = ChatSendButton(g);
    // The input takes the memo's left edge and the button's row. It leaves round(36 x Scale) for
    // the button, one unit more than the button's side.
    return TRect{memo.Left, send.Top, memo.Width - ScaleValue(g, 36), send.Height};
}

int TablePositionLeft(const TGeometry& g, int position) {
    // Positions 1..4 start at design units 0, 80, 160 and 240.
    return ScaleValue(g, 80 * (position - 1));
}

TFan FanPositions(int left, int right, int count, int cellWidth) {
    TFan fan{};
    if (count <= 0) {
        return fan;
    }
    if (count > 36) {
        // Capped at 36 because the array only holds slots 1..36.
        count = 36;
    }
    const int step = cellWidth + 3;
    const int span = right - left;
    const int centre = left + RoundEven(span / 2.0);
    // When the cards fit, they are centred. For example, left 0, right 500, three cards and cell
    // 71 give step 74 and centre 250, so the cards sit at 139, 213 and 287.
    if (static_cast<double>(span) / count >= step) {
        for (int i = 1; i <= count; ++i) {
            fan[i] = RoundEven(centre - count * step / 2.0 + (i - 1) * step);
        }
    } else if (count == 1) {
        // One card wider than the area: it starts at the left edge.
        fan[1] = left;
    } else {
        // When the cards do not fit, they overlap. For example, left 0, right 200, four cards and
        // cell 71 give t = (200 - 74) / 3 = 42, so the cards sit at 0, 42, 84 and 126.
        const int t = (span - step) / (count - 1);
        for (int i = 1; i <= count; ++i) {
            fan[i] = left + (i - 1) * t;
        }
    }
    return fan;
}

int SlotAt(const TFan& fan, int count, int cellWidth, int x) {
    if (count > 36) {
        count = 36;
    }
    for (int i = 1; i <= count; ++i) {
        // Using the fan 0, 42, 84, 126 with cell 71, x 50 hits slot 2 and x 190 hits slot 4.
        // Anything past 196 hits nothing.
        const int last = i < count ? fan[i + 1] - 1 : fan[i] + cellWidth - 1;
        if (x >= fan[i] && x <= last) {
            return i;
        }
    }
    // Zero means x lies before the first card or past the last, or the count is zero or less.
    return 0;
}

} // namespace viz::layout
