#include "table/flight/card_flight.h"

#include <QPainter>
#include <chrono>
#include <thread>

namespace viz::flight {

TCardFlight::TCardFlight()
    : sleep_([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {}

void TCardFlight::SetCell(int width, int height) {
    cellWidth_ = width;
    cellHeight_ = height;
}

void TCardFlight::present(const QRect& area) {
    const QRect visible = area.intersected(work_.rect());
    if (screen_.Present && !visible.isEmpty()) {
        screen_.Present(work_, visible);
    }
}

void TCardFlight::MoveSprite(int x, int y) {
    if (!sprite_) {
        return;
    }
    const QRect old(sprite_->FLeft, sprite_->FTop, sprite_->FWidth, sprite_->FHeight);
    {
        QPainter p(&work_);
        p.drawImage(old.topLeft(), clean_, old);
    }
    sprite_->FLeft = x;
    sprite_->FTop = y;
    sprite_->DrawInto(work_);
    // A step moves at most one pixel on each axis, so this covers both places.
    present(old.adjusted(-2, -2, 2, 2));
}

void TCardFlight::EraseSprite() {
    if (!sprite_) {
        return;
    }
    const QRect at(sprite_->FLeft, sprite_->FTop, sprite_->FWidth, sprite_->FHeight);
    {
        QPainter p(&work_);
        p.drawImage(at.topLeft(), clean_, at);
    }
    present(QRect(at.left() - 2, at.top() - 2, at.width() + 2, at.height() + 2));
}

void TCardFlight::FlyCard(int x0, int y0, int x1, int y1, std::string_view code, bool erase) {
    if (running_) {
        return; // one flight at a time
    }
    clean_ = screen_.Capture ? screen_.Capture() : QImage();
    if (clean_.isNull()) {
        clean_ = QImage(1, 1, QImage::Format_RGB32);
        clean_.fill(Qt::black);
    }
    clean_ = clean_.convertToFormat(QImage::Format_RGB32);
    work_ = clean_.copy();
    const int speed = speed_;
    sprite_ = std::make_unique<TSprite>(x0, y0, x0 + cellWidth_, y0 + cellHeight_, code, art_);
    MoveSprite(x0, y0);
    running_ = true;

    for (const TFlightStep& step : PlanFlight({x0, y0}, {x1, y1}, speed, pacer_)) {
        if (!step.Drawn) {
            // The sprite stays drawn at the start; the next step erases it
            // there, and its screen area still covers the new place.
            continue;
        }
        MoveSprite(step.At.X, step.At.Y);
        // Linux sleeps at millisecond resolution already; no timer period
        // needs raising for the 1 and 2 ms pauses.
        if (step.PauseMs > 0 && sleep_) {
            sleep_(step.PauseMs);
        }
    }

    if (erase) {
        EraseSprite();
    }
    sprite_.reset();
    clean_ = QImage();
    work_ = QImage();
    running_ = false;
    if (screen_.Finished) {
        screen_.Finished();
    }
}

} // namespace viz::flight
