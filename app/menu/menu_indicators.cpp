/*
 * Places and paints the menu's radio and account indicators. Placement is plain arithmetic on
 * rectangles the caller passes in. Painting first copies the table background under the control,
 * then lays pack pictures over it and refreshes the control. Account states other than 2 and 3
 * fold to 1, so the lamp table and the hint table are read only at 1..3.
 */
#include "app/menu/menu_indicators.h"

#include "table/layout/geometry.h"
#include "table/png_image.h"

#include <QPainter>
#include <algorithm>

namespace viz::app {
namespace {

// The load status is ignored; a failed load returns whatever image the picture holds.
QImage Png(const table::TResources& resources, const char* name) {
    table::TPngImage picture;
    table::LoadPackPng(resources, name, "", picture);
    return picture.Image;
}

int NormalAccountState(int state) {
    return state == 2 || state == 3 ? state : 1;
}

} // namespace

QRect RadioIndicatorPlace(int leftAnimationRight, int newPlayerLeft, int lastRowBottom,
                          int clientHeight) {
    // Midpoints of the horizontal and vertical gaps; the rounded corner keeps the box centred on
    // them.
    const double centreX = (leftAnimationRight + newPlayerLeft) / 2.0;
    const double centreY = (lastRowBottom + clientHeight) / 2.0;
    return QRect(layout::RoundEven(centreX - kRadioIndicatorWidth / 2.0),
                 layout::RoundEven(centreY - kRadioIndicatorHeight / 2.0), kRadioIndicatorWidth,
                 kRadioIndicatorHeight);
}

QRect ClockPlace(int scrollLeft, int scrollBottom, int animationTop,
                 const std::vector<QRect>& buttons) {
    const int gap = animationTop - scrollBottom;
    // Seven pixels left of the scroll, with the top 36 pixels above the gap's midpoint, so the
    // clock's centre sits 4 pixels above it.
    QRect place(scrollLeft - 7, scrollBottom + layout::RoundEven(gap / 2.0) - 36, kClockWidth,
                kClockHeight);
    int lowestBottom = -1;
    for (const QRect& button : buttons) {
        if (button.intersects(place)) {
            // QRect::bottom() is inclusive, so bottom() + 1 is the first row below the button.
            lowestBottom = std::max(lowestBottom, button.bottom() + 1);
        }
    }
    // With buttons down to 500 and the animation top at 600, the gap of 100 holds 64, so the top
    // becomes 500 + 50 - 32 = 518.
    if (lowestBottom >= 0 && animationTop - lowestBottom >= kClockHeight) {
        place.moveTop(lowestBottom + layout::RoundEven((animationTop - lowestBottom) / 2.0) -
                      kClockHeight / 2);
    }
    return place;
}

void DrawRadioIndicator(table::TImageControl& control, const table::TTableRenderer& renderer,
                        const table::TResources& resources, RadioState state) {
    renderer.PaintBackgroundCrop(control);
    QPainter painter(&control.Canvas());
    painter.drawImage(0, 71, Png(resources, "GPolkaNw"));
    painter.drawImage(37, 6, Png(resources, "GRadioA"));
    const char* lamp = state == RadioState::Unavailable ? "GRadioB"
                       : state == RadioState::Off       ? "GRadioR"
                                                        : "GRadioG";
    painter.drawImage(37, 6, Png(resources, lamp));
    painter.end();
    control.Refresh();
}

void DrawAccountIndicator(table::TImageControl& control, const table::TTableRenderer& renderer,
                          const table::TResources& resources, int accountState) {
    // Index 0 is never used, because states always fold to 1..3.
    static constexpr const char* kLamps[4] = {"", "LampR24", "LampY24", "LampG24"};
    renderer.PaintBackgroundCrop(control);
    QPainter painter(&control.Canvas());
    painter.drawImage(0, 0, Png(resources, "Account48"));
    painter.drawImage(24, 0, Png(resources, kLamps[NormalAccountState(accountState)]));
    painter.end();
    control.Refresh();
}

int AccountIndicatorHintRow(int accountState) {
    static constexpr int kRows[4] = {0, 193, 194, 190};
    return kRows[NormalAccountState(accountState)];
}

} // namespace viz::app
