#include "app/passport/country_flag.h"

#include "online/profile/country_table.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace viz::passport {
namespace {

using online::profile::TEmblem;
using online::profile::TEmblemKind;
using online::profile::TFlag;
using online::profile::TFlagField;

constexpr double kW = online::profile::kFlagWidth;
constexpr double kH = online::profile::kFlagHeight;

// A palette letter's colour; an unknown letter paints nothing.
bool Colour(char letter, QColor& out) {
    const std::int32_t rgb = online::profile::FlagColour(letter);
    if (rgb < 0) {
        return false;
    }
    out = QColor::fromRgb(static_cast<QRgb>(rgb));
    return true;
}

void FillRect(QPainter& p, const QRectF& r, char letter) {
    QColor c;
    if (Colour(letter, c)) {
        p.fillRect(r, c);
    }
}

void FillPolygon(QPainter& p, const QPolygonF& polygon, char letter) {
    QColor c;
    if (!Colour(letter, c)) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(polygon);
    p.restore();
}

void FillDisc(QPainter& p, QPointF centre, double diameter, char letter) {
    QColor c;
    if (!Colour(letter, c)) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, diameter / 2, diameter / 2);
    p.restore();
}

QPolygonF StarPolygon(QPointF centre, double diameter) {
    QPolygonF star;
    const double outer = diameter / 2;
    const double inner = outer * 0.4;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        star << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return star;
}

// A thick line between two points, in one colour, clipped to the flag.
void ThickLine(QPainter& p, QPointF a, QPointF b, double width, char letter) {
    QColor c;
    if (!Colour(letter, c) || width <= 0) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
    p.restore();
}

void PaintUnion(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    FillRect(p, r, 'N');
    const double h = r.height();
    ThickLine(p, r.topLeft(), r.bottomRight(), h * 0.2, 'W');
    ThickLine(p, r.bottomLeft(), r.topRight(), h * 0.2, 'W');
    ThickLine(p, r.topLeft(), r.bottomRight(), h * 0.07, 'R');
    ThickLine(p, r.bottomLeft(), r.topRight(), h * 0.07, 'R');
    const QPointF c = r.center();
    const double white = h / 3;
    const double red = h / 5;
    FillRect(p, QRectF(c.x() - white / 2, r.top(), white, h), 'W');
    FillRect(p, QRectF(r.left(), c.y() - white / 2, r.width(), white), 'W');
    FillRect(p, QRectF(c.x() - red / 2, r.top(), red, h), 'R');
    FillRect(p, QRectF(r.left(), c.y() - red / 2, r.width(), red), 'R');
    p.restore();
}

void PaintField(QPainter& p, const TFlag& flag) {
    const std::string_view s = flag.Stripes;
    if (s.empty()) {
        return; // a flag that is not a rectangle leaves its background
    }
    const double n = static_cast<double>(s.size());
    switch (flag.Field) {
    case TFlagField::Horizontal:
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double top = std::round(static_cast<double>(i) * kH / n);
            const double bottom = std::round(static_cast<double>(i + 1) * kH / n);
            FillRect(p, QRectF(0, top, kW, bottom - top), s[i]);
        }
        break;
    case TFlagField::Vertical:
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double left = std::round(static_cast<double>(i) * kW / n);
            const double right = std::round(static_cast<double>(i + 1) * kW / n);
            FillRect(p, QRectF(left, 0, right - left, kH), s[i]);
        }
        break;
    case TFlagField::Quartered:
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = s[std::min(i, s.size() - 1)];
            FillRect(p, QRectF(i % 2 == 0 ? 0 : kW / 2, i < 2 ? 0 : kH / 2, kW / 2, kH / 2), c);
        }
        break;
    case TFlagField::SplitRising:
        FillRect(p, QRectF(0, 0, kW, kH), s[0]);
        FillPolygon(p, QPolygonF({QPointF(0, kH), QPointF(kW, 0), QPointF(kW, kH)}), s.back());
        break;
    case TFlagField::SplitFalling:
        FillRect(p, QRectF(0, 0, kW, kH), s.back());
        FillPolygon(p, QPolygonF({QPointF(0, 0), QPointF(kW, 0), QPointF(kW, kH)}), s[0]);
        break;
    }
}

void PaintCrescent(QPainter& p, const TEmblem& e, bool withStar) {
    const QPointF centre(e.P[0], e.P[1]);
    const double r = e.P[2] / 2.0;
    const double angle = e.P[3] * std::numbers::pi / 180.0;
    const QPointF toward(std::cos(angle), -std::sin(angle));
    FillDisc(p, centre, 2 * r, e.Colour);
    FillDisc(p, centre + toward * (r * 0.35), 2 * r * 0.8, e.Colour2);
    if (withStar) {
        FillPolygon(p, StarPolygon(centre + toward * (r * 0.9), r * 0.9), e.Colour);
    }
}

