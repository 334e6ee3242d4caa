/*
 * Renders buttons from a TButtonLook onto a fixed background with RenderButton and checks single
 * pixels or counts of one colour, tying each metric or colour rule to a painted result. Skin
 * pieces come through a replaceable source: tests that install one with SetButtonSkinSource have
 * it reset in TearDown, while the others load the built-in pieces. The later tests drive the
 * TDadEdivoButton widget itself, grabbing it for the pressed shift and sending enter, leave, focus
 * and key events to its callbacks.
 */
#include "qt_app.h"
#include "table/button/button_painter.h"
#include "table/button/button_skins.h"
#include "table/button/dad_edivo_button.h"

#include <QEnterEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace viz::button {
namespace {

// Every render starts from this colour, so a pixel still equal to it is one the button left
// unpainted.
const QColor kBackground(0, 100, 0);

// Turns a table value kept with red in the low byte into a QRgb, e.g. Ref(0x4080FF) gives red
// 0xFF, green 0x80 and blue 0x40, so expected colours can be written as the tables hold them.
QRgb Ref(std::uint32_t v) {
    return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QImage Render(const TButtonLook& look) {
    return RenderButton(look, kBackground);
}

// A caption font drawn without smoothing, so its pixels are the pen colour.
QFont SharpFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(20);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so grabbed ARGB images and RGB32 renders compare by
            // colour alone.
            count += (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu) ? 1 : 0;
        }
    }
    return count;
}

class ButtonPaintTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    // Resetting to an empty function keeps a source installed by one test from reaching the next.
    void TearDown() override { SetButtonSkinSource({}); }
};

// Three set heights, two name prefixes and three pieces give 18 skins. Caps are SetCapWidth wide,
// the middle piece '2' is 2 pixels wide, and each is exactly as tall as its set.
TEST_F(ButtonPaintTest, BuiltinSkinsAreThere) {
    for (int set : {29, 44, 59}) {
        for (bool nata : {false, true}) {
            for (char piece : {'L', 'R', '2'}) {
                const auto skin = LoadButtonSkin(SkinName(set, piece, nata));
                ASSERT_TRUE(skin.has_value()) << SkinName(set, piece, nata);
                EXPECT_EQ(skin->height(), set);
                EXPECT_EQ(skin->width(), piece == '2' ? 2 : SetCapWidth(set));
            }
        }
    }
}

TEST_F(ButtonPaintTest, GradientRowsReadBackFromPaintedPixels) {
    struct Case {
        int height;
        ColourStyle style;
        int highlight;
        int row;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {30, ColourStyle::WxlNavy, 0, 3, 0xE8ADAD},  // 0xADADE8 with red and blue swapped
        {30, ColourStyle::WxlRed, 50, 0, 0x8080C0},  // 0x000080 half way to white
        {30, ColourStyle::WxlRed, 0, 14, 0x242498},  // the table as it is
        {45, ColourStyle::WxlGreen, 0, 3, 0xB4EFB4}, // (G, R, B) of 0xB4B4EF
        {60, ColourStyle::WxlBlue, 0, 58, 0x808000}, // (B, R, R) of 0x000080
        {60, ColourStyle::WxlYellow, 0, 30, 0x008484},
    };
    for (const Case& c : cases) {
        TButtonLook look;
        look.Width = 120;
        look.Height = c.height;
        look.ColorSB = c.style;
        look.KLightSB = c.highlight;
        const QImage image = Render(look);
        // The column at the cap width is the first one past the left cap, so the middle gradient
        // must already start there.
        const int cap = SetCapWidth(SkinSetHeight(c.height));
        EXPECT_EQ(image.pixel(60, c.row), Ref(c.expected)) << c.height << " row " << c.row;
        EXPECT_EQ(image.pixel(cap, c.row), Ref(c.expected)) << "first middle column";
        // A 30-high button uses the 29-row set, which leaves row 29 (h - 1) as background; heights
        // 45 and 60 likewise use 44 and 59 rows.
        EXPECT_EQ(image.pixel(60, c.height - 1), kBackground.rgb()) << "last row stays empty";
    }
}

