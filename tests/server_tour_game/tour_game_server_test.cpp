// Whole tournament games through the real server on the loopback: three
// players' engine copies take their seats through tables.php, connect to the
// table's port and play; the server checks, relays, times and records.

#include "engine_client.h"
#include "local_server.h"
#include "raw_http.h"
#include "server/tournament/tournament_tables.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::test {
namespace {

using namespace std::chrono_literals;

// Every Post sends its body as a URL-encoded form.
constexpr std::string_view kFormType = "Content-Type: application/x-www-form-urlencoded\r\n";
// Indexed by seat minus one: seat 1 is Ann, seat 3 is Cid.
const char* const kNicks[] = {"Ann", "Bob", "Cid"};

// Converts a tournament table's rules into the engine's rules in the order Duration, QuickGame,
// NoJokers. This lets each client copy play the same rules as the server.
TGameRules RulesOf(int table) {
    const auto rules = server::tournament::RulesOfTable(table);
    return {rules.Duration, rules.QuickGame, rules.NoJokers};
}

class TourGameServerTest : public ::testing::Test {
protected:
    // Finds a run of 10 free ports and starts a local server with the tournament tables on them.
    // It then registers the three nicks, and each account post must answer "ok". Any extra
    // arguments are appended after the tournament address.
    void Start(std::vector<std::string> extra = {}) {
        base_ = viz::test::FreePortRun(10);
        // A base of 0 means no free run of ports was found.
        ASSERT_NE(base_, 0);
        TLocalServerOptions options;
        options.ExtraArguments = {"--tournament", "127.0.0.1:" + std::to_string(base_)};
        options.ExtraArguments.insert(options.ExtraArguments.end(), extra.begin(), extra.end());
        server_ = std::make_unique<TLocalServer>(options);
        for (const char* nick : kNicks) {
            ASSERT_EQ(Post("/account.php", std::string("nick=") + nick +
                                               "&pw=secret&city=Riga&country1=Latvia"
                                               "&country2=1-021&sex=F&email=" +
                                               nick +
                                               "@example.org&dater=01.01.2000&R01=x"
                                               "&R02=x&R03=x&R04=500&R05=7&R06=8"),
                      "ok");
        }
    }

    // Returns the response body. If the request failed, it records the failure and returns an
    // empty string, so a comparison with "ok" fails as well.
    std::string Post(const std::string& path, const std::string& body) {
        const auto response = HttpRequest(server_->Port(), "POST", path, body, kFormType);
        EXPECT_TRUE(response) << path << " " << body;
        return response ? response->Body : std::string();
    }

    void TakeSeat(int table, int seat) {
        const std::string s = std::to_string(seat);
        // The field names carry the seat. For example, seat 2 at table 3 posts
        // client3on2=0&gid=91&num=3&can=1&nick2=Bob&ip2=127.0.0.1.
        ASSERT_EQ(Post("/tables.php", "client3on" + s + "=0&gid=91&num=" + std::to_string(table) +
                                          "&can=1&nick" + s + "=" + kNicks[seat - 1] + "&ip" + s +
                                          "=127.0.0.1"),
                  "ok");
    }

    // Seats the three players at `table` and connects their copies.
    void SeatAll(int table) {
        // Each seat is taken before its copy connects, because a link for a seat nobody has taken
        // is closed (see ALinkForASeatNotTakenIsClosed).
        for (int seat = 1; seat <= 3; ++seat) {
            TakeSeat(table, seat);
            clients_.push_back(
                std::make_unique<TEngineClient>(base_ + table - 1, seat, RulesOf(table)));
            ASSERT_TRUE(clients_.back()->Connected());
            ASSERT_TRUE(clients_.back()->Send(net::tour::ConnectUnit(seat)));
        }
    }

    // Reads and acts until `done` or the deadline; false on the deadline.
    template <typename Done> bool Run(Done done, std::chrono::seconds deadline = 60s) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        // Checks `done` before each round, so Run returns as soon as the condition holds, without
        // another round of polling.
        while (std::chrono::steady_clock::now() < end) {
            if (done()) {
                return true;
            }
            for (auto& client : clients_) {
                // Every client reads and then acts in turn, so seat 1's starting steps and each
                // due move go out as soon as they are due.
                client->Poll(5ms);
                client->Act();
            }
        }
        return done();
    }

    // Becomes true once every client has seen at least one deal, which means the game has started
    // for all three.
    bool AllDealt() const {
        for (const auto& client : clients_) {
            if (client->Deals() == 0) {
                return false;
            }
        }
        return true;
    }

    // Returns the nick's standings line, which starts with "$".
    std::string Rating(const char* nick) {
        return Post("/tables.php", std::string("readrating91=0&nick=") + nick);
    }

