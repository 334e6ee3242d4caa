#pragma once
// What the chat window needs from the main window: the window context
// (settings, resources, sound, program folder), the chat state, the board, a
// clock, and hooks to the passport window and the flag painter.

#include "app/windows/window_context.h"
#include "online/chat/chat_board_service.h"
#include "online/chat/chat_state.h"
#include "online/chat/chat_text.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <string>

class QPainter;

namespace viz::chat {

struct TChatContext {
    windows::TWindowContext& Window;
    online::TChatState& State;
    online::ChatBoardService& Board;
    // The local time and date of a stamp; empty: the system clock.
    std::function<online::TChatTime()> Clock;
    // The passport's nick and city are valid (their lamps are not red);
    // empty: posting stays off.
    std::function<bool()> PassportAllowsPosting;
    // Opens the passport window modally; empty: "Passport" is disabled.
    std::function<void()> OpenPassport;
    // Paints the 14 x 12 flag of a country code ("1-001") at a point; may be
    // empty (no flags).
    std::function<void(QPainter&, QPoint, const std::string& countryCode)> DrawFlag;
    // Run before the window opens: the menu's indicators with the chat flag
    // off; may be empty.
    std::function<void()> ChatIndicatorOff;
    // A message box; empty: QMessageBox.
    std::function<void(const QString& text)> ShowMessage;
    // The "Attention" box; empty: the program's Attention box.
    std::function<void(const QString& text)> ShowAttention;
};

} // namespace viz::chat
