#include "table/flight/flight_overlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace viz::flight {

TFlightOverlay::TFlightOverlay(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

TFlightScreen TFlightOverlay::Screen() {
    TFlightScreen screen;
    screen.Capture = [this] { return capture(); };
    screen.Present = [this](const QImage& work, const QRect& area) { presentStep(work, area); };
    screen.Finished = [this] { finish(); };
    return screen;
}

QImage TFlightOverlay::capture() {
    QWidget* window = parentWidget();
    if (window == nullptr) {
        return {};
    }
    hide();
    setGeometry(window->rect());
    // The window's picture as it is on the screen, at device-independent size.
    QPixmap picture = window->grab();
    picture.setDevicePixelRatio(1.0);
    shown_ = picture.toImage().scaled(window->size()).convertToFormat(QImage::Format_RGB32);
    raise();
    show();
    repaint(); // the whole overlay shows the captured picture before the first step
    return shown_;
}

void TFlightOverlay::presentStep(const QImage& work, const QRect& area) {
    if (shown_.size() != work.size()) {
        shown_ = work.copy();
    } else {
        QPainter p(&shown_);
        p.drawImage(area.topLeft(), work, area);
    }
    // Paint now: the flight does not return to the event loop between steps.
    repaint(area);
}

void TFlightOverlay::finish() {
    // Leave the last picture up until the window has drawn the card itself.
    QTimer::singleShot(0, this, [this] {
        hide();
        shown_ = QImage();
    });
}

void TFlightOverlay::paintEvent(QPaintEvent* event) {
    if (shown_.isNull()) {
        return;
    }
    QPainter p(this);
    for (const QRect& r : event->region()) {
        p.drawImage(r.topLeft(), shown_, r);
    }
    ++paintedSteps_;
}

} // namespace viz::flight