    int base_ = 0;
    std::unique_ptr<TLocalServer> server_;
    std::vector<std::unique_ptr<TEngineClient>> clients_;
};

class WholeGameTest : public TourGameServerTest, public ::testing::WithParamInterface<int> {};

TEST_P(WholeGameTest, ThreeCopiesAndTheServerEndWithTheSameResults) {
    // The table number picks the rules. Tables 1, 4, 6 and 10 cover plain rules, no jokers, quick
    // game, and both.
    const int table = GetParam();
    Start();
    SeatAll(table);
    ASSERT_TRUE(Run([&] {
        for (const auto& client : clients_) {
            if (!client->GameOverUnit()) {
                return false;
            }
        }
        return true;
    })) << server_->Log();
    for (const auto& client : clients_) {
        EXPECT_TRUE(client->EngineGameOver());
        EXPECT_EQ(client->Deals(), 3);
        // Every copy counts the same totals as seat 1's copy.
        EXPECT_EQ(client->TotalsBySeat(), clients_[0]->TotalsBySeat());
        EXPECT_FALSE(client->LeftSeat());
    }
    // Recorded once with the server's results: each player one game, the
    // scores his result.
    int sum = 0;
    for (int seat = 1; seat <= 3; ++seat) {
        const int result = clients_[seat - 1]->OwnResult();
        sum += result;
        const std::string rating = Rating(kNicks[seat - 1]);
        // rfind at position 0 tests for a prefix. A result of 3, for example, must give a line
        // starting with "$3 1 ", meaning one game played.
        EXPECT_EQ(rating.rfind("$" + std::to_string(result) + " 1 ", 0), 0u) << rating;
    }
    // The three results of a finished game add up to zero.
    EXPECT_EQ(sum, 0);
    // The table is free again.
    EXPECT_EQ(Post("/tables.php", "readclient1=0&&gid=91&&num=" + std::to_string(table)),
              "$X 0 0 0 X X M X");
}

// Plain rules, no jokers, quick game, both.
INSTANTIATE_TEST_SUITE_P(Tables, WholeGameTest, ::testing::Values(1, 4, 6, 10));

TEST_F(TourGameServerTest, ChatIsRelayedToTheOtherSeats) {
    Start();
    SeatAll(2);
    ASSERT_TRUE(Run([&] { return AllDealt(); }));
    // Seat 2 sends the chat for its own seat. A chat unit for another seat ends the game (see
    // UnitForAnotherSeat).
    ASSERT_TRUE(clients_[1]->Send(net::tour::ChatUnit("hello", 2)));
    ASSERT_TRUE(
        Run([&] { return !clients_[0]->Chat().empty() && !clients_[2]->Chat().empty(); }, 10s));
    EXPECT_EQ(clients_[0]->Chat(), std::vector<std::string>{"hello"});
    // The sender does not get its own chat back.
    EXPECT_TRUE(clients_[1]->Chat().empty());
}

// How a seat's link ends the game: the others hear which unit and seat.
struct TEnding {
    // Used as the test name suffix.
    const char* Name;
    int Seat;
    bool TimeOut; // "T" expected, else "a"
    // The action the culprit takes after every client has seen the first deal.
    std::function<void(TEngineClient&)> Do;
};

class EndingTest : public TourGameServerTest, public ::testing::WithParamInterface<TEnding> {};

