/*
 * The chat window: shows the picture DrawChatBoard makes, posts one line at a time through
 * SendChatMessage, and keeps the two options and the seen counters in the shared TChatState,
 * writing them to the chat file after each change. The first board read waits for the first show.
 * Posting, refreshing and reordering each switch their own trigger off. A 15-second timer turns
 * the chat line, the refresh picture and the order check box back on, so those actions run at most
 * once per tick. done() stops the timer and marks everything shown as seen. A file-level counter
 * records how many windows exist for IsOpen.
 */
#include "app/chat/form_chat.h"

#include "app/chat/chat_board_picture.h"
#include "i18n/language.h"
#include "online/chat/chat_file.h"
#include "online/chat/chat_send.h"
#include "table/message_box.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace viz::chat {
namespace {

// Rows of the word table, read through Word() for the window's captions, tool tip and messages.
inline constexpr int kRowUnableToSend = 157;
inline constexpr int kRowSend = 158;
inline constexpr int kRowClose = 159;
inline constexpr int kRowPassport = 163;
inline constexpr int kRowCaption = 179;
inline constexpr int kRowLastAtBottom = 180;
inline constexpr int kRowOpenOnNew = 181;
inline constexpr int kRowRefresh = 254;

inline constexpr int kClientWidth = 710;
inline constexpr int kClientHeight = 725;
inline constexpr int kBoardX = 5;
inline constexpr int kBoardY = 68;
// The chat line takes at most 80 characters.
inline constexpr int kChatLineLength = 80;
// 15 seconds between ticks; each tick ends the rest after a post, refresh or reorder.
inline constexpr int kTimer1Interval = 15000;

// Incremented by each constructor and decremented by each destructor; IsOpen reports whether it is
// above zero.
int g_openWindows = 0;

std::string GreyTitleName(const storage::TSettings& settings) {
    // The grey title picture name is "Chat" followed by the picture suffix of the language in the
    // settings.
    return "Chat" + std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

QString PurpleStyleSheet() {
    return QStringLiteral(
        "QCheckBox { color: rgb(200,175,50); background: transparent; }"
        "QCheckBox:disabled { color: rgb(120,100,60); }"
        "QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid rgb(200,175,50);"
        " background: rgb(50,0,80); }"
        "QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.6,"
        " fx:0.5, fy:0.5, stop:0 rgb(255,255,0), stop:0.5 rgb(220,180,40), stop:0.56 rgb(50,0,80),"
        " stop:1 rgb(50,0,80)); }"
        "QCheckBox::indicator:disabled { border-color: rgb(110,90,60); background: rgb(60,30,80); }"
        "QLineEdit { background: rgb(245,235,255); color: rgb(40,0,70);"
        " border: 1px solid rgb(200,175,50); border-radius: 3px; padding: 1px 4px; }"
        "QLineEdit:disabled { background: rgb(80,40,110); color: rgb(150,130,90); }");
}

QString GreyStyleSheet() {
    return QStringLiteral(
        "QCheckBox { color: black; background: transparent; }"
        "QCheckBox:disabled { color: rgb(130,130,130); }"
        "QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid rgb(128,0,0);"
        " background: white; }"
        "QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.6,"
        " fx:0.5, fy:0.5, stop:0 rgb(255,60,60), stop:0.5 rgb(170,0,0), stop:0.56 white,"
        " stop:1 white); }"
        "QCheckBox::indicator:disabled { border-color: rgb(160,160,160);"
        " background: rgb(230,230,230); }"
        "QLineEdit { background: white; color: rgb(0,0,128); border: 1px solid rgb(128,0,0);"
        " border-radius: 3px; padding: 1px 4px; }"
        "QLineEdit:disabled { background: rgb(228,228,228); color: rgb(130,130,130); }");
}

// Enter belongs to the chat line: no button of the window takes it.
void NoDefault(QAbstractButton* button) {
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setAutoDefault(false);
        push->setDefault(false);
    }
}

} // namespace

