#pragma once
// A hint balloon with a bold title over a few lines, in the look of the
// program's hints: shown under a control when the pointer comes onto it,
// closed when the pointer leaves or after five seconds.

#include <QLabel>
#include <QString>
#include <QStringList>

class QTimer;

namespace viz::tour {

class TTitledBalloon : public QLabel {
public:
    explicit TTitledBalloon(QWidget* owner);

    // Shows the balloon under `anchor`.
    void ShowAt(QWidget* anchor, const QString& title, const QStringList& lines);
    void Close();

    const QString& Title() const { return title_; }
    const QStringList& Lines() const { return lines_; }
    // The control the balloon was last shown for.
    QWidget* Anchor() const { return anchor_; }

private:
    QString title_;
    QStringList lines_;
    QWidget* anchor_ = nullptr;
    QTimer* hideTimer_ = nullptr;
};

} // namespace viz::tour