TEST_F(ButtonPaintTest, FreeHeightUsesTheNextSetWithAStretchedMiddle) {
    std::vector<std::string> asked;
    // The source records every name asked for and answers with FallbackSkinPiece for the 44 set
    // and the name's last character, the piece.
    SetButtonSkinSource([&asked](std::string_view name) {
        asked.emplace_back(name);
        return std::optional<table::TPngImage>(FallbackSkinPiece(44, name.back()));
    });
    TButtonLook look;
    look.Width = 100;
    look.Height = 36;
    const QImage image = Render(look);
    // Height 36 is above 30, so the pieces come from the 44 set, asked for in the order left,
    // right, middle.
    EXPECT_EQ(asked, (std::vector<std::string>{"R44_L", "R44_R", "R44_2"}));
    // The middle fills from the cap width 10 to w - 10 over h - 1 rows.
    EXPECT_NE(image.pixel(10, 17), kBackground.rgb());
    EXPECT_NE(image.pixel(89, 17), kBackground.rgb());
    EXPECT_EQ(image.pixel(50, 35), kBackground.rgb());

    asked.clear();
    look.Height = 45;
    look.ColorSB = ColourStyle::DadEdivo; // standard height, but a stretched middle
    Render(look);
    // DadEdivo asks for the same 44-set pieces at height 45, and setting Nata swaps the R prefix
    // for Q.
    EXPECT_EQ(asked, (std::vector<std::string>{"R44_L", "R44_R", "R44_2"}));
    asked.clear();
    look.Nata = true;
    Render(look);
    EXPECT_EQ(asked, (std::vector<std::string>{"Q44_L", "Q44_R", "Q44_2"}));
}

TEST_F(ButtonPaintTest, MissingSkinsGetACleanStandIn) {
    // Every request returns an empty optional. Even so, points in the left cap, the middle and the
    // right cap (x 5, 50 and 93 of 100) must be painted, with green above red.
    SetButtonSkinSource([](std::string_view) { return std::optional<table::TPngImage>(); });
    TButtonLook look;
    look.Width = 100;
    look.Height = 36;
    look.ColorSB = ColourStyle::WxlGreen;
    const QImage image = Render(look);
    // The caps and the middle are painted in the style's colours.
    for (const QPoint pt : {QPoint(5, 18), QPoint(50, 18), QPoint(93, 18)}) {
        const QColor c(image.pixel(pt));
        EXPECT_NE(c, kBackground) << pt.x();
        EXPECT_GT(c.green(), c.red()) << pt.x();
    }
}

