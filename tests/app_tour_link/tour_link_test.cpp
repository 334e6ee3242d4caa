// The tournament link over a real TCP socket, against a scripted tournament
// server on the loopback: the seat's "connect", a chat line and a deal in one
// write, relayed steps, this copy's own move on the wire, the server's end of
// the game, a dropped link and an unreachable server.

#include "app/tour/tour_link.h"
#include "engine/autoplay.h"
#include "net/tour/tour_units.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace viz::tour {
namespace {

using net::tour::TourNotice;

// Routes the game's outgoing actions and events into the link's session; Session stays null until
// SetUp points it at link_.Session(), so the game must not send anything before that.
class LinkHost final : public NullEngineHost {
public:
    net::tour::TourSession* Session = nullptr;
    void Send(const TNetAction& action) override { Session->SendAction(action); }
    void OnEvent(const TGameEvent& event) override { Session->OnGameEvent(event); }
};

class NoDecks final : public DeckSource {
public:
    // Supplies no deck at all, so the hands in these tests can only come from the deal units the
    // scripted server writes.
    bool NextDeck(TDeck&) override { return false; }
};

// Shuffles a value-initialised deck with a seeded generator, so the same seed gives a test the
// same deal on every run.
TDeck ShuffledDeck(std::uint64_t seed) {
    TDeck deck{};
    SeededRandom random(seed);
    ShuffleDeck(deck, random);
    return deck;
}

class TourLinkTest : public ::testing::Test {
protected:
    // Table every test connects to; SetUp and the unreachable-server test derive the base port
    // from it.
    static constexpr int kTable = 5;

    void SetUp() override {
        // Port 0 lets the system pick a free loopback port.
        ASSERT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        state_.TourServerAddress = "127.0.0.1";
        // The base port sits kTable below the listening port, so a link that adds the table number
        // to the base reaches this server.
        state_.TourBasePort = server_.serverPort() - kTable;
        TTableSetup setup;
        setup.CardFlight = false;
        game_.Configure(setup, {});
        // Set here rather than in the member list, because host_ is declared, and so built, before
        // link_ and its session exist.
        host_.Session = &link_.Session();
        // Every notice is kept in arrival order; OfKind filters them afterwards.
        link_.SetNoticeHandler([this](const TourNotice& notice) { notices_.push_back(notice); });
    }

    // Connects seat `seat` and returns the server's side of the link once
    // its first unit arrived.
    QTcpSocket* Accept(int seat) {
        link_.Connect(kTable, seat);
        // Gives up after five seconds and returns null, which every caller asserts against.
        if (!QTest::qWaitFor([this] { return server_.hasPendingConnections(); }, 5000)) {
            return nullptr;
        }
        QTcpSocket* peer = server_.nextPendingConnection();
        // peers_ owns the accepted socket; being declared after server_, it is destroyed before
        // the server.
        peers_.emplace_back(peer);
        return peer;
    }

    static std::string ReadUnit(QTcpSocket* peer) {
        // Waits until a whole 50-byte unit is buffered and takes exactly that much; a timeout
        // yields an empty string, so the caller's comparison fails instead of hanging.
        if (!QTest::qWaitFor([peer] { return peer->bytesAvailable() >= 50; }, 5000)) {
            return {};
        }
        return peer->read(50).toStdString();
    }

    static void Write(QTcpSocket* peer, const std::string& bytes) {
        peer->write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Pushes the bytes onto the socket now instead of leaving them to a later turn of the
        // event loop.
        peer->flush();
    }

    std::vector<TourNotice> OfKind(TourNotice::Kind kind) const {
        std::vector<TourNotice> found;
        for (const TourNotice& notice : notices_) {
            if (notice.Type == kind) {
                found.push_back(notice);
            }
        }
        return found;
    }

    // Plays the own position's move through the buttons, as the window does.
    void PlayOwnMove() {
        ASSERT_TRUE(ClickComputerChoiceForHuman(game_, engine_));
        // An empty computer selection means passing with Button8; any selected card is played with
        // Button7.
        const ButtonResult result =
            engine_.SelectionCount == 0 ? game_.Button8Click() : game_.Button7Click();
        ASSERT_NE(result, ButtonResult::Ignored);
    }

