#include "table/controls/image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace viz::table {

TImageControl::TImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

void TImageControl::Place(const QRect& rect) {
    setGeometry(rect);
    canvas_ = QImage(rect.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    canvas_.fill(Qt::transparent);
}

void TImageControl::Refresh() {
    if (isVisible()) {
        repaint();
    }
}

void TImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void TImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) {
        OnMouseUp(event);
    }
}

void TImageControl::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove(event);
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace viz::table
