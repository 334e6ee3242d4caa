// LAN games between copies in one process over real TCP connections on the
// loopback interface.

#include "engine/scoring.h"
#include "lan_copies.h"
#include "net/qt/lan_transport.h"
#include "tests/support/qt_event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace viz::net::test {
namespace {

using viz::test::EnsureCoreApplication;
using viz::test::WaitForEvents;

// Lets the event loop run for a while (for things that must not happen).
void Settle(int milliseconds = 200) {
    // The predicate never holds, so this waits the full time and only lets queued socket events
    // run.
    WaitForEvents([] { return false; }, milliseconds);
}

// Bundles one program copy with its own transport. The transport is declared before the copy, so
// it is constructed first and can be handed to the copy. The constructor then points the transport
// at the copy's session and records every notice.
struct NetCopy {
    explicit NetCopy(std::uint64_t seed) : copy(transport, seed) {
        transport.SetSession(&copy.session);
        transport.SetNoticeHandler([this](const LanNotice& n) { notices.push_back(n); });
    }
    // True if any notice of that kind was ever recorded, whatever came after it.
    bool Noticed(LanNotice::Kind kind) const {
        for (const LanNotice& n : notices) {
            if (n.Type == kind) {
                return true;
            }
        }
        return false;
    }

    LanTransport transport;
    Copy copy;
    std::vector<LanNotice> notices;
};

class Loopback : public ::testing::Test {
protected:
    // Qt sockets need a QCoreApplication; one is made once for the whole suite.
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    // copies[0] is the server whenever Open was used, and clients follow in joining order.
    // unique_ptr keeps each NetCopy at one address, which the notice handler's captured this
    // needs.
    std::vector<std::unique_ptr<NetCopy>> copies;

    NetCopy& Server() { return *copies[0]; }

    // A listening server and `clients` joined clients.
    void Open(int clients, std::uint64_t seed = 1) {
        copies.push_back(std::make_unique<NetCopy>(seed));
        Server().copy.session.StartServer("Host");
        // An ASSERT inside a void helper returns only from Open, so the calling test goes on after
        // a failed Listen.
        ASSERT_TRUE(Server().transport.Listen(0, QHostAddress::LocalHost));
        for (int i = 0; i < clients; ++i) {
            Join(i == 0 ? "Анна" : "Bob");
        }
    }
    NetCopy& Join(const char* name) {
        copies.push_back(std::make_unique<NetCopy>(1));
        NetCopy& client = *copies.back();
        client.copy.session.StartClient(name);
        client.transport.ConnectTo("127.0.0.1", Server().transport.ListeningPort());
        // EXPECT rather than ASSERT, because a function returning a reference cannot use ASSERT.
        // On a timeout the test still gets the client back.
        EXPECT_TRUE(
            WaitForEvents([&] { return client.copy.lan.LanLinkState == LinkState::Joined; }));
        return client;
    }

