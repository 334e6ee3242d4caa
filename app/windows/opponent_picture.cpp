/*
 * Shows an opponent's picture in a hint-like balloon under a control. OpponentPicturePath turns a
 * nick into a path in the History folder, and ShowOpponentPicture checks, decodes and shrinks that
 * file before opening a BalloonPopup held in balloon_. A new show and the destructor both close
 * the previous balloon first, so one TOpponentPicture keeps at most one balloon open.
 */
#include "app/windows/opponent_picture.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWidget>

namespace viz::windows {
namespace {

// A frameless popup with a rounded yellowish frame and a pointer towards
// the control, like a hint balloon.
class BalloonPopup : public QWidget {
public:
    // The balloon is a tool-tip window parented to the control's top-level window. Its size is the
    // picture plus a 6-pixel margin on each side plus the 10-pixel tail above, so a 200x150
    // picture gives a 212x172 popup.
    BalloonPopup(const QImage& picture, QWidget* control)
        : QWidget(control ? control->window() : nullptr, Qt::ToolTip | Qt::FramelessWindowHint),
          picture_(picture) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        resize(picture_.width() + 2 * kPad, picture_.height() + 2 * kPad + kTail);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body(0.5, kTail + 0.5, width() - 1.0, height() - kTail - 1.0);
        QPainterPath path;
        path.addRoundedRect(body, 8, 8);
        QPainterPath tail;
        // The tail is a triangle with its tip at x 24 on the top edge; uniting it with the body
        // gives one outline with no seam.
        tail.moveTo(18, kTail + 1);
        tail.lineTo(24, 0.5);
        tail.lineTo(34, kTail + 1);
        tail.closeSubpath();
        path = path.united(tail);
        p.fillPath(path, QColor(255, 255, 225));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawPath(path);
        p.drawImage(QPoint(kPad, kTail + kPad), picture_);
    }

private:
    static constexpr int kPad = 6;
    static constexpr int kTail = 10;
    QImage picture_;
};

} // namespace

std::optional<std::filesystem::path> OpponentPicturePath(const std::filesystem::path& programDir,
                                                         const std::string& nick) {
    // Any "..", even inside a name such as "a..b", is refused, and so is an empty nick; the loop
    // below also rejects control characters, DEL, ':' and both slashes.
    if (nick.empty() || nick == "." || nick == ".." || nick.find("..") != std::string::npos) {
        return std::nullopt;
    }
    for (unsigned char c : nick) {
        if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == 0x7F) {
            return std::nullopt;
        }
    }
    return programDir / "History" / (nick + ".bmp");
}

TOpponentPicture::~TOpponentPicture() {
    HideOpponentPicture();
}

bool TOpponentPicture::ShowOpponentPicture(const std::filesystem::path& programDir,
                                           const std::string& nick, QWidget* control) {
    HideOpponentPicture();
    const std::optional<std::filesystem::path> path = OpponentPicturePath(programDir, nick);
    if (!path || !control) {
        return false;
    }
    std::error_code ec;
    // The error_code overload turns a missing or unreadable path into a plain false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(*path, ec)) {
        return false;
    }
    QImage picture(QString::fromStdString(path->string()), "BMP");
    if (picture.isNull()) {
        return false;
    }
    // A picture larger than a photo is shown at photo size.
    if (picture.width() > 200 || picture.height() > 250) {
        // The picture is fitted inside 200x250 with its proportions kept, so 400x300 becomes
        // 200x150.
        picture = picture.scaled(200, 250, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    auto* balloon = new BalloonPopup(picture, control);
    // The popup's left edge is 24 pixels left of the control's centre, which is where the tail tip
    // sits, so the tip points at the middle of the control's bottom edge.
    balloon->move(control->mapToGlobal(QPoint(control->width() / 2 - 24, control->height())));
    balloon->show();
    balloon_ = balloon;
    return true;
}

void TOpponentPicture::HideOpponentPicture() {
    // balloon_ is a QPointer, so it reads null if the widget was already destroyed with its
    // window, and then nothing is done.
    if (balloon_) {
        balloon_->close();
        balloon_->deleteLater();
        balloon_ = nullptr;
    }
}

} // namespace viz::windows
