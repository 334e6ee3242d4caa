/*
 * Paints one owner-drawn button from a TButtonLook that holds all its inputs. BuildButtonFace
 * assembles the face off-screen in three steps: the left and right skin caps, then the middle (a
 * row-by-row gradient in some cases, the stretched '2' skin in others), then the glyph on top.
 * PaintButtonFaceAndCaption places that face one pixel down and right when pressed and writes the
 * caption over it. PaintFocusMark comes last, so the mark lies above anything painted before it.
 * Skins come from LoadButtonSkin, with FallbackSkinPiece standing in for any that fails.
 */
#include "table/button/button_painter.h"

#include "table/button/button_skins.h"
#include "table/layout/geometry.h"

#include <QPainter>

namespace viz::button {

namespace {

using table::Rgb;

QColor FromRef(std::uint32_t v) {
    const Rgb c = table::FromColorRef(v);
    return QColor(c.r, c.g, c.b);
}

table::TPngImage Skin(int setHeight, char piece, bool nata) {
    std::optional<table::TPngImage> png = LoadButtonSkin(SkinName(setHeight, piece, nata));
    if (!png || png->isNull()) {
        return FallbackSkinPiece(setHeight, piece);
    }
    return std::move(*png);
}

bool NeedsTransform(const TButtonLook& look) {
    // The skins are drawn in the WxlRed style, so that style at zero highlight is used pixel for
    // pixel. Every other combination is recoloured.
    return look.ColorSB != ColourStyle::WxlRed || look.KLightSB != 0;
}

// A cap into the rectangle (x, 0)-(x + q, h - 1).
void DrawCap(QPainter& p, table::TPngImage cap, int x, int q, int h, const TButtonLook& look,
             bool freeHeight) {
    // `cap` is a copy, so recolouring and resizing never touch the loaded skin.
    if (NeedsTransform(look)) {
        cap.Image = TransformSkin(cap.Image, look.ColorSB, look.KLightSB, look.Nata);
    }
    // The skins fill rows 0 to h − 2; the bottom row of the face stays transparent.
    const QRect target(x, 0, q, h - 1);
    // At a free height with Smooth set, ResizePng resamples the cap to its exact size and it is
    // drawn unscaled. Otherwise QPainter stretches it into the target.
    if (freeHeight && look.Smooth) {
        table::ResizePng(cap, q, h - 1);
        p.drawImage(target.topLeft(), cap.Image);
    } else {
        p.drawImage(target, cap.Image);
    }
}

void DrawStretchedMiddle(QPainter& p, table::TPngImage middle, int q, int w, int h,
                         const TButtonLook& look, bool freeHeight) {
    if (NeedsTransform(look)) {
        middle.Image = TransformSkin(middle.Image, look.ColorSB, look.KLightSB, look.Nata);
    }
    if (freeHeight && look.Smooth) {
        // Rows resampled as the caps are, so the three pieces line up.
        table::ResizePng(middle, middle.width(), h - 1);
    }
    // Skipped when the button is so narrow that the caps meet.
    if (w - 2 * q > 0) {
        p.drawImage(QRect(q, 0, w - 2 * q, h - 1), middle.Image);
    }
}

void DrawGradientMiddle(QPainter& p, int setHeight, int w, int h, const TButtonLook& look) {
    // At the standard heights this equals CapWidth(h), since those heights are the set height plus
    // one.
    const int cap = SetCapWidth(setHeight);
    const auto rows = GradientTable(setHeight);
    // One table row per face row, stopping at whichever runs out first. At h = 30, the 29 rows of
    // set 29 fill rows 0 to 28.
    for (int i = 1; i <= h - 1 && i <= static_cast<int>(rows.size()); ++i) {
        const Rgb c = table::TransformSkinPixel(table::FromColorRef(rows[i - 1]), look.ColorSB,
                                                look.KLightSB, false);
        p.setPen(QColor(c.r, c.g, c.b));
        // A line from cap to w - cap - 1, end point excluded.
        if (w - cap - 2 >= cap) {
            p.drawLine(cap, i - 1, w - cap - 2, i - 1);
        }
    }
}

QImage TransparentGlyph(const QImage& glyph) {
    if (glyph.hasAlphaChannel()) {
        return glyph;
    }
    // A glyph without alpha: its bottom-left colour is transparent.
    QImage out = glyph.convertToFormat(QImage::Format_ARGB32);
    // The key compares RGB only. Any pixel of that colour, whatever its alpha, becomes fully
    // transparent.
    const QRgb key = glyph.pixel(0, glyph.height() - 1) & 0xFFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((row[x] & 0xFFFFFFu) == key) {
                row[x] = 0;
            }
        }
    }
    return out;
}

void DrawGlyph(QPainter& p, const TButtonLook& look, int heightClass, int q) {
    if (look.Glyph.isNull()) {
        return;
    }
    const QImage glyph = TransparentGlyph(look.Glyph);
    const int w = look.Width, h = look.Height;
    // Centred in the h − 1 face rows; the distance from the edge comes from GlyphOffset.
    const int y = layout::RoundEven((h - glyph.height() - 1) / 2.0);
    const int offset = GlyphOffset(heightClass, q);
    switch (look.Layout) {
    case TButtonLayout::blGlyphLeft:
        p.drawImage(offset, y, glyph);
        break;
    case TButtonLayout::blGlyphRight:
        p.drawImage(w - glyph.width() - offset, y, glyph);
        break;
    case TButtonLayout::blGlyphBottom:
        p.drawImage(layout::RoundEven((w - glyph.width()) / 2.0), y, glyph);
        break;
    case TButtonLayout::blGlyphTop:
        break;
    }
}

} // namespace