    // Runs the event loop in slices of at most 5 ms and after each slice gives every copy one
    // chance to act, until stop holds. Returns false after 60 s, or as soon as any copy's Act
    // reports Failed.
    bool Play(const std::function<bool()>& stop) {
        QElapsedTimer timer;
        timer.start();
        while (!stop()) {
            if (timer.elapsed() > 60000) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            for (auto& c : copies) {
                if (Act(c->copy) == ActResult::Failed) {
                    ADD_FAILURE() << "an action was refused in seat " << int(c->copy.lan.LanSeat);
                    return false;
                }
            }
        }
        return true;
    }
    bool AllOver() const {
        for (const auto& c : copies) {
            if (c->copy.state.Phase != kPhaseGameOver) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(Loopback, ThreePlayersPlayAWholeGame) {
    Open(2, 21);
    ASSERT_EQ(Server().copy.session.AdmittedClients(), 2);
    // Seat 2 learns of the second client through the roster update, which sets its last client
    // index to 1.
    EXPECT_TRUE(WaitForEvents([&] { return copies[1]->copy.lan.LanLastClient == 1; }));
    // SeatNames is ordered by table position. Seat 2's position 1 holds seat 3 (Bob), and seat 3's
    // position 2 holds seat 2 (Анна), as SeatAtPosition gives.
    EXPECT_EQ(WireNameToUtf8(copies[1]->copy.lan.SeatNames[0]), "Bob");
    EXPECT_EQ(WireNameToUtf8(copies[2]->copy.lan.SeatNames[1]), "Анна");
    ASSERT_TRUE(StartServerGame(Server().copy, {.Duration = 3}));
    ASSERT_TRUE(Play([&] { return AllOver(); }));
    for (const auto& c : copies) {
        // Equal histories mean every copy applied the same steps. With Duration 3, each copy ends
        // on deal 3.
        EXPECT_EQ(c->copy.host.History, Server().copy.host.History);
        EXPECT_EQ(c->copy.state.DealNumber, 3);
    }
    // Chat goes round too.
    EXPECT_TRUE(copies[2]->copy.session.SendChat("gg"));
    // notices.back() below is read as the chat line, so no other notice may follow it.
    EXPECT_TRUE(WaitForEvents([&] { return copies[1]->Noticed(LanNotice::Kind::ChatLine); }));
    EXPECT_EQ(copies[1]->notices.back().Text, "gg");
    EXPECT_EQ(copies[1]->notices.back().Seat, 3);
}

TEST_F(Loopback, TwoPlayersAndTheComputerPlayAWholeGame) {
    Open(1, 22);
    ASSERT_TRUE(StartServerGame(Server().copy, {.Duration = 4, .NoJokers = true}));
    ASSERT_TRUE(Play([&] { return AllOver(); }));
    EXPECT_EQ(copies[1]->copy.host.History, Server().copy.host.History);
    std::array<std::int32_t, kSeats + 1> totals{};
    for (int position = 1; position <= kSeats; ++position) {
        // Remaps the server's totals, which are kept by the server's positions, into seat 2's
        // positions. For client position 1 the seat there is 3, and seat 3 sits at server position
        // 2.
        totals[position] =
            Server().copy.state.GameTotals[PositionOfSeat(1, SeatAtPosition(2, position))];
    }
    EXPECT_EQ(copies[1]->copy.state.GameTotals, totals);
    EXPECT_EQ(copies[1]->copy.state.GameResult, ResultOfSeat(totals, kHumanSeat));
}

TEST_F(Loopback, AClientClosedMidGameAbortsTheOther) {
    Open(2, 23);
    ASSERT_TRUE(StartServerGame(Server().copy, {.Duration = 3}));
    // Stopping after move 3 leaves the game under way when seat 3 leaves.
    ASSERT_TRUE(Play([&] { return Server().copy.state.MoveIndex > 3; }));
    copies[2]->copy.session.Leave();
    ASSERT_TRUE(WaitForEvents([&] {
        return Server().Noticed(LanNotice::Kind::GameInterrupted) &&
               copies[1]->Noticed(LanNotice::Kind::GameInterrupted);
    }));
    // The server only marks its listener for closing, while copies[1], already told, is no longer
    // active.
    EXPECT_TRUE(Server().copy.lan.CloseListenerPending);
    EXPECT_FALSE(copies[1]->copy.session.Active());
    // The window's timer then stops listening, which closes the rest.
    Server().copy.session.Leave();
    // Leave stops listening at once; the other client's connection closes later, hence the wait.
    EXPECT_FALSE(Server().transport.IsListening());
    EXPECT_TRUE(WaitForEvents([&] { return copies[1]->transport.OpenConnections() == 0; }));
}

TEST_F(Loopback, AThirdClientIsClosedAtOnce) {
    Open(2);
    QTcpSocket third;
    QByteArray received;
    QObject::connect(&third, &QTcpSocket::readyRead, [&] { received += third.readAll(); });
    third.connectToHost("127.0.0.1", Server().transport.ListeningPort());
    // The server drops this raw socket without it ever sending a handshake, and sends it nothing.
    ASSERT_TRUE(WaitForEvents([&] { return third.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(Server().copy.session.AdmittedClients(), 2);
}

// A bare QTcpServer accepts the client and disconnects it before any seat grant.
TEST_F(Loopback, AWaitingClientThatLosesItsServerKeepsWaiting) {
    EnsureCoreApplication();
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = silent.nextPendingConnection();
        socket->disconnectFromHost();
    });
    copies.push_back(std::make_unique<NetCopy>(1));
    NetCopy& client = *copies.back();
    client.copy.session.StartClient("Ann");
    client.transport.ConnectTo("127.0.0.1", silent.serverPort());
    ASSERT_TRUE(WaitForEvents([&] { return client.transport.OpenConnections() == 0; }));
    Settle(100);
    EXPECT_TRUE(client.notices.empty());
    EXPECT_EQ(client.copy.lan.LanLinkState, LinkState::Waiting);
    EXPECT_TRUE(client.copy.session.Active());
}

// The probe listens on a free port and closes at the end of the block, so the connect finds
// nothing there.
TEST_F(Loopback, NoServerMeansNoAccessibleGames) {
    EnsureCoreApplication();
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    copies.push_back(std::make_unique<NetCopy>(1));
    NetCopy& client = *copies.back();
    client.copy.session.StartClient("Ann");
    // Cleared first, so the check below sees it set by the failed connect.
    client.copy.lan.NoGameNotice = false;
    client.transport.ConnectTo("127.0.0.1", port);
    ASSERT_TRUE(WaitForEvents([&] { return client.Noticed(LanNotice::Kind::NoAccessibleGames); }));
    EXPECT_TRUE(client.copy.lan.NoGameNotice);
    EXPECT_EQ(client.transport.OpenConnections(), 0);
}

// Uses a caller-seeded generator, so runs repeat. About one byte in three is fully random; the
// rest come from characters that occur in the protocol's messages, so the noise often resembles
// message starts.
QByteArray RandomBytes(std::mt19937& random, int size) {
    const std::string alphabet = "hbscoptu#0123 wxlnea";
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        c = random() % 3 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    return bytes;
}

TEST_F(Loopback, GarbageToAListeningServerChangesNothing) {
    Open(0);
    std::mt19937 random(17);
    QTcpSocket peer;
    peer.connectToHost("127.0.0.1", Server().transport.ListeningPort());
    ASSERT_TRUE(WaitForEvents([&] { return peer.state() == QAbstractSocket::ConnectedState; }));
    for (int i = 0; i < 300; ++i) {
        peer.write(RandomBytes(random, 1 + random() % 200));
    }
    peer.write(QByteArray(200000, 'h')); // a flood
    // Waits until the socket has handed every byte on, then Settle gives the server time to read
    // them.
    ASSERT_TRUE(WaitForEvents([&] { return peer.bytesToWrite() == 0; }));
    Settle();
    EXPECT_EQ(Server().copy.session.AdmittedClients(), 0);
    // -1 means no client holds a seat.
    EXPECT_EQ(Server().copy.lan.LanLastClient, -1);
    EXPECT_FALSE(Server().copy.state.InGame);
    EXPECT_TRUE(Server().notices.empty());
    // A real player still joins.
    Join("Ann");
    EXPECT_EQ(Server().copy.session.AdmittedClients(), 1);
}

TEST_F(Loopback, GarbageToAJoinedClientChangesNothing) {
    EnsureCoreApplication();
    // Plays the server by hand: the test reads the client's handshake and writes the seat grant
    // itself.
    QTcpServer fake;
    ASSERT_TRUE(fake.listen(QHostAddress::LocalHost, 0));
    QTcpSocket* link = nullptr;
    QObject::connect(&fake, &QTcpServer::newConnection,
                     [&] { link = fake.nextPendingConnection(); });
    copies.push_back(std::make_unique<NetCopy>(1));
    NetCopy& client = *copies.back();
    client.copy.session.StartClient("Ann");
    client.transport.ConnectTo("127.0.0.1", fake.serverPort());
    // 21 bytes is the whole handshake: the fixed prefix plus the six-character padded name.
    ASSERT_TRUE(WaitForEvents([&] { return link != nullptr && link->bytesAvailable() >= 21; }));
    EXPECT_EQ(link->readAll(), QByteArray("wxl9125connect1Ann   "));
    // Grants seat 2 with the computer in seat 3, the same text the real server sends.
    link->write("connect2+2Host  Ann   PC    ");
    ASSERT_TRUE(WaitForEvents([&] { return client.copy.lan.LanLinkState == LinkState::Joined; }));
    std::mt19937 random(19);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = RandomBytes(random, 1 + random() % 250);
        // Chunks starting with abort are held back, since abort is a real message and this check
        // is only about noise.
        if (!bytes.startsWith("abort")) {
            link->write(bytes);
        }
    }
    ASSERT_TRUE(WaitForEvents([&] { return link->bytesToWrite() == 0; }));
    Settle();
    EXPECT_EQ(client.copy.lan.LanLinkState, LinkState::Joined);
    EXPECT_EQ(client.copy.lan.LanSeat, 2);
    EXPECT_FALSE(client.copy.state.InGame);
    EXPECT_TRUE(client.copy.session.Active());
}

} // namespace
} // namespace viz::net::test
