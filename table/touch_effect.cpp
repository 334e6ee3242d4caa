/*
 * Plays a short click animation in a small frameless, always-on-top square centred on a point.
 * Play loads a horizontal strip of kFrameSize squares from the window-art pack once, moves the
 * window, sets frame 1 and starts the timer. Each timeout moves step to the next frame and
 * repaints until kFrames; after that the window hides and frame_ goes back to 0, which paints
 * nothing.
 */
#include "table/touch_effect.h"

#include "table/core/card_resources.h"
#include "table/png_image.h"

#include <QCursor>
#include <QPainter>

namespace viz::table {

// The flags and attributes below keep the square out of focus and input, so a click under it still
// reaches the window beneath.
TTouchEffect::TTouchEffect(const TResources& resources, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                          Qt::NoDropShadowWindowHint),
      resources_(resources) {
    setObjectName(QStringLiteral("TouchEffect"));
    // Only the strip's own pixels cover what lies under the pointer.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kFrameSize, kFrameSize);
    timer_.setInterval(kFrameMilliseconds);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

bool TTouchEffect::loadStrip() {
    // A strip once read is kept; a missing pack is looked for again at the
    // next click, since it may have been downloaded meanwhile.
    if (!strip_.isNull()) {
        return true;
    }
    TPngImage png;
    // A strip smaller than one frame in either direction counts as missing and is not kept, so it
    // is read again on the next click.
    if (!LoadPackPng(resources_, "GTouch", kPackWindowArt, png).ok() ||
        png.Image.height() < kFrameSize || png.Image.width() < kFrameSize) {
        return false;
    }
    strip_ = png.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

QImage TTouchEffect::StripFrame(int n) const {
    if (strip_.isNull() || n < 1 || n > kFrames) {
        return {};
    }
    // Frame n starts kFrameSize * (n - 1) pixels from the left; with a frame size of 64, frame 3
    // starts at 128.
    const int left = kFrameSize * (n - 1);
    if (left + kFrameSize > strip_.width()) {
        return {}; // a short strip: the missing frames show nothing
    }
    return strip_.copy(left, 0, kFrameSize, kFrameSize);
}

bool TTouchEffect::Play(QPoint centre) {
    if (!loadStrip()) {
        return false;
    }
    move(centre - QPoint(kFrameSize / 2, kFrameSize / 2));
    // Calling Play while an animation runs restarts it at frame 1 in the new place.
    frame_ = 1;
    if (!isVisible()) {
        show();
    }
    update();
    timer_.start();
    return true;
}

bool TTouchEffect::PlayAtCursor() {
    return Play(QCursor::pos());
}

void TTouchEffect::step() {
    // The last frame stays up for one tick before the window hides.
    if (frame_ >= kFrames) {
        timer_.stop();
        frame_ = 0;
        hide(); // what lay under the square shows again
        return;
    }
    ++frame_;
    update();
}

void TTouchEffect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode clears the whole square first, so the previous frame does not show through the
    // new frame's translucent pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    if (frame_ == 0) {
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int left = kFrameSize * (frame_ - 1);
    if (left + kFrameSize <= strip_.width()) {
        painter.drawImage(QPoint(0, 0), strip_, QRect(left, 0, kFrameSize, kFrameSize));
    }
}

} // namespace viz::table
