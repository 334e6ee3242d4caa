#pragma once
// TFormServerWrite, "World Top Ten": sends the score of a completed cycle to
// the Windows board under the passport's name and shows the place it took.

#include "app/windows/dialog_art.h"
#include "app/world/world_context.h"

#include <optional>

class QAbstractButton;

namespace viz::world {

class TFormServerWrite : public windows::TArtDialog {
public:
    TFormServerWrite(TWorldContext& context, int gameScore, QWidget* parent = nullptr);

    // The event handlers, public for the tests.
    void ButtonSendClick();
    void ButtonPassportClick();

    int GameScore() const { return gameScore_; }
    // The place the service answered; nullopt until a result was sent.
    std::optional<int> Place() const { return place_; }
    QAbstractButton* ButtonSend() const { return buttonSend_; }
    QAbstractButton* ButtonPassport() const { return buttonPassport_; }
    QAbstractButton* ButtonClose() const { return buttonClose_; }

protected:
    void PaintContent(QPainter& p) override;
    int HeaderBandHeight() const override;

private:
    // "Send" while the passport allows posting and nothing was sent yet.
    void UpdateSend();
    void Message(const QString& text);

    TWorldContext& world_;
    int gameScore_ = 0;
    std::optional<int> place_;
    QAbstractButton* buttonSend_ = nullptr;
    QAbstractButton* buttonPassport_ = nullptr;
    QAbstractButton* buttonClose_ = nullptr;
};

} // namespace viz::world