TEST_P(EndingTest, TheOthersAreToldAndTheTableIsFreed) {
    const TEnding& ending = GetParam();
    Start();
    SeatAll(3);
    ASSERT_TRUE(Run([&] { return AllDealt(); }));
    // clients_ is in seat order, so the culprit is the client at index Seat - 1.
    TEngineClient& culprit = *clients_[ending.Seat - 1];
    ending.Do(culprit);
    ASSERT_TRUE(Run(
        [&] {
            for (const auto& client : clients_) {
                // Waits until every other client has heard either a left-seat or a timed-out unit.
                // Which of the two is right is checked below.
                if (client.get() != &culprit && !client->LeftSeat() && !client->TimedOutSeat()) {
                    return false;
                }
            }
            return true;
        },
        15s))
        << server_->Log();
    for (const auto& client : clients_) {
        if (client.get() == &culprit) {
            continue;
        }
        // A timeout must be reported as a timed-out seat, and every other ending as a left seat,
        // naming the culprit's seat.
        EXPECT_EQ(ending.TimeOut ? client->TimedOutSeat() : client->LeftSeat(), ending.Seat);
    }
    // After Drop the culprit holds no link. A timeout is a rule-abiding ending, so only the other
    // endings expect the server to close the culprit's link.
    if (!ending.TimeOut && culprit.Connected()) {
        // A cheat's link is closed by the server.
        EXPECT_TRUE(Run([&] { return !culprit.Poll(5ms); }, 5s));
    }
    // This is the same answer as for a free table after a whole game.
    EXPECT_EQ(Post("/tables.php", "readclient1=0&&gid=91&&num=3"), "$X 0 0 0 X X M X");
    // The game counts as lost by the seat that stopped it: nothing was scored
    // yet, so it loses 2 and the others win 1 each (ratings are ten times the
    // results after one game).
    for (int seat = 1; seat <= 3; ++seat) {
        // A rating of -20 is ten times the loss of 2, and 10 is ten times the win of 1.
        EXPECT_EQ(Rating(kNicks[seat - 1]), seat == ending.Seat ? "$-2 1 -20" : "$1 1 10")
            << kNicks[seat - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTest,
    ::testing::Values(TEnding{"Dropped", 3, false, [](TEngineClient& c) { c.Drop(); }},
                      TEnding{"TimeOut", 2, true,
                              [](TEngineClient& c) { c.Send(net::tour::TimeOutUnit(2)); }},
                      TEnding{"UnitForAnotherSeat", 2, false,
                              [](TEngineClient& c) { c.Send(net::tour::ChatUnit("me", 3)); }},
                      TEnding{"MoveOutOfTurn", 3, false,
                              [](TEngineClient& c) {
                                  // Before seat 1 began the deal nobody may move.
                                  net::GameMessage move;
                                  // A move of zero cards from seat 3 is sent before seat 1 has
                                  // begun the deal.
                                  move.Type = net::GameMessage::Kind::Move;
                                  move.Count = 0;
                                  move.SenderSeat = 3;
                                  c.Send(net::tour::GameUnit(move));
                              }},
                      TEnding{"BeginFromSeat2", 2, false,
                              [](TEngineClient& c) {
                                  // Only seat 1 begins a deal, so a Begin from seat 2 breaks the
                                  // rules.
                                  net::GameMessage begin;
                                  begin.Type = net::GameMessage::Kind::Begin;
                                  begin.SenderSeat = 2;
                                  c.Send(net::tour::GameUnit(begin));
                              }}),
    [](const auto& info) { return std::string(info.param.Name); });

// A link to table 5 (port base_ + 4) gets 5000 bytes from a generator seeded with 7. Meanwhile
// table 1 plays a whole game, and the stranger's link must end closed.
TEST_F(TourGameServerTest, RandomBytesCloseThatLinkAndOtherTablesPlayOn) {
    Start();
    TEngineClient stranger(base_ + 4, 1, RulesOf(5));
    ASSERT_TRUE(stranger.Connected());
    std::mt19937 random(7);
    std::string garbage(5000, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(random());
    }
    stranger.Send(garbage);
    SeatAll(1);
    ASSERT_TRUE(Run([&] { return clients_[0]->GameOverUnit(); })) << server_->Log();
    // Poll returns false once the server has closed the link.
    EXPECT_FALSE(stranger.Poll(2000ms));
    EXPECT_TRUE(stranger.LinkClosed());
}

TEST_F(TourGameServerTest, ALinkForASeatNotTakenIsClosed) {
    Start();
    // Nobody took a seat at table 1, so this connect unit is refused.
    TEngineClient intruder(base_, 1, RulesOf(1));
    ASSERT_TRUE(intruder.Send(net::tour::ConnectUnit(1)));
    EXPECT_FALSE(intruder.Poll(5000ms));
    EXPECT_TRUE(intruder.LinkClosed());
}

TEST_F(TourGameServerTest, ComputerPlayersFillTheTableForOnePerson) {
    // With one person seated at table 7 (port base_ + 6), the server's computer players take the
    // other two seats. The test allows 90 s for the game.
    Start({"--computer-seats", "1"});
    TakeSeat(7, 1);
    clients_.push_back(std::make_unique<TEngineClient>(base_ + 6, 1, RulesOf(7)));
    ASSERT_TRUE(clients_[0]->Send(net::tour::ConnectUnit(1)));
    ASSERT_TRUE(Run([&] { return clients_[0]->GameOverUnit(); }, 90s)) << server_->Log();
    EXPECT_EQ(clients_[0]->Deals(), 3);
    EXPECT_TRUE(clients_[0]->EngineGameOver());
    EXPECT_FALSE(clients_[0]->LeftSeat());
    // A game against computer players is practice: the standings stay.
    EXPECT_EQ(Rating("Ann"), "$0 0 0");
}

} // namespace
} // namespace viz::test
