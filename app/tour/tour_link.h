#pragma once
// The main window's tournament game link: the link session, its socket to
// the tournament server (CS) and the one-second move timer, owned together
// for the whole run.

#include "engine/game.h"
#include "net/lan_table.h"
#include "net/tour/tour_session.h"
#include "online/tournament/tournament_state.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <string_view>

class QTcpSocket;

namespace viz::tour {

class TTourGameLink final : public QObject, public net::tour::TourOutput {
public:
    // `noGameNotice` is set by the socket's error event (the LAN client's
    // flag, which the lobby's connection-error watch reads).
    TTourGameLink(TTournamentState& state, TGame& game, bool& noGameNotice,
                  QObject* parent = nullptr);
    ~TTourGameLink() override;

    // The window's reaction to what the session tells.
    void SetNoticeHandler(std::function<void(const net::tour::TourNotice&)> handler) {
        noticeHandler_ = std::move(handler);
    }

    // A seat was taken: connects to State.TourServerAddress, port
    // State.TourBasePort + table.
    void Connect(int table, int seat);
    // The seat was left, or the finished game: "disA" while connected, and
    // the link closes.
    void Disconnect();

    net::tour::TourSession& Session() { return session_; }
    const net::tour::TourSession& Session() const { return session_; }
    QTimer& MoveTimer() { return timer_; }
    // Whether the socket is open or opening.
    bool Open() const { return socket_ != nullptr; }

    // TourOutput.
    void Send(std::string_view unit) override;
    void Close() override;
    void SetMoveTimer(bool running) override;
    void Notify(const net::tour::TourNotice& notice) override;

private:
    void Read();
    void Lost();
    void Retire();

    TTournamentState& state_;
    bool& noGameNotice_;
    net::GameLanTable table_;
    net::tour::TourSession session_;
    QTcpSocket* socket_ = nullptr;
    QTimer timer_;
    std::function<void(const net::tour::TourNotice&)> noticeHandler_;
};

} // namespace viz::tour
