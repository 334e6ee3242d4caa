/*
 * Flies one card sprite across a captured table image with TCardFlight and records what it hands
 * to the screen. Attach wires the Capture, Present and Finished hooks of a TFlightScreen, plus the
 * sleep hook, into a Recorder. Tests then check the presented areas, the pauses and pixels of the
 * last presented frame. The step count is the larger of the horizontal and vertical distances,
 * e.g. 300 for a move from (100, 300) to (400, 100). The last test runs a flight through a
 * TFlightOverlay on a shown window.
 */
#include "qt_app.h"
#include "table/flight/card_flight.h"
#include "table/flight/flight_overlay.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace viz::flight {
namespace {

const QRgb kTable = qRgb(0, 128, 0);
const QRgb kFace = qRgb(250, 240, 200);

QImage Table(int w = 760, int h = 500) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kTable);
    return img;
}

// Small cards take a 69 by 94 picture per code, blue for kBackMark, so tests can tell the back
// from the face.
TSpriteArt SmallArt() {
    TSpriteArt art;
    art.Class = layout::CardClass::Small;
    art.SmallPicture = [](std::string_view code) {
        QImage face(69, 94, QImage::Format_RGB32);
        face.fill(code == kBackMark ? qRgb(0, 0, 200) : kFace);
        return face;
    };
    return art;
}

TSpriteArt BigArt() {
    TSpriteArt art;
    art.Class = layout::CardClass::Scaled;
    art.DrawBigCard = [](QPainter& p, std::string_view, int w, int h) {
        // A face that leaves the corner pixels uncovered, as the rounded
        // corners do.
        p.fillRect(1, 0, w - 2, h, QColor(kFace));
        p.fillRect(0, 1, w, h - 2, QColor(kFace));
    };
    return art;
}

struct Recorder {
    std::vector<QRect> areas;
    std::vector<int> sleeps;
    QImage last;
    int finished = 0;
};

void Attach(TCardFlight& flight, Recorder& rec, const QImage& table) {
    TFlightScreen screen;
    screen.Capture = [table] { return table; };
    // rec is held by reference, so it must outlive every flight using this screen; copy() keeps
    // the frame as it was presented.
    screen.Present = [&rec](const QImage& work, const QRect& area) {
        rec.areas.push_back(area);
        rec.last = work.copy();
    };
    screen.Finished = [&rec] { ++rec.finished; };
    flight.SetScreen(screen);
    flight.SetSleep([&rec](int ms) { rec.sleeps.push_back(ms); });
}

class CardFlightTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
};

TEST_F(CardFlightTest, EveryStepIsPutOnTheScreenAndTheCardEndsOnTheTarget) {
    TCardFlight flight;
    Recorder rec;
    Attach(flight, rec, Table());
    flight.SetArt(SmallArt());
    flight.SetSpeed(5);
    bool runningDuringFlight = false;
    // This replaces the recording sleep from Attach, so here a pause would only set the flag.
    flight.SetSleep([&](int) { runningDuringFlight = flight.AnimationRunning(); });
    flight.FlyCard(100, 300, 400, 100, "Тч", false);

    ASSERT_EQ(rec.areas.size(), 301u); // the start and 300 steps
    EXPECT_FALSE(flight.AnimationRunning());
    EXPECT_EQ(rec.finished, 1);
    // Each presented area is the old sprite rectangle grown by 2 pixels.
    EXPECT_EQ(rec.areas[0], QRect(98, 298, 75, 100));
    EXPECT_EQ(rec.areas[1], QRect(98, 298, 75, 100));     // the first step leaves (100, 300)
    EXPECT_EQ(rec.areas.back(), QRect(397, 99, 75, 100)); // from (399, 101)
    // The card sits at (400, 100) in its one-pixel black outline; the corner
    // pixels show the table; nothing is left along the way.
    EXPECT_EQ(rec.last.pixel(400, 100), kTable);
    // The face is 69 by 94 from (401, 101), so the outline spans 71 by 96 and grows by 2 on each
    // side to the 75 by 100 areas.
    EXPECT_EQ(rec.last.pixel(401, 100), qRgb(0, 0, 0));
    EXPECT_EQ(rec.last.pixel(400, 150), qRgb(0, 0, 0));
    EXPECT_EQ(rec.last.pixel(401, 101), kFace);
    EXPECT_EQ(rec.last.pixel(469, 194), kFace);
    EXPECT_EQ(rec.last.pixel(470, 195), kTable);
    EXPECT_EQ(rec.last.pixel(399, 150), kTable);
    EXPECT_EQ(rec.last.pixel(250, 250), kTable);
    EXPECT_TRUE(rec.sleeps.empty());
    EXPECT_FALSE(runningDuringFlight); // no pause at speed 5
}

TEST_F(CardFlightTest, FastestSpeedDrawsTheStartAndStepsTwoOnward) {
    TCardFlight flight;
    Recorder rec;
    Attach(flight, rec, Table());
    flight.SetArt(SmallArt());
    flight.SetSpeed(6);
    flight.FlyCard(10, 10, 20, 10, "00", false);
    ASSERT_EQ(rec.areas.size(), 10u); // start + steps 2..10
    // The second drawn step erases the sprite at the start, not at step 1.
    EXPECT_EQ(rec.areas[1], QRect(8, 8, 75, 100));
    // Step 2 sits at x 12, so the third area starts at 10.
    EXPECT_EQ(rec.areas[2], QRect(10, 8, 75, 100));
    EXPECT_EQ(rec.last.pixel(10, 50), kTable); // no trail at the start column
    EXPECT_EQ(rec.last.pixel(20, 50), qRgb(0, 0, 0));
    EXPECT_EQ(rec.last.pixel(21, 50), qRgb(0, 0, 200)); // the back

    Recorder one;
    Attach(flight, one, Table());
    // A one-step flight still presents two areas. The art and speed set before carry over; only
    // the screen and sleep are rewired to one.
    flight.FlyCard(10, 10, 11, 11, "00", false);
    EXPECT_EQ(one.areas.size(), 2u);
}

