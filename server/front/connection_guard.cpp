#include "server/front/connection_guard.h"

#include "server/core/request_head.h"
#include "server/core/service_route.h"

#include <QTcpSocket>
#include <algorithm>
#include <sys/socket.h>

namespace viz::server {
namespace {

// A refused connection gets this long to take its answer before it is cut.
constexpr int RefusedLingerMs = 5000;
// After accepting failed (open files used up), listening resumes this much later.
constexpr int AcceptRetryMs = 250;
// What a connection closed at once may already have sent, read and dropped
// so that the close does not reset the connection and destroy the answer.
constexpr int DrainChunks = 16;

void DrainArrived(QTcpSocket* socket) {
    const auto descriptor = socket->socketDescriptor();
    if (descriptor < 0)
        return;
    char chunk[4096];
    for (int i = 0; i < DrainChunks; ++i) {
        if (::recv(static_cast<int>(descriptor), chunk, sizeof chunk, MSG_DONTWAIT) <= 0)
            break;
    }
}

// Resumes a listening server that paused itself after an accept error.
void ResumeAfterAcceptErrors(QTcpServer* server) {
    QObject::connect(server, &QTcpServer::acceptError, server, [server] {
        QTimer::singleShot(AcceptRetryMs, server, [server] {
            if (server->isListening())
                server->resumeAccepting();
        });
    });
}

} // namespace

TConnectionGuard::TConnectionGuard(TConnectionLimits limits, QObject* parent)
    : QObject(parent), limits_(std::move(limits)) {
    clock_.start();
    const auto shortest = std::min(limits_.RequestTimeout, limits_.IdleTimeout);
    sweep_.setInterval(std::clamp<int>(static_cast<int>(shortest.count() / 4), 50, 1000));
    connect(&sweep_, &QTimer::timeout, this, &TConnectionGuard::Sweep);
    sweep_.start();
}

TConnectionGuard::TWatch* TConnectionGuard::Find(QTcpSocket* socket) {
    const auto it = watched_.find(socket);
    return it == watched_.end() || it->second.Socket.isNull() ? nullptr : &it->second;
}

const TConnectionGuard::TWatch* TConnectionGuard::Find(QTcpSocket* socket) const {
    const auto it = watched_.find(socket);
    return it == watched_.end() || it->second.Socket.isNull() ? nullptr : &it->second;
}

QTcpSocket* TConnectionGuard::Admit(QTcpSocket* socket) {
    // A socket at the address of one that is gone without our seeing it.
    Forget(socket);

    TWatch watch;
    watch.Socket = socket;
    watch.Address = socket->peerAddress();
    watch.Capped = std::find(limits_.Uncapped.begin(), limits_.Uncapped.end(), watch.Address) ==
                   limits_.Uncapped.end();
    watch.LastActivity = clock_.elapsed();
    if (watch.Capped && perAddress_.value(watch.Address) >= limits_.ConnectionsPerAddress) {
        TurnAway(socket, "too many connections");
        return nullptr;
    }
    if (limits_.MaxConnections > 0 && watched_.size() >= limits_.MaxConnections) {
        TurnAway(socket, "server busy");
        return nullptr;
    }
    if (watch.Capped)
        ++perAddress_[watch.Address];
    // Replies go out as a header write and body writes; without this, Nagle's
    // algorithm holds the body back until the client's delayed ACK (~40 ms).
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    watched_.emplace(socket, std::move(watch));

    // Connected before the HTTP server's own slots, so these run first.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { BytesArrived(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        if (auto* watch = Find(socket))
            watch->LastActivity = clock_.elapsed();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket] { Forget(socket); });
    return socket;
}

