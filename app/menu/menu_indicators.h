#pragma once
// The two small indicators of the menu screen: the radio (a shelf with a radio
// set whose lamp tells whether the radio is missing, off or on) and the
// account picture with its state lamp.

#include "table/controls/image_control.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"

#include <QRect>
#include <vector>

namespace viz::app {

enum class RadioState { Unavailable, Off, On };

inline constexpr int kRadioIndicatorWidth = 220;
inline constexpr int kRadioIndicatorHeight = 125;

// The radio indicator's place: centred between the left GIF animation's right
// edge and "New Player"'s left edge, and between the last club row's bottom
// and the window's bottom.
QRect RadioIndicatorPlace(int leftAnimationRight, int newPlayerLeft, int lastRowBottom,
                          int clientHeight);

inline constexpr int kClockWidth = 115;
inline constexpr int kClockHeight = 64;

// A clock's place: left of its scroll picture, in the gap between the
// scroll's bottom and the GIF animation's top. When that place would lie
// under one of the menu buttons beside it, the clock moves down into the gap
// between the lowest of those buttons and the animation, if it fits there;
// otherwise it keeps its place and the buttons stay on top of it.
QRect ClockPlace(int scrollLeft, int scrollBottom, int animationTop,
                 const std::vector<QRect>& buttons);

void DrawRadioIndicator(table::TImageControl& control, const table::TTableRenderer& renderer,
                        const table::TResources& resources, RadioState state);

// Account states: 1 signed out, 2 signed in, 3 playing for the rating; any
// other value counts as 1.
inline constexpr int kAccountIndicatorSize = 48;
void DrawAccountIndicator(table::TImageControl& control, const table::TTableRenderer& renderer,
                          const table::TResources& resources, int accountState);
// The word-table row of the account indicator's hint.
int AccountIndicatorHintRow(int accountState);

} // namespace viz::app
