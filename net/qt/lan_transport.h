#pragma once
// Carries the LAN session's bytes over TCP: one listening server socket with
// its accepted connections, or one client socket. Runs on the main thread;
// socket events are handed to the session as they arrive.

#include "net/lan_session.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <set>

class QTcpServer;
class QTcpSocket;

namespace viz::net {

class LanTransport final : public QObject, public LanOutput {
public:
    explicit LanTransport(QObject* parent = nullptr);
    ~LanTransport() override;

    // The session that receives the events; set before listening or connecting.
    void SetSession(LanSession* session) { session_ = session; }
    // Notices for the window.
    void SetNoticeHandler(std::function<void(const LanNotice&)> handler) {
        noticeHandler_ = std::move(handler);
    }

    // Server: listens on `port` (0 lets the system choose). False when the
    // port cannot be used.
    bool Listen(quint16 port, const QHostAddress& address = QHostAddress::AnyIPv4);
    bool IsListening() const;
    quint16 ListeningPort() const;
    // Client: starts connecting to the server.
    void ConnectTo(const QString& address, quint16 port);
    // Open connections (accepted or outgoing).
    int OpenConnections() const { return static_cast<int>(sockets_.size()); }
    // Bytes held for the open connections: output not yet taken by the
    // system and input not yet handed to the session.
    qint64 BufferedBytes() const;

    // LanOutput.
    void Send(int connection, std::string_view bytes) override;
    void Close(int connection) override;
    void StopListening() override;
    void Notify(const LanNotice& notice) override;

private:
    int Adopt(QTcpSocket* socket, bool outgoing);
    void ReadFrom(int connection);
    void Lost(int connection);
    void Retire(QTcpSocket* socket);

    LanSession* session_ = nullptr;
    std::function<void(const LanNotice&)> noticeHandler_;
    QTcpServer* server_ = nullptr;
    std::map<int, QTcpSocket*> sockets_;
    std::set<int> established_; // outgoing connections that were made
    int nextConnection_ = 1;
};

} // namespace viz::net
