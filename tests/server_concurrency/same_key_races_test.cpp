// Many clients aiming at the same key at the same moment through several
// server processes: the answers must be those of some one-at-a-time order.

#include "database_fixture.h"
#include "online/account/account_requests.h"
#include "online/world/world_requests.h"
#include "server_pool.h"

#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace viz::server::test {
namespace {

constexpr int kClients = 12;
constexpr int kServers = 2;

class SameKeyRacesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        if (!HasFatalFailure()) {
            pool_ = std::make_unique<TServerPool>(Url(), kServers);
        }
    }
    void TearDown() override {
        if (pool_) {
            EXPECT_TRUE(pool_->Stop());
        }
        pool_.reset();
        DatabaseTest::TearDown();
    }

    // Posts `body(client)` from every client at once (released together),
    // spread over the servers; the replies' bodies in client order ("" when
    // there was no reply, the status when it was not 200).
    std::vector<std::string> AllAtOnce(const std::string& path,
                                       const std::function<std::string(int)>& body) {
        std::vector<std::string> replies(kClients);
        std::atomic<int> ready{0};
        std::vector<std::thread> clients;
        for (int client = 0; client < kClients; ++client) {
            clients.emplace_back([&, client] {
                const std::string sent = body(client);
                ++ready;
                while (ready.load() < kClients) {
                    std::this_thread::yield();
                }
                const auto reply = pool_->Post(client % kServers, path, sent,
                                               "10.9.0." + std::to_string(client + 1));
                std::string& answer = replies[static_cast<std::size_t>(client)];
                if (reply) {
                    answer = reply->Status == 200
                                 ? reply->Body
                                 : std::to_string(reply->Status) + " " + reply->Body;
                }
            });
        }
        for (std::thread& thread : clients) {
            thread.join();
        }
        return replies;
    }

    std::unique_ptr<TServerPool> pool_;
};

// Results of the same score posted at once take the places 1, 2, 3, ...
// each once, as if posted one after another: nobody is told a place that
// another post took, and the account board's first-place bonus is paid once.
TEST_P(SameKeyRacesTest, EqualResultsTakeEveryPlaceOnce) {
    // Two fresh boards, then the second again: the later posts rank below
    // the earlier ones of the same score.
    for (int round = 0; round < 3; ++round) {
        const int board = round == 0 ? 811 : 911;
        const auto replies = AllAtOnce("/wtgames.php", [&](int client) {
            online::world::TWorldResult result;
            result.Board = board;
            result.Nick = "P" + std::to_string(round) + "x" + std::to_string(client);
            result.City = "Riga";
            result.Country = "1-001";
            result.Sex = "M";
            result.Score = 700;
            return online::RawPostBody(online::world::ResultPostFields(result));
        });
        std::vector<int> places;
        for (const std::string& reply : replies) {
            ASSERT_TRUE(!reply.empty() && reply[0] == '$') << reply;
            places.push_back(std::stoi(reply.substr(1)));
        }
        std::sort(places.begin(), places.end());
        const int first = round == 2 ? kClients + 1 : 1;
        for (int i = 0; i < kClients; ++i) {
            EXPECT_EQ(places[static_cast<std::size_t>(i)], first + i) << "round " << round;
        }
    }
}

// The same nick liked from many addresses at once counts once, and every
// like is answered as written (a second like is not an error).
TEST_P(SameKeyRacesTest, ALikeRacedByItselfCountsOnce) {
    const auto replies =
        AllAtOnce("/stat.php", [](int) { return std::string("gid=811&stat3=1&stat4=Ann"); });
    for (const std::string& reply : replies) {
        EXPECT_EQ(reply, "$1ok#");
    }
    const auto read = pool_->Post(0, "/stat.php", "gid=811", "10.9.1.1");
    ASSERT_TRUE(read);
    const auto records = ListRecords(read->Body);
    ASSERT_EQ(records.size(), 1u) << read->Body;
    EXPECT_EQ(records[0].at(2), "1") << read->Body;
}

// One nick registered by many at once: one account, the others told the
// nick is taken.
TEST_P(SameKeyRacesTest, ANickRegisteredByManyAtOnceGoesToOne) {
    const auto replies = AllAtOnce("/account.php", [](int client) {
        online::account::TDizIziv profile;
        profile.Nick = "Racer";
        profile.Pw = "pass" + std::to_string(client);
        profile.City = "Riga";
        profile.EMail = "r@example.org";
        return online::account::CreateAccountBody(profile);
    });
    EXPECT_EQ(std::count(replies.begin(), replies.end(), "ok"), 1);
    EXPECT_EQ(std::count(replies.begin(), replies.end(), "is"), kClients - 1);
}

INSTANTIATE_TEST_SUITE_P(Databases, SameKeyRacesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
