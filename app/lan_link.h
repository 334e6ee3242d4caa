#pragma once
// The main window's LAN game: the protocol session, its sockets and the
// engine adapter, owned together for the whole run.

#include "engine/game.h"
#include "net/lan_game.h"
#include "net/lan_session.h"
#include "net/lan_table.h"
#include "net/qt/lan_transport.h"

#include <functional>
#include <string>

namespace viz::app {

class TLanLink {
public:
    explicit TLanLink(TGame& game);

    // The window's reaction to what the session tells.
    void SetNoticeHandler(std::function<void(const net::LanNotice&)> handler);

    // Setup: listen as the server, or connect as a client. Names are UTF-8.
    bool StartServer(quint16 port, const std::string& ownName);
    void StartClient(const QString& address, quint16 port, const std::string& ownName);
    void Cancel();
    void Leave();

    // This copy's decisions, and the server's deals.
    void SendAction(const TNetAction& action) { session_.SendAction(action); }
    void OnDealSetUp(const TEngineState& state, const TGameRules& rules);
    bool SendChat(const std::string& text) { return session_.SendChat(text); }

    const net::LanGame& Game() const { return lanGame_; }
    net::LanGame& Game() { return lanGame_; }
    const net::LanSession& Session() const { return session_; }
    bool Active() const { return lanGame_.LanSeat != 0 && session_.Active(); }
    bool IsServer() const { return lanGame_.LanSeat == 1; }

private:
    net::LanGame lanGame_;
    net::GameLanTable table_;
    net::LanTransport transport_;
    net::LanSession session_;
};

} // namespace viz::app
