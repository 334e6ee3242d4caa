#pragma once
// The card flight: a sprite moved one pixel per step in a straight line over
// a copy of the main window's picture, each step put on the screen at once.
// The flight blocks the caller (and the event loop) until the card arrives.

#include "table/flight/flight_plan.h"
#include "table/flight/sprite.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>
#include <string_view>

namespace viz::flight {

// Where a flight takes its background from and puts its steps.
struct TFlightScreen {
    // The main window's picture, table width x height.
    std::function<QImage()> Capture;
    // Puts `area` of the work copy on the screen now.
    std::function<void(const QImage& work, const QRect& area)> Present;
    // Called once the flight is over (the sprite freed).
    std::function<void()> Finished;
};

class TCardFlight {
public:
    TCardFlight();

    void SetScreen(TFlightScreen screen) { screen_ = std::move(screen); }
    void SetArt(TSpriteArt art) { art_ = std::move(art); }
    // The card cell: the sprite's size.
    void SetCell(int width, int height);
    // Replaces the millisecond sleep between steps (tests).
    void SetSleep(std::function<void(int ms)> sleep) { sleep_ = std::move(sleep); }

    // The flight speed 1..6 (a setting); values outside are clamped.
    void SetSpeed(int speed) { speed_ = ClampSpeed(speed); }
    int Speed() const { return speed_; }

    // Set for the whole of FlyCard.
    bool AnimationRunning() const { return running_; }

    // Flies `code` (a card code, or the back mark "00") from (x0, y0) to
    // (x1, y1), top-left corners in main-window coordinates; with `erase` the
    // sprite is taken off the screen at the end.
    void FlyCard(int x0, int y0, int x1, int y1, std::string_view code, bool erase);

    // Moves the sprite of the running flight and updates the screen.
    void MoveSprite(int x, int y);
    // Restores the background under the sprite on the screen.
    void EraseSprite();

    const TFlightPacer& Pacer() const { return pacer_; }

private:
    void present(const QRect& area);

    TFlightScreen screen_;
    TSpriteArt art_;
    std::function<void(int ms)> sleep_;
    int cellWidth_ = 71;
    int cellHeight_ = 96;
    int speed_ = kDefaultSpeed;
    bool running_ = false;
    TFlightPacer pacer_;
    // Flight state: the clean and the work copy of the window's picture and
    // the sprite, alive during a flight only.
    QImage clean_;
    QImage work_;
    std::unique_ptr<TSprite> sprite_;
};

} // namespace viz::flight
