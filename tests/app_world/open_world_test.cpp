// Opening the World Top Ten windows from the main window.

#include "app/world/form_server_read.h"
#include "app/world/form_server_write.h"
#include "app/world/open_world.h"
#include "world_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace viz::world {
namespace {

using test::WorldFixture;

class OpenWorldTest : public WorldFixture {};

// Runs `inspect` on the modal window once it is shown, then closes it.
template <typename Window> void WhenShown(std::function<void(Window*)> inspect) {
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        inspect(dynamic_cast<Window*>(modal));
        if (modal) {
            modal->close();
        }
    });
}

TEST_F(OpenWorldTest, AnUnavailableWorldTopTenShowsTheAttentionBoxOnly) {
    settings_.WTAvailable = false;
    TWorldContext context = Context(board_);
    bool opened = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    guard.start(0);
    OpenWorldTopTen(nullptr, context);
    ASSERT_EQ(attentions_.size(), 1u);
    EXPECT_EQ(attentions_[0].toStdString(), "World Top Ten Tournament is temporarily unavailable!");
    EXPECT_TRUE(board_.topReads.empty());
    EXPECT_FALSE(opened);
}

TEST_F(OpenWorldTest, TheWindowOpensOnTheRememberedBoardCategoryElseOnWindows) {
    const std::pair<int, int> cases[] = {{4, 4}, {2, 2}, {6, 3}, {1, 3}, {5, 3}};
    for (const auto& [remembered, opened] : cases) {
        state_.Category = remembered;
        TWorldContext context = Context(unreachable_);
        int shown = 0;
        WhenShown<TFormServerRead>(
            [&](TFormServerRead* window) { shown = window ? window->Category() : -1; });
        OpenWorldTopTen(nullptr, context);
        EXPECT_EQ(shown, opened) << remembered;
        EXPECT_EQ(state_.Category, opened);
    }
    EXPECT_TRUE(attentions_.empty());
}

TEST_F(OpenWorldTest, TheTournamentLobbyOpensItOnCategoryFive) {
    TWorldContext context = Context(unreachable_);
    int shown = 0;
    WhenShown<TFormServerRead>(
        [&](TFormServerRead* window) { shown = window ? window->Category() : -1; });
    OpenWorldTopTen(nullptr, context, 5);
    EXPECT_EQ(shown, 5);
}

TEST_F(OpenWorldTest, SendResultReturnsThePlaceOfASentResult) {
    FillBoards();
    TWorldContext context = Context(board_);
    int score = 0;
    WhenShown<TFormServerWrite>([&](TFormServerWrite* window) {
        ASSERT_NE(window, nullptr);
        score = window->GameScore();
        window->ButtonSend()->click();
    });
    EXPECT_EQ(OpenSendResult(nullptr, context, 999), 1);
    EXPECT_EQ(score, 999);

    WhenShown<TFormServerWrite>([](TFormServerWrite*) {});
    EXPECT_EQ(OpenSendResult(nullptr, context, 5), std::nullopt) << "closed without sending";
}

} // namespace
} // namespace viz::world
