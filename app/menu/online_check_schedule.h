#pragma once
// When the main window asks the internet for news and chat messages: both
// checks each time the menu comes up after the intro or a game, and on a
// 10-second tick the news check every third tick while the menu is shown and
// no news waits, the chat check every 90th tick in the menu or during a game
// while no message waits. No check starts while another request waits for
// its reply. Plain C++: the window gives the hooks and the ticks.

#include <functional>

namespace viz::app {

struct TOnlineCheckHooks {
    // A request waits for its reply (its wait turns the event loop).
    std::function<bool()> RequestWaits;
    std::function<bool()> MenuShown;
    std::function<bool()> InGame;
    std::function<bool()> NewsPending;
    std::function<bool()> ChatPending;
    // The checks; true when something new was found.
    std::function<bool()> CheckNews;
    std::function<bool()> CheckChat;
    // Redraws the menu's sirens from the flags.
    std::function<void()> UpdateIndicators;
    // "WToMenK": a new chat message.
    std::function<void()> PlayNewMessage;
    // The option "Open this window when a new message".
    std::function<bool()> ChatOpenOnNew;
    std::function<bool()> ChatWindowOpen;
    std::function<void()> OpenChat;
};

class TOnlineCheckSchedule {
public:
    static constexpr int kTickMilliseconds = 10000;
    static constexpr int kNewsEvery = 3;
    static constexpr int kChatEvery = 90;

    explicit TOnlineCheckSchedule(TOnlineCheckHooks hooks) : hooks_(std::move(hooks)) {}

    // The menu came up after the intro or a game: both checks, then the
    // sirens. Skipped while a request waits.
    void MenuCameUp();
    // One tick of the 10-second timer. A tick under a waiting request is
    // not counted, so its checks run at the next one.
    void Tick();

    int Ticks() const { return ticks_; }

private:
    bool Call(const std::function<bool()>& hook) const { return hook && hook(); }
    void Run(const std::function<void()>& hook) const {
        if (hook) {
            hook();
        }
    }

    TOnlineCheckHooks hooks_;
    int ticks_ = 0;
};

} // namespace viz::app
