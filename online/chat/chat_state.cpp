/*
 * Runs the chat check, which fills the state from the chat file and the board's newest number. It
 * also gives the values the file is written back with.
 */
#include "online/chat/chat_state.h"

#include <algorithm>

namespace viz::online {

TChatFile ChatFileValues(const TChatState& state) {
    // With seen 40 and current 0 after a failed read, the file keeps 40; with seen 40 and current
    // 45, it takes 45.
    return {std::max(state.ChatSeen, state.ChatCurrent), state.ChatLastAtBottom,
            state.ChatOpenOnNew};
}

bool RunChatCheck(TChatState& state, const std::filesystem::path& chatFile,
                  ChatBoardService& board) {
    const TChatFile file = ReadChatFile(chatFile);
    state.ChatSeen = file.Seen;
    state.ChatLastAtBottom = file.LastAtBottom;
    state.ChatOpenOnNew = file.OpenOnNew;
    const std::optional<TBoardRows> rows = board.ReadChatBoard();
    state.ChatCurrent = rows ? rows->front().Score : 0;
    state.ChatPending = ChatHasNew(state.ChatSeen, state.ChatCurrent);
    return state.ChatPending;
}

} // namespace viz::online
