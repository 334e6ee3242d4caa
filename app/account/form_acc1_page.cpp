/*
 * Provides one tab page of the account window as a QWidget that holds no content of its own. It
 * paints the style sheet's page background and then hands the painter and its whole rectangle to
 * the paint hook. Left-button releases go to the click hook.
 */
#include "app/account/form_acc1_page.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace viz::account {

TAccountPage::TAccountPage(QWidget* parent, PaintHook paint, ClickHook click, HoverHook hover)
    : QWidget(parent), paint_(std::move(paint)), click_(std::move(click)),
      hover_(std::move(hover)) {
    setObjectName("AccountPage");
    setAttribute(Qt::WA_StyledBackground, true);
    // Mouse moves are tracked only when a hover hook is given.
    setMouseTracking(static_cast<bool>(hover_));
}

void TAccountPage::mouseMoveEvent(QMouseEvent* event) {
    const bool hand = hover_ && hover_(event->position().toPoint());
    // The cursor changes only when the hook's answer changes, not on every move.
    if (hand != hand_) {
        hand_ = hand;
        if (hand) {
            setCursor(Qt::PointingHandCursor);
        } else {
            unsetCursor();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void TAccountPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The style sheet's page background.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (paint_) {
        paint_(p, rect());
    }
}

void TAccountPage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && click_) {
        click_(event->position().toPoint());
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace viz::account
