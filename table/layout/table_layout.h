#pragma once
// Where the game table's elements sit, how a hand is fanned, and which card
// a click on a hand hits.

#include "table/layout/geometry.h"

#include <array>

namespace viz::layout {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool Contains(int x, int y) const {
        return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The game table's elements for seats 1..3.
TRect HandArea(const TGeometry& g, int seat);
TRect ScoreTab(const TGeometry& g, int seat);
TRect SpeechPlate(const TGeometry& g, int seat);
// The move timer of a seat (tournament games).
TRect TurnTimer(const TGeometry& g, int seat);
TRect TableCentre(const TGeometry& g);
TRect RoundCounter(const TGeometry& g);
TRect TableChat(const TGeometry& g);
TRect ChatSendButton(const TGeometry& g);
TRect ChatInput(const TGeometry& g);
// Left of table position 1..4 inside the table centre.
int TablePositionLeft(const TGeometry& g, int position);
// The room above a hand for a raised card (design units).
inline constexpr int kRaiseRoom = 15;

// Card x positions 1..count (index 0 unused) of a hand between left and
// right: side by side with 3-pixel gaps when they fit, otherwise overlapping
// evenly with the last card ending at the right edge.
using TFan = std::array<int, 37>;
TFan FanPositions(int left, int right, int count, int cellWidth);

// The hand slot (1..count) under x, or 0: slot i < count is hit from its
// position to one pixel before the next card, the last slot over its whole
// width.
int SlotAt(const TFan& fan, int count, int cellWidth, int x);

} // namespace viz::layout
