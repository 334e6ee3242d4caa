// The LAN host under attack on the loopback, in this process: strangers'
// garbage and thousands of short connections, a player's copy that floods
// its own link, and one that never reads. The host keeps its seats for real
// players, the game plays on, and what the host buffers stays bounded.

#include "flood_support.h"
#include "lan_copies.h"
#include "net/lan_messages.h"
#include "net/qt/lan_transport.h"
#include "tests/support/qt_event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace viz::net::test {
namespace {

using namespace std::chrono_literals;
namespace flood = viz::test::flood;
using flood::TRawLink;

using viz::test::EnsureCoreApplication;
using viz::test::WaitForEvents;

struct NetCopy {
    explicit NetCopy(std::uint64_t seed) : copy(transport, seed) {
        transport.SetSession(&copy.session);
        transport.SetNoticeHandler(
            [this](const LanNotice& n) { ++noticeCount[static_cast<int>(n.Type)]; });
    }
    int Noticed(LanNotice::Kind kind) const { return noticeCount[static_cast<int>(kind)]; }

    LanTransport transport;
    Copy copy;
    std::array<int, 16> noticeCount{};
};

class LanFlood : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    NetCopy& Host() { return *copies[0]; }
    quint16 Port() { return Host().transport.ListeningPort(); }

    void Listen() {
        copies.push_back(std::make_unique<NetCopy>(31));
        Host().copy.session.StartServer("Host");
        ASSERT_TRUE(Host().transport.Listen(0, QHostAddress::LocalHost));
    }
    NetCopy& Join(const char* name) {
        copies.push_back(std::make_unique<NetCopy>(1));
        NetCopy& client = *copies.back();
        client.copy.session.StartClient(name);
        client.transport.ConnectTo("127.0.0.1", Port());
        EXPECT_TRUE(WaitForEvents([&] {
            return client.copy.lan.LanLinkState == LinkState::Joined;
        })) << name
            << " was not seated";
        return client;
    }

    // Runs the event loop (and the players when `play`) while `attack` runs
    // in a thread of its own, until the attack is over and `done` holds, or
    // 60 s. The host's buffered bytes are sampled throughout.
    bool RunBeside(const std::function<void()>& attack, const std::function<bool()>& done,
                   bool play) {
        std::atomic<bool> over = false;
        std::thread attacker([&] {
            attack();
            over = true;
        });
        QElapsedTimer timer;
        timer.start();
        bool failed = false;
        while (!(over && done()) && timer.elapsed() < 60000 && !failed) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            for (auto& c : copies) {
                if (play && Act(c->copy) == ActResult::Failed) {
                    ADD_FAILURE() << "an action was refused in seat " << int(c->copy.lan.LanSeat);
                    failed = true;
                }
            }
            peakBuffered = std::max(peakBuffered, Host().transport.BufferedBytes());
        }
        // The attack's own loops are bounded; the loop keeps serving it.
        while (!over) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        attacker.join();
        return !failed && done();
    }

    bool AllOver() const {
        return std::ranges::all_of(
            copies, [](const auto& c) { return c->copy.state.Phase == kPhaseGameOver; });
    }

    void ExpectSameGame() {
        for (const auto& c : copies) {
            EXPECT_EQ(c->copy.host.History, Host().copy.host.History);
            EXPECT_EQ(c->copy.state.DealNumber, 3);
        }
    }

    std::vector<std::unique_ptr<NetCopy>> copies;
    qint64 peakBuffered = 0;
};

// What a stranger sends: random bytes, texts of the protocol that a stranger
// may not send, a handshake cut short.
std::string StrangerBytes(std::mt19937& random, int kind) {
    GameMessage move;
    move.Type = GameMessage::Kind::Move;
    move.SenderSeat = 2;
    switch (kind % 4) {
    case 0:
        return flood::RandomBytes(random, 1 + random() % 16384);
    case 1: {
        std::string texts;
        for (int i = 0; i < 200; ++i) {
            texts += BuildGameMessage(move) + BuildChat(2, "hi") + "abort";
        }
        return texts;
    }
    case 2:
        return BuildHandshake(WireName("Eve")).substr(0, 12);
    default:
        return std::string(64 * 1024, 'h');
    }
}

TEST_F(LanFlood, StrangersDoNotKeepPlayersOutNorStopTheGame) {
    Listen();
    const int links = 200 * flood::Scale();
    const quint16 port = Port();
    std::atomic<int> made = 0;
    // While the host waits: strangers that never introduce themselves, more
    // of them than may wait at once, some still connected.
    std::vector<std::unique_ptr<TRawLink>> lingering;
    ASSERT_TRUE(RunBeside(
        [&] {
            std::mt19937 random(99);
            for (int i = 0; i < links; ++i) {
                auto link = std::make_unique<TRawLink>(port, 0);
                made += link->Connected() ? 1 : 0;
                link->SendAll(StrangerBytes(random, i), 200ms);
                if (i >= links - 8) {
                    lingering.push_back(std::move(link));
                } else {
                    link->Close(/*reset=*/i % 2 == 0);
                }
            }
        },
        [] { return true; }, false));
    EXPECT_EQ(made.load(), links);
    EXPECT_EQ(Host().copy.session.AdmittedClients(), 0);
    EXPECT_EQ(Host().Noticed(LanNotice::Kind::ClientAdmitted), 0);
    // Real players still get their seats and play; strangers go on
    // knocking during the game.
    Join("Ann");
    Join("Bob");
    ASSERT_EQ(Host().copy.session.AdmittedClients(), 2);
    ASSERT_TRUE(StartServerGame(Host().copy, {.Duration = 3}));
    std::atomic<int> closedAtOnce = 0;
    ASSERT_TRUE(RunBeside(
        [&] {
            std::mt19937 random(100);
            for (int i = 0; i < links; ++i) {
                TRawLink link(port, 0);
                link.SendAll(StrangerBytes(random, i), 200ms);
                closedAtOnce += link.ClosedWithin(2s) ? 1 : 0;
            }
        },
        [&] { return AllOver(); }, true));
    ExpectSameGame();
    EXPECT_EQ(closedAtOnce.load(), links);
    EXPECT_LT(peakBuffered, 2 << 20);
    EXPECT_TRUE(WaitForEvents([&] { return Host().transport.OpenConnections() == 2; }));
}