TFormChat::TFormChat(TChatContext& context, QWidget* parent)
    : TArtDialog(context.Window, "Chat", GreyTitleName(context.Window.Settings), parent),
      chat_(context) {
    ++g_openWindows;
    const storage::TSettings& s = context_.Settings;
    setWindowTitle(Word(kRowCaption));
    setFixedSize(kClientWidth, kClientHeight);
    board_ = QImage(kBoardWidth, kBoardHeight, QImage::Format_ARGB32_Premultiplied);
    board_.fill(QColor(255, 255, 255));

    // The style sheets colour only the check boxes and the line edit for the purple or grey
    // design; the buttons get their look from MakeWindowButton.
    setStyleSheet(Purple() ? PurpleStyleSheet() : GreyStyleSheet());

    edit1_ = new QLineEdit(this);
    edit1_->setObjectName("Edit1");
    edit1_->setGeometry(kBoardX, 576, 552, 32);
    edit1_->setMaxLength(kChatLineLength);
    edit1_->setFont(windows::SmallFont(s, 17));
    // Enter goes through Button3Click, which ignores a disabled or empty line, so Enter during the
    // rest does nothing.
    connect(edit1_, &QLineEdit::returnPressed, this, [this] { Button3Click(); });

    button3_ = windows::MakeWindowButton(this, Word(kRowSend), s, Purple());
    button3_->setObjectName("Button3");
    button3_->setGeometry(565, 574, 140, 36);
    NoDefault(button3_);
    connect(button3_, &QAbstractButton::clicked, this, [this] { Button3Click(); });

    checkBox1_ = new QCheckBox(Word(kRowLastAtBottom), this);
    checkBox1_->setObjectName("CheckBox1");
    checkBox1_->setGeometry(10, 616, 560, 26);
    checkBox1_->setFont(windows::SmallFont(s, 16, !Purple()));
    connect(checkBox1_, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });

    checkBox2_ = new QCheckBox(Word(kRowOpenOnNew), this);
    checkBox2_->setObjectName("CheckBox2");
    checkBox2_->setGeometry(10, 644, 560, 26);
    checkBox2_->setFont(windows::SmallFont(s, 16, !Purple()));
    connect(checkBox2_, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });

    refreshUp_ = windows::BuiltinPicture(context_, "AdvButR");
    refreshDown_ = windows::BuiltinPicture(context_, "AdvButG");
    image3_ = new QLabel(this);
    image3_->setObjectName("Image3");
    image3_->setGeometry(640, 626, 40, 40);
    image3_->setAlignment(Qt::AlignCenter);
    // The refresh picture is a plain QLabel: the event filter installed below turns its press and
    // release into the up/down images and the click.
    image3_->setPixmap(QPixmap::fromImage(refreshUp_));
    image3_->setToolTip(Word(kRowRefresh));
    image3_->installEventFilter(this);

    button2_ = windows::MakeWindowButton(this, Word(kRowPassport), s, Purple());
    button2_->setObjectName("Button2");
    button2_->setGeometry(kBoardX, 680, 200, 38);
    NoDefault(button2_);
    // Enabled only when the context supplies OpenPassport; Button2Click checks the hook again.
    button2_->setEnabled(static_cast<bool>(chat_.OpenPassport));
    connect(button2_, &QAbstractButton::clicked, this, [this] { Button2Click(); });

    closeButton_ = windows::MakeWindowButton(this, Word(kRowClose), s, Purple());
    closeButton_->setGeometry(505, 680, 200, 38);
    NoDefault(closeButton_);
    connect(closeButton_, &QAbstractButton::clicked, this, [this] {
        // The touch effect runs only when the salute setting is on and a handler exists.
        if (context_.Settings.SaluteButtons && context_.TouchEffect) {
            context_.TouchEffect();
        }
        accept();
    });

    timer1_ = new QTimer(this);
    // Created idle; FormShow starts it, so no tick can arrive before the first show.
    timer1_->setInterval(kTimer1Interval);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    windows::ApplyWindowCursors(this, context_);
    if (context_.Settings.OwnCursor) {
        // With OwnCursor the refresh picture gets the built-in hand cursor, otherwise the system
        // pointing hand.
        image3_->setCursor(table::LoadBuiltinCursor(context_.Resources, "CURHAND"));
    } else {
        image3_->setCursor(Qt::PointingHandCursor);
    }
}

TFormChat::~TFormChat() {
    --g_openWindows;
}

bool TFormChat::IsOpen() {
    return g_openWindows > 0;
}

int TFormChat::HeaderBandHeight() const {
    // The header band is capped at 3 pixels above the board, at most 65 pixels, so a tall design
    // header never covers the board.
    return std::min(windows::HeaderHeight(art_.Style), kBoardY - 3);
}

void TFormChat::showEvent(QShowEvent* event) {
    TArtDialog::showEvent(event);
    // showEvent can arrive more than once, so shown_ restricts FormShow to the first one.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFormChat::FormShow() {
    // setChecked emits toggled but not clicked, so the check box handlers do not run here and the
    // chat file is not rewritten.
    DrawBoard();
    UpdateChatLine();
    checkBox1_->setChecked(chat_.State.ChatLastAtBottom);
    checkBox2_->setChecked(chat_.State.ChatOpenOnNew);
    timer1_->start();
    edit1_->setFocus();
}

void TFormChat::DrawBoard() {
    // On a failed read the picture shows the no-connection text and ChatCurrent keeps its previous
    // value.
    const std::optional<online::TBoardRows> rows = chat_.Board.ReadChatBoard();
    TChatBoardLook look;
    look.New = windows::BuiltinPicture(context_, "GNew");
    look.Man = windows::BuiltinPicture(context_, "FaceMan16");
    look.Woman = windows::BuiltinPicture(context_, "FaceWoman16");
    look.Header = windows::SmallFont(context_.Settings, 15, true);
    look.Text = windows::SmallFont(context_.Settings, 16);
    look.NoConnect = windows::SmallFont(context_.Settings, 24, true);
    look.DrawFlag = chat_.DrawFlag;
    board_ = DrawChatBoard(rows, chat_.State.ChatSeen, chat_.State.ChatLastAtBottom, look);
    if (rows) {
        // front() is row 0, the newest message, so ChatCurrent becomes that message's number.
        chat_.State.ChatCurrent = rows->front().Score;
    }
    update();
}

