#include "net/qt/lan_transport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace viz::net {
namespace {

// Bytes handed to the session per call; its stream joins what a cut between
// two calls splits.
constexpr qint64 kReadChunk = 4096;
// Qt's own receive buffer; beyond it the peer waits (TCP flow control).
constexpr qint64 kReadBuffer = 64 * 1024;
// A peer that leaves this much of our output unread is treated as lost.
constexpr qint64 kMaxUnsent = 1024 * 1024;

} // namespace

LanTransport::LanTransport(QObject* parent) : QObject(parent) {}

LanTransport::~LanTransport() {
    for (auto& [connection, socket] : sockets_) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    sockets_.clear();
}

bool LanTransport::Listen(quint16 port, const QHostAddress& address) {
    if (server_ == nullptr) {
        server_ = new QTcpServer(this);
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (server_->hasPendingConnections()) {
                QTcpSocket* socket = server_->nextPendingConnection();
                const int connection = Adopt(socket, false);
                if (session_ != nullptr) {
                    session_->OnConnected(connection);
                }
            }
        });
    }
    if (server_->isListening()) {
        server_->close();
    }
    return server_->listen(address, port);
}

bool LanTransport::IsListening() const {
    return server_ != nullptr && server_->isListening();
}

quint16 LanTransport::ListeningPort() const {
    return server_ != nullptr ? server_->serverPort() : 0;
}

void LanTransport::ConnectTo(const QString& address, quint16 port) {
    auto* socket = new QTcpSocket(this);
    Adopt(socket, true);
    socket->connectToHost(address, port);
}

int LanTransport::Adopt(QTcpSocket* socket, bool outgoing) {
    const int connection = nextConnection_++;
    sockets_[connection] = socket;
    socket->setParent(this);
    socket->setReadBufferSize(kReadBuffer);
    // Game messages are small and answered at once: no Nagle delay.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this, connection] { ReadFrom(connection); });
    connect(socket, &QTcpSocket::disconnected, this, [this, connection] { Lost(connection); });
    if (outgoing) {
        connect(socket, &QTcpSocket::connected, this, [this, connection] {
            established_.insert(connection);
            if (session_ != nullptr) {
                session_->OnConnected(connection);
            }
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, connection] {
            // Errors of an established link end in "disconnected"; an error
            // before it means the server could not be reached.
            if (sockets_.count(connection) != 0 && established_.count(connection) == 0 &&
                session_ != nullptr) {
                session_->OnConnectError(connection);
            }
        });
    }
    return connection;
}

void LanTransport::ReadFrom(int connection) {
    for (;;) {
        const auto it = sockets_.find(connection);
        if (it == sockets_.end() || it->second->bytesAvailable() <= 0) {
            return;
        }
        const QByteArray chunk = it->second->read(kReadChunk);
        if (chunk.isEmpty()) {
            return;
        }
        if (session_ != nullptr) {
            session_->OnBytes(connection, std::string_view(chunk.constData(),
                                                           static_cast<std::size_t>(chunk.size())));
        }
    }
}

void LanTransport::Lost(int connection) {
    const auto it = sockets_.find(connection);
    if (it == sockets_.end()) {
        return;
    }
    QTcpSocket* socket = it->second;
    sockets_.erase(it);
    established_.erase(connection);
    socket->disconnect(this);
    socket->deleteLater();
    if (session_ != nullptr) {
        session_->OnClosed(connection);
    }
}

qint64 LanTransport::BufferedBytes() const {
    qint64 bytes = 0;
    for (const auto& [connection, socket] : sockets_) {
        bytes += socket->bytesToWrite() + socket->bytesAvailable();
    }
    return bytes;
}

void LanTransport::Send(int connection, std::string_view bytes) {
    const auto it = sockets_.find(connection);
    if (it == sockets_.end()) {
        return;
    }
    QTcpSocket* socket = it->second;
    if (socket->bytesToWrite() + static_cast<qint64>(bytes.size()) > kMaxUnsent) {
        // The peer does not read: drop it as lost, outside the session's call.
        socket->abort();
        QTimer::singleShot(0, this, [this, connection] { Lost(connection); });
        return;
    }
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void LanTransport::Close(int connection) {
    const auto it = sockets_.find(connection);
    if (it == sockets_.end()) {
        return;
    }
    QTcpSocket* socket = it->second;
    sockets_.erase(it);
    established_.erase(connection);
    Retire(socket);
}

// Stops reporting the socket, lets it send what it still holds, then frees it.
void LanTransport::Retire(QTcpSocket* socket) {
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
        // A peer that never acknowledges does not keep the socket forever.
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
    }
}

void LanTransport::StopListening() {
    if (server_ != nullptr) {
        server_->close();
    }
}

void LanTransport::Notify(const LanNotice& notice) {
    if (noticeHandler_) {
        noticeHandler_(notice);
    }
}

} // namespace viz::net
