#pragma once
// Watches every connection before the HTTP parser sees it, so that no client
// can hold the server's memory or connections: a request may not exceed a
// byte limit (413), must arrive within a time limit from its first byte
// (408, against clients that trickle a request in byte by byte), a
// connection with no traffic is closed after an idle time, and one address
// may keep only so many connections open at once (503), nor may all clients
// together hold more than the process's open files allow (503). A head that
// runs over its limit (431), declares a body that cannot fit (413) or an
// invalid body length (400) is refused as soon as it has arrived. Trusted
// proxies carry many clients and have no per-address cap.

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSslServer>
#include <QTcpServer>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <unordered_map>
#include <vector>

class QTcpSocket;

namespace viz::server {

struct TConnectionLimits {
    std::size_t MaxRequestBytes = 80 * 1024; // request line, headers and body
    std::size_t MaxHeaderBytes = 16 * 1024;  // request line and headers
    std::chrono::milliseconds RequestTimeout{10000};
    std::chrono::milliseconds IdleTimeout{30000};
    int ConnectionsPerAddress = 32;
    // Connections of all addresses together; 0: no cap. Kept below the open
    // file limit, so that accepting never runs out of descriptors.
    std::size_t MaxConnections = 0;
    // Connections turned away that may stay open a while to take their
    // answer; beyond, the answer is handed to the system and the connection
    // closed at once, so that a burst of refused clients cannot use up the
    // open files (within the reserve that MaxConnections leaves).
    std::size_t LingeringRefusals = 64;
    std::vector<QHostAddress> Uncapped; // trusted proxies
};

class TConnectionGuard : public QObject {
    Q_OBJECT
public:
    explicit TConnectionGuard(TConnectionLimits limits, QObject* parent = nullptr);

    // A newly accepted socket: watched and returned, or answered 503, closed
    // and null when its address has too many connections.
    QTcpSocket* Admit(QTcpSocket* socket);

    // A whole request of `socket` was read and answered: its byte count and
    // time start again with the next request.
    void RequestHandled(QTcpSocket* socket);
    // The guard turned the socket's request away; the parser's view of it is
    // to be ignored.
    bool IsRefused(QTcpSocket* socket) const;
    // The socket's current request was sent as HTTP/1.0.
    bool IsHttp10(QTcpSocket* socket) const;
    // Milliseconds since the first byte of the socket's current request.
    double RequestMilliseconds(QTcpSocket* socket) const;

    // Open connections, and whether any still has a reply to send.
    std::size_t Connections() const { return watched_.size(); }
    // Connections turned away that are still open.
    std::size_t OpenRefusals() const { return lingering_; }
    bool HasPendingReplies() const;

private:
    struct TWatch {
        QPointer<QTcpSocket> Socket;
        QHostAddress Address;
        bool Capped = true;
        qint64 RequestBytes = 0;
        qint64 RequestStart = -1; // ms on clock_; -1 between requests
        qint64 LastActivity = 0;
        bool Refused = false;
        bool Http10 = false;
        bool HeadJudged = false; // the current request's head was checked
        QByteArray Head;         // its bytes so far, while it is not judged
    };

    void BytesArrived(QTcpSocket* socket);
    void JudgeHead(QTcpSocket* socket, TWatch& watch, qint64 arrived);
    void TurnAway(QTcpSocket* socket, const char* reason);
    void Sweep();
    void Forget(QTcpSocket* socket);
    void Refuse(QTcpSocket* socket, int status, const char* reason);
    TWatch* Find(QTcpSocket* socket);
    const TWatch* Find(QTcpSocket* socket) const;

    TConnectionLimits limits_;
    std::unordered_map<QTcpSocket*, TWatch> watched_;
    QHash<QHostAddress, int> perAddress_;
    QElapsedTimer clock_;
    QTimer sweep_;
    std::size_t lingering_ = 0;
};

// Listening servers that pass each accepted connection through the guard
// before the HTTP server takes it. When accepting fails for want of open
// files, they try again a moment later instead of going deaf for good.
class TGuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    TGuardedTcpServer(TConnectionGuard& guard, QObject* parent = nullptr);
    QTcpSocket* nextPendingConnection() override;

private:
    TConnectionGuard& guard_;
};

class TGuardedSslServer : public QSslServer {
    Q_OBJECT
public:
    TGuardedSslServer(TConnectionGuard& guard, QObject* parent = nullptr);
    QTcpSocket* nextPendingConnection() override;

private:
    TConnectionGuard& guard_;
};

} // namespace viz::server
