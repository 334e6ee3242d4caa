/*
 * Checks the stat.php statistics route without a server process. The fixture registers only the
 * statistics routes on the test database, and each call goes through the route table with a body
 * and, optionally, a peer address. A read returns one record: starts, a second counter, likes, the
 * last liker's nick, thirteen numeric fields and a closing text. Accepted writes answer "$1ok#".
 * Bad requests answer 400 with none of the client's markers and leave the counts unchanged. Stored
 * texts are made safe for a record split on spaces and '*'.
 */
#include "database_fixture.h"
#include "online/http/reply_grammar.h"
#include "server/stats/stats_routes.h"

#include <gmock/gmock.h>
#include <string>
#include <tuple>
#include <vector>

namespace viz::server::test {
namespace {

class StatsRoutesTest : public RoutesTest {
protected:
    void Register(TRouteTable& routes, storage::TDatabase& database) override {
        stats::RegisterStatisticsRoutes(routes, database);
    }

    TServiceReply Post(const std::string& body) { return Call(routes_, "stat.php", body); }
    // PostFrom sets the peer address that the like rules key on. Post leaves Call's default peer.
    TServiceReply PostFrom(const std::string& peer, const std::string& body) {
        return Call(routes_, "stat.php", body, peer);
    }
};

TEST_P(StatsRoutesTest, CountedStartsAreReadBackInOneRecord) {
    // Nothing counted yet: zeros and "#" for the texts.
    EXPECT_EQ(Post("gid=811").Body, "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");

    for (const char* body :
         {"gid=811&stat1=1&stat2=1", "gid=811&stat1=1&stat2=0", "gid=811&stat1=1&stat2=0"}) {
        const TServiceReply reply = Post(body);
        ASSERT_EQ(reply.Status, 200);
        // Every accepted start gets the same body, whatever stat2 was.
        EXPECT_EQ(reply.Body, "$1ok#");
        // What the client checks.
        EXPECT_TRUE(online::http::StatusAfterLastDollarOk(reply.Body));
    }
    const TServiceReply read = Post("gid=811");
    ASSERT_EQ(read.Status, 200);
    // Three starts in token 1. stat2=1 was sent once, so token 2 is 1.
    EXPECT_EQ(read.Body, "$3 1 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
    const auto records = online::http::ReplyRecords(read.Body, '*', 10);
    ASSERT_EQ(records.size(), 1u);
    // Tokens 1..18 and the empty ones at both ends.
    EXPECT_EQ(online::http::RecordTokens(records[0], ' ').size(), 20u);
}

TEST_P(StatsRoutesTest, StoredTextsAndHugeCountersAreListedSafely) {
    // A start count beyond 32 bits and texts holding the record's separators are written straight
    // into the table.
    ASSERT_TRUE(database_->Run("INSERT INTO statistics (gid, starts, likes, last_liker, x1, z)"
                               " VALUES (?, ?, ?, ?, ?, ?)",
                               {811, 5'000'000'000LL, 2, "Ann Lee$*", 7, "a#b"}));
    // 5,000,000,000 starts are listed as 2147483647. The space, '$' and '*' in the nick and the
    // '#' in z become '_', and x1 lands in token 5.
    EXPECT_EQ(Post("gid=811").Body, "$2147483647 0 2 Ann_Lee__ 7 0 0 0 0 0 0 0 0 0 0 0 0 a_b*");
}

TEST_P(StatsRoutesTest, BadRequestsAre400AndCountNothing) {
    // Each body breaks one rule. These are: no or an empty gid, an unserved gid, stat1 or stat3
    // other than 1, stat2 out of range or missing, a repeated or extra field, an empty, '#' or
    // missing liker, R counters other than exactly R1 to R12, or a counter below zero or too
    // large.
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
        "gid=811&stat3=2&stat4=Ann",
        "gid=811&stat3=1&stat4=",
        "gid=811&stat3=1&stat4=#",
        "gid=811&stat3=1",
        "gid=811&stat3=1&stat4=Ann&x=1",
        "gid=811&R1=1&R2=0", // counters come twelve at a time
        "gid=811&R1=1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=-1",
        "gid=811&R1=1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=99999",
        "gid=811&R1=1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R13=0",
        "stat1=1&stat2=0",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const TServiceReply reply = Post(body);
        EXPECT_EQ(reply.Status, 400);
        // None of the markers the client looks for may appear, so a 400 can never be read as
        // success.
        for (const char* marker : {"ok", "no", "is", "$"}) {
            EXPECT_FALSE(online::http::HasMarker(reply.Body, marker)) << reply.Body;
        }
    }
    // After all of them the record is still empty.
    EXPECT_EQ(Post("gid=811").Body, "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
}

// Only the first like per nick, with case ignored, and per address is counted, yet every like is
// answered ok. The running count is checked in token 3 after each step.
TEST_P(StatsRoutesTest, EachNickAndEachAddressLikesOnce) {
    // {address, nick, counted}; every like is answered as written.
    const std::vector<std::tuple<std::string, std::string, bool>> likes = {
        {"10.0.0.1", "Ann", true},   {"10.0.0.1", "Ann", false}, // again
        {"10.0.0.2", "ANN", false},                              // the same nick from elsewhere
        {"10.0.0.1", "Bob", false},  // another nick from the same address
        {"10.0.0.3", "Bob", true},   //
        {"10.0.0.4", "C$d e", true}, // a nick that would break the record
    };
    long long counted = 0;
    for (const auto& [address, nick, count] : likes) {
        SCOPED_TRACE(address + " " + nick);
        const TServiceReply reply = PostFrom(address, "gid=811&stat3=1&stat4=" + nick);
        ASSERT_EQ(reply.Status, 200);
        EXPECT_TRUE(online::http::StatusAfterLastDollarOk(reply.Body));
        counted += count ? 1 : 0;
        const std::string read = Post("gid=811").Body;
        const auto tokens =
            online::http::RecordTokens(online::http::ReplyRecords(read, '*', 10).at(0), ' ');
        EXPECT_EQ(tokens.at(3), std::to_string(counted));
    }
    // Three likes are counted. The last counted nick, C$d e, is listed as C_d_e, and no start was
    // counted.
    EXPECT_EQ(Post("gid=811").Body, "$0 0 3 C_d_e 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
}

TEST_P(StatsRoutesTest, GameEndCountersAreSummedWithStartsAndLikes) {
    auto counters = [](const std::vector<int>& values) {
        std::string body = "gid=811";
        for (std::size_t i = 0; i < values.size(); ++i) {
            body += "&R" + std::to_string(i + 1) + "=" + std::to_string(values[i]);
        }
        return body;
    };
    ASSERT_EQ(Post("gid=811&stat1=1&stat2=1").Status, 200);
    for (const auto& values : std::vector<std::vector<int>>{
             {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 1000},
         }) {
        const TServiceReply reply = Post(counters(values));
        ASSERT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, "$1ok#");
    }
    ASSERT_EQ(PostFrom("10.9.9.9", "gid=811&stat3=1&stat4=Ann").Status, 200);
    // Each R field is summed over the three posts, so R1 is 1+1+0 = 2, R7 is 2 and R12 is 1000.
    // The thirteenth field after the nick stays 0, and the start and the like fill tokens 1 to 4.
    EXPECT_EQ(Post("gid=811").Body, "$1 1 1 Ann 2 1 1 1 1 1 2 3 4 5 6 1000 0 #*");
}

// Runs every test once per backend.
INSTANTIATE_TEST_SUITE_P(Databases, StatsRoutesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
