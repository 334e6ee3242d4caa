#include "database_fixture.h"
#include "online/http/reply_grammar.h"
#include "server/stats/stats_routes.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace viz::server::test {
namespace {

class StatsRoutesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        database_ = OpenMigrated();
        ASSERT_TRUE(database_);
        stats::RegisterStatisticsRoutes(routes_, *database_);
    }
    void TearDown() override {
        routes_ = TRouteTable();
        database_.reset();
        DatabaseTest::TearDown();
    }

    TServiceReply Post(const std::string& body) { return Call(routes_, "stat.php", body); }

    std::unique_ptr<storage::TDatabase> database_;
    TRouteTable routes_;
};

TEST_P(StatsRoutesTest, CountedStartsAreReadBackInOneRecord) {
    // Nothing counted yet: zeros and "#" for the texts.
    EXPECT_EQ(Post("gid=811").Body, "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");

    for (const char* body :
         {"gid=811&stat1=1&stat2=1", "gid=811&stat1=1&stat2=0", "gid=811&stat1=1&stat2=0"}) {
        const TServiceReply reply = Post(body);
        ASSERT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, "$1ok#");
        // What the client checks.
        EXPECT_TRUE(online::http::StatusAfterLastDollarOk(reply.Body));
    }
    const TServiceReply read = Post("gid=811");
    ASSERT_EQ(read.Status, 200);
    EXPECT_EQ(read.Body, "$3 1 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
    const auto records = online::http::ReplyRecords(read.Body, '*', 10);
    ASSERT_EQ(records.size(), 1u);
    // Tokens 1..18 and the empty ones at both ends.
    EXPECT_EQ(online::http::RecordTokens(records[0], ' ').size(), 20u);
}

TEST_P(StatsRoutesTest, StoredTextsAndHugeCountersAreListedSafely) {
    ASSERT_TRUE(database_->Run("INSERT INTO statistics (gid, starts, likes, last_liker, x1, z)"
                               " VALUES (?, ?, ?, ?, ?, ?)",
                               {811, 5'000'000'000LL, 2, "Ann Lee$*", 7, "a#b"}));
    EXPECT_EQ(Post("gid=811").Body, "$2147483647 0 2 Ann_Lee__ 7 0 0 0 0 0 0 0 0 0 0 0 0 a_b*");
}

TEST_P(StatsRoutesTest, BadRequestsAre400AndCountNothing) {
    const std::vector<std::string> bodies = {
        "",
        "gid=",
        "gid=911",
        "gid=812&stat1=1&stat2=0",
        "gid=811&stat1=2&stat2=0",
        "gid=811&stat1=1&stat2=7",
        "gid=811&stat1=1",
        "gid=811&stat1=1&stat2=0&stat2=1",
        "gid=811&stat1=1&stat2=0&extra=x",
        "gid=811&stat3=1&stat4=Ann", // likes are not counted here yet
        "gid=811&R1=1&R2=0",
        "stat1=1&stat2=0",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const TServiceReply reply = Post(body);
        EXPECT_EQ(reply.Status, 400);
        for (const char* marker : {"ok", "no", "is", "$"}) {
            EXPECT_FALSE(online::http::HasMarker(reply.Body, marker)) << reply.Body;
        }
    }
    EXPECT_EQ(Post("gid=811").Body, "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
}

INSTANTIATE_TEST_SUITE_P(Databases, StatsRoutesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
