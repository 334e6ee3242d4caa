#pragma once
// The chat's process-wide state, kept by the main window for the whole run,
// and the chat check that compares the newest message on the board with the
// newest one the player has seen.

#include "online/chat/chat_board_service.h"
#include "online/chat/chat_file.h"

#include <filesystem>

namespace viz::online {

struct TChatState {
    int ChatSeen = 0;    // newest message the player has seen
    int ChatCurrent = 0; // newest message found at the last read
    bool ChatPending = false;
    bool ChatLastAtBottom = false;
    bool ChatOpenOnNew = false;
};

// A new message waits.
inline bool ChatHasNew(int seen, int current) {
    return seen < current;
}

// The values the chat file is written with: line 1 holds the newest message
// shown (ChatCurrent), never less than ChatSeen, so a failed board read that
// left ChatCurrent at 0 does not mark every message as unread again.
TChatFile ChatFileValues(const TChatState& state);

// The chat check: reads the chat file (creating it when missing) into the
// state, reads the board (ChatCurrent: the newest message's number, 0 when
// the read failed) and sets ChatPending. Returns ChatPending.
bool RunChatCheck(TChatState& state, const std::filesystem::path& chatFile,
                  ChatBoardService& board);

} // namespace viz::online
