/*
 * Paints the intro frame for the time that SetTime stored, so Paint depends only on time_. Each
 * element follows its own eased stage: five card faces, built from QPainterPath suit signs on
 * rounded white rectangles, open from a stack into a fan about a pivot below them; the title fades
 * in and drops to its place; the version label fades in last. SetTime clamps the time and reports
 * whether it changed, so the caller can skip repaints once the last frame is reached.
 */
#include "app/menu/intro_animation.h"

#include "table/render/pictures.h"
#include "table/render/table_renderer.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace viz::app {
namespace {

// The share of a stage done at `time`, eased out: quick at first, settling
// gently.
double Stage(int time, int start, int length) {
    // The linear share of the stage, clamped so times before `start` give 0 and times past its end
    // give 1. Every caller passes a positive `length` (700, 1100, 400).
    const double t = std::clamp((time - start) / static_cast<double>(length), 0.0, 1.0);
    // Cubic ease-out 1 - (1 - t)^3: at t = 0.5 it already gives 0.875, so most of the motion comes
    // early.
    return 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
}

enum class Suit { Spades, Hearts, Diamonds, Clubs };

// A suit sign of height `size` centred at `centre`.
QPainterPath SuitPath(Suit suit, QPointF centre, double size) {
    // r is a quarter of `size`, so each sign spans about 4r, from y - 2r to y + 2r.
    const double r = size / 4;
    QPainterPath path;
    // Winding fill makes the overlapping ellipses and triangles fill as one solid shape; odd-even
    // fill would leave holes where they overlap.
    path.setFillRule(Qt::WindingFill);
    const double x = centre.x();
    const double y = centre.y();
    switch (suit) {
    case Suit::Diamonds:
        path.moveTo(x, y - 2 * r);
        path.lineTo(x + 1.5 * r, y);
        path.lineTo(x, y + 2 * r);
        path.lineTo(x - 1.5 * r, y);
        path.closeSubpath();
        break;
    case Suit::Hearts:
        path.addEllipse(QPointF(x - r, y - r * 0.8), r * 1.05, r * 1.05);
        path.addEllipse(QPointF(x + r, y - r * 0.8), r * 1.05, r * 1.05);
        // The triangle's top edge runs just below the lobes' centres, so it joins them, and its
        // point is the heart's bottom tip.
        path.moveTo(x - 2 * r, y - r * 0.6);
        path.lineTo(x + 2 * r, y - r * 0.6);
        path.lineTo(x, y + 2 * r);
        path.closeSubpath();
        break;
    case Suit::Spades:
        path.addEllipse(QPointF(x - r, y + r * 0.3), r * 1.05, r * 1.05);
        path.addEllipse(QPointF(x + r, y + r * 0.3), r * 1.05, r * 1.05);
        path.moveTo(x - 2 * r, y + r * 0.1);
        path.lineTo(x + 2 * r, y + r * 0.1);
        path.lineTo(x, y - 2 * r);
        path.closeSubpath();
        // A separate stem triangle under the upturned heart shape.
        path.moveTo(x, y + r * 0.5);
        path.lineTo(x + r * 0.7, y + 2 * r);
        path.lineTo(x - r * 0.7, y + 2 * r);
        path.closeSubpath();
        break;
    case Suit::Clubs:
        path.addEllipse(QPointF(x, y - r), r * 0.95, r * 0.95);
        path.addEllipse(QPointF(x - r, y + r * 0.4), r * 0.95, r * 0.95);
        path.addEllipse(QPointF(x + r, y + r * 0.4), r * 0.95, r * 0.95);
        // The stem starts at the centre, hidden under the three lobes, and widens down to its
        // base.
        path.moveTo(x, y);
        path.lineTo(x + r * 0.7, y + 2 * r);
        path.lineTo(x - r * 0.7, y + 2 * r);
        path.closeSubpath();
        break;
    }
    return path;
}

// A card face of the given size with its top-left corner at (0, 0): a white
// card with a large suit sign and a small one in each corner.
void PaintCard(QPainter& painter, Suit suit, double width, double height) {
    const QColor ink =
        suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(200, 20, 30) : QColor(20, 20, 30);
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
    painter.setBrush(QColor(252, 252, 246));
    painter.drawRoundedRect(QRectF(0, 0, width, height), width / 10, width / 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The middle sign is 0.55 of the card width, and the corner signs are 0.2 of it, at the
    // top-left and bottom-right.
    painter.drawPath(SuitPath(suit, QPointF(width / 2, height / 2), width * 0.55));
    painter.drawPath(SuitPath(suit, QPointF(width * 0.17, height * 0.13), width * 0.2));
    painter.drawPath(SuitPath(suit, QPointF(width * 0.83, height * 0.87), width * 0.2));
}

} // namespace

bool TIntroAnimation::SetTime(qint64 elapsedMs) {
    // Clamped to 0..kDurationMs, so once time_ reaches 1600, later calls return false, and the
    // caller can stop repainting.
    const int time = static_cast<int>(std::clamp<qint64>(elapsedMs, 0, kDurationMs));
    const bool changed = time != time_;
    time_ = time;
    return changed;
}

void TIntroAnimation::Paint(QPainter& painter, const QRect& area, const table::TFontSettings& fonts,
                            const QString& title, const QString& version) const {
    // Stages: the title 0..700 ms, the cards 150..1250 ms, the version label
    // 1200..1600 ms.
    const double titleDone = Stage(time_, 0, 700);
    const double fanDone = Stage(time_, 150, 1100);
    // The length kDurationMs - 1200 = 400 ms ends this stage exactly when the animation ends.
    const double versionDone = Stage(time_, 1200, kDurationMs - 1200);
    // Sizes are in design units of a 500-pixel-high area: a 750-pixel-high window gives scale 1.5
    // and cards of 87 by 120 pixels.
    const double scale = area.height() / 500.0;
    const int width = area.width();
    const int height = area.height();

    // Saved and restored around the whole frame, so the opacity, font and antialiasing set below
    // do not leak to the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Five cards from a closed stack to a fan whose pivot lies below them.
    const double cardWidth = 58 * scale;
    const double cardHeight = 80 * scale;
    const QPointF pivot(area.left() + width / 2.0, area.top() + height / 2.0 + 300 * scale);
    // The radius grows from 140 to 160 units as the fan opens, so the cards also move outward.
    const double radius = 140 * scale + 20 * scale * fanDone;
    static constexpr Suit kSuits[5] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts,
                                       Suit::Clubs};
    for (int i = 0; i < 5; ++i) {
        // At full fan card i turns by (i - 2) * 16 degrees: -32, -16, 0, 16, 32. At fanDone 0 all
        // five stand upright on top of each other, the closed stack.
        const double angle = (i - 2) * 16.0 * fanDone;
        painter.save();
        painter.translate(pivot);
        painter.rotate(angle);
        // In the rotated frame, this puts the card's bottom-edge centre `radius` above the pivot.
        painter.translate(-cardWidth / 2, -radius - cardHeight);
        PaintCard(painter, kSuits[i], cardWidth, cardHeight);
        painter.restore();
    }

    // The title: from faint and a little high to its place.
    painter.setOpacity(0.2 + 0.8 * titleDone);
    painter.setFont(table::FamilyFont(fonts, table::FontFamily::Decor, 60 * scale, true));
    // The title top starts 100 units above the centre and settles 60 above it; at titleDone 0.5 it
    // is 80 above.
    const int titleTop = area.top() + height / 2 -
                         static_cast<int>(std::lround((60 + 40 * (1.0 - titleDone)) * scale));
    table::DrawShadowText(painter, title, area.left(), area.left() + width,
                          table::TextAlign::Centre, table::ColorRef(0x00FFFF), titleTop);

    // Skipped before 1200 ms, where the stage is still 0.
    if (versionDone > 0) {
        painter.setOpacity(versionDone);
        painter.setFont(table::FamilyFont(fonts, table::FontFamily::Decor, 20 * scale));
        table::DrawShadowText(painter, version, area.left(),
                              area.left() + width - static_cast<int>(std::lround(20 * scale)),
                              table::TextAlign::Right, table::ColorRef(0xFFFFFF),
                              area.top() + height - static_cast<int>(std::lround(40 * scale)));
    }
    painter.restore();
}

} // namespace viz::app
