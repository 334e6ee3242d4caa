/*
 * Holds at most one TCP socket to the tournament server and passes its bytes to a session, which
 * gets the link itself as its way to send, close, run the move timer and notify. Connect retires
 * any earlier socket, opens the session and connects to the server address on the base port plus
 * the table number. A socket error sets the shared no-game flag that the lobby watches. Lost
 * handles a socket that closed by itself. Retire lets a dropped socket finish sending before it is
 * deleted.
 */
#include "app/tour/tour_link.h"

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

namespace viz::tour {
namespace {

// While SetMoveTimer has it running, the session ticks once a second.
constexpr int kMoveTick = 1000;
constexpr qint64 kReadChunk = 4096;
// A closed link sends what it still holds, but a peer that never
// acknowledges does not keep the socket for ever.
constexpr int kRetireMilliseconds = 5000;

} // namespace

TTourGameLink::TTourGameLink(TTournamentState& state, TGame& game, bool& noGameNotice,
                             QObject* parent)
    : QObject(parent), state_(state), noGameNotice_(noGameNotice), table_(game),
      session_(state, game, table_, *this) {
    timer_.setInterval(kMoveTick);
    connect(&timer_, &QTimer::timeout, this, [this] { session_.Tick(); });
}

TTourGameLink::~TTourGameLink() {
    timer_.stop();
    if (socket_ != nullptr) {
        // Signals are cut before abort, so the abort cannot reach Lost and the session while the
        // link is being destroyed.
        socket_->disconnect(this);
        socket_->abort();
    }
}

void TTourGameLink::Connect(int table, int seat) {
    if (socket_ != nullptr) {
        // Retire cuts the old socket's signals to this object, so its late events cannot reach the
        // newly opened session.
        Retire();
    }
    session_.Open(table, seat);
    auto* socket = new QTcpSocket(this);
    socket_ = socket;
    // Units are small and answered at once: no Nagle delay.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::connected, this, [this] { session_.OnConnected(); });
    connect(socket, &QTcpSocket::readyRead, this, [this] { Read(); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { Lost(); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        // The lobby's watch reports the error and frees the seats. An
        // established link that breaks also ends in "disconnected"; one that
        // never opened ends here.
        noGameNotice_ = true;
        if (socket == socket_ && socket->state() != QAbstractSocket::ConnectedState) {
            Lost();
        }
    });
    socket->connectToHost(QString::fromStdString(state_.TourServerAddress),
                          static_cast<quint16>(state_.TourBasePort + table));
}

void TTourGameLink::Disconnect() {
    // The session leaves while socket_ is still set, so a Send during Leave still finds the
    // socket.
    session_.Leave();
    if (socket_ != nullptr) {
        Retire();
    }
}

void TTourGameLink::Read() {
    // socket_ is checked on each pass because a session that closes the link from OnBytes clears
    // it, which ends the loop.
    while (socket_ != nullptr && socket_->bytesAvailable() > 0) {
        const QByteArray chunk = socket_->read(kReadChunk);
        if (chunk.isEmpty()) {
            return;
        }
        session_.OnBytes(
            std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
    }
}

void TTourGameLink::Lost() {
    // An error followed by "disconnected" can reach here twice; the second call finds no socket
    // and returns.
    if (socket_ == nullptr) {
        return;
    }
    QTcpSocket* socket = socket_;
    // socket_ is cleared before OnClosed so the session sees no link. deleteLater is used because
    // this runs inside the socket's own signal.
    socket_ = nullptr;
    socket->disconnect(this);
    socket->deleteLater();
    session_.OnClosed();
}

void TTourGameLink::Retire() {
    // Every caller checks that socket_ is set. After disconnectFromHost the socket may already be
    // unconnected, and is then deleted at once; otherwise abort after 5 seconds forces the
    // "disconnected" that deletes it.
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    socket->disconnect(this);
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    } else {
        QTimer::singleShot(kRetireMilliseconds, socket, [socket] { socket->abort(); });
    }
}

void TTourGameLink::Send(std::string_view unit) {
    if (socket_ != nullptr) {
        // Without a socket, the unit is dropped.
        socket_->write(unit.data(), static_cast<qint64>(unit.size()));
    }
}

void TTourGameLink::Close() {
    if (socket_ != nullptr) {
        Retire();
    }
}

void TTourGameLink::SetMoveTimer(bool running) {
    if (running) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void TTourGameLink::Notify(const net::tour::TourNotice& notice) {
    // Without a handler, the notice is dropped.
    if (noticeHandler_) {
        noticeHandler_(notice);
    }
}

} // namespace viz::tour
