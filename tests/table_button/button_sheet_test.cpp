// Writes a picture of buttons in every style and state for a person to look
// at (the path is printed; set VIZ_ARTEFACTS to choose the folder).

#include "qt_app.h"
#include "table/button/button_painter.h"

#include <QDir>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace viz::button {
namespace {

// Paints one cell per style and state into a single image and checks only that the PNG is written;
// the look is for a person to judge.
TEST(ButtonSheet, WritesAllStylesAndStates) {
    TestApp();
    const char* folder = std::getenv("VIZ_ARTEFACTS");
    // Without VIZ_ARTEFACTS the picture goes to the system temp folder.
    const QString path = QDir(folder ? QString::fromLocal8Bit(folder) : QDir::tempPath())
                             .filePath("dadedivo_buttons.png");
    const ColourStyle styles[] = {ColourStyle::WxlRed,    ColourStyle::WxlGreen,
                                  ColourStyle::WxlBlue,   ColourStyle::WxlNavy,
                                  ColourStyle::WxlYellow, ColourStyle::WxlViolet,
                                  ColourStyle::WxlOrang,  ColourStyle::DadEdivo};
    struct State {
        const char* caption;
        int height;
        bool pressed, focused, nata, enabled;
        int highlight;
    };
    const State states[] = {
        {"Normal", 30, false, false, false, true, 0},
        {"Pressed", 30, true, false, false, true, 0},
        {"Focus", 45, false, true, false, true, 0},
        {"Nata", 45, false, true, true, true, 0},
        {"Light 50", 30, false, false, false, true, 50},
        {"Disabled", 30, false, false, false, false, 0},
        {"Big", 60, false, true, false, true, 0},
        {"Free 36", 36, false, true, false, true, 0},
        {"Nata 60", 60, false, true, true, true, 0},
        {"Free 22", 22, false, false, true, true, 0},
    };
    const int cellW = 150, cellH = 66;
    // Ten columns of 150 and eight rows of 66 make a 1500 by 528 sheet, matching the ten states
    // and eight styles the loops index.
    QImage sheet(cellW * 10, cellH * 8, QImage::Format_RGB32);
    sheet.fill(QColor(20, 90, 40));
    QPainter p(&sheet);
    QFont font("Comic Neue");
    font.setPixelSize(15);
    font.setBold(true);
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 10; ++col) {
            const State& s = states[col];
            TButtonLook look;
            look.Width = 136;
            look.Height = s.height;
            look.ColorSB = styles[row];
            look.KLightSB = s.highlight;
            look.Pressed = s.pressed;
            look.Focused = s.focused;
            look.Nata = s.nata;
            look.Enabled = s.enabled;
            look.GrayDis = true;
            look.Caption = s.caption;
            look.Font = font;
            // DadEdivo rows get their own caption colour; every other style uses white.
            look.FontColor =
                styles[row] == ColourStyle::DadEdivo ? QColor(200, 175, 50) : Qt::white;
            // save and restore keep each cell's translation from adding up across cells.
            p.save();
            // A 136-wide button in a 150 cell leaves 7 pixels on each side, and the vertical
            // offset centres it, e.g. (66 - 30) / 2 = 18 for a 30-high state.
            p.translate(col * cellW + 7, row * cellH + (cellH - s.height) / 2);
            PaintButtonFaceAndCaption(p, look);
            // The focus mark is painted after the face, so it lies over it.
            PaintFocusMark(p, look);
            p.restore();
        }
    }
    p.end();
    ASSERT_TRUE(sheet.save(path, "PNG"));
    std::printf("button sheet: %s\n", qPrintable(path));
}

} // namespace
} // namespace viz::button
