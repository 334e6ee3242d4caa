/*
 * Checks the size rules the button painter derives from a button's height, width and cap width
 * against fixed numbers. The rules cover the height class and skin set a height falls into, skin
 * names, gradient table lengths, the focus outline and dot rectangles, and glyph and caption
 * offsets. A changed rule shows up as the height or call whose listed value no longer matches.
 */
#include "table/button/button_metrics.h"

#include <gtest/gtest.h>

namespace viz::button {
namespace {

TEST(ButtonMetrics, HeightClassSkinSetAndCapWidth) {
    struct Case {
        int h, heightClass, set, cap;
    };
    // Only heights 30, 45 and 60 get classes 1 to 3. The set is 29 up to height 30, 44 up to 45
    // and 59 above, so 31 already takes the 44 set.
    const Case cases[] = {
        {30, 1, 29, 8}, {45, 2, 44, 13}, {60, 3, 59, 17}, {36, 0, 44, 10}, {20, 0, 29, 5},
        {31, 0, 44, 9}, {42, 0, 44, 12}, {46, 0, 59, 13}, {85, 0, 59, 24}, {25, 0, 29, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeightClass(c.h), c.heightClass) << c.h;
        EXPECT_EQ(SkinSetHeight(c.h), c.set) << c.h;
        EXPECT_EQ(CapWidth(c.h), c.cap) << c.h;
    }
    EXPECT_EQ(SkinName(44, 'L', false), "R44_L");
    EXPECT_EQ(SkinName(59, '2', true), "Q59_2");
}

TEST(ButtonMetrics, GradientTablesHaveOneRowPerSkinRow) {
    EXPECT_EQ(GradientTable(29).size(), 29u);
    EXPECT_EQ(GradientTable(44).size(), 44u);
    EXPECT_EQ(GradientTable(59).size(), 59u);
    EXPECT_EQ(GradientTable(29)[3], 0xADADE8u);
    EXPECT_EQ(GradientTable(59)[58], 0x000080u);
}

TEST(ButtonMetrics, FocusOutlineByClassAndPressedOffset) {
    // Fields run left, top, right, bottom and a fifth. Unpressed, right is w - left and bottom is
    // h - top, e.g. 100 - 7 = 93 and 30 - 4 = 26. Pressing adds 1 to the four edges only.
    EXPECT_EQ(FocusOutline(100, 30, 8, false), (TOutline{7, 4, 93, 26, 7}));
    EXPECT_EQ(FocusOutline(100, 30, 8, true), (TOutline{8, 5, 94, 27, 7}));
    EXPECT_EQ(FocusOutline(120, 45, 13, false), (TOutline{9, 5, 111, 40, 9}));
    EXPECT_EQ(FocusOutline(120, 60, 17, false), (TOutline{11, 6, 109, 54, 11}));
    // Free heights: inset round(0.8 q) and b by height.
    EXPECT_EQ(FocusOutline(100, 36, 10, false), (TOutline{8, 5, 92, 31, 10}));
    EXPECT_EQ(FocusOutline(100, 20, 5, false), (TOutline{4, 3, 96, 17, 6}));
    EXPECT_EQ(FocusOutline(100, 25, 7, false), (TOutline{6, 4, 94, 21, 8}));
    EXPECT_EQ(FocusOutline(200, 85, 24, false), (TOutline{19, 6, 181, 79, 12}));
}

TEST(ButtonMetrics, NataDotsByHeight) {
    // Fields are dot size, top, left x and right x. Top centres the dot, (45 - 5) / 2 = 20, and
    // unpressed the right dot mirrors the left, 120 - 13 - 5 = 102. Pressing adds 1 to top and
    // both x.
    EXPECT_EQ(NataDots(100, 30, 8, false), (TNataDots{4, 13, 10, 86}));
    EXPECT_EQ(NataDots(100, 30, 8, true), (TNataDots{4, 14, 11, 87}));
    EXPECT_EQ(NataDots(120, 45, 13, false), (TNataDots{5, 20, 13, 102}));
    EXPECT_EQ(NataDots(120, 60, 17, false), (TNataDots{6, 27, 15, 99}));
    EXPECT_EQ(NataDots(100, 36, 10, false), (TNataDots{5, 16, 10, 85}));
    EXPECT_EQ(NataDots(100, 18, 5, false), (TNataDots{3, 8, 5, 92}));
    EXPECT_EQ(NataDots(100, 70, 20, false), (TNataDots{7, 32, 20, 73}));
}

TEST(ButtonMetrics, GlyphAndCaptionOffsets) {
    EXPECT_EQ(GlyphOffset(1, 8), 15);
    EXPECT_EQ(GlyphOffset(2, 13), 18);
    EXPECT_EQ(GlyphOffset(3, 17), 20);
    EXPECT_EQ(GlyphOffset(0, 10), 16);
    EXPECT_EQ(GlyphOffset(0, 5), 8);
    EXPECT_EQ(CaptionIndent(1, 8), 25);
    EXPECT_EQ(CaptionIndent(3, 17), 30);
    EXPECT_EQ(CaptionIndent(0, 10), 20);
}

} // namespace
} // namespace viz::button
