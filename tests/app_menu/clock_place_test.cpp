#include "app/menu/menu_indicators.h"

#include <gtest/gtest.h>
#include <vector>

namespace viz::app {
namespace {

TEST(ClockPlace, AClockMovesOutFromUnderTheButtonsWhenTheGapBelowThemHoldsIt) {
    struct TCase {
        const char* What;
        std::vector<QRect> Buttons;
        int AnimationTop;
        int ExpectedTop;
    };
    // A scroll from y 160 to 360 at x 170; the clock's own place is
    // 360 + 160 - 36 = 484 (the gap to an animation at 680 is 320).
    const std::vector<TCase> cases = {
        {"no buttons", {}, 680, 484},
        {"buttons elsewhere", {QRect(600, 450, 200, 60)}, 680, 484},
        // Under two buttons (450..569): centred between 570 and 680.
        {"under buttons", {QRect(80, 450, 200, 60), QRect(80, 510, 200, 60)}, 680, 593},
        // The gap below the buttons is 60 high, less than the clock: it stays.
        {"no room below", {QRect(80, 450, 200, 60), QRect(80, 510, 200, 60)}, 630, 459},
    };
    for (const TCase& c : cases) {
        const QRect place = ClockPlace(170, 360, c.AnimationTop, c.Buttons);
        EXPECT_EQ(place.top(), c.ExpectedTop) << c.What;
        EXPECT_EQ(place.left(), 163) << c.What;
        EXPECT_EQ(place.size(), QSize(kClockWidth, kClockHeight)) << c.What;
    }
}

} // namespace
} // namespace viz::app
