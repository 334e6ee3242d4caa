/*
 * Tests the table geometry and placement functions. GeometryFor turns a window-size mode, the
 * screen size and a bool into table and cell sizes and scale factors. The rectangle functions
 * (hand areas, score tabs, centre, chat) take that geometry and scale the small-window design by
 * it. FanPositions spreads a hand across an area, and SlotAt maps a click x back to a 1-based card
 * slot.
 */
#include "table/layout/geometry.h"
#include "table/layout/table_layout.h"

#include <gtest/gtest.h>

namespace viz::layout {
namespace {

// Each windowed mode has a fixed table size and card cell. Passing false for the last argument
// gives narrower cells in the scaled and big modes.
TEST(Geometry, ModesGiveTheirSizesAndCells) {
    struct Case {
        WindowSizeMode Mode;
        int Width, Height;
        int CellWidth, CellHeight;
        CardClass Cells;
    };
    const Case cases[] = {
        {WindowSizeMode::Small, 760, 500, 71, 96, CardClass::Small},
        {WindowSizeMode::Average1, 990, 650, 92, 125, CardClass::Scaled},
        {WindowSizeMode::Average2, 1290, 850, 121, 163, CardClass::Scaled},
        {WindowSizeMode::Large, 1520, 1000, 146, 198, CardClass::Big},
    };
    for (const Case& c : cases) {
        const TGeometry g = GeometryFor(c.Mode, 0, 0, true);
        EXPECT_EQ(g.TableWidth, c.Width);
        EXPECT_EQ(g.TableHeight, c.Height);
        EXPECT_EQ(g.CellWidth, c.CellWidth);
        EXPECT_EQ(g.CellHeight, c.CellHeight);
        EXPECT_EQ(g.Cells, c.Cells);
    }
    EXPECT_EQ(GeometryFor(WindowSizeMode::Large, 0, 0, false).CellWidth, 126);
    EXPECT_EQ(GeometryFor(WindowSizeMode::Average1, 0, 0, false).CellWidth, 79);
}

// ScaleX = 1366 / 760 = 1.797368 and ScaleY = 705 / 500 = 1.41, and Scale takes the smaller. The
// cells are 71 * 1.41 = 100.1, giving 100, and 96 * 1.41 = 135.4, giving 135.
TEST(Geometry, FullScreenKeepsCentres) {
    const TGeometry g = GeometryFor(WindowSizeMode::FullScreen, 1366, 705, true);
    EXPECT_NEAR(g.ScaleX, 1.797368, 1e-6);
    EXPECT_DOUBLE_EQ(g.ScaleY, 1.41);
    EXPECT_DOUBLE_EQ(g.Scale, 1.41);
    EXPECT_EQ(g.CellWidth, 100);
    EXPECT_EQ(g.CellHeight, 135);
    // The table centre's middle stays where the stretched design puts it.
    const TRect table = TableCentre(g);
    // The small design's centre runs from 200 with width 360, so its middle 380 is stretched by
    // ScaleX, while its width uses the uniform Scale.
    EXPECT_NEAR(table.Left + table.Width / 2.0, g.ScaleX * (200 + 180), 1.0);
    EXPECT_EQ(table.Width, ScaleValue(g, 360));
}

TEST(Geometry, RoundingIsHalfToEven) {
    EXPECT_EQ(RoundEven(0.5), 0);
    EXPECT_EQ(RoundEven(1.5), 2);
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(-2.5), -2);
    EXPECT_EQ(RoundEven(2.51), 3);
    EXPECT_EQ(FontSize(20, 110), 22);
    // 25 * 90 / 100 = 22.5 rounds half to even, to 22.
    EXPECT_EQ(FontSize(25, 90), 22); // 22.5 -> 22
}

TEST(Geometry, UnknownModeNumbersReadAsSmall) {
    // -1, 0, 6 and 99 all read as Small, while 4 reads as Average2.
    for (int n : {-1, 0, 6, 99}) {
        EXPECT_EQ(WindowSizeModeFromNumber(n), WindowSizeMode::Small);
    }
    EXPECT_EQ(WindowSizeModeFromNumber(4), WindowSizeMode::Average2);
}

TEST(Fan, ThirteenCardsOverlapEvenly) {
    // The arguments are the left, the area width, the card count and the card width. The positions
    // are 1-based, with the pitch (290 - 71) / 12 = 18.25 giving 18, and slots past the count hold
    // 0.
    const TFan fan = FanPositions(0, 290, 13, 71);
    EXPECT_EQ(fan[1], 0);
    EXPECT_EQ(fan[2], 18);
    EXPECT_EQ(fan[13], 12 * 18);
    EXPECT_EQ(fan[14], 0);
}

TEST(Fan, ThreeCardsLieCentred) {
    // When the cards fit, they use a 74-pixel pitch, and the block of 3 * 74 = 222 is centred:
    // (290 - 222) / 2 = 34.
    const TFan fan = FanPositions(0, 290, 3, 71);
    EXPECT_EQ(fan[1], 34);
    EXPECT_EQ(fan[2], 108);
    EXPECT_EQ(fan[3], 182);
}

TEST(Fan, DegenerateCounts) {
    EXPECT_EQ(FanPositions(0, 290, 0, 71), TFan{});
    EXPECT_EQ(FanPositions(0, 50, 1, 71)[1], 0); // one card wider than the area
    const TFan many = FanPositions(0, 460, 60, 71);
    // With 60 cards the expected pitch is (460 - 74) / 35 = 11, so slot 36 sits at 385.
    EXPECT_EQ(many[36], 35 * ((460 - 74) / 35));
}

TEST(Fan, ClicksHitTheVisiblePartOfACard) {
    const TFan fan = FanPositions(0, 290, 13, 71);
    // SlotAt returns 0 for a miss. With an 18-pixel pitch, x from 0 to 17 hits card 1, and the
    // last card is whole from 216 to 286.
    EXPECT_EQ(SlotAt(fan, 13, 71, -1), 0);
    EXPECT_EQ(SlotAt(fan, 13, 71, 0), 1);
    EXPECT_EQ(SlotAt(fan, 13, 71, 17), 1);
    EXPECT_EQ(SlotAt(fan, 13, 71, 18), 2);
    EXPECT_EQ(SlotAt(fan, 13, 71, 216), 13);
    EXPECT_EQ(SlotAt(fan, 13, 71, 216 + 70), 13);
    EXPECT_EQ(SlotAt(fan, 13, 71, 216 + 71), 0);
    const TFan spread = FanPositions(0, 290, 3, 71);
    EXPECT_EQ(SlotAt(spread, 3, 71, 33), 0);
    // Card 1 covers 34 to 104, so the gap from 105 to 107 counts as card 1. x = 252 is card 3's
    // last pixel, at 182 + 70.
    EXPECT_EQ(SlotAt(spread, 3, 71, 107), 1); // the gap belongs to the card before
    EXPECT_EQ(SlotAt(spread, 3, 71, 252), 3);
    EXPECT_EQ(SlotAt(spread, 3, 71, 253), 0);
}

TEST(TableLayout, SmallWindowRectangles) {
    const TGeometry g = GeometryFor(WindowSizeMode::Small, 0, 0, true);
    EXPECT_EQ(HandArea(g, 3), (TRect{150, 375, 460, 111}));
    EXPECT_EQ(HandArea(g, 1), (TRect{20, 10, 290, 111}));
    EXPECT_EQ(ScoreTab(g, 2), (TRect{620, 155, 130, 60}));
    EXPECT_EQ(SpeechPlate(g, 3), (TRect{300, 350, 160, 20}));
    EXPECT_EQ(TableCentre(g), (TRect{200, 180, 360, 170}));
    EXPECT_EQ(RoundCounter(g), (TRect{315, 5, 130, 60}));
    EXPECT_EQ(TableChat(g), (TRect{10, 373, 130, 90}));
    EXPECT_EQ(ChatSendButton(g), (TRect{105, 464, 35, 35}));
    EXPECT_EQ(ChatInput(g), (TRect{10, 464, 94, 35}));
    EXPECT_EQ(TablePositionLeft(g, 4), 240);
}

TEST(TableLayout, LargeWindowDoublesEverything) {
    const TGeometry g = GeometryFor(WindowSizeMode::Large, 0, 0, true);
    // The hand height is the cell height plus 15 scaled: 96 + 15 = 111 in the small window and 198
    // + 30 in the large one.
    EXPECT_EQ(HandArea(g, 3), (TRect{300, 750, 920, 198 + 30}));
    EXPECT_EQ(TableCentre(g), (TRect{400, 360, 720, 340}));
    EXPECT_EQ(TablePositionLeft(g, 2), 160);
}

} // namespace
} // namespace viz::layout
