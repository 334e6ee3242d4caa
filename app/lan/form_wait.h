#pragma once
// The waiting window of a LAN game's setup: shown modally while the server
// listens for players or a client waits for its seat. The LAN notices move
// it on (players admitted, seats released, the seat granted); a one-second
// timer puts up "There are no accessible games" while no server answers.

#include "i18n/language.h"
#include "net/lan_game.h"
#include "net/lan_session.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>
#include <functional>

class QAbstractButton;
class QLabel;

namespace viz::app {

// How the window looks: the dialog design of the settings.
struct TWaitLook {
    i18n::Language Language = i18n::kEnglish;
    bool Purple = false;     // the purple dialog design (its buttons)
    bool NewButtons = false; // the alternative button skins
    bool Animate = true;     // the animated picture runs (GifAnimation)
    QImage Background;       // the "GFormWait" artwork in every design; null: plain face
    // The click effect of the buttons; empty when SaluteButtons is off.
    std::function<void()> TouchEffect;
};

class TFormWait : public QDialog {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 70;
    static constexpr int kLineCount = 4;

    // `game` is read by the notice timer.
    TFormWait(const net::LanGame& game, const TWaitLook& look, QWidget* parent = nullptr);

    // The first line and the buttons for the server (listening) or a client
    // (connecting); the player lines are hidden.
    void ShowAsServer();
    void ShowAsClient();

    // Called by Cancel before the window closes: stop listening or close the
    // connection.
    void SetCancelAction(std::function<void()> action) { cancelAction_ = std::move(action); }

    // What the LAN session tells while the window is open.
    void OnNotice(const net::LanNotice& notice);

    // Handlers.
    void ButtonOkClick();
    void ButtonCancelClick();
    void Timer1Timer();

    // The setup may go on (Ok on the server, the seat granted on a client).
    bool Succeeded() const { return succeeded_; }

    // Controls, for tests.
    QLabel* Line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    QAbstractButton* ButtonOk() const { return buttonOk_; }
    QAbstractButton* ButtonCancel() const { return buttonCancel_; }
    const QTimer& Timer1() const { return timer1_; }
    // The animated picture and its frame, for tests.
    QWidget* Picture() const;
    int PictureFrame() const;

    // Esc and the window's close box act as Cancel, and only while Cancel is
    // enabled (a server with admitted players goes on with Ok).
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Spinner;

    QString Word(int row) const;
    void ResetLines(int firstLineRow);
    void ShowPlayers(int admitted);
    void Finish(bool success);

    const net::LanGame& game_;
    TWaitLook look_;
    std::array<QLabel*, kLineCount> lines_{};
    Spinner* spinner_ = nullptr;
    QAbstractButton* buttonOk_ = nullptr;
    QAbstractButton* buttonCancel_ = nullptr;
    QTimer timer1_;
    std::function<void()> cancelAction_;
    bool succeeded_ = false;
};

} // namespace viz::app
