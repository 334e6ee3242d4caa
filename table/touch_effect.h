#pragma once
// The click effect: the "GTouch" strip of the window-artwork pack played at
// the mouse pointer in a small frameless window that lets clicks through.

#include "table/resource_access.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

namespace viz::table {

class TTouchEffect final : public QWidget {
public:
    static constexpr int kFrameSize = 100;
    static constexpr int kFrames = 30;
    static constexpr int kFrameMilliseconds = 12;

    explicit TTouchEffect(const TResources& resources, QWidget* parent = nullptr);

    // Plays the effect centred on `centre` (screen coordinates); a click
    // while it plays starts it again at the new place. False, and nothing
    // shown, when the pack or its strip is missing.
    bool Play(QPoint centre);
    // Plays it at the mouse pointer.
    bool PlayAtCursor();

    // The frame on show, 1..kFrames; 0 when the effect is not playing.
    int Frame() const { return frame_; }
    bool Playing() const { return frame_ != 0; }
    // Frame `n` (1..kFrames) of the strip; null when it has none.
    QImage StripFrame(int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool loadStrip();
    void step();

    const TResources& resources_;
    QImage strip_;
    QTimer timer_;
    int frame_ = 0;
};

} // namespace viz::table
