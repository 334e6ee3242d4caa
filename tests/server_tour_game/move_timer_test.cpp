// The server's own move timer, with a short move time in the process: the
// seat whose decision is due and stays silent loses the game, and it is
// recorded as its loss.

#include "engine_client.h"
#include "server/tour_game/table_game_server.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace viz::server::tour_game {
namespace {

using namespace std::chrono_literals;

// Builds one QCoreApplication the first time it is called and returns that same one on every later
// call. argc and argv are static because Qt keeps referring to them for as long as the application
// exists.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "tour-game-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs one table server for table 1 with a one-second move time and no grace or linger. Three
// engine clients are seated, but each one decides only when a test asks Run to act.
class MoveTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        tables_ = std::make_shared<tournament::TTournamentTables>();
        TTableGameOptions options;
        // A short move time lets a silent seat time out within the default 20 s deadline of Run.
        options.MoveTime = 1000ms;
        options.Grace = 0ms;
        options.Linger = 0ms;
        // Counts how many times the server records a game and keeps the last results, so a test
        // can check that a game was recorded exactly once and with which scores.
        options.Record = [this](int, const std::array<int, kTableSeats>& results) {
            ++recorded_;
            results_ = results;
        };
        server_ = std::make_unique<TTableGameServer>(tables_, 1, options);
        // When the tables free a seat, the server is told so it can drop that seat. TearDown
        // clears this callback because it captures this fixture and its server.
        tables_->OnSeatFreed([this](int, int seat, const auto&) { server_->SeatFreed(seat); });
        QString error;
        // Port 0 lets the system choose a free port, which the clients then read back through
        // Port().
        ASSERT_TRUE(server_->Listen(QHostAddress::LocalHost, 0, error)) << error.toStdString();
        for (int seat = 1; seat <= 3; ++seat) {
            tournament::TSeatHolder holder;
            holder.Nick = "P" + std::to_string(seat);
            holder.Address = "127.0.0.1";
            // Each seat is taken before its client connects and sends its connect unit.
            ASSERT_EQ(tables_->Take(1, seat, holder), tournament::TTakeResult::Taken);
            clients_.push_back(
                std::make_unique<viz::test::TEngineClient>(server_->Port(), seat, TGameRules{}));
            ASSERT_TRUE(clients_.back()->Send(net::tour::ConnectUnit(seat)));
        }
    }

    void TearDown() override { tables_->OnSeatFreed({}); }

    // Runs the server's events and reads the clients until `done`.
    template <typename Done> bool Run(Done done, bool act, std::chrono::seconds deadline = 20s) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        // Each round gives the server up to 5 ms of Qt events, then polls each client for 1 ms.
        // With act false no client decides anything, so only the server's timer can move the game
        // on.
        while (std::chrono::steady_clock::now() < end && !done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            for (auto& client : clients_) {
                client->Poll(1ms);
                if (act) {
                    client->Act();
                }
            }
        }
        // Checks once more after the loop, so a condition that became true in the last round still
        // counts.
        return done();
    }

    std::shared_ptr<tournament::TTournamentTables> tables_;
    std::unique_ptr<TTableGameServer> server_;
    std::vector<std::unique_ptr<viz::test::TEngineClient>> clients_;
    int recorded_ = 0;
    std::array<int, kTableSeats> results_{};
};

TEST_F(MoveTimerTest, ASilentSeatOneLosesByTheServersTimer) {
    // clients_[2] is seat 3. The test waits until it has seen the first deal, with nobody acting.
    ASSERT_TRUE(Run([&] { return clients_[2]->Deals() == 1; }, false));
    // Nobody begins the deal: seat 1's time runs out.
    ASSERT_TRUE(
        Run([&] { return clients_[1]->TimedOutSeat() && clients_[2]->TimedOutSeat(); }, false));
    // clients_[1] is seat 2, and the seat it is told about is 1.
    EXPECT_EQ(clients_[1]->TimedOutSeat(), 1);
    // clients_[0] is seat 1 itself, and it receives no timed-out unit.
    EXPECT_FALSE(clients_[0]->TimedOutSeat());
    EXPECT_FALSE(server_->Playing());
    // The timeout frees seat 1 at table 1.
    EXPECT_FALSE(tables_->Holder(1, 1));
    // Seat 1 forfeits the game.
    EXPECT_EQ(recorded_, 1);
    // Nothing was scored yet, so seat 1 loses 2 and seats 2 and 3 win 1 each.
    EXPECT_EQ(results_, (std::array<int, kTableSeats>{-2, 1, 1}));
}

TEST_F(MoveTimerTest, PlayersWhoDecideInTimeFinishAndAreRecordedOnce) {
    ASSERT_TRUE(Run(
        [&] {
            // All clients act here, so every seat decides in time and the game runs to its
            // game-over unit.
            return clients_[0]->GameOverUnit() && clients_[1]->GameOverUnit() &&
                   clients_[2]->GameOverUnit();
        },
        true));
    EXPECT_FALSE(clients_[0]->TimedOutSeat());
    // Only one record is made even though three clients each finish the game.
    EXPECT_EQ(recorded_, 1);
}

} // namespace
} // namespace viz::server::tour_game
