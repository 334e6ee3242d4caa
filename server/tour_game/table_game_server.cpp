/*
 * Runs the TCP side of one tournament table's game. Accept wraps each socket in a TLink, Read
 * splits the link's bytes into units, and Unit sends each unit on to seating, relaying or the
 * referee. links_ owns every link, seats_ points at the seated ones, and Close or LinkGone takes a
 * link off its seat. StartGame creates a TTableReferee, every decision passes through it before it
 * is relayed, and RestartTimers then times the due seat. AfterDecision at game over, TimedOut and
 * Left all end in EndGame, which drops the referee, closes the seated links and frees the table
 * with SeatFreed kept quiet.
 */
#include "server/tour_game/table_game_server.h"

#include "net/tour/tour_reader.h"
#include "net/tour/tour_units.h"
#include "server/tour_game/forfeit.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace viz::server::tour_game {
namespace {

using namespace std::chrono_literals;

// A link that does not take its closing within this time is cut.
constexpr auto kCloseDeadline = 10s;
// Output a link may leave unread before it is cut as gone: some twenty
// thousand units, far more than a player's copy that reads ever lags behind.
constexpr qint64 kMaxUnsent = 1024 * 1024;
// What Qt takes from the kernel for a link before the link's units are
// handled; beyond it the sender waits (TCP flow control), so a flood is read
// in small steps instead of megabytes at a time.
constexpr qint64 kReadBuffer = 64 * 1024;
// Computer players sit at the table from the server's own address.
constexpr const char* kComputerAddress = "127.0.0.1";

// Clamped to 0..2^30 ms (about 12.4 days) before narrowing to int for QTimer. A negative option
// fires at once, and an oversized one cannot overflow.
int Milliseconds(std::chrono::milliseconds time) {
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(time.count(), 0, 1 << 30));
}

// The peer's address as the table service wrote the holder's: IPv4 dotted
// when the link is IPv4 (also through an IPv4-mapped IPv6 socket).
std::string AddressText(const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return (isIpv4 ? QHostAddress(ipv4) : address).toString().toStdString();
}

// Each computer seat gets a nick of its own per table and seat, for example Computer-4-2 for table
// 4, seat 2. It also gets the address that CheckComputerSeats passes to ConnectLink.
tournament::TSeatHolder ComputerHolder(int table, int seat) {
    tournament::TSeatHolder holder;
    holder.Nick = "Computer-" + std::to_string(table) + "-" + std::to_string(seat);
    holder.Country = "X";
    holder.City = "X";
    holder.Address = kComputerAddress;
    return holder;
}

} // namespace

struct TTableGameServer::TLink {
    QTcpSocket* Socket = nullptr;
    net::tour::TTourReader Reader{false};
    int Seat = 0;         // 0 until "connect" was accepted
    bool Closing = false; // taken off its seat; its units are not read
    bool Overrun = false; // left too much output unread; being cut
};

TTableGameServer::TTableGameServer(std::shared_ptr<tournament::TTournamentTables> tables, int table,
                                   TTableGameOptions options, QObject* parent)
    : QObject(parent), tables_(std::move(tables)), table_(table), options_(std::move(options)),
      random_(options_.Seed != 0 ? options_.Seed : ClockSeed()) {
    // Only the duration, quick-game and no-jokers rules come from the table; the other fields of
    // rules_ keep their defaults.
    const tournament::TTableRules rules = tournament::RulesOfTable(table);
    rules_.Duration = rules.Duration;
    rules_.QuickGame = rules.QuickGame;
    rules_.NoJokers = rules.NoJokers;
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, [this] { Accept(); });
    moveTimer_.setSingleShot(true);
    connect(&moveTimer_, &QTimer::timeout, this, [this] { MoveTimeOut(); });
    computerTimer_.setSingleShot(true);
    connect(&computerTimer_, &QTimer::timeout, this, [this] { ComputerMove(); });
    if (options_.ComputerSeats > 0ms) {
        // The watch polls at the ComputerSeats time or once a second, whichever is shorter. At 500
        // ms it polls every 500 ms; at 30 s, every second.
        seatWatch_.setInterval(std::min<std::chrono::milliseconds>(options_.ComputerSeats, 1s));
        connect(&seatWatch_, &QTimer::timeout, this, [this] { CheckComputerSeats(); });
        seatWatch_.start();
    }
}

