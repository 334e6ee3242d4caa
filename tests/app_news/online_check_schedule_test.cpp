// When the news and chat checks run: at the menu's coming up, and on the
// 10-second ticks (news every 3rd in the menu, chat every 90th in the menu
// or a game), never under a waiting request, and what a new chat message
// does in the menu and in a game.

#include "app/menu/online_check_schedule.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::app {
namespace {

// A window as the schedule sees it, recording what the hooks did.
struct TFakeWindow {
    // Each flag answers the hook of the same name in Hooks(); tests set them before building the
    // schedule and may flip them between ticks.
    bool RequestWaits = false;
    bool Menu = true;
    bool Game = false;
    bool NewsPending = false;
    bool ChatPending = false;
    bool ChatOpenOnNew = false;
    bool ChatOpen = false;
    // What the next checks find.
    bool NewsFound = false;
    bool ChatFound = false;
    // Each hook with a side effect logs its name here in call order, and the tests compare against
    // these names.
    std::vector<std::string> Calls;

    // The lambdas capture this, so the window must outlive the schedule holding them, which is why
    // each test declares the window first so it is destroyed last. A check copies what it found
    // into the pending flag, so a found item blocks later checks until a test clears the flag.
    TOnlineCheckHooks Hooks() {
        TOnlineCheckHooks h;
        h.RequestWaits = [this] { return RequestWaits; };
        h.MenuShown = [this] { return Menu; };
        h.InGame = [this] { return Game; };
        h.NewsPending = [this] { return NewsPending; };
        h.ChatPending = [this] { return ChatPending; };
        h.CheckNews = [this] {
            Calls.push_back("news");
            NewsPending = NewsFound;
            return NewsFound;
        };
        h.CheckChat = [this] {
            Calls.push_back("chat");
            ChatPending = ChatFound;
            return ChatFound;
        };
        h.UpdateIndicators = [this] { Calls.push_back("sirens"); };
        h.PlayNewMessage = [this] { Calls.push_back("WToMenK"); };
        h.ChatOpenOnNew = [this] { return ChatOpenOnNew; };
        h.ChatWindowOpen = [this] { return ChatOpen; };
        h.OpenChat = [this] {
            Calls.push_back("open chat");
            // The window is modal: further ticks arrive while it is open.
            ChatOpen = true;
        };
        return h;
    }
    // Counts one hook name in Calls, for tests that care how often a hook ran rather than in what
    // order.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
    }
};

void TickTimes(TOnlineCheckSchedule& schedule, int n) {
    for (int i = 0; i < n; ++i) {
        schedule.Tick();
    }
}

// Coming up checks news, then chat, then draws the sirens even though neither check found
// anything; the second call, made with a request waiting, does nothing at all.
TEST(OnlineCheckSchedule, TheMenuComingUpChecksBothThenDrawsTheSirens) {
    TFakeWindow window;
    TOnlineCheckSchedule schedule(window.Hooks());
    schedule.MenuCameUp();
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"news", "chat", "sirens"}));
    window.Calls.clear();
    window.RequestWaits = true;
    schedule.MenuCameUp();
    EXPECT_TRUE(window.Calls.empty());
}

// Each row gets a fresh window and schedule. With news on every third counted tick and chat on
// every ninetieth, 89 menu ticks give 89 / 3 = 29 news checks and no chat, and 180 give 60 and 2.
// A pending flag suppresses only its own check: with a message waiting, 180 menu ticks still give
// 60 news checks.
TEST(OnlineCheckSchedule, TheTicksOfTheChecksInTheMenuAndInAGame) {
    const struct {
        const char* Where;
        bool Menu;
        bool Game;
        bool NewsPending;
        bool ChatPending;
        int Ticks;
        int NewsChecks;
        int ChatChecks;
    } cases[] = {
        {"menu", true, false, false, false, 2, 0, 0},
        {"menu", true, false, false, false, 3, 1, 0},
        {"menu", true, false, false, false, 89, 29, 0},
        {"menu", true, false, false, false, 90, 30, 1},
        {"menu", true, false, false, false, 180, 60, 2},
        {"menu, news waiting", true, false, true, false, 90, 0, 1},
        {"menu, message waiting", true, false, false, true, 180, 60, 0},
        {"game", false, true, false, false, 90, 0, 1},
        {"game", false, true, false, false, 270, 0, 3},
        {"game, message waiting", false, true, false, true, 90, 0, 0},
        {"intro or another screen", false, false, false, false, 180, 0, 0},
    };
    for (const auto& c : cases) {
        TFakeWindow window;
        window.Menu = c.Menu;
        window.Game = c.Game;
        window.NewsPending = c.NewsPending;
        window.ChatPending = c.ChatPending;
        // Found mirrors pending, so a check that does run leaves the pending state as the row set
        // it.
        window.NewsFound = c.NewsPending;
        window.ChatFound = c.ChatPending;
        TOnlineCheckSchedule schedule(window.Hooks());
        TickTimes(schedule, c.Ticks);
        EXPECT_EQ(window.Count("news"), c.NewsChecks) << c.Where << " " << c.Ticks;
        EXPECT_EQ(window.Count("chat"), c.ChatChecks) << c.Where << " " << c.Ticks;
        EXPECT_EQ(window.Count("WToMenK"), 0) << "nothing new was found";
    }
}

