#include "app/lan/form_wait.h"

#include "app/dialogs/dialog_button.h"
#include "i18n/word_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

namespace viz::app {
namespace {

enum WordRows : int {
    kRowPleaseWait = 394,
    kRowWaitingForPlayers = 395,
    kRowWaitingForGame = 396,
    kRowSecondPlayer = 397,
    kRowThirdPlayer = 398,
    kRowFourthPlayer = 399,
    kRowNoGames = 400,
    kRowCancel = 75,
};

constexpr int kNoticeInterval = 1000;
constexpr int kSpinnerSize = 48;
constexpr int kSpinnerFrameMs = 100;
constexpr int kSpinnerDots = 12;
const QColor kFaceColour(0xF0, 0xF0, 0xF0);
const QColor kPurpleText(0xC8, 0xAF, 0x32); // 0x32AFC8 as the design's BGR colour

} // namespace

// The animated picture: a ring of dots whose bright dot runs round.
class TFormWait::Spinner : public QWidget {
public:
    Spinner(QWidget* parent, bool animate) : QWidget(parent) {
        setObjectName(QStringLiteral("Animate1"));
        setFixedSize(kSpinnerSize, kSpinnerSize);
        setAttribute(Qt::WA_TranslucentBackground);
        timer_.setInterval(kSpinnerFrameMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            frame_ = (frame_ + 1) % kSpinnerDots;
            update();
        });
        // With animations off the picture stands still.
        if (animate) {
            timer_.start();
        }
    }
    QColor Colour = QColor(0xC0, 0x00, 0x00);
    int Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        for (int i = 0; i < kSpinnerDots; ++i) {
            const int age = (frame_ - i + kSpinnerDots) % kSpinnerDots;
            QColor colour = Colour;
            colour.setAlpha(255 - age * 200 / kSpinnerDots);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.save();
            p.rotate(360.0 * i / kSpinnerDots);
            p.drawEllipse(QPointF(0, -16), 4.0, 4.0);
            p.restore();
        }
    }

private:
    QTimer timer_;
    int frame_ = 0;
};

TFormWait::TFormWait(const net::LanGame& game, const TWaitLook& look, QWidget* parent)
    : QDialog(parent), game_(game), look_(look) {
    setObjectName(QStringLiteral("FormWait"));
    setWindowTitle(Word(kRowPleaseWait));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Over the artwork the texts and the picture take the purple design's
    // colour, on the plain face black and red.
    const bool onArtwork = !look_.Background.isNull();
    spinner_ = new Spinner(this, look_.Animate);
    spinner_->move(8, (kHeight - kSpinnerSize) / 2);
    if (onArtwork) {
        spinner_->Colour = kPurpleText;
    }

    const std::array<int, kLineCount> rows{kRowWaitingForPlayers, kRowSecondPlayer, kRowThirdPlayer,
                                           kRowFourthPlayer};
    QFont font = this->font();
    font.setBold(true);
    for (int i = 0; i < kLineCount; ++i) {
        auto* line = new QLabel(Word(rows[static_cast<std::size_t>(i)]), this);
        line->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        line->setFont(font);
        line->setGeometry(64, 2 + i * 16, 370, 16);
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, onArtwork ? kPurpleText : QColor(Qt::black));
        line->setPalette(palette);
        lines_[static_cast<std::size_t>(i)] = line;
    }

    const DialogButtonLook buttonLook =
        look_.Purple ? DialogButtonLook::Purple : DialogButtonLook::Red;
    buttonOk_ = MakeDialogButton(this, QStringLiteral("Ok"), buttonLook, look_.NewButtons);
    buttonOk_->setObjectName(QStringLiteral("ButtonOk"));
    buttonOk_->setGeometry(444, 4, 88, 28);
    buttonCancel_ = MakeDialogButton(this, Word(kRowCancel), buttonLook, look_.NewButtons);
    buttonCancel_->setObjectName(QStringLiteral("ButtonCancel"));
    buttonCancel_->setGeometry(444, 38, 88, 28);
    for (QAbstractButton* button : {buttonOk_, buttonCancel_}) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (look_.TouchEffect) {
                look_.TouchEffect();
            }
        });
    }
    connect(buttonOk_, &QAbstractButton::clicked, this, [this] { ButtonOkClick(); });
    connect(buttonCancel_, &QAbstractButton::clicked, this, [this] { ButtonCancelClick(); });

    timer1_.setInterval(kNoticeInterval);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    ShowAsServer();
}

QString TFormWait::Word(int row) const {
    return QString::fromUtf8(i18n::Word(row, look_.Language));
}

void TFormWait::ResetLines(int firstLineRow) {
    lines_[0]->setText(Word(firstLineRow));
    lines_[0]->show();
    for (int i = 1; i < kLineCount; ++i) {
        lines_[static_cast<std::size_t>(i)]->hide();
    }
    buttonOk_->setEnabled(false);
    buttonCancel_->setEnabled(true);
    succeeded_ = false;
}

void TFormWait::ShowAsServer() {
    ResetLines(kRowWaitingForPlayers);
}

void TFormWait::ShowAsClient() {
    ResetLines(kRowWaitingForGame);
}

void TFormWait::ShowPlayers(int admitted) {
    // Line 2 for the first client, line 3 for the second; this game has no
    // fourth player.
    lines_[1]->setVisible(admitted >= 1);
    lines_[2]->setVisible(admitted >= 2);
    buttonOk_->setEnabled(admitted >= 1);
    buttonCancel_->setEnabled(admitted < 1);
}

void TFormWait::OnNotice(const net::LanNotice& notice) {
    using Kind = net::LanNotice::Kind;
    switch (notice.Type) {
    case Kind::ClientAdmitted:
        ShowPlayers(notice.Count);
        break;
    case Kind::SeatsReleased:
        ShowPlayers(0);
        break;
    case Kind::SeatGranted:
        Finish(true);
        break;
    case Kind::NoAccessibleGames:
        // The timer shows it within a second, as it does from the start.
    case Kind::NamesChanged:
    case Kind::ChatLine:
    case Kind::ChatCleared:
    case Kind::ChatDisabled:
    case Kind::GameInterrupted:
        break;
    }
}

void TFormWait::Timer1Timer() {
    if (game_.NoGameNotice) {
        lines_[0]->setText(Word(kRowNoGames));
    }
}

void TFormWait::ButtonOkClick() {
    if (buttonOk_->isEnabled()) {
        Finish(true);
    }
}

void TFormWait::ButtonCancelClick() {
    if (!buttonCancel_->isEnabled()) {
        return;
    }
    if (cancelAction_) {
        cancelAction_();
    }
    Finish(false);
}

void TFormWait::reject() {
    ButtonCancelClick();
}

void TFormWait::Finish(bool success) {
    succeeded_ = success;
    timer1_.stop();
    if (success) {
        QDialog::accept();
    } else {
        QDialog::reject();
    }
}

void TFormWait::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the main window.
    if (QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr) {
        while (main->parentWidget() != nullptr) {
            main = main->parentWidget()->window();
        }
        const QRect frame = main->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    timer1_.start();
}

QWidget* TFormWait::Picture() const {
    return spinner_;
}

int TFormWait::PictureFrame() const {
    return spinner_->Frame();
}

void TFormWait::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!look_.Background.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), look_.Background);
    } else {
        p.fillRect(rect(), kFaceColour);
    }
}

} // namespace viz::app
