#pragma once
// Small painting helpers shared by the picture generators.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace artgen {

QImage NewImage(QSize size, QColor fill = Qt::transparent);
QFont Font(const QString& family, double pixelSize, bool bold = true);
QColor Mix(QColor a, QColor b, double t);
// Text centred in `box` with a dark drop shadow.
void ShadowText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
                int flags = Qt::AlignCenter, double offset = 2.0);
// Text centred in `box`, shrunk until it fits its width.
void FitText(QPainter& p, const QRectF& box, const QString& text, QFont font, const QColor& colour,
             bool shadow);
// A rounded plate with a vertical gradient, a light rim and a dark edge.
void GlossyPlate(QPainter& p, const QRectF& r, double radius, QColor base);

} // namespace artgen
