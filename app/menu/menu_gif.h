#pragma once
// A GIF animation of the menu screen shown in a picture control. The frames
// are decoded once, when the control is placed, and laid over the table
// background under it, so a step only hands the next finished frame to the
// control; the main timer steps it, and its repaint joins those of the other
// moving parts of the menu.

#include "table/controls/image_control.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

namespace viz::app {

class TMenuGif {
public:
    // `fitToControl`: frames of another size than the control are scaled to
    // it (the sirens); otherwise they are laid at its top left.
    explicit TMenuGif(bool fitToControl = false) : fit_(fitToControl) {}

    // Frames beyond this many are not shown.
    static constexpr int kMaxFrames = 256;

    // Keeps the GIF's bytes; nothing is decoded yet.
    void SetBytes(QByteArray bytes);

    // Decodes the frames over what the control's canvas holds now (the
    // background crop under it) and shows the first one. `nowMs` is the
    // time of a monotonic clock in milliseconds. A GIF that does not decode
    // leaves the canvas as it is.
    void Start(table::TImageControl& control, std::int64_t nowMs);
    // Shows the next frame once the current one's time is over; true when
    // the control got a new frame (and was asked to repaint).
    bool Step(table::TImageControl& control, std::int64_t nowMs);
    // Drops the decoded frames (the menu is hidden).
    void Stop();

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int Frame() const { return frame_; }

private:
    bool fit_ = false;
    QByteArray bytes_;
    std::vector<QImage> frames_;
    std::vector<int> delays_;
    int frame_ = 0;
    std::int64_t due_ = 0;
};

} // namespace viz::app
