/*
 * A tool-tip QLabel: ShowAt records the title, lines and anchor, builds a bold title over escaped
 * lines, places the label under the anchor, and (re)starts a single-shot timer that calls Close.
 */
#include "app/tour/titled_balloon.h"

#include "app/hint_balloons.h"

#include <QTimer>

namespace viz::tour {

TTitledBalloon::TTitledBalloon(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName("TitledBalloon");
    setTextFormat(Qt::RichText);
    setMargin(6);
    setStyleSheet(QStringLiteral("QLabel { background: #ff0000; color: #000000;"
                                 " border: 1px solid #800000; }"));
    hideTimer_ = new QTimer(this);
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(app::kHintHideMs);
    connect(hideTimer_, &QTimer::timeout, this, [this] { Close(); });
}

void TTitledBalloon::ShowAt(QWidget* anchor, const QString& title, const QStringList& lines) {
    title_ = title;
    lines_ = lines;
    anchor_ = anchor;
    QStringList escaped;
    for (const QString& line : lines) {
        // Escaping keeps characters such as "<" in the text from being read as markup.
        escaped << line.toHtmlEscaped();
    }
    setText(QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b><br>") +
            escaped.join(QStringLiteral("<br>")));
    adjustSize();
    if (anchor) {
        // The balloon's top sits 2 px below the anchor, starting 12 px left of its centre; with no
        // anchor it keeps its last position.
        move(anchor->mapToGlobal(QPoint(anchor->width() / 2 - 12, anchor->height() + 2)));
    }
    show();
    raise();
    // Starting a running timer restarts it, so each ShowAt gives the balloon a full display time.
    hideTimer_->start();
}

void TTitledBalloon::Close() {
    hideTimer_->stop();
    hide();
}

} // namespace viz::tour
