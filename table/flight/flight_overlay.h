#pragma once
// Puts a card flight on the screen of a window: a child widget laid over the
// window's whole client area during the flight. It captures the window's
// picture at the start, repaints only the step's rectangle at each step, and
// gives the window back on the next turn of the event loop, after the caller
// has drawn the card at its new place.

#include "table/flight/card_flight.h"

#include <QImage>
#include <QWidget>

namespace viz::flight {

class TFlightOverlay : public QWidget {
public:
    explicit TFlightOverlay(QWidget* window);

    // Capture, Present and Finished bound to this overlay.
    TFlightScreen Screen();

    // Steps painted on the screen since the overlay was made.
    int PaintedSteps() const { return paintedSteps_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage capture();
    void presentStep(const QImage& work, const QRect& area);
    void finish();

    QImage shown_;
    int paintedSteps_ = 0;
};

} // namespace viz::flight