TEST_F(CardFlightTest, PausesFollowTheSpeedAndTheCounterLastsAcrossFlights) {
    TCardFlight flight;
    Recorder rec;
    Attach(flight, rec, Table());
    flight.SetArt(SmallArt());
    flight.SetSpeed(1);
    flight.FlyCard(0, 0, 0, 4, "2б", true);
    // At speed 1, each of the 4 steps pauses 2 ms.
    EXPECT_EQ(rec.sleeps, (std::vector<int>{2, 2, 2, 2}));
    rec.sleeps.clear();
    flight.SetSpeed(3);
    flight.FlyCard(0, 0, 1, 0, "2б", true);
    flight.FlyCard(0, 0, 1, 0, "2б", true);
    // Two one-step flights at speed 3 give a single 1 ms pause, so the step counter carries from
    // the first flight into the second.
    EXPECT_EQ(rec.sleeps, (std::vector<int>{1}));
}

TEST_F(CardFlightTest, EraseRestoresTheBackground) {
    TCardFlight flight;
    Recorder rec;
    Attach(flight, rec, Table());
    flight.SetArt(SmallArt());
    flight.SetSpeed(5);
    flight.FlyCard(50, 50, 60, 55, "3ч", true);
    // The true last argument adds an erase step, and the final frame must equal the untouched
    // table.
    ASSERT_EQ(rec.areas.size(), 12u); // start, 10 steps, erase
    EXPECT_EQ(rec.areas.back(), QRect(58, 53, 73, 98));
    EXPECT_EQ(rec.last, Table());
}

TEST_F(CardFlightTest, ScaledSpriteKeepsTheTableInItsCorners) {
    TCardFlight flight;
    Recorder rec;
    Attach(flight, rec, Table(1290, 850));
    flight.SetArt(BigArt());
    flight.SetCell(121, 163);
    flight.SetSpeed(5);
    flight.FlyCard(300, 300, 290, 320, "Кп", false);
    // Twenty steps for a move of (-10, 20), plus the start; with no erase the card stays.
    ASSERT_EQ(rec.areas.size(), 21u);
    // The scaled sprite spans exactly the 121 by 163 cell from (290, 320) with no outline, and its
    // four corner pixels show the table.
    EXPECT_EQ(rec.last.pixel(290, 320), kTable);
    EXPECT_EQ(rec.last.pixel(290, 321), kFace);
    EXPECT_EQ(rec.last.pixel(410, 482), kTable);
    EXPECT_EQ(rec.last.pixel(409, 482), kFace);
    EXPECT_EQ(rec.last.pixel(411, 400), kTable);
    EXPECT_EQ(rec.last.pixel(350, 319), kTable);
}

TEST_F(CardFlightTest, SpriteOffTheEdgeIsClipped) {
    TCardFlight flight;
    Recorder rec;
    Attach(flight, rec, Table(200, 150));
    flight.SetArt(SmallArt());
    flight.SetSpeed(6);
    // Even starting 30 pixels left of the image, every presented area must lie inside the 200 by
    // 150 table.
    flight.FlyCard(-30, 100, 160, 120, "4к", true);
    ASSERT_FALSE(rec.areas.empty());
    for (const QRect& r : rec.areas) {
        EXPECT_TRUE(QRect(0, 0, 200, 150).contains(r));
    }
    EXPECT_EQ(rec.last, Table(200, 150));
}

TEST_F(CardFlightTest, OverlayPutsTheStepsOnTheWindowAndGivesItBack) {
    QWidget window;
    window.resize(300, 200);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(kTable));
    window.setPalette(pal);
    window.show();
    QApplication::processEvents(); // the window is exposed
    TFlightOverlay overlay(&window);

    TCardFlight flight;
    flight.SetScreen(overlay.Screen());
    flight.SetArt(SmallArt());
    flight.SetSpeed(5);
    int presented = 0;
    TFlightScreen screen = overlay.Screen();
    auto present = screen.Present;
    // Wrapping the overlay's own Present counts the calls while still showing each step.
    screen.Present = [&](const QImage& work, const QRect& area) {
        ++presented;
        present(work, area);
    };
    flight.SetScreen(screen);
    flight.FlyCard(10, 10, 110, 60, "5п", false);
    // 100 steps plus the start. The overlay may paint a step more than once, hence "at least".
    EXPECT_EQ(presented, 101);
    EXPECT_GE(overlay.PaintedSteps(), 101);
    EXPECT_TRUE(overlay.isVisible());
    const QImage onScreen = overlay.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // (111, 61) is the first face pixel inside the outline of the card placed at (110, 60).
    EXPECT_EQ(onScreen.pixel(111, 61), kFace);
    EXPECT_EQ(onScreen.pixel(60, 40), kTable);
    QApplication::processEvents();
    // Once pending events run, the overlay hides and hands the window back.
    EXPECT_FALSE(overlay.isVisible());
}

} // namespace
} // namespace viz::flight
