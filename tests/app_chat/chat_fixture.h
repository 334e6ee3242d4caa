#pragma once
// The shared online-window set-up (the chat file lies in the parent folder
// of the program folder) with a fake chat board, the chat state, a fixed
// clock and a recording chat-indicator hook.

#include "app/chat/chat_context.h"
#include "tests/support/online_window_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace viz::chat::test {

// A board kept in memory, newest message first; a post becomes the newest
// row with the stamp shown in the header and the text in the text band.
class FakeChatBoard : public online::ChatBoardService {
public:
    std::optional<online::TBoardRows> ReadChatBoard() override;
    std::optional<int> PostChatMessage(const online::TChatPost& post) override;

    // Adds a message below the ones already there (older).
    void AddOlder(int number, const std::string& nick, const std::string& country,
                  const std::string& city, const std::string& sex, const std::string& stamp,
                  const std::string& text);

    std::vector<online::TWxlRecord> messages;
    std::vector<online::TChatPost> posts;
    int reads = 0;
};

using viz::test::PaintTestFlag;
using viz::test::TDrawnFlag;

class ChatFixture : public viz::test::OnlineWindowFixture {
protected:
    ChatFixture() : OnlineWindowFixture("viz-chat-") {}

    // Writes VizIZerov1.dll with the chat window's artwork into the folder.
    void WriteArtPack();
    // Four messages, newest (number 57) first.
    void FillBoard();
    std::string ChatFileBytes() const;

    online::TChatState state_;
    FakeChatBoard board_;
    online::UnreachableChatBoardService unreachable_;
    int indicatorOff_ = 0;

    TChatContext Context(online::ChatBoardService& board);
};

} // namespace viz::chat::test
