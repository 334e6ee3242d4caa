#pragma once
// The message board picture of the chat window: ten slots of two bands, a
// header with number, flag, sex icon, city, stamp, version and nick, and a
// text band with the message; "No Connect" when the board cannot be read.

#include "online/chat/wxl_record.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace viz::chat {

inline constexpr int kBoardWidth = 700;
inline constexpr int kBoardHeight = 500;
inline constexpr int kSlotHeight = 50;

struct TChatBoardLook {
    QImage New;   // "GNew"
    QImage Man;   // "FaceMan16"
    QImage Woman; // "FaceWoman16"
    QFont Header;
    QFont Text;
    QFont NoConnect;
    QString NoConnectText = "No Connect";
    std::function<void(QPainter&, QPoint, const std::string&)> DrawFlag;
};

// The slot (1 = top) of board row `rowIndex` (0 = newest).
int ChatSlotOf(std::size_t rowIndex, bool lastAtBottom);

// The header line of a row: City : R09 R08 : Nick, "_" shown as blanks in R09.
QString ChatHeaderText(const online::TWxlRecord& row);

// The picture for `rows` (nullopt: the read failed). Messages numbered above
// `chatSeen` get the "GNew" mark.
QImage DrawChatBoard(const std::optional<online::TBoardRows>& rows, int chatSeen, bool lastAtBottom,
                     const TChatBoardLook& look);

} // namespace viz::chat
