#include "paint_util.h"

#include <QFontMetricsF>
#include <QLinearGradient>

namespace artgen {

QImage NewImage(QSize size, QColor fill) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QFont Font(const QString& family, double pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QColor Mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void ShadowText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
                int flags, double offset) {
    p.save();
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(box.translated(offset, offset), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
    p.restore();
}

void FitText(QPainter& p, const QRectF& box, const QString& text, QFont font, const QColor& colour,
             bool shadow) {
    double px = font.pixelSize();
    while (px > 6) {
        font.setPixelSize(static_cast<int>(px));
        QFontMetricsF m(font);
        if (m.horizontalAdvance(text) <= box.width() && m.height() <= box.height() * 1.15)
            break;
        px -= 1;
    }
    p.setFont(font);
    if (shadow) {
        ShadowText(p, box, text, colour, Qt::AlignCenter, std::max(1.0, px / 16));
    } else {
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

void GlossyPlate(QPainter& p, const QRectF& r, double radius, QColor base) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Mix(base, Qt::white, 0.45));
    g.setColorAt(0.45, base);
    g.setColorAt(1, Mix(base, Qt::black, 0.35));
    p.setBrush(g);
    p.setPen(QPen(Mix(base, Qt::black, 0.55), std::max(1.0, r.height() / 30)));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.5));
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    const double inset = std::max(1.5, r.height() / 14);
    p.drawRoundedRect(
        QRectF(r.left() + inset, r.top() + inset, r.width() - 2 * inset, r.height() * 0.45),
        radius * 0.8, radius * 0.8);
    p.restore();
}

} // namespace artgen
