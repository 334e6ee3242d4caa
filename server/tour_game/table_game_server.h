#pragma once
// The game link of one tournament table: a TCP port where the three seated
// players connect, the deals, the relay of their units after the server's own
// engine copies checked them, the move timers, and computer players for empty
// seats when they are switched on.
//
// A link first sends "connect" + its seat; it is seated when the table service
// says that seat is held from the link's address and has no link yet,
// otherwise it is closed. When all three seats are connected the game starts.
// A unit that does not parse, that names another seat than the link's, or a
// game decision the server's copy refuses closes that link as a cheat. A link
// gone during a game ("a" to the others), a time-out ("T" to the others) and
// the game's end ("o" to all) end the game and free the table; only a game
// played to its end between three players changes the standings.

#include "engine/deck.h"
#include "server/tour_game/table_referee.h"
#include "server/tournament/tournament_tables.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace viz::server::tour_game {

struct TTableGameOptions {
    // Every decision is timed by the players' copies at 26 seconds; the
    // server allows a little more for the link's delay.
    std::chrono::milliseconds MoveTime{26000};
    std::chrono::milliseconds Grace{3000};
    // A new link must say its seat within this time.
    std::chrono::milliseconds ConnectWait{15000};
    // How long a finished game's links stay open for the last units to be
    // read before they are closed.
    std::chrono::milliseconds Linger{3000};
    // Computer players take the empty seats once seat 1's link has been
    // connected this long; zero: never.
    std::chrono::milliseconds ComputerSeats{0};
    // The pause before a computer player's decision.
    std::chrono::milliseconds ComputerPause{400};
    // Links waiting to say their seat, at most.
    int MaxPendingLinks = 16;
    // Seeds the shuffle; 0: the clock.
    std::uint64_t Seed = 0;
    // Records a finished game of three players (seat 1's result first) and
    // frees the table; when empty the table is only freed.
    std::function<void(int table, const std::array<int, kTableSeats>& results)> Record;
    // A line for the server's log.
    std::function<void(const std::string& line)> Log;
};

class TTableGameServer : public QObject {
public:
    TTableGameServer(std::shared_ptr<tournament::TTournamentTables> tables, int table,
                     TTableGameOptions options, QObject* parent = nullptr);
    ~TTableGameServer() override;

    // Starts listening; false (with the reason) when the port cannot be had.
    bool Listen(const QHostAddress& address, std::uint16_t port, QString& error);
    std::uint16_t Port() const;

    // The table service freed a seat (its holder left, his hold expired, a
    // lower seat was freed). Runs inside the tables' operation: it closes the
    // seat's link and leaves the rest for later.
    void SeatFreed(int seat);

    bool Playing() const { return referee_ != nullptr; }

private:
    struct TLink;

    void Accept();
    void Read(TLink* link);
    void Unit(TLink* link, std::string_view unit);
    void Seat(TLink* link, int seat);
    void Decision(TLink* link, std::string_view unit, const net::GameMessage& message);
    void LinkGone(TLink* link);
    void Cheat(TLink* link, std::string_view why);

    void StartGame();
    void Deal(bool first);
    void AfterDecision();
    void RestartTimers();
    void MoveTimeOut();
    void ComputerMove();
    void CheckComputerSeats();
    void TimedOut(int seat);
    void Left(int seat);
    // A game stopped by `seat` counts as lost by that seat (see forfeit.h);
    // games with computer players stay practice.
    void RecordForfeit(int seat);
    void EndGame();

    void SendTo(int seat, std::string_view unit);
    void SendToOthers(int seat, std::string_view unit);
    // Takes the link off its seat and closes it after `delay`.
    void Close(TLink* link, std::chrono::milliseconds delay = {});
    void Log(const std::string& line) const;
    // Calls into the tables with the freed-seat handler quiet.
    template <typename F> void Quietly(F&& call);

    std::shared_ptr<tournament::TTournamentTables> tables_;
    int table_;
    TTableGameOptions options_;
    TGameRules rules_;
    QTcpServer* server_ = nullptr;
    std::vector<std::unique_ptr<TLink>> links_;
    std::array<TLink*, kTableSeats> seats_{};
    std::array<bool, kTableSeats> computer_{};
    std::unique_ptr<TTableReferee> referee_;
    SeededRandom random_;
    int dueSeat_ = 0;
    unsigned generation_ = 0; // counts games, so late calls find theirs gone
    bool quiet_ = false;
    QTimer moveTimer_;
    QTimer computerTimer_;
    QTimer seatWatch_;
    QElapsedTimer seatOneConnected_;
};

} // namespace viz::server::tour_game
