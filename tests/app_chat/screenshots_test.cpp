// Pictures of the chat window with a few messages in the three grey designs
// and the purple design, kept under the build folder for review.

#include "app/chat/form_chat.h"
#include "chat_fixture.h"

#include <QDir>
#include <QLineEdit>

namespace viz::chat {
namespace {

class ChatScreenshots : public test::ChatFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ChatScreenshots, FewMessages) {
    WriteArtPack();
    settings_.PurpleDialogs = GetParam() == 0;
    settings_.DialogDesign = static_cast<std::uint8_t>(GetParam() == 0 ? 2 : GetParam());
    FillBoard();
    state_.ChatSeen = 55;
    state_.ChatOpenOnNew = true;
    TChatContext context = Context(board_);
    TFormChat window(context);
    window.show();
    window.Edit1()->setText("See you at the table!");
    const QString dir = VIZ_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    const QString file =
        dir + "/chat" +
        (GetParam() == 0 ? QString("-purple") : QString("-grey%1").arg(GetParam())) + ".png";
    EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    EXPECT_EQ(settings_.PurpleDialogs, GetParam() == 0) << "the pack has the artwork";
}

INSTANTIATE_TEST_SUITE_P(Designs, ChatScreenshots, ::testing::Values(0, 1, 2, 3));

} // namespace
} // namespace viz::chat
