/*
 * Builds each card suit symbol as a filled outline in a unit box and paints it scaled into a
 * rectangle. SuitPath gives the shape, while DrawSuit and DrawSuitIn map the unit box onto the
 * target by translating and then scaling the painter. Both wrap this in save and restore, so the
 * caller's pen, brush and transform come back unchanged. DrawSuit takes its colour from IsRed, and
 * DrawSuitIn takes any colour.
 */
#include "suits.h"

#include <QPainter>

namespace artgen {

QPainterPath SuitPath(Suit suit) {
    QPainterPath path;
    switch (suit) {
    case Suit::Hearts:
        // Two mirrored lobes meet at the dip (0.5, 0.24) and close at the point (0.5, 0.98).
        path.moveTo(0.5, 0.98);
        path.cubicTo(0.36, 0.78, 0.0, 0.58, 0.02, 0.3);
        path.cubicTo(0.04, 0.05, 0.4, -0.02, 0.5, 0.24);
        path.cubicTo(0.6, -0.02, 0.96, 0.05, 0.98, 0.3);
        path.cubicTo(1.0, 0.58, 0.64, 0.78, 0.5, 0.98);
        break;
    case Suit::Diamonds:
        path.moveTo(0.5, 0.0);
        path.quadTo(0.68, 0.28, 0.9, 0.5);
        path.quadTo(0.68, 0.72, 0.5, 1.0);
        path.quadTo(0.32, 0.72, 0.1, 0.5);
        path.quadTo(0.32, 0.28, 0.5, 0.0);
        break;
    case Suit::Clubs:
        path.addEllipse(QPointF(0.5, 0.25), 0.215, 0.215);
        path.addEllipse(QPointF(0.26, 0.56), 0.215, 0.215);
        path.addEllipse(QPointF(0.74, 0.56), 0.215, 0.215);
        // The small centre disc fills the gap where the three lobes and the stem meet.
        path.addEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
        {
            QPainterPath stem;
            stem.moveTo(0.46, 0.5);
            stem.quadTo(0.45, 0.85, 0.3, 1.0);
            stem.lineTo(0.7, 1.0);
            stem.quadTo(0.55, 0.85, 0.54, 0.5);
            stem.closeSubpath();
            path.addPath(stem);
        }
        // Under the default odd-even rule, overlaps between the ellipses and the stem would show
        // as holes; winding fill plus simplified() merges them into one outline.
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        break;
    case Suit::Spades: {
        path.moveTo(0.5, 0.0);
        path.cubicTo(0.64, 0.2, 1.0, 0.36, 0.98, 0.62);
        path.cubicTo(0.96, 0.84, 0.66, 0.88, 0.53, 0.7);
        path.quadTo(0.56, 0.88, 0.7, 1.0);
        path.lineTo(0.3, 1.0);
        path.quadTo(0.44, 0.88, 0.47, 0.7);
        path.cubicTo(0.34, 0.88, 0.04, 0.84, 0.02, 0.62);
        path.cubicTo(0.0, 0.36, 0.36, 0.2, 0.5, 0.0);
        break;
    }
    }
    return path;
}

void DrawSuitIn(QPainter& p, Suit suit, const QRectF& box, const QColor& colour) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width(), box.height());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(SuitPath(suit));
    p.restore();
}

bool IsRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor SuitColour(Suit suit) {
    return IsRed(suit) ? QColor(206, 20, 32) : QColor(16, 16, 20);
}

void DrawSuit(QPainter& p, Suit suit, const QRectF& box, bool flipped) {
    p.save();
    // The box is turned about its centre, then shifted back by half its size. For example, a 40×60
    // box at (10, 20) moves the origin to (30, 50) and then to (10, 20).
    p.translate(box.center());
    if (flipped)
        p.rotate(180);
    p.translate(-box.width() / 2, -box.height() / 2);
    p.scale(box.width(), box.height());
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColour(suit));
    p.drawPath(SuitPath(suit));
    p.restore();
}

} // namespace artgen
