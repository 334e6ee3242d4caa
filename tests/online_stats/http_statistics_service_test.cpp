// The statistics service over HTTP against a scripted server: the exact
// bodies of the start count, statistics read, like and game-end counters,
// the reading of the statistics record, and failures; and the counters one
// game end adds.

#include "online/stats/game_end_counters.h"
#include "online/stats/http_statistics_service.h"
#include "scripted_http_server.h"

#include <gtest/gtest.h>

namespace viz::online {
namespace {

using viz::testing::Answer;
using viz::testing::TScriptedHttpServer;

// Eighteen tokens between "$" and "*": three numbers, a nick, twelve counters, one more number and
// a last token, which the read test maps in that order onto Stat1 to StatZ.
const char* kStatRecord = "$120 31 7 Anna 50 3 400 -20 9 2 0 0 0 0 0 0 5 #*";

class StatisticsOverHttp : public ::testing::Test {
protected:
    // Each call builds a fresh scripted server with this status and body, so a test sees only the
    // requests made since its last Serve; the address follows the new server's base.
    void Serve(const std::string& status, const std::string& body) {
        server_ = std::make_unique<TScriptedHttpServer>(Answer(status, body));
        address_ = server_->Base() + "/stat.php";
    }
    // Gives the body of the single request the server saw and flags a failure on none or several;
    // with none it returns an empty string, so the caller's comparison fails too.
    std::string OnlyBody() const {
        const auto requests = server_->Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? std::string() : requests[0].Body;
    }

    http::HttpClient client_;
    std::string address_;
    std::unique_ptr<TScriptedHttpServer> server_;
    // Declared after client_ and address_ so both exist when it is built; the lambda is asked for
    // the address at each request, so clearing address_ affects the very next write.
    HttpStatisticsService service_{client_, [this] { return address_; }};
};

TEST_F(StatisticsOverHttp, ReadSendsTheGameAndReadsEveryToken) {
    Serve("200 OK", kStatRecord);
    const auto stat = service_.ReadStatistics();
    EXPECT_EQ(OnlyBody(), "gid=811");
    EXPECT_EQ(client_.ReadTimeout(), 3000);
    ASSERT_TRUE(stat);
    TWxlStat expected;
    expected.Stat1 = 120;
    expected.Stat2 = 31;
    expected.Stat3 = 7;
    expected.Stat4 = "Anna";
    expected.StatX = {50, 3, 400, -20, 9, 2, 0, 0, 0, 0, 0, 0};
    expected.StatY = 5;
    // The closing "*" ends the record and is not part of the last token.
    expected.StatZ = "#";
    EXPECT_EQ(*stat, expected);
}

TEST_F(StatisticsOverHttp, ReadFailsOnABadReply) {
    struct Case {
        const char* status;
        const char* body;
    };
    // The cases are a server error, a reply without "$", a record cut short after six tokens, a
    // non-number in the third place, and an empty body.
    for (const Case c :
         {Case{"500 Internal Server Error", kStatRecord}, Case{"200 OK", "no"},
          Case{"200 OK", "$120 31 7 Anna 50 3*"},
          Case{"200 OK", "$120 31 x Anna 50 3 400 -20 9 2 0 0 0 0 0 0 5 #*"}, Case{"200 OK", ""}}) {
        SCOPED_TRACE(std::string(c.status) + " " + c.body);
        Serve(c.status, c.body);
        EXPECT_FALSE(service_.ReadStatistics());
    }
}

TEST_F(StatisticsOverHttp, WritesSendTheirBodiesAndReadTheStatus) {
    // "Иван" in Windows-1251 goes as raw bytes.
    const std::string nick = "\xC8\xE2\xE0\xED";
    TGameEndCounters counters;
    counters.R = {1, 1, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        std::function<bool(StatisticsService&)> write;
        std::string body;
    };
    const Case cases[] = {
        {[](StatisticsService& s) { return s.CountStart(true); }, "gid=811&stat1=1&stat2=1"},
        {[](StatisticsService& s) { return s.CountStart(false); }, "gid=811&stat1=1&stat2=0"},
        {[&](StatisticsService& s) { return s.Like(nick); }, "gid=811&stat3=1&stat4=" + nick},
        {[&](StatisticsService& s) { return s.PostGameEndCounters(counters); },
         "gid=811&R1=1&R2=1&R3=35&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // "$1ok#" counts as done; the inner loop shows that "$1no#", a bare "ok" and an empty body
        // all fail even with a 200 status.
        Serve("200 OK", "$1ok#");
        EXPECT_TRUE(c.write(service_));
        EXPECT_EQ(OnlyBody(), c.body);
        for (const char* bad : {"$1no#", "ok", ""}) {
            Serve("200 OK", bad);
            EXPECT_FALSE(c.write(service_));
        }
        Serve("400 Bad Request", "$1ok#");
        EXPECT_FALSE(c.write(service_));
        Serve("200 OK", "$1ok#");
        // With no address the write fails before any request is made, which the empty request list
        // then proves.
        address_.clear();
        EXPECT_FALSE(c.write(service_));
        EXPECT_TRUE(server_->Requests().empty());
    }
}

TEST(GameEndCounters, EachKindOfGameAddsItsOwnCounters) {
    using R = std::array<int, kGameEndCounterCount>;
    struct Case {
        TEndedGame game;
        R expected;
    };
    // A computer game adds R1, adds R2 when the flag is set, and puts positive points in R3 or the
    // size of negative points in R4 (-12 gives R4=12; 0 adds neither); a network game with 1 in
    // the last value adds only R5 and a tournament one only R6, while 2 or 3 there adds nothing.
    const Case cases[] = {
        {{EndedGameKind::Computer, false, 35, 1}, R{1, 0, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{EndedGameKind::Computer, true, -12, 1}, R{1, 1, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{EndedGameKind::Computer, false, 0, 1}, R{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{EndedGameKind::Lan, true, 40, 1}, R{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{EndedGameKind::Lan, false, 40, 2}, R{}},
        {{EndedGameKind::Tournament, false, 40, 1}, R{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {{EndedGameKind::Tournament, false, -40, 3}, R{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountersForGameEnd(c.game).R, c.expected);
    }
}

} // namespace
} // namespace viz::online
