// Opening the chat from the main window.

#include "app/chat/form_chat.h"
#include "app/chat/open_chat.h"
#include "chat_fixture.h"

#include <QApplication>
#include <QTimer>

namespace viz::chat {
namespace {

using test::ChatFixture;

class OpenChatTest : public ChatFixture {};

// With chat switched off, OpenChat stops after the attention box and its sound. The board is never
// read, no chat file is written and the indicator is never switched off.
TEST_F(OpenChatTest, AnUnavailableChatShowsTheAttentionBoxOnly) {
    settings_.ChatAvailable = false;
    TChatContext context = Context(board_);
    OpenChat(nullptr, context);
    ASSERT_EQ(attentions_.size(), 1u);
    EXPECT_EQ(attentions_[0].toStdString(), "Chat is temporarily unavailable!");
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WOpenFo"});
    EXPECT_EQ(board_.reads, 0);
    EXPECT_EQ(ChatFileBytes(), "<missing>");
    EXPECT_EQ(indicatorOff_, 0);
}

TEST_F(OpenChatTest, OpensModallyAndClearsThePendingFlagAfterwards) {
    FillBoard();
    state_ = {55, 57, true, true, false};
    TChatContext context = Context(board_);
    std::string fileWhileOpen;
    bool wasOpen = false;
    // The zero-delay timer fires inside the modal loop that OpenChat starts. This lets the test
    // see the open window and the file written before it closed. Closing the window is what lets
    // OpenChat return.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        wasOpen = TFormChat::IsOpen() && modal != nullptr;
        fileWhileOpen = ChatFileBytes();
        if (modal) {
            modal->close();
        }
    });
    OpenChat(nullptr, context);
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(fileWhileOpen, "57\r\n1\r\n0\r\n") << "the last check's messages count as seen";
    // The indicator is switched off and the pending flag is cleared only once the window has
    // closed, so both are checked after OpenChat returns.
    EXPECT_EQ(indicatorOff_, 1);
    EXPECT_FALSE(state_.ChatPending);
    EXPECT_EQ(state_.ChatSeen, 57);
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WOpenFo"});
}

} // namespace
} // namespace viz::chat