void PaintEmblem(QPainter& p, const TEmblem& e) {
    const auto& P = e.P;
    switch (e.Kind) {
    case TEmblemKind::None:
        return;
    case TEmblemKind::Box:
        FillRect(p, QRectF(P[0], P[1], P[2], P[3]), e.Colour);
        return;
    case TEmblemKind::Polygon: {
        QPolygonF polygon;
        for (std::size_t i = 0; i + 1 < P.size(); i += 2) {
            const QPointF point(P[i], P[i + 1]);
            if (polygon.isEmpty() || polygon.back() != point) {
                polygon << point;
            }
        }
        FillPolygon(p, polygon, e.Colour);
        return;
    }
    case TEmblemKind::Disc:
        FillDisc(p, QPointF(P[0], P[1]), P[2], e.Colour);
        return;
    case TEmblemKind::HalfDiscs: {
        const double r = P[2] / 2.0;
        const QRectF box(P[0] - r, P[1] - r, 2 * r, 2 * r);
        QColor upper;
        QColor lower;
        if (Colour(e.Colour, upper) && Colour(e.Colour2, lower)) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(upper);
            p.drawPie(box, 0, 180 * 16);
            p.setBrush(lower);
            p.drawPie(box, 180 * 16, 180 * 16);
            p.restore();
        }
        return;
    }
    case TEmblemKind::Star:
        FillPolygon(p, StarPolygon(QPointF(P[0], P[1]), P[2]), e.Colour);
        return;
    case TEmblemKind::Crescent:
        PaintCrescent(p, e, false);
        return;
    case TEmblemKind::CrescentStar:
        PaintCrescent(p, e, true);
        return;
    case TEmblemKind::Cross:
        FillRect(p, QRectF(P[0] - P[2] / 2, 0, P[2], kH), e.Colour);
        FillRect(p, QRectF(0, P[1] - P[2] / 2, kW, P[2]), e.Colour);
        return;
    case TEmblemKind::Saltire:
        ThickLine(p, QPointF(0, 0), QPointF(kW, kH), P[0], e.Colour);
        ThickLine(p, QPointF(0, kH), QPointF(kW, 0), P[0], e.Colour);
        return;
    case TEmblemKind::NordicCross:
        if (e.Colour2 != 0) {
            FillRect(p, QRectF(3, 0, 4, kH), e.Colour);
            FillRect(p, QRectF(0, 4, kW, 4), e.Colour);
            FillRect(p, QRectF(4, 0, 2, kH), e.Colour2);
            FillRect(p, QRectF(0, 5, kW, 2), e.Colour2);
        } else {
            FillRect(p, QRectF(4, 0, 2, kH), e.Colour);
            FillRect(p, QRectF(0, 5, kW, 2), e.Colour);
        }
        return;
    case TEmblemKind::DiagonalBand: {
        const bool rising = P[2] > 0.5f;
        const QPointF a = rising ? QPointF(0, kH) : QPointF(0, 0);
        const QPointF b = rising ? QPointF(kW, 0) : QPointF(kW, kH);
        if (e.Colour2 != 0 && P[1] > 0) {
            ThickLine(p, a, b, P[0] + 2 * P[1], e.Colour2);
        }
        ThickLine(p, a, b, P[0], e.Colour);
        return;
    }
    case TEmblemKind::Union:
        PaintUnion(p, QRectF(P[0], P[1], P[2], P[3]));
        return;
    case TEmblemKind::Frame: {
        QColor c;
        if (Colour(e.Colour, c)) {
            FillRect(p, QRectF(0, 0, kW, 1), e.Colour);
            FillRect(p, QRectF(0, kH - 1, kW, 1), e.Colour);
            FillRect(p, QRectF(0, 0, 1, kH), e.Colour);
            FillRect(p, QRectF(kW - 1, 0, 1, kH), e.Colour);
        }
        return;
    }
    }
}

} // namespace

void DrawFlag(QPainter& p, const QRect& rect, const TFlag& flag) {
    if (rect.isEmpty()) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(rect.topLeft());
    p.scale(rect.width() / kW, rect.height() / kH);
    p.setClipRect(QRectF(0, 0, kW, kH), Qt::IntersectClip);
    PaintField(p, flag);
    for (const TEmblem& emblem : flag.Emblems) {
        PaintEmblem(p, emblem);
    }
    p.restore();
}

void DrawFlag(QPainter& p, const QRect& rect, std::string_view countryCode) {
    DrawFlag(p, rect, online::profile::CountryOf(countryCode).Flag);
}

void DrawFlag(QPainter& p, QPoint topLeft, std::string_view countryCode) {
    DrawFlag(p, QRect(topLeft, kFlagSize), countryCode);
}

QImage FlagImage(const TFlag& flag, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawFlag(p, QRect(QPoint(0, 0), size), flag);
    return image;
}

QImage FlagImage(std::string_view countryCode, QSize size) {
    return FlagImage(online::profile::CountryOf(countryCode).Flag, size);
}

} // namespace viz::passport