void TConnectionGuard::TurnAway(QTcpSocket* socket, const char* reason) {
    // Not ours to watch: answer and let it go.
    const auto reply = TServiceReply::Error(503, reason);
    socket->write("HTTP/1.1 503 Service Unavailable\r\nRetry-After: 10\r\n"
                  "Content-Type: text/plain; charset=windows-1251\r\nContent-Length: " +
                  QByteArray::number(static_cast<qsizetype>(reply.Body.size())) +
                  "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(reply.Body));
    // Hands the answer to the system now: a fresh connection takes it whole.
    socket->flush();
    std::size_t lingerBudget = limits_.LingeringRefusals;
    if (limits_.MaxConnections > 0)
        lingerBudget = std::min(lingerBudget, std::max<std::size_t>(limits_.MaxConnections / 4, 1));
    if (socket->bytesToWrite() == 0 && lingering_ >= lingerBudget) {
        // Connections are accepted in a burst before any of them is written
        // to: closing this one now keeps its file free for the next.
        DrainArrived(socket);
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++lingering_;
    connect(socket, &QObject::destroyed, this, [this] { --lingering_; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(RefusedLingerMs, socket, [socket] { socket->abort(); });
    socket->disconnectFromHost();
}

void TConnectionGuard::JudgeHead(QTcpSocket* socket, TWatch& watch, qint64 arrived) {
    watch.Head += socket->peek(arrived);
    const auto verdict = InspectRequestHead(
        std::string_view(watch.Head.constData(), static_cast<std::size_t>(watch.Head.size())),
        limits_.MaxHeaderBytes, limits_.MaxRequestBytes);
    if (verdict == EHeadVerdict::Incomplete)
        return;
    watch.HeadJudged = true;
    watch.Head.clear();
    switch (verdict) {
    case EHeadVerdict::BadRequest:
        Refuse(socket, 400, "bad request");
        break;
    case EHeadVerdict::TooLarge:
        Refuse(socket, 413, "request too large");
        break;
    case EHeadVerdict::HeadTooLarge:
        Refuse(socket, 431, "request header too large");
        break;
    default:
        break;
    }
}

void TConnectionGuard::BytesArrived(QTcpSocket* socket) {
    auto* watch = Find(socket);
    if (!watch || watch->Refused)
        return;
    // The parser reads everything on each signal; what is there now is new.
    const qint64 arrived = socket->bytesAvailable();
    if (arrived <= 0)
        return;
    const qint64 now = clock_.elapsed();
    watch->LastActivity = now;
    if (watch->RequestStart < 0) {
        watch->RequestStart = now;
        // The version ends the request line; HTTP/1.0 clients expect the
        // connection closed after the reply unless they ask to keep it.
        const QByteArray start = socket->peek(std::min<qint64>(arrived, 2048));
        const auto lineEnd = start.indexOf('\n');
        const QByteArray line = (lineEnd < 0 ? start : start.left(lineEnd)).trimmed();
        watch->Http10 = line.endsWith("HTTP/1.0");
    }
    watch->RequestBytes += arrived;
    if (watch->RequestBytes > static_cast<qint64>(limits_.MaxRequestBytes))
        Refuse(socket, 413, "request too large");
    else if (!watch->HeadJudged)
        JudgeHead(socket, *watch, arrived);
}

void TConnectionGuard::RequestHandled(QTcpSocket* socket) {
    if (auto* watch = Find(socket)) {
        watch->RequestBytes = 0;
        watch->RequestStart = -1;
        watch->LastActivity = clock_.elapsed();
        watch->HeadJudged = false;
        watch->Head.clear();
    }
}

bool TConnectionGuard::IsRefused(QTcpSocket* socket) const {
    const auto* watch = Find(socket);
    return watch && watch->Refused;
}

bool TConnectionGuard::IsHttp10(QTcpSocket* socket) const {
    const auto* watch = Find(socket);
    return watch && watch->Http10;
}

double TConnectionGuard::RequestMilliseconds(QTcpSocket* socket) const {
    const auto* watch = Find(socket);
    if (!watch || watch->RequestStart < 0)
        return 0;
    return static_cast<double>(clock_.nsecsElapsed()) / 1e6 - watch->RequestStart;
}

bool TConnectionGuard::HasPendingReplies() const {
    return std::any_of(watched_.begin(), watched_.end(), [](const auto& entry) {
        const auto& socket = entry.second.Socket;
        return socket && socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() > 0;
    });
}

void TConnectionGuard::Refuse(QTcpSocket* socket, int status, const char* reason) {
    auto* watch = Find(socket);
    if (!watch || watch->Refused)
        return;
    watch->Refused = true;
    const auto reply = TServiceReply::Error(status, reason);
    const QByteArray statusLine = status == 413   ? "413 Payload Too Large"
                                  : status == 408 ? "408 Request Timeout"
                                  : status == 400 ? "400 Bad Request"
                                  : status == 431 ? "431 Request Header Fields Too Large"
                                                  : QByteArray::number(status) + " Error";
    socket->write("HTTP/1.1 " + statusLine +
                  "\r\nContent-Type: text/plain; charset=windows-1251\r\nContent-Length: " +
                  QByteArray::number(static_cast<qsizetype>(reply.Body.size())) +
                  "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(reply.Body));
    // The parser may have cut its own connections to the socket.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater, Qt::UniqueConnection);
    QTimer::singleShot(RefusedLingerMs, socket, [socket] { socket->abort(); });
    socket->disconnectFromHost();
}

void TConnectionGuard::Sweep() {
    const qint64 now = clock_.elapsed();
    std::vector<QTcpSocket*> gone;
    std::vector<QTcpSocket*> slow;
    std::vector<QTcpSocket*> idle;
    for (auto& [key, watch] : watched_) {
        if (watch.Socket.isNull()) {
            gone.push_back(key);
            continue;
        }
        if (watch.Refused)
            continue;
        if (watch.RequestStart >= 0 && now - watch.RequestStart > limits_.RequestTimeout.count())
            slow.push_back(key);
        else if (now - watch.LastActivity > limits_.IdleTimeout.count())
            idle.push_back(key);
    }
    for (auto* socket : gone)
        Forget(socket);
    for (auto* socket : slow)
        Refuse(socket, 408, "request took too long");
    for (auto* socket : idle) {
        auto* watch = Find(socket);
        watch->Refused = true;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater,
                Qt::UniqueConnection);
        if (socket->bytesToWrite() > 0) {
            socket->abort(); // the reader stopped taking our reply
            socket->deleteLater();
        } else {
            socket->disconnectFromHost();
            QTimer::singleShot(RefusedLingerMs, socket, [socket] { socket->abort(); });
        }
    }
}

void TConnectionGuard::Forget(QTcpSocket* socket) {
    const auto it = watched_.find(socket);
    if (it == watched_.end())
        return;
    if (it->second.Capped) {
        const auto count = perAddress_.find(it->second.Address);
        if (count != perAddress_.end() && --count.value() <= 0)
            perAddress_.erase(count);
    }
    watched_.erase(it);
}

TGuardedTcpServer::TGuardedTcpServer(TConnectionGuard& guard, QObject* parent)
    : QTcpServer(parent), guard_(guard) {
    ResumeAfterAcceptErrors(this);
}

TGuardedSslServer::TGuardedSslServer(TConnectionGuard& guard, QObject* parent)
    : QSslServer(parent), guard_(guard) {
    ResumeAfterAcceptErrors(this);
}

QTcpSocket* TGuardedTcpServer::nextPendingConnection() {
    // Sockets turned away are skipped: a null return would tell the HTTP
    // server there are no more.
    while (auto* socket = QTcpServer::nextPendingConnection()) {
        if (auto* admitted = guard_.Admit(socket))
            return admitted;
    }
    return nullptr;
}

QTcpSocket* TGuardedSslServer::nextPendingConnection() {
    while (auto* socket = QSslServer::nextPendingConnection()) {
        if (auto* admitted = guard_.Admit(socket))
            return admitted;
    }
    return nullptr;
}

} // namespace viz::server