TTableGameServer::~TTableGameServer() {
    // Cuts the sockets' signals first, so a socket that reports its disconnect while it is torn
    // down cannot reach LinkGone on a server that is being destroyed.
    for (const auto& link : links_) {
        QObject::disconnect(link->Socket, nullptr, this, nullptr);
    }
}

bool TTableGameServer::Listen(const QHostAddress& address, std::uint16_t port, QString& error) {
    if (server_->listen(address, port)) {
        return true;
    }
    error = server_->errorString();
    return false;
}

std::uint16_t TTableGameServer::Port() const {
    return server_->serverPort();
}

template <typename F> void TTableGameServer::Quietly(F&& call) {
    const bool was = quiet_;
    quiet_ = true;
    call();
    quiet_ = was;
}

void TTableGameServer::Log(const std::string& line) const {
    if (options_.Log) {
        options_.Log("tournament table " + std::to_string(table_) + ": " + line);
    }
}

// ---------------------------------------------------------------- links

void TTableGameServer::Accept() {
    while (server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        // Only links still waiting to say their seat use up MaxPendingLinks; seated and closing
        // links do not.
        const auto waiting = std::count_if(links_.begin(), links_.end(), [](const auto& link) {
            return link->Seat == 0 && !link->Closing;
        });
        if (waiting >= options_.MaxPendingLinks) {
            // The longest waiting link makes room: links that never say their
            // seat must not keep a player who does from his table.
            const auto oldest = std::find_if(links_.begin(), links_.end(), [](const auto& link) {
                // links_ keeps arrival order, so the first waiting link found is the oldest. The
                // count is taken before the new link is added, so with the default 16 waiting, the
                // 17th evicts one.
                return link->Seat == 0 && !link->Closing;
            });
            if (oldest != links_.end()) {
                (*oldest)->Socket->abort();
            }
        }
        auto link = std::make_unique<TLink>();
        link->Socket = socket;
        socket->setReadBufferSize(kReadBuffer);
        TLink* raw = link.get();
        links_.push_back(std::move(link));
        // The lambdas capture the raw pointer; links_ keeps owning the link.
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { Read(raw); });
        connect(socket, &QTcpSocket::disconnected, this, [this, raw] { LinkGone(raw); });
        // The socket is the timer's context, so the check is dropped once the socket is deleted.
        // If the link was seated or closing by then, nothing happens.
        QTimer::singleShot(Milliseconds(options_.ConnectWait), socket, [this, raw] {
            if (raw->Seat == 0 && !raw->Closing) {
                Close(raw);
            }
        });
    }
}

void TTableGameServer::Read(TLink* link) {
    // Read even for a closing link, so its bytes are drained instead of filling the capped read
    // buffer.
    const QByteArray bytes = link->Socket->readAll();
    if (link->Closing) {
        return; // a finished link: what it still sends is read and dropped
    }
    for (const std::string& unit :
         link->Reader.Feed(std::string_view(bytes.data(), bytes.size()))) {
        Unit(link, unit);
        // A unit that closed the link (a cheat, a leave or a refused seat) stops the batch, and
        // later units in the same read are dropped.
        if (link->Closing) {
            return;
        }
    }
}

