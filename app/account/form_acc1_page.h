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

    TAccountPage(QWidget* parent, PaintHook paint, ClickHook click);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PaintHook paint_;
    ClickHook click_;
};

} // namespace viz::account
