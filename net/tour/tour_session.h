#pragma once
// The player's side of the tournament link as a state machine, independent of
// sockets and timers.
//
// The transport reports the link's events (connected, bytes arrived, closed)
// and the one-second tick of the move timer; the session answers through
// TourOutput (send a unit, close the link, start or stop the move timer, tell
// the window) and plays the game on the engine through LanTable, the same
// adapter a LAN client uses: the server deals, every copy runs the whole
// engine on its own state, and the decisions of the other seats arrive as
// relayed "h" units.
//
// The window's part: its EngineHost::Send calls SendAction while a
// tournament game is on, its OnEvent calls OnGameEvent, and a timer calls
// Tick once a second while MoveTimerRunning() is set.
//
// Every decision is timed: 26 seconds for the position that has to act. A
// countdown that runs out on the own position ends the game for this copy
// ("TOut"); the other positions are judged by the server.

#include "engine/game.h"
#include "i18n/language.h"
#include "net/lan_table.h"
#include "net/tour/tour_reader.h"
#include "net/tour/tour_units.h"
#include "online/tournament/tournament_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace viz::net::tour {

inline constexpr int kMoveSeconds = 26;
// From this many seconds down the own countdown sounds its hurry tick.
inline constexpr int kHurrySeconds = 7;

// What the window is told.
struct TourNotice {
    enum class Kind : std::uint8_t {
        ChatLine,     // Seat, Position, Text (UTF-8): a line for the table chat
        DealArriving, // FirstDeal: a deal is about to start on the engine (the
                      // window closes the lobby on the first one, shows the
                      // table and reads the players of the positions)
        DealStarted,  // the deal is on the table
        ChatDisabled, // chat line and send button disabled
        GameEnded,    // the server ended the game: "Exit to menu" is enabled
        Halted,       // the game stopped early (time-out, an opponent gone, the
                      // link lost): the engine shows only "Exit to menu"
        TimerPicture, // Position, Seconds (-1: clear)
        Sound,        // Text: the sound's resource name
        Attention,    // Text, Second (UTF-8): the "Attention" box
    };
    Kind Type = Kind::ChatLine;
    int Seat = 0;
    int Position = 0;
    int Seconds = -1;
    bool FirstDeal = false;
    std::string Text;
    std::string Second;
};

class TourOutput {
public:
    virtual ~TourOutput() = default;
    virtual void Send(std::string_view unit) = 0;
    // Closes the link; the transport need not report it back.
    virtual void Close() = 0;
    // The one-second move timer.
    virtual void SetMoveTimer(bool running) = 0;
    virtual void Notify(const TourNotice& notice) = 0;
};

class TourSession {
public:
    TourSession(viz::tour::TTournamentState& state, TGame& game, LanTable& table,
                TourOutput& output);

    void SetLanguage(i18n::Language language) { language_ = language; }
    // Whether the main menu is on the screen (a closing link then says nothing).
    void SetMenuShown(bool shown) { menuShown_ = shown; }

    // A seat was taken: the link is being opened to the table's port.
    void Open(int table, int seat);
    // The player left his seat in the lobby: "disA" when connected, then the
    // link closes. Also the end of a finished game's link.
    void Leave();

    // Transport events.
    void OnConnected();
    void OnBytes(std::string_view bytes);
    void OnClosed();
    // The move timer's one-second tick.
    void Tick();

    // This copy's decisions while a tournament game is on.
    void SendAction(const TNetAction& action);
    // The engine's events (moves applied, the game over).
    void OnGameEvent(const TGameEvent& event);
    // A chat line typed here (UTF-8); false when chat is off or it is empty.
    bool SendChat(std::string_view text);

    bool ChatEnabled() const { return chatEnabled_; }
    bool MoveTimerRunning() const { return timerRunning_; }
    int DealsReceived() const { return dealsReceived_; }
    // The engine position of a tournament seat on this copy, and back.
    int PositionOf(int seat) const;
    int SeatAt(int position) const;

private:
    void Drain();
    void HandleUnit(const std::string& unit);
    void Chat(const TServerUnit& unit);
    void Deal(const TServerUnit& unit);
    void GameMessageIn(const GameMessage& message);
    void GameOverIn();
    void OpponentLeft(int seat);
    void OpponentTimedOut(int seat);
    void OwnTimeOut();
    void Halt(std::uint8_t phase);

    void RestartAfter(GameMessage::Kind kind);
    void Restart(int position);
    void StopTimer();
    void ClearTimerPictures();
    void SendResults();
    void DisableChat();
    void Tell(TourNotice notice);
    void Tell(TourNotice::Kind kind);
    void Sound(std::string_view name);
    void Attention(std::string first, std::string second = {});
    std::string WordText(int row) const;
    std::string PlayerPhrase(int seat, int row) const;
    bool Linked() const;

    viz::tour::TTournamentState& state_;
    TGame& game_;
    LanTable& table_;
    TourOutput& output_;
    i18n::Language language_ = i18n::kEnglish;
    TTourReader reader_{true};
    bool menuShown_ = false;
    bool open_ = false;
    bool chatEnabled_ = false;
    bool timerRunning_ = false;
    int dealsReceived_ = 0;
    // Bytes that arrived while a unit was being applied (a modal box or a
    // nested event loop in the window); handled in order afterwards.
    std::string queued_;
    bool busy_ = false;
};

} // namespace viz::net::tour