void TTableGameServer::Unit(TLink* link, std::string_view unit) {
    using Kind = net::tour::TClientUnit::Kind;
    const auto parsed = net::tour::ParseClientUnit(unit);
    if (!parsed) {
        Cheat(link, "a malformed unit");
        return;
    }
    // Before seating, only connect is accepted. Any other first unit closes the link without
    // logging it as a cheat.
    if (link->Seat == 0) {
        if (parsed->Type == Kind::Connect) {
            Seat(link, parsed->Seat);
        } else {
            Close(link);
        }
        return;
    }
    const int seat = link->Seat;
    // After seating, every unit must carry the link's own seat.
    if (parsed->Seat != seat) {
        Cheat(link, "a unit for seat " + std::to_string(parsed->Seat));
        return;
    }
    switch (parsed->Type) {
    case Kind::Connect:
        Cheat(link, "a second \"connect\"");
        return;
    case Kind::Leave:
        // Close runs first, so the link is already off its seat. During a game, Left tells the
        // other two and ends the game; outside one, the tables only drop this seat's link.
        Close(link);
        if (Playing()) {
            Left(seat);
        } else {
            tables_->DropLink(table_, seat);
        }
        return;
    case Kind::Chat:
        // Chat is relayed unchecked to the other seats, also outside a game.
        SendToOthers(seat, unit);
        return;
    case Kind::Game:
        if (!Playing()) {
            Cheat(link, "a decision before the deal");
            return;
        }
        Decision(link, unit, parsed->Game);
        return;
    case Kind::NextDeal:
        // A repeated or early request is harmless and ignored.
        if (Playing() && seat == 1 && referee_->AwaitsNextDeal()) {
            // Only seat 1 asks for the next deal; Deal sends it to every seat.
            Deal(false);
            RestartTimers();
        }
        return;
    case Kind::Result:
        return; // the server's own results count
    case Kind::TimeOut:
        if (Playing()) {
            // A seat reporting its own time-out is scored as its forfeit.
            TimedOut(seat);
        }
        return;
    }
}

void TTableGameServer::Seat(TLink* link, int seat) {
    // Expects seat to be in 1..kTableSeats.
    const std::string address = AddressText(link->Socket->peerAddress());
    // Refused when the seat already has a link, when a computer player holds it, or when the
    // tables do not accept the link's address for it.
    if (seats_[seat - 1] != nullptr || computer_[seat - 1] ||
        !tables_->ConnectLink(table_, seat, address)) {
        Log("a link from " + address + " refused for seat " + std::to_string(seat));
        Close(link);
        return;
    }
    link->Seat = seat;
    seats_[seat - 1] = link;
    if (seat == 1) {
        // Seat 1's connect time starts the wait that CheckComputerSeats measures.
        seatOneConnected_.start();
    }
    // Each accepted seat checks whether the tables now count the table as playing; the link that
    // makes it so starts the game.
    if (!Playing() && tables_->Playing(table_)) {
        StartGame();
    }
}

void TTableGameServer::Decision(TLink* link, std::string_view unit,
                                const net::GameMessage& message) {
    const int seat = link->Seat;
    if (!referee_->Apply(seat, message)) {
        Cheat(link, "a decision the rules refuse");
        return;
    }
    // The unit is relayed unchanged, and only after the referee's copies took it.
    SendToOthers(seat, unit);
    AfterDecision();
}

void TTableGameServer::LinkGone(TLink* link) {
    // Seat and Closing are read before they are reset. A link that Close already handled has Seat
    // 0 and is not scored a second time. An overrun link arrives here still seated and not
    // closing, so its abort counts as a leave.
    const int seat = link->Seat;
    const bool closing = link->Closing;
    if (seat != 0) {
        seats_[seat - 1] = nullptr;
        link->Seat = 0;
    }
    link->Closing = true;
    QTcpSocket* socket = link->Socket;
    // Cutting every signal first keeps a pending readyRead from reaching Read for this link.
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->deleteLater();
    // Forgotten later: the link may be in the middle of its own read.
    QTimer::singleShot(0, this, [this, link] {
        std::erase_if(links_, [link](const auto& held) { return held.get() == link; });
    });
    if (closing || seat == 0) {
        return;
    }
    if (Playing()) {
        Left(seat);
    } else {
        tables_->DropLink(table_, seat);
    }
}

void TTableGameServer::Cheat(TLink* link, std::string_view why) {
    // Read before Close, which zeroes link->Seat.
    const int seat = link->Seat;
    Log((seat != 0 ? "seat " + std::to_string(seat) : std::string("a link")) +
        " closed: " + std::string(why));
    Close(link);
    if (seat == 0) {
        return;
    }
    if (Playing()) {
        Left(seat);
    } else {
        tables_->DropLink(table_, seat);
    }
}

void TTableGameServer::Close(TLink* link, std::chrono::milliseconds delay) {
    // The link leaves its seat even when it is already closing, so a second Close only repeats
    // that step.
    if (link->Seat != 0) {
        seats_[link->Seat - 1] = nullptr;
        link->Seat = 0;
    }
    if (link->Closing) {
        return;
    }
    link->Closing = true;
    QTcpSocket* socket = link->Socket;
    // The abort is a fallback if the peer never completes the close: with Linger at 3 s, it fires
    // 13 s after the game ended. Both timers have the socket as context.
    QTimer::singleShot(Milliseconds(kCloseDeadline + delay), socket, [socket] { socket->abort(); });
    if (delay > 0ms) {
        QTimer::singleShot(Milliseconds(delay), socket, [socket] { socket->disconnectFromHost(); });
    } else {
        socket->disconnectFromHost();
    }
}

