#pragma once
// A picture control of the main window: it keeps its own image the size of
// the control, the drawing code paints into that image, and Refresh() puts it
// on the screen at once, so redrawing one element repaints only that element.

#include <QImage>
#include <QWidget>
#include <functional>

namespace viz::table {

class TImageControl : public QWidget {
public:
    explicit TImageControl(QWidget* parent = nullptr);

    // Moves and sizes the control and gives it a new transparent image of
    // that size.
    void Place(const QRect& rect);
    QImage& Canvas() { return canvas_; }
    // Shows the canvas now (synchronously, as the engine expects).
    void Refresh();

    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void(QMouseEvent*)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage canvas_;
};

} // namespace viz::table
