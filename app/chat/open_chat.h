#pragma once
// Opening the chat from the main window: the chat indicator's click and the
// popup item "Chat".

#include "app/chat/chat_context.h"

class QWidget;

namespace viz::chat {

// Plays "WOpenFo"; when the chat is unavailable shows "Chat is temporarily
// unavailable!" and stops. Otherwise writes the chat file (the messages of
// the last check count as seen), turns the menu's chat flag off, shows the
// chat window modally and afterwards clears ChatPending.
void OpenChat(QWidget* parent, TChatContext& context);

} // namespace viz::chat