    QTcpServer server_;
    std::vector<std::unique_ptr<QTcpSocket>> peers_;
    TTournamentState state_;
    bool noGameNotice_ = false;
    TEngineState engine_;
    LinkHost host_;
    NoDecks decks_;
    // Members are built in declaration order: game_ needs engine_, host_ and decks_ declared above
    // it, and link_ needs state_, game_ and noGameNotice_.
    TGame game_{engine_, host_, decks_};
    TTourGameLink link_{state_, game_, noGameNotice_};
    std::vector<TourNotice> notices_;
};

TEST_F(TourLinkTest, PlaysTheTournamentGameOverTheSocket) {
    QTcpSocket* peer = Accept(2);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(ReadUnit(peer), net::tour::ConnectUnit(2));
    EXPECT_EQ(state_.TourLinkState, kLinkConnected);

    // A chat line and the deal in one write.
    const TDeck deck = ShuffledDeck(17);
    // Both units arrive in a single write, so the link has to split one read into several units
    // and handle them in order.
    Write(peer, net::tour::ChatUnit("hi", 3) + net::tour::DealUnit(deck));
    ASSERT_TRUE(QTest::qWaitFor([this] { return state_.TourGame; }, 5000));
    ASSERT_EQ(OfKind(TourNotice::Kind::ChatLine).size(), 1u);
    EXPECT_EQ(OfKind(TourNotice::Kind::ChatLine)[0].Text, "hi");
    EXPECT_EQ(game_.Setup().Mode, GameMode::Tournament);
    EXPECT_TRUE(game_.Rules().NoJokers); // table 5
    EXPECT_EQ(engine_.Hands[1].Count, 17);
    EXPECT_EQ(engine_.Hands[2].Count, 17);
    EXPECT_EQ(engine_.Hands[3].Count, 18); // seat 2 leads and takes the 52nd card
    EXPECT_TRUE(link_.MoveTimer().isActive());
    EXPECT_EQ(state_.CountdownPosition, 2); // seat 1 begins

    // Seat 1 begins; seat 2 (this copy) leads.
    net::GameMessage begin;
    begin.Type = net::GameMessage::Kind::Begin;
    begin.SenderSeat = 1;
    Write(peer, net::tour::GameUnit(begin));
    // The begin message from seat 1 starts the deal, and the countdown moves to this copy's own
    // seat.
    ASSERT_TRUE(QTest::qWaitFor([this] { return engine_.DealState == kDealRunning; }, 5000));
    EXPECT_EQ(state_.CountdownPosition, kHumanSeat);

    PlayOwnMove();
    // The own move must reach the server as one game unit sent from seat 2.
    const std::string move = ReadUnit(peer);
    const auto parsed = net::tour::ParseClientUnit(move);
    ASSERT_TRUE(parsed.has_value()) << move;
    EXPECT_EQ(parsed->Type, net::tour::TClientUnit::Kind::Game);
    EXPECT_EQ(parsed->Seat, 2);
    EXPECT_EQ(parsed->Game.Type, net::GameMessage::Kind::Move);
    EXPECT_EQ(state_.CountdownPosition, 1); // seat 3 moves next

    // The server ends the game.
    Write(peer, net::tour::GameOverUnit());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !OfKind(TourNotice::Kind::GameEnded).empty(); }, 5000));
    EXPECT_EQ(state_.TourLinkState, kLinkGameOver);
    EXPECT_FALSE(link_.MoveTimer().isActive());
    EXPECT_TRUE(engine_.Button8.Enabled);
    // The no-game flag stays down because the server was reachable; only the unreachable-server
    // test raises it.
    EXPECT_FALSE(noGameNotice_);
}

TEST_F(TourLinkTest, ALinkDroppedDuringTheGameHaltsIt) {
    QTcpSocket* peer = Accept(1);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(ReadUnit(peer), net::tour::ConnectUnit(1));
    Write(peer, net::tour::DealUnit(ShuffledDeck(18)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return state_.TourGame; }, 5000));
    // Closing the server's side mid-game must be noticed by the link on its own.
    peer->disconnectFromHost();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !OfKind(TourNotice::Kind::Attention).empty(); }, 5000));
    EXPECT_EQ(OfKind(TourNotice::Kind::Attention)[0].Text, "Lost connection with the server!");
    EXPECT_EQ(engine_.Phase, kPhaseTournamentHalted);
    EXPECT_FALSE(link_.MoveTimer().isActive());
    EXPECT_FALSE(link_.Open());
}

TEST_F(TourLinkTest, LeavingTheSeatSendsDisA) {
    QTcpSocket* peer = Accept(3);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(ReadUnit(peer), net::tour::ConnectUnit(3));
    // Disconnect sends the leave unit for the seat before closing the socket, which the peer then
    // sees as unconnected.
    link_.Disconnect();
    EXPECT_EQ(ReadUnit(peer), net::tour::LeaveUnit(3));
    EXPECT_TRUE(QTest::qWaitFor(
        [peer] { return peer->state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(state_.TourLinkState, kLinkNone);
}

TEST_F(TourLinkTest, AnUnreachableServerRaisesTheConnectionErrorFlag) {
    // The port is read before closing, so the link aims at a port nothing listens on any more.
    const quint16 port = server_.serverPort();
    server_.close();
    state_.TourBasePort = port - kTable;
    // With the menu marked as shown, the failure is expected only as the raised noGameNotice_
    // flag, never as an Attention notice.
    link_.Session().SetMenuShown(true);
    link_.Connect(kTable, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return noGameNotice_; }, 5000));
    EXPECT_FALSE(link_.Open());
    EXPECT_TRUE(OfKind(TourNotice::Kind::Attention).empty());
}

} // namespace
} // namespace viz::tour