TEST_F(ButtonPaintTest, PressedButtonShiftsFaceAndCaptionByOnePixel) {
    TestApp();
    TDadEdivoButton button("Ok");
    button.setFont(SharpFont());
    button.SetFontColor(Qt::white);
    button.resize(120, 30);
    const QImage up = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    button.setDown(true);
    const QImage down = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(up.size(), down.size());
    int differing = 0;
    // Each pixel of the up image must equal the one a pixel right and down in the pressed image.
    // The loops stop one short of each edge so that x + 1 and y + 1 stay inside.
    for (int y = 0; y + 1 < up.height(); ++y) {
        for (int x = 0; x + 1 < up.width(); ++x) {
            differing += up.pixel(x, y) != down.pixel(x + 1, y + 1) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(CountPixels(down, qRgb(255, 255, 255)), 20); // the caption is there
    EXPECT_NE(up, down);
}

TEST_F(ButtonPaintTest, DisabledCaptionIsGreyWithGrayDis) {
    TButtonLook look;
    look.Width = 140;
    look.Height = 45;
    look.Caption = "Next";
    look.Font = SharpFont();
    look.FontColor = Qt::white;
    look.Enabled = false;
    look.GrayDis = true;
    // With GrayDis, a disabled caption is drawn in kGrayDisColour and leaves no pure white pixel.
    // Without it, the same button keeps its white caption and shows no grey one.
    EXPECT_GT(CountPixels(Render(look), Ref(kGrayDisColour)), 20);
    EXPECT_EQ(CountPixels(Render(look), qRgb(255, 255, 255)), 0);
    look.GrayDis = false; // keeps its font colour
    EXPECT_GT(CountPixels(Render(look), qRgb(255, 255, 255)), 20);
    EXPECT_EQ(CountPixels(Render(look), Ref(kGrayDisColour)), 0);
}

TEST_F(ButtonPaintTest, MouseOverColourOnlyWithLightFont) {
    TButtonLook look;
    look.FontColor = Qt::white;
    look.ColorMouse = QColor(255, 255, 0);
    look.MouseInside = true;
    // ColorMouse wins only when LightFont and MouseInside are both set; either one alone keeps the
    // font colour.
    EXPECT_EQ(CaptionColour(look), QColor(Qt::white));
    look.LightFont = true;
    EXPECT_EQ(CaptionColour(look), QColor(255, 255, 0));
    look.MouseInside = false;
    EXPECT_EQ(CaptionColour(look), QColor(Qt::white));
}

TEST_F(ButtonPaintTest, FocusOutlineFollowsStyleClassAndPress) {
    TButtonLook look;
    look.Width = 100;
    look.Height = 30;
    look.Focused = true;
    look.ColorSB = ColourStyle::WxlOrang;
    const QRgb pen = Ref(0x4080FF);
    QImage image = Render(look);
    // At 100 by 30 the outline is FocusOutline(100, 30, 8) = {7, 4, 93, 26}, with right and bottom
    // exclusive, so the pen lies on row 4, row 25, column 7 and column 92.
    EXPECT_EQ(image.pixel(50, 4), pen);  // top edge
    EXPECT_EQ(image.pixel(50, 25), pen); // bottom edge (bottom 26 exclusive)
    EXPECT_EQ(image.pixel(7, 15), pen);  // left edge
    EXPECT_EQ(image.pixel(92, 15), pen); // right edge
    EXPECT_NE(image.pixel(50, 5), pen);
    // Pressing moves the outline to {8, 5, 94, 27}, putting the pen on row 5 and column 93.
    look.Pressed = true;
    image = Render(look);
    EXPECT_EQ(image.pixel(50, 5), pen);
    EXPECT_EQ(image.pixel(93, 15), pen);
    // Turning Kontur off, or taking the focus away, removes every pixel of the pen colour.
    look.Kontur = false;
    EXPECT_EQ(CountPixels(Render(look), pen), 0);
    look.Kontur = true;
    look.Focused = false;
    EXPECT_EQ(CountPixels(Render(look), pen), 0);
}

TEST_F(ButtonPaintTest, NataDrawsTwoDotsInsteadOfTheOutline) {
    TButtonLook look;
    look.Width = 120;
    look.Height = 45;
    look.Nata = true;
    look.Focused = true;
    look.ColorSB = ColourStyle::WxlNavy;
    const QImage image = Render(look);
    // Dots of diameter 5 at x 13 and 102, top 20: their centres.
    EXPECT_EQ(image.pixel(15, 22), Ref(0x00FF00));
    EXPECT_EQ(image.pixel(104, 22), Ref(0x00FF00));
    // The style's outline colour must not appear anywhere, so the dots replace the outline rather
    // than adding to it.
    EXPECT_EQ(CountPixels(image, Ref(FocusOutlineColour(ColourStyle::WxlNavy))), 0);
}

TEST_F(ButtonPaintTest, GlyphPlacesByLayoutWithItsCornerColourTransparent) {
    // A magenta glyph with a blue 8 by 8 square at 4..11; the magenta of the corner pixel is the
    // colour treated as transparent.
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(qRgb(255, 0, 255));
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            glyph.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    TButtonLook look;
    look.Width = 160;
    look.Height = 60;
    look.Glyph = glyph;
    const int top = 22; // round((60 - 16 - 1) / 2) = round(21.5), ties to even
    QImage image = Render(look);
    // GlyphOffset(3, 17) = 20 puts the left-laid glyph at x 20, so the square spans columns 24 to
    // 31.
    EXPECT_EQ(image.pixel(20 + 4, top + 4), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(20 + 11, top + 11), qRgb(0, 0, 255));
    // A former magenta pixel must match the face at x 80 in the same row, showing the face through
    // the glyph.
    EXPECT_EQ(image.pixel(20 + 4, top + 12), image.pixel(80, top + 12)); // magenta gone
    EXPECT_EQ(CountPixels(image, qRgb(255, 0, 255)), 0);
    look.Layout = TButtonLayout::blGlyphRight;
    image = Render(look);
    // On the right, the glyph ends 20 pixels from the edge: 160 - 16 - 20 = 124.
    EXPECT_EQ(image.pixel(160 - 16 - 20 + 4, top + 4), qRgb(0, 0, 255));
    look.Layout = TButtonLayout::blGlyphBottom;
    image = Render(look);
    // At the bottom, the glyph is centred across the width: (160 - 16) / 2 = 72.
    EXPECT_EQ(image.pixel(72 + 4, top + 4), qRgb(0, 0, 255));
    look.Layout = TButtonLayout::blGlyphTop;
    // With blGlyphTop, no pixel of the blue square is expected at this size.
    EXPECT_EQ(CountPixels(Render(look), qRgb(0, 0, 255)), 0);
}

TEST_F(ButtonPaintTest, MarginMovesTheCaptionPastTheGlyph) {
    TButtonLook look;
    look.Width = 200;
    look.Height = 30;
    look.Caption = "I";
    look.Font = SharpFont();
    look.FontColor = Qt::white;
    look.Glyph = QImage(16, 16, QImage::Format_ARGB32);
    look.Glyph.fill(Qt::transparent);
    // With Margin 0 and a transparent 16-wide glyph, the caption box starts at 16 +
    // CaptionIndent(1, 8) = 16 + 25 = 41 for this 30-high button.
    look.Margin = 0;
    const QImage image = Render(look);
    int firstWhite = -1;
    for (int x = 0; x < image.width() && firstWhite < 0; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                firstWhite = x;
                break;
            }
        }
    }
    // Left edge moved by glyph width 16 + 25; the letter starts just after.
    EXPECT_GE(firstWhite, 41);
    EXPECT_LE(firstWhite, 46);
}