void TFormChat::UpdateChatLine() {
    // The line is open only outside the rest and when the passport hook exists and returns true; a
    // missing hook keeps posting off.
    const bool allowed =
        !lineResting_ && chat_.PassportAllowsPosting && chat_.PassportAllowsPosting();
    edit1_->setEnabled(allowed);
    button3_->setEnabled(allowed);
}

void TFormChat::WriteChatFile() {
    online::WriteChatFile(online::ChatFilePath(context_.ProgramDir),
                          online::ChatFileValues(chat_.State));
}

void TFormChat::Message(const QString& text) {
    if (chat_.ShowMessage) {
        chat_.ShowMessage(text);
    } else {
        table::ShowMessageBox(this, QMessageBox::Information, windowTitle(), text);
    }
}

void TFormChat::Button3Click() {
    // Returns quietly for a disabled or empty line.
    if (!edit1_->isEnabled() || edit1_->text().isEmpty()) {
        return;
    }
    const storage::TSettings& s = context_.Settings;
    // The poster's nick, city, country and sex come from the Top* settings.
    const online::TChatPoster poster{s.TopNick, s.TopCity, s.TopCountry, s.TopSex};
    // A context clock, when given, replaces the system time for the message stamp.
    const online::TChatTime time = chat_.Clock ? chat_.Clock() : online::CurrentChatTime();
    const std::optional<int> number =
        online::SendChatMessage(chat_.Board, poster, edit1_->text().toStdString(), time);
    // nullopt: the post failed; the error sound plays, the message is shown and the text stays in
    // the line for another try.
    if (!number) {
        table::PlaySoundResource(context_.Resources, context_.Sound, "WWrongs", false, s.Sound);
        Message(Word(kRowUnableToSend));
        return;
    }
    edit1_->clear();
    // After a post the line and the refresh picture stay off until the next tick.
    lineResting_ = true;
    UpdateChatLine();
    image3_->hide();
    DrawBoard();
    // The posted number overrides the ChatCurrent that DrawBoard just set and counts as seen, so
    // later redraws do not mark the own post as new.
    chat_.State.ChatCurrent = *number;
    chat_.State.ChatSeen = *number;
    WriteChatFile();
}

void TFormChat::Button2Click() {
    if (!chat_.OpenPassport) {
        return;
    }
    table::PlaySoundResource(context_.Resources, context_.Sound, "WOpenFo", false,
                             context_.Settings.Sound);
    chat_.OpenPassport();
    // The passport window may have changed nick or city, so the line's state is worked out again.
    UpdateChatLine();
}

void TFormChat::CheckBox1Click() {
    // The order is saved and the board redrawn at once; the check box stays disabled until the
    // next tick.
    chat_.State.ChatLastAtBottom = checkBox1_->isChecked();
    WriteChatFile();
    DrawBoard();
    checkBox1_->setEnabled(false);
}

void TFormChat::CheckBox2Click() {
    // Only saved; this window's drawing does not use the option.
    chat_.State.ChatOpenOnNew = checkBox2_->isChecked();
    WriteChatFile();
}

void TFormChat::Image3Click() {
    DrawBoard();
    image3_->hide();
}

void TFormChat::Timer1Timer() {
    // Each tick ends every rest: the refresh picture, the chat line (if the passport allows it)
    // and the order check box come back.
    image3_->show();
    lineResting_ = false;
    UpdateChatLine();
    checkBox1_->setEnabled(true);
}

bool TFormChat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image3_) {
        if (event->type() == QEvent::MouseButtonPress) {
            image3_->setPixmap(QPixmap::fromImage(refreshDown_));
            // The press is consumed so the label does nothing else with it; only the picture
            // changes to the down image.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            image3_->setPixmap(QPixmap::fromImage(refreshUp_));
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release outside the label only restores the up image, as with a push button.
            if (image3_->rect().contains(mouse->position().toPoint())) {
                Image3Click();
            }
            return true;
        }
    }
    return TArtDialog::eventFilter(watched, event);
}

void TFormChat::done(int result) {
    timer1_->stop();
    // The shown messages count as seen, on disk too, so the next check does
    // not announce them again.
    chat_.State.ChatSeen = std::max(chat_.State.ChatSeen, chat_.State.ChatCurrent);
    WriteChatFile();
    TArtDialog::done(result);
}

void TFormChat::PaintContent(QPainter& p) {
    // The board sits at (5, 68) inside a one-pixel frame drawn just outside it, gold in the purple
    // design and dark red in the grey one.
    p.drawImage(QPoint(kBoardX, kBoardY), board_);
    p.setPen(QPen(Purple() ? QColor(200, 175, 50) : QColor(128, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(kBoardX - 1, kBoardY - 1, kBoardWidth + 1, kBoardHeight + 1));
}

} // namespace viz::chat
