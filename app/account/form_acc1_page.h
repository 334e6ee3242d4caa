#pragma once
// One page of the account window: painted by the window, its clicks handed
// to the window.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;

namespace viz::account {

class TAccountPage : public QWidget {
public:
    using PaintHook = std::function<void(QPainter&, const QRect&)>;
    using ClickHook = std::function<void(QPoint)>;
    // Whether a click at the point does something (the hand cursor shows).
    using HoverHook = std::function<bool(QPoint)>;

    TAccountPage(QWidget* parent, PaintHook paint, ClickHook click, HoverHook hover = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PaintHook paint_;
    ClickHook click_;
    HoverHook hover_;
    bool hand_ = false;
};

} // namespace viz::account
