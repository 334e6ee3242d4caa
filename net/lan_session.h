#pragma once
// The LAN game protocol as a state machine, independent of sockets.
//
// The transport reports what happened (a connection opened, bytes arrived, a
// connection closed); the session answers through LanOutput (send bytes,
// close a connection, stop listening, tell the window) and through LanTable
// (apply a received step to the engine). Connections are named by numbers the
// transport chooses; the session keeps the admitted clients in order of
// admission (client index 0 has seat 2, index 1 seat 3).
//
// The server is the hub: a game message from one client is checked, forwarded
// once to the other client and then applied. Steps a peer may not take (a
// client sending "hbegin", a move out of its turn, a wrong seat digit) are
// neither forwarded nor applied.
//
// Events that arrive while the session is applying a step (a window that runs
// a nested event loop during the engine's pauses) are queued and handled in
// order afterwards.
//
// The window's part: its EngineHost::Send calls SendAction, and on the server
// its OnEvent(DealSetUp) calls OnDealSetUp(state.Deck, game.Rules()). The
// server starts the game (TGame configured with GameMode::Lan, OwnSeat 1 and
// ComputerSeat()) when its waiting window's Ok is pressed; a client's engine
// is set up by the deals it receives. Leave() follows the end of the game,
// leaving the game through the menu, a GameInterrupted notice, and (server)
// CloseListenerPending at the next idle tick.

#include "engine/engine_host.h"
#include "engine/game.h"
#include "net/lan_game.h"
#include "net/lan_messages.h"
#include "net/lan_stream.h"
#include "net/lan_table.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace viz::net {

// What the window is told.
struct LanNotice {
    enum class Kind : std::uint8_t {
        ClientAdmitted,    // server: Count clients now admitted; show the waiting
                           // window's line for each, enable Ok, disable Cancel
        SeatsReleased,     // server: the admitted clients are gone before the first
                           // deal; the waiting window starts over
        SeatGranted,       // client: seat granted; the setup succeeded
        NamesChanged,      // client: SeatNames changed (roster update)
        ChatLine,          // a chat line for the panel (Seat, Position, Text); a
                           // line of another seat also plays "WToMenK"
        ChatCleared,       // first deal: panel lines cleared, the chat line enabled
        ChatDisabled,      // a connection closed: chat line and send button disabled
        GameInterrupted,   // play "WWrongs", show the interruption message, return
                           // to the menu
        NoAccessibleGames, // client: no server answered (NoGameNotice is set)
    };
    Kind Type = Kind::ChatLine;
    int Count = 0;
    int Seat = 0;     // ChatLine: the writer's network seat
    int Position = 0; // ChatLine: the writer's table position on this copy
    std::string Text; // ChatLine: UTF-8, without the message prefix
};

class LanOutput {
public:
    virtual ~LanOutput() = default;
    virtual void Send(int connection, std::string_view bytes) = 0;
    // Closes one connection; the transport need not report it back.
    virtual void Close(int connection) = 0;
    virtual void StopListening() = 0;
    virtual void Notify(const LanNotice& notice) = 0;
};

// Limits that keep a misbehaving peer from growing the session's memory.
inline constexpr std::size_t kMaxPendingConnections = 4;
inline constexpr std::size_t kMaxQueuedBytes = 64 * 1024;

class LanSession {
public:
    LanSession(LanGame& game, LanTable& table, LanOutput& output);

    // Setup (the waiting window is shown meanwhile). Names are UTF-8.
    void StartServer(std::string_view ownName);
    void StartClient(std::string_view ownName);
    // Cancel in the waiting window: stop listening or close the connection;
    // the link becomes Idle.
    void Cancel();
    // End of the game, or the game was left or interrupted: the server stops
    // listening (closing every connection), a client closes its connection.
    void Leave();

    // Transport events.
    void OnConnected(int connection);
    void OnBytes(int connection, std::string_view bytes);
    void OnClosed(int connection);
    // Client: the connection could not be made.
    void OnConnectError(int connection);

    // This copy's decisions (EngineHost::Send).
    void SendAction(const TNetAction& action);
    // A chat line typed here; false when chat is disabled or the line is empty.
    bool SendChat(std::string_view text);
    // Server: the engine set a deal up; its deck goes to the clients.
    void OnDealSetUp(const TDeck& deck, const TGameRules& rules);

    const LanGame& Game() const { return game_; }
    bool Active() const { return active_; }
    bool ChatEnabled() const { return chatEnabled_; }
    // A deal has been started (client: the seat was granted) and the game is
    // not over.
    bool GameRunning() const;
    int AdmittedClients() const { return static_cast<int>(clients_.size()); }
    // The third seat is the computer player (one client).
    bool ComputerSeat() const { return game_.LanLastClient == 0; }

private:
    struct Event {
        enum class Kind : std::uint8_t { Text, Closed };
        Kind Type = Kind::Text;
        int Connection = 0;
        std::string Text;
    };

    bool IsServer() const { return game_.LanSeat == 1; }
    int ClientIndex(int connection) const;
    bool IsPending(int connection) const;
    void Forget(int connection);
    void Drain();
    void Handle(const Event& event);

    void ServerText(int connection, std::string_view text);
    void ServerChat(int connection, std::string_view text);
    void Admit(int connection, const std::string& name);
    void ServerGameMessage(int connection, std::string_view text);
    void ServerClosed(int connection);
    void ReleaseSeats();

    void ClientText(std::string_view text);
    void ClientSeatGrant(std::string_view text);
    void ClientRoster(std::string_view text);
    void ClientDeal(std::string_view text);
    void ClientGameMessage(std::string_view text);
    void ClientChat(std::string_view text);
    void ClientClosed();

    void Tell(LanNotice::Kind kind, int count = 0);
    void ShowChat(int seat, std::string_view text);
    void Interrupt();
    void SendToClients(std::string_view bytes, int exceptSeat);
    void CloseAll();

    LanGame& game_;
    LanTable& table_;
    LanOutput& output_;

    bool active_ = false;
    bool listening_ = false; // server
    bool chatEnabled_ = false;
    int dealsSent_ = 0;     // server
    int dealsReceived_ = 0; // client
    std::string ownName_;   // wire form
    // Server: admitted clients in order (index + 2 is the seat), and
    // connections not admitted yet. Client: the server's connection.
    std::vector<int> clients_;
    std::vector<int> pending_;
    int serverConnection_ = -1;
    std::map<int, LanStream> streams_;

    std::deque<Event> queue_;
    std::size_t queuedBytes_ = 0;
    bool busy_ = false;
};

} // namespace viz::net