void TTableGameServer::SeatFreed(int seat) {
    // quiet_ is set while this server itself calls into the tables (Record, FreeTable), so the
    // seats it frees there do not come back here.
    if (quiet_ || seat < 1 || seat > kTableSeats) {
        return;
    }
    computer_[seat - 1] = false;
    if (TLink* link = seats_[seat - 1]) {
        Close(link);
    }
    if (Playing()) {
        // The game cannot go on without the seat; ended outside the tables'
        // operation that freed it.
        const unsigned game = generation_;
        QTimer::singleShot(0, this, [this, seat, game] {
            if (Playing() && generation_ == game) {
                Left(seat);
            }
        });
    }
}

void TTableGameServer::SendTo(int seat, std::string_view unit) {
    TLink* link = seats_[seat - 1];
    // An overrun link gets nothing more.
    if (link == nullptr || link->Overrun) {
        return;
    }
    QTcpSocket* socket = link->Socket;
    // With the 1 MiB limit, a link holding 1,048,500 unsent bytes is cut when a 100-byte unit
    // arrives.
    if (socket->bytesToWrite() + static_cast<qint64>(unit.size()) > kMaxUnsent) {
        // The player's copy does not read: its link is cut as if it had gone,
        // outside the game step that is sending.
        link->Overrun = true;
        Log("seat " + std::to_string(seat) + " closed: it does not read");
        // The later disconnect runs LinkGone, which turns it into a leave during a game.
        QTimer::singleShot(0, socket, [socket] { socket->abort(); });
        return;
    }
    socket->write(unit.data(), static_cast<qint64>(unit.size()));
    socket->flush();
}

void TTableGameServer::SendToOthers(int seat, std::string_view unit) {
    for (int other = 1; other <= kTableSeats; ++other) {
        if (other != seat) {
            SendTo(other, unit);
        }
    }
}

// ---------------------------------------------------------------- the game

void TTableGameServer::StartGame() {
    referee_ = std::make_unique<TTableReferee>(rules_);
    // generation_ grows at start and at end, so a deferred call from before either no longer
    // matches.
    ++generation_;
    Log("game started");
    Deal(true);
    RestartTimers();
}

void TTableGameServer::Deal(bool first) {
    TDeck deck{};
    ShuffleDeck(deck, random_);
    // The referee deals from its own copy of the deck and replaces the jokers there under
    // NoJokers; the unit below encodes the deck as shuffled.
    referee_->Deal(deck, first);
    // Each seat gets the deal as a write of its own.
    const std::string unit = net::tour::DealUnit(deck);
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        SendTo(seat, unit);
    }
}

void TTableGameServer::AfterDecision() {
    if (!referee_->GameOver()) {
        RestartTimers();
        return;
    }
    const auto results = referee_->Results();
    // Any computer seat makes the game practice: it is logged but not recorded.
    const bool withComputer = std::ranges::any_of(computer_, [](bool c) { return c; });
    Log("game over: " + std::to_string(results[0]) + " " + std::to_string(results[1]) + " " +
        std::to_string(results[2]) +
        (withComputer ? " (with computer players, not recorded)" : ""));
    // The game-over unit is queued to all three before Record runs, and EndGame comes last, so the
    // links close after it was sent.
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        SendTo(seat, net::tour::GameOverUnit());
    }
    if (!withComputer && options_.Record) {
        // Quietly, because Record frees the table, and that would otherwise call SeatFreed while
        // this game is still ending.
        Quietly([&] { options_.Record(table_, results); });
    }
    EndGame();
}