TEST_F(ButtonPaintTest, ControlDefaultsEventsAndHeights) {
    TDadEdivoButton button;
    // A new button is 100 by 30 with the listed defaults; SetHeightSB then resizes it to the
    // height its value names.
    EXPECT_EQ(button.size(), QSize(100, 30));
    EXPECT_EQ(button.KLightSB(), 0);
    EXPECT_TRUE(button.Kontur());
    EXPECT_TRUE(button.Smooth());
    EXPECT_FALSE(button.Nata());
    EXPECT_EQ(button.ColorSB(), ColourStyle::WxlRed);
    button.SetHeightSB(THeightSB::Wxl60);
    EXPECT_EQ(button.height(), 60);
    button.SetHeightSB(THeightSB::Wxl45);
    EXPECT_EQ(button.height(), 45);

    int entered = 0, left = 0, drawn = 0;
    // Each callback checks that MouseInside already has its new value when it is called.
    button.OnMouseEnter = [&](TDadEdivoButton* b) {
        ++entered;
        EXPECT_TRUE(b->MouseInside());
    };
    button.OnMouseLeave = [&](TDadEdivoButton* b) {
        ++left;
        EXPECT_FALSE(b->MouseInside());
    };
    QRect drawnRect;
    // This handler is called once, for the grab below. It receives the disabled state and the
    // whole widget rectangle, which is 100 by 45 after the last SetHeightSB.
    button.OnDrawButton = [&](TDadEdivoButton*, QPainter&, const QRect& r,
                              const TButtonDrawState& state) {
        ++drawn;
        drawnRect = r;
        EXPECT_TRUE(state.Disabled);
    };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    button.setEnabled(false);
    button.grab();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(drawnRect, QRect(0, 0, 100, 45));
    button.SetKLightSB(300);
    // Values above 255 are clamped to 255.
    EXPECT_EQ(button.KLightSB(), 255);
}

TEST(ButtonEvents, FocusAndTypedCharactersReachTheHandlers) {
    QWidget window;
    TDadEdivoButton button(QStringLiteral(">"), &window);
    TDadEdivoButton other(QStringLiteral("x"), &window);
    other.move(0, 40);
    button.setFocusPolicy(Qt::StrongFocus);
    other.setFocusPolicy(Qt::StrongFocus);
    std::vector<std::string> seen;
    button.OnEnter = [&](TDadEdivoButton*) { seen.push_back("enter"); };
    button.OnExit = [&](TDadEdivoButton*) { seen.push_back("exit"); };
    button.OnKeyPress = [&](TDadEdivoButton*, QChar key) {
        seen.push_back(QString(key).toStdString());
    };
    window.show();
    window.activateWindow();
    // The window must be active for focus changes to reach the buttons, so the test waits for it
    // before setting focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    QTest::keyClicks(&button, QStringLiteral("81"));
    // A bare Shift press produces no character, so it adds nothing to the list between "1" and
    // "exit".
    QTest::keyClick(&button, Qt::Key_Shift); // no character
    other.setFocus();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "8", "1", "exit"}));
}

} // namespace
} // namespace viz::button
