#include "app/menu/menu_gif.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace viz::app {
namespace {

// A frame without a delay, or one shorter than a timer tick, stays 100 ms,
// as browsers show such GIFs.
int FrameDelay(int delay) {
    return delay < 20 ? 100 : delay;
}

} // namespace

void TMenuGif::SetBytes(QByteArray bytes) {
    bytes_ = std::move(bytes);
    Stop();
}

void TMenuGif::Start(table::TImageControl& control, std::int64_t nowMs) {
    Stop();
    if (bytes_.isEmpty()) {
        return;
    }
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    // The frames are opaque once laid over the background, so they are kept
    // without alpha and reach the screen as plain copies.
    const QImage background = control.Canvas().convertToFormat(QImage::Format_RGB32);
    const QSize size = background.size();
    QImage frame;
    while (static_cast<int>(frames_.size()) < kMaxFrames && reader.read(&frame)) {
        QImage composed = background.copy();
        QPainter painter(&composed);
        if (!fit_ || frame.size() == size) {
            painter.drawImage(0, 0, frame);
        } else {
            painter.drawImage(QRect(QPoint(0, 0), size),
                              frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        painter.end();
        frames_.push_back(std::move(composed));
        delays_.push_back(FrameDelay(reader.nextImageDelay()));
    }
    if (frames_.empty()) {
        return;
    }
    frame_ = 0;
    due_ = nowMs + delays_[0];
    control.Canvas() = frames_[0];
    control.update();
}

bool TMenuGif::Step(table::TImageControl& control, std::int64_t nowMs) {
    if (frames_.size() < 2 || nowMs < due_) {
        return false;
    }
    frame_ = (frame_ + 1) % static_cast<int>(frames_.size());
    // Keep the GIF's pace; after a long stall (a modal window) start afresh.
    due_ += delays_[frame_];
    if (due_ <= nowMs) {
        due_ = nowMs + delays_[frame_];
    }
    // The canvas shares the finished frame; nothing is copied.
    control.Canvas() = frames_[frame_];
    control.update();
    return true;
}

void TMenuGif::Stop() {
    frames_.clear();
    delays_.clear();
    frame_ = 0;
    due_ = 0;
}

} // namespace viz::app
