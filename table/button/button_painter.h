#pragma once
// Paints the owner-drawn button: the face from the skin caps and the middle
// (a gradient table at the standard heights), the glyph, the caption, the
// pressed offset, and the focus outline or the two focus dots.

#include "table/button/button_metrics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

namespace viz::button {

// Everything one paint depends on.
struct TButtonLook {
    int Width = 100;
    int Height = 30;
    ColourStyle ColorSB = ColourStyle::WxlRed;
    int KLightSB = 0;
    bool Kontur = true;
    bool Smooth = true;
    bool Nata = false;
    QImage Glyph;
    TButtonLayout Layout = TButtonLayout::blGlyphLeft;
    int Margin = -1;
    QString Caption;
    QFont Font;
    QColor FontColor = Qt::black;
    QColor ColorMouse = QColor(255, 255, 0);
    bool LightFont = false;
    bool GrayDis = false;
    bool MouseInside = false;
    bool Pressed = false;
    bool Enabled = true;
    // The state has the focus flag and the button is the focused one.
    bool Focused = false;
};

// Steps 1 to 6: the face with its glyph at (0, 0), transparent where the
// skins are.
QImage BuildButtonFace(const TButtonLook& look);

// The face at (0, 0) or (1, 1) when pressed, then the caption.
void PaintButtonFaceAndCaption(QPainter& painter, const TButtonLook& look);

// The focus outline or the dots, when the look calls for one.
void PaintFocusMark(QPainter& painter, const TButtonLook& look);

// The caption colour for the look.
QColor CaptionColour(const TButtonLook& look);

// A whole button painted over `background` (tests and previews).
QImage RenderButton(const TButtonLook& look, const QColor& background);

// A skin picture in a colour style and highlight (a copy).
QImage TransformSkin(const QImage& skin, ColourStyle style, int highlight, bool nata);

} // namespace viz::button