// Ticks 3 to 7 arrive with a request waiting and are not counted, so Ticks() stays at 2 and the
// next free tick counts as the third.
TEST(OnlineCheckSchedule, ATickUnderAWaitingRequestIsNotCounted) {
    TFakeWindow window;
    TOnlineCheckSchedule schedule(window.Hooks());
    TickTimes(schedule, 2);
    window.RequestWaits = true;
    TickTimes(schedule, 5);
    EXPECT_TRUE(window.Calls.empty());
    EXPECT_EQ(schedule.Ticks(), 2);
    window.RequestWaits = false;
    schedule.Tick(); // the third counted tick
    // A check that found nothing draws no sirens, unlike MenuCameUp.
    EXPECT_EQ(window.Calls, std::vector<std::string>{"news"});
}

// Tick 3 finds news and sets NewsPending, so ticks 4 to 33 skip the news check. Once the news is
// cleared, ticks 34 to 36 reach 36, a multiple of 3, and the check runs again.
TEST(OnlineCheckSchedule, NewsFoundInTheMenuLightsTheSirenAndStopsTheNewsChecks) {
    TFakeWindow window;
    window.NewsFound = true;
    TOnlineCheckSchedule schedule(window.Hooks());
    TickTimes(schedule, 3);
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"news", "sirens"}));
    TickTimes(schedule, 30);
    EXPECT_EQ(window.Count("news"), 1) << "no news check while news waits";
    // Opened: the checks go on.
    window.NewsPending = false;
    window.NewsFound = false;
    TickTimes(schedule, 3);
    EXPECT_EQ(window.Count("news"), 2);
}

// Tick 90 finds a message in the menu. It is played and the sirens are drawn last, and the
// open-on-new option has no effect because no game runs.
TEST(OnlineCheckSchedule, ANewMessageInTheMenuSoundsAndLightsTheSiren) {
    TFakeWindow window;
    window.ChatFound = true;
    window.ChatOpenOnNew = true; // opens the window in a game only
    TOnlineCheckSchedule schedule(window.Hooks());
    TickTimes(schedule, 90);
    EXPECT_EQ(window.Count("chat"), 1);
    EXPECT_EQ(window.Count("WToMenK"), 1);
    EXPECT_EQ(window.Count("open chat"), 0);
    EXPECT_EQ(window.Calls.back(), "sirens");
}

// In a game the message is played but no sirens are drawn. The further 180 ticks reach 180 and
// 270, both chat ticks, yet ChatPending keeps them from checking or reopening.
TEST(OnlineCheckSchedule, ANewMessageInAGameOpensTheChatOnceWhenTheOptionIsOn) {
    for (const bool option : {true, false}) {
        TFakeWindow window;
        window.Menu = false;
        window.Game = true;
        window.ChatFound = true;
        window.ChatOpenOnNew = option;
        TOnlineCheckSchedule schedule(window.Hooks());
        TickTimes(schedule, 90);
        EXPECT_EQ(window.Count("WToMenK"), 1);
        EXPECT_EQ(window.Count("sirens"), 0) << "the menu is not shown";
        EXPECT_EQ(window.Count("open chat"), option ? 1 : 0);
        // While the message waits nothing more is checked or opened.
        TickTimes(schedule, 180);
        EXPECT_EQ(window.Count("chat"), 1);
        EXPECT_EQ(window.Count("open chat"), option ? 1 : 0);
    }
}

// With the chat window already open, the found message still plays but OpenChat is not called
// again.
TEST(OnlineCheckSchedule, AMessageFoundWhileTheChatIsOpenDoesNotOpenItAgain) {
    TFakeWindow window;
    window.Menu = false;
    window.Game = true;
    window.ChatFound = true;
    window.ChatOpenOnNew = true;
    window.ChatOpen = true;
    TOnlineCheckSchedule schedule(window.Hooks());
    TickTimes(schedule, 90);
    EXPECT_EQ(window.Count("WToMenK"), 1);
    EXPECT_EQ(window.Count("open chat"), 0);
}

} // namespace
} // namespace viz::app
