#pragma once
// TFTour3, the tournament lobby: the ten tables with their three seats as
// the table service reports them, taking and leaving a seat, the server's
// state and welcome text, the player's own standing, and the tournament
// top ten.

#include "app/tour/seat_buttons.h"
#include "app/tour/tour_context.h"
#include "app/tour/tour_words.h"
#include "app/windows/dialog_art.h"

#include <QImage>
#include <QString>
#include <array>
#include <optional>

class QAbstractButton;
class QLabel;
class QTimer;

namespace viz::tour {

class TTitledBalloon;

inline constexpr int kOwnResultRows = 6;

class TFTour3 : public windows::TArtDialog {
public:
    explicit TFTour3(TTourContext& context, QWidget* parent = nullptr);
    ~TFTour3() override;

    // The event handlers, public for the tests.
    void FormShow();
    void TableRefresh();
    void SeatClick(int table, int seat);
    void ButtonTopClick();
    void Timer2Timer(); // the connection-error watch

    // ButtonT01 .. ButtonT10 and ButtonT01a .. ButtonT10c.
    QAbstractButton* TableButton(int table) const;
    QAbstractButton* SeatButtonAt(int table, int seat) const;
    // What a seat button shows, as last set by the refresh.
    const TSeatButton& Seat(int table, int seat) const;
    QAbstractButton* ButtonUp() const { return buttonUp_; }
    QAbstractButton* ButtonTop() const { return buttonTop_; }
    QAbstractButton* ButtonOk() const { return buttonOk_; }
    QLabel* Image3() const { return image3_; }
    QLabel* LabelWe() const { return labelWe_; }
    QLabel* LabelPl() const { return labelPl_; }
    TTitledBalloon* Balloon() const { return balloon_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }
    QTimer* Timer48() const { return timer48_; }
    // The own results: column 0 the labels, column 1 the values; rows 0..5.
    QString ResultCell(int column, int row) const;
    // The rules of a table as the hints give them: "Duration: 3; Quick game:
    // Yes; No Jokers: No", and the three lines of the seat balloon.
    QString RulesHint(int table) const;
    QStringList RulesLines(int table) const;

    void done(int result) override;

protected:
    void PaintContent(QPainter& p) override;
    int HeaderBandHeight() const override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Text(TTourText text) const;
    void Message(const QString& text);
    void PlayWrong();
    void BuildOwnClient();
    void ShowOwnResults();
    void ApplySeat(int table, int seat, const TSeatButton& button);
    // Forgets the held seat (and closes the link, which belongs to it).
    void DropHold();
    void PaintResultsGrid(QPainter& p, const QRect& area);
    void PaintResultsPicture(QPainter& p, const QRect& area);

    TTourContext& tour_;
    std::array<QAbstractButton*, online::tournament::kTableCount> tableButtons_{};
    std::array<std::array<QAbstractButton*, online::tournament::kSeatsPerTable>,
               online::tournament::kTableCount>
        seatButtons_{};
    std::array<std::array<TSeatButton, online::tournament::kSeatsPerTable>,
               online::tournament::kTableCount>
        seats_{};
    std::array<QString, kOwnResultRows> resultValues_;
    QAbstractButton* buttonUp_ = nullptr;
    QAbstractButton* buttonTop_ = nullptr;
    QAbstractButton* buttonOk_ = nullptr;
    QLabel* image3_ = nullptr;
    QLabel* labelWe_ = nullptr;
    QLabel* labelPl_ = nullptr;
    TTitledBalloon* balloon_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QTimer* timer48_ = nullptr;
    QImage icon_;
    int iconTick_ = 0;
    bool shown_ = false;
    // A refresh or seat action is waiting for the service; the timers'
    // refreshes skip while it does.
    bool busy_ = false;
};

} // namespace viz::tour