QImage TransformSkin(const QImage& skin, ColourStyle style, int highlight, bool nata) {
    // ARGB32 is unpremultiplied, so qRed, qGreen and qBlue read the true colour, and the alpha is
    // written back unchanged.
    QImage out = skin.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = row[x];
            const Rgb c = table::TransformSkinPixel({static_cast<std::uint8_t>(qRed(px)),
                                                     static_cast<std::uint8_t>(qGreen(px)),
                                                     static_cast<std::uint8_t>(qBlue(px))},
                                                    style, highlight, nata);
            row[x] = qRgba(c.r, c.g, c.b, qAlpha(px));
        }
    }
    return out;
}

QImage BuildButtonFace(const TButtonLook& look) {
    const int w = look.Width, h = look.Height;
    // Never smaller than 1 × 1, so a zero or negative size still yields a valid transparent image.
    QImage work(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::transparent);
    if (w <= 0 || h <= 1) {
        return work;
    }
    const int heightClass = HeightClass(h);
    const bool freeHeight = heightClass == 0;
    const int set = SkinSetHeight(h);
    const int q = CapWidth(h);

    QPainter p(&work);
    DrawCap(p, Skin(set, 'L', look.Nata), 0, q, h, look, freeHeight);
    DrawCap(p, Skin(set, 'R', look.Nata), w - q - 1, q, h, look, freeHeight);
    // The gradient middle is used only at standard heights, with Nata off and a style other than
    // DadEdivo. Every other case stretches the '2' skin.
    if (freeHeight || look.Nata || look.ColorSB == ColourStyle::DadEdivo) {
        DrawStretchedMiddle(p, Skin(set, '2', look.Nata), q, w, h, look, freeHeight);
    } else {
        DrawGradientMiddle(p, set, w, h, look);
    }
    DrawGlyph(p, look, heightClass, q);
    return work;
}

QColor CaptionColour(const TButtonLook& look) {
    // Precedence: the grey of a disabled GrayDis button first, then the mouse colour when
    // LightFont is set and the pointer is inside, then the plain font colour.
    if (!look.Enabled && look.GrayDis) {
        return FromRef(kGrayDisColour);
    }
    if (look.LightFont && look.MouseInside) {
        return look.ColorMouse;
    }
    return look.FontColor;
}

void PaintButtonFaceAndCaption(QPainter& painter, const TButtonLook& look) {
    const int c = look.Pressed ? 1 : 0;
    painter.drawImage(c, c, BuildButtonFace(look));

    const int heightClass = HeightClass(look.Height);
    const int q = CapWidth(look.Height);
    // Nata faces lift the caption one pixel.
    QRect text(c, c - (look.Nata ? 1 : 0), look.Width, look.Height);
    // Blanks at the end of a caption count in its width, as they do on
    // Windows: captions padded to one length line up.
    int flags = Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextShowMnemonic |
                Qt::TextIncludeTrailingSpaces;
    // Margin −1 centres the caption. Any other value aligns it left and moves the edge on the
    // glyph's side past the glyph and CaptionIndent. Example: a 30-pixel button with a 16-pixel
    // left glyph starts its caption 16 + 25 = 41 pixels in.
    if (look.Margin == -1) {
        flags |= Qt::AlignHCenter;
    } else {
        flags |= Qt::AlignLeft;
        const int shift =
            (look.Glyph.isNull() ? 0 : look.Glyph.width()) + CaptionIndent(heightClass, q);
        if (look.Layout == TButtonLayout::blGlyphLeft) {
            text.setLeft(text.left() + shift);
        } else if (look.Layout == TButtonLayout::blGlyphRight) {
            text.setRight(text.right() - shift);
        }
    }
    painter.setFont(look.Font);
    painter.setPen(CaptionColour(look));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(text, flags, look.Caption);
}

void PaintFocusMark(QPainter& painter, const TButtonLook& look) {
    if (!look.Focused || !look.Kontur) {
        return;
    }
    const int q = CapWidth(look.Height);
    // save and restore keep the antialiasing, pen and brush changes out of the caller's painter.
    painter.save();
    if (!look.Nata) {
        const TOutline o = FocusOutline(look.Width, look.Height, q, look.Pressed);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(FromRef(FocusOutlineColour(look.ColorSB)), 1));
        const double radius = o.Corner / 2.0;
        // With a 1-pixel pen the outline covers one pixel more than the rectangle's size, so 1 is
        // taken off to keep right and bottom exclusive.
        painter.drawRoundedRect(QRect(o.Left, o.Top, o.Right - o.Left - 1, o.Bottom - o.Top - 1),
                                radius, radius);
    } else {
        const TNataDots d = NataDots(look.Width, look.Height, q, look.Pressed);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(FromRef(NataDotColour(look.ColorSB)));
        painter.drawEllipse(QRect(d.LeftX, d.Top, d.Diameter, d.Diameter));
        painter.drawEllipse(QRect(d.RightX, d.Top, d.Diameter, d.Diameter));
    }
    painter.restore();
}

QImage RenderButton(const TButtonLook& look, const QColor& background) {
    QImage image(look.Width, look.Height, QImage::Format_RGB32);
    // The face is transparent outside the skins, so the background shows around the rounded caps.
    image.fill(background);
    QPainter p(&image);
    PaintButtonFaceAndCaption(p, look);
    PaintFocusMark(p, look);
    return image;
}

} // namespace viz::button