TEST_F(LanFlood, ThousandsOfShortConnectionsLeaveNothingBehind) {
    Listen();
    const int cycles = 2000 * flood::Scale();
    const quint16 port = Port();
    const std::string handshake = BuildHandshake(WireName("Eve"));
    ASSERT_TRUE(RunBeside(
        [&] {
            for (int i = 0; i < cycles; ++i) {
                TRawLink link(port, 0);
                switch (i % 4) {
                case 0:
                    break;
                case 1: // gone in the middle of the handshake
                    link.SendAll(handshake.substr(0, 9), 100ms);
                    break;
                case 2: // seated, and gone at once
                    link.SendAll(handshake, 100ms);
                    link.Drain(2ms);
                    break;
                default:
                    link.SendAll(handshake.substr(0, 15), 100ms);
                    link.Close(/*reset=*/true);
                    break;
                }
            }
        },
        [&] { return Host().transport.OpenConnections() == 0; }, false));
    EXPECT_EQ(Host().copy.session.AdmittedClients(), 0);
    EXPECT_LT(peakBuffered, 1 << 20);
    // The seats are still there to be had.
    Join("Ann");
    Join("Bob");
    EXPECT_EQ(Host().copy.session.AdmittedClients(), 2);
}

TEST_F(LanFlood, APlayerFloodingItsLinkDoesNotStopTheGame) {
    Listen();
    Join("Ann");
    NetCopy& bob = Join("Bob");
    ASSERT_TRUE(StartServerGame(Host().copy, {.Duration = 3}));
    // Bob's copy sends, beside its real moves, texts that are not its to send
    // (another seat's move, a deal's beginning, a second handshake, "abort"):
    // megabytes.
    GameMessage foreign;
    foreign.Type = GameMessage::Kind::Move;
    foreign.SenderSeat = 2;
    GameMessage begin;
    begin.Type = GameMessage::Kind::Begin;
    begin.SenderSeat = 3;
    std::string burst;
    while (burst.size() < 8 * 1024) {
        burst += BuildGameMessage(foreign) + BuildGameMessage(begin) +
                 BuildHandshake(WireName("Bob")) + std::string(kAbortMessage);
    }
    const std::size_t total = std::size_t{4} << 20 << (flood::Scale() > 1 ? 2 : 0);
    std::size_t sent = 0;
    QElapsedTimer timer;
    timer.start();
    while (!AllOver() && timer.elapsed() < 60000) {
        if (sent < total && bob.transport.OpenConnections() == 1) {
            bob.transport.Send(1, burst);
            sent += burst.size();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (auto& c : copies) {
            ASSERT_NE(Act(c->copy), ActResult::Failed) << int(c->copy.lan.LanSeat);
        }
        peakBuffered = std::max(peakBuffered, Host().transport.BufferedBytes());
    }
    ASSERT_TRUE(AllOver());
    ExpectSameGame();
    EXPECT_GT(sent, std::size_t{1} << 20);
    EXPECT_EQ(Host().Noticed(LanNotice::Kind::GameInterrupted), 0);
    EXPECT_LT(peakBuffered, 2 << 20);
    std::cout << sent / 1024 << " KiB flooded during the game; host buffered at most "
              << peakBuffered / 1024 << " KiB" << std::endl;
}

// Ann's lines reach the host joined and cut by its reads; it passes every
// one on to Eve, so her unread output grows to the cap and she is let go.
TEST_F(LanFlood, AClientThatNeverReadsIsDroppedAndTheHostStaysBounded) {
    Listen();
    NetCopy& ann = Join("Ann");
    // Eve is seated but never reads, with a small kernel buffer.
    TRawLink eve(Port(), 4096);
    ASSERT_TRUE(eve.SendAll(BuildHandshake(WireName("Eve")), 1s));
    ASSERT_TRUE(WaitForEvents([&] { return Host().copy.session.AdmittedClients() == 2; }));
    // Ann's chat lines go to Eve through the host.
    const std::string line = BuildChat(2, std::string(200, 'x'));
    const std::size_t total = std::size_t{64} << 20;
    std::size_t sent = 0;
    QElapsedTimer timer;
    timer.start();
    while (sent < total && timer.elapsed() < 60000 &&
           Host().Noticed(LanNotice::Kind::SeatsReleased) == 0) {
        if (ann.transport.OpenConnections() == 1 && ann.transport.BufferedBytes() < 64 * 1024) {
            ann.transport.Send(1, line);
            sent += line.size();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        peakBuffered = std::max(peakBuffered, Host().transport.BufferedBytes());
    }
    std::cout << sent / 1024 << " KiB of chat before the host let Eve go; host buffered at most "
              << peakBuffered / 1024 << " KiB; lines shown "
              << Host().Noticed(LanNotice::Kind::ChatLine) << std::endl;
    // Eve was let go, and with her before the first deal both seats.
    EXPECT_EQ(Host().Noticed(LanNotice::Kind::SeatsReleased), 1);
    EXPECT_LT(sent, total);
    EXPECT_LE(peakBuffered, (1 << 20) + 64 * 1024);
    EXPECT_TRUE(eve.ClosedWithin(5s));
}

} // namespace
} // namespace viz::net::test
