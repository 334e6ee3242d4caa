#pragma once
// TFormChat, "Wxl Games Chat": the last ten messages of the chat board, the
// chat line, and the two chat options.

#include "app/chat/chat_context.h"
#include "app/windows/dialog_art.h"
#include "online/chat/wxl_record.h"

#include <QImage>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace viz::chat {

class TFormChat : public windows::TArtDialog {
public:
    explicit TFormChat(TChatContext& context, QWidget* parent = nullptr);
    ~TFormChat() override;

    // While a chat window exists (the main window opens no second one).
    static bool IsOpen();

    // The event handlers, public for the tests.
    void FormShow();
    void Button3Click(); // send (also Enter in the chat line)
    void Button2Click(); // "Passport"
    void CheckBox1Click();
    void CheckBox2Click();
    void Image3Click();
    void Timer1Timer();

    // Reads the board and redraws the picture.
    void DrawBoard();

    const QImage& BoardPicture() const { return board_; }
    QLineEdit* Edit1() const { return edit1_; }
    QAbstractButton* Button2() const { return button2_; }
    QAbstractButton* Button3() const { return button3_; }
    QAbstractButton* CloseButton() const { return closeButton_; }
    QCheckBox* CheckBox1() const { return checkBox1_; }
    QCheckBox* CheckBox2() const { return checkBox2_; }
    QLabel* Image3() const { return image3_; }
    QTimer* Timer1() const { return timer1_; }

    void done(int result) override;

protected:
    void PaintContent(QPainter& p) override;
    int HeaderBandHeight() const override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateChatLine();
    void WriteChatFile();
    void Message(const QString& text);

    TChatContext& chat_;
    QImage board_;
    QImage refreshUp_;
    QImage refreshDown_;
    bool shown_ = false;
    // After a post the line rests until the next Timer1 tick.
    bool lineResting_ = false;
    QLineEdit* edit1_ = nullptr;
    QAbstractButton* button2_ = nullptr;
    QAbstractButton* button3_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QCheckBox* checkBox2_ = nullptr;
    QLabel* image3_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace viz::chat