void TTableGameServer::RestartTimers() {
    // Both timers stop first, so only the due seat's clock runs; with no referee or no due seat,
    // neither runs.
    moveTimer_.stop();
    computerTimer_.stop();
    dueSeat_ = referee_ ? referee_->DueSeat() : 0;
    if (dueSeat_ == 0) {
        return;
    }
    if (computer_[dueSeat_ - 1]) {
        computerTimer_.start(Milliseconds(options_.ComputerPause));
    } else {
        // With the defaults, a player gets 26 s + 3 s = 29 s; a computer seat gets only
        // ComputerPause.
        moveTimer_.start(Milliseconds(options_.MoveTime + options_.Grace));
    }
}

void TTableGameServer::MoveTimeOut() {
    if (Playing() && dueSeat_ != 0) {
        // dueSeat_ is the seat that was timed when the timer started.
        TimedOut(dueSeat_);
    }
}

void TTableGameServer::ComputerMove() {
    // Rechecked because the game or the due seat may have changed since the pause began.
    if (!Playing() || dueSeat_ == 0 || !computer_[dueSeat_ - 1]) {
        return;
    }
    const int seat = dueSeat_;
    const auto message = referee_->ComputerDecision(seat);
    if (!message || !referee_->Apply(seat, *message)) {
        Log("the computer player in seat " + std::to_string(seat) + " found no decision");
        // A computer that finds no decision counts as leaving. computer_ is still set, so
        // RecordForfeit records nothing.
        Left(seat);
        return;
    }
    SendToOthers(seat, net::tour::GameUnit(*message));
    AfterDecision();
}

void TTableGameServer::CheckComputerSeats() {
    // Waits until seat 1 has been connected for ComputerSeats; computers only ever fill seats 2
    // and 3.
    if (Playing() || seats_[0] == nullptr || !seatOneConnected_.isValid() ||
        seatOneConnected_.elapsed() < options_.ComputerSeats.count()) {
        return;
    }
    for (int seat = 2; seat <= kTableSeats; ++seat) {
        if (computer_[seat - 1] || tables_->Holder(table_, seat)) {
            continue;
        }
        // A seat becomes a computer's only when both Take and ConnectLink succeed; otherwise it
        // stays open for a later check.
        if (tables_->Take(table_, seat, ComputerHolder(table_, seat)) ==
                tournament::TTakeResult::Taken &&
            tables_->ConnectLink(table_, seat, kComputerAddress)) {
            computer_[seat - 1] = true;
            Log("a computer player took seat " + std::to_string(seat));
        }
    }
    if (!Playing() && tables_->Playing(table_)) {
        StartGame();
    }
}

void TTableGameServer::TimedOut(int seat) {
    Log("seat " + std::to_string(seat) + " ran out of time");
    // The others learn of the time-out before the forfeit is recorded and the table freed.
    SendToOthers(seat, net::tour::TimedOutUnit(seat));
    RecordForfeit(seat);
    EndGame();
}

void TTableGameServer::Left(int seat) {
    Log("seat " + std::to_string(seat) + " left the game");
    SendToOthers(seat, net::tour::LeftUnit(seat));
    RecordForfeit(seat);
    EndGame();
}

void TTableGameServer::RecordForfeit(int seat) {
    const bool withComputer = std::ranges::any_of(computer_, [](bool c) { return c; });
    // Nothing is recorded when the game already ended normally, when a computer sat in, or when
    // there is no Record.
    if (!referee_ || referee_->GameOver() || withComputer || !options_.Record) {
        return;
    }
    const auto results = ForfeitResults(referee_->Results(), seat);
    Log("forfeit by seat " + std::to_string(seat) + ": " + std::to_string(results[0]) + " " +
        std::to_string(results[1]) + " " + std::to_string(results[2]));
    Quietly([&] { options_.Record(table_, results); });
}

void TTableGameServer::EndGame() {
    // Playing() turns false here, so a deferred SeatFreed call for this game does nothing.
    referee_.reset();
    ++generation_;
    dueSeat_ = 0;
    moveTimer_.stop();
    computerTimer_.stop();
    // Cleared so the next game's seats start as players' seats.
    computer_.fill(false);
    // The computer wait starts again only when seat 1 connects again.
    seatOneConnected_.invalidate();
    for (TLink* link : seats_) {
        if (link != nullptr) {
            // Seated links linger for options_.Linger before they close.
            Close(link, options_.Linger);
        }
    }
    Quietly([&] { tables_->FreeTable(table_); });
}

} // namespace viz::server::tour_game
