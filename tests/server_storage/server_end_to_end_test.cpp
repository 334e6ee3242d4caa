/*
 * Runs the real server binary end to end. Each parameterised test seeds or configures the test
 * database through the admin command, starts a local server process on it and talks to it over
 * HTTP on the loopback. Admin, Start and Post all use the fixture's database URL, so whatever the
 * admin process writes is what the server reads. Start must run before Post, because Post reaches
 * the server through server_. Replies are parsed with the client's own record and token readers,
 * so the tests also check the wire format the program expects. One plain test runs the binary on
 * its own to check the exit code for an unknown command.
 */
#include "database_fixture.h"
#include "local_server.h"
#include "online/chat/chat_post.h"
#include "online/http/reply_grammar.h"
#include "raw_http.h"

#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace viz::server::test {
namespace {

// Sent with every Post, so the server reads each body as form fields.
constexpr const char* kFormType = "Content-Type: application/x-www-form-urlencoded\r\n";

// The real program on the loopback, on this test's database.
class ServerEndToEndTest : public DatabaseTest {
protected:
    // Runs "vizovu3-server --database URL admin ..." and returns its exit code.
    int Admin(const std::string& words, const std::string& options = {}) {
        // The admin output lands in adminOutput_, which the assertions print when the exit code is
        // not 0.
        return viz::test::RunServerAdmin(Url(), words, &adminOutput_, options);
    }

    // An empty dataDir is passed through as it is. Only the news test gives a directory, and extra
    // arguments such as the tournament address go into ExtraArguments.
    void Start(const std::string& dataDir = {}, std::vector<std::string> arguments = {}) {
        viz::test::TLocalServerOptions options;
        options.DatabaseUrl = Url();
        options.DataDir = dataDir;
        options.ExtraArguments = std::move(arguments);
        server_ = std::make_unique<viz::test::TLocalServer>(options);
    }

    viz::test::THttpResponse Post(const std::string& path, const std::string& body) {
        const auto response =
            viz::test::HttpRequest(server_->Port(), "POST", path, body, kFormType);
        // A failed request is recorded with its path and body but does not stop the test. value_or
        // then returns a default response, so the caller's own checks fail on it instead of
        // reading an empty optional.
        EXPECT_TRUE(response) << path << " " << body;
        return response.value_or(viz::test::THttpResponse{});
    }

    void TearDown() override {
        // The server is released before the database fixture's own teardown runs, since it was
        // started on that fixture's database URL.
        server_.reset();
        DatabaseTest::TearDown();
    }

    std::unique_ptr<viz::test::TLocalServer> server_;
    // Written by RunServerAdmin on each Admin call and streamed into failing assertions.
    std::string adminOutput_;
};

TEST_P(ServerEndToEndTest, BoardReadsOfASeededBoard) {
    ASSERT_EQ(Admin("seed-board 811 40"), 0) << adminOutput_;
    Start();

    const auto top = Post("/wtgames.php", "gid=811");
    EXPECT_EQ(top.Status, 200);
    ASSERT_TRUE(top.Headers.contains("content-type"));
    EXPECT_THAT(top.Headers.at("content-type"), ::testing::HasSubstr("windows-1251"));
    const auto records = online::http::ReplyRecords(top.Body, '*', 100);
    // Only ten of the forty seeded entries are listed, and the tenth record has place 10 in token
    // 1.
    ASSERT_EQ(records.size(), 10u) << top.Body;
    EXPECT_EQ(online::http::RecordTokens(records[9], ' ')[1], "10");

    // rgid asks for the number of entries on the board, here the forty seeded.
    EXPECT_EQ(Post("/wtgames.php", "rgid=811").Body, "$40");

    // An unknown player gets the top ten.
    const auto unknown = online::http::RecordTokens(
        online::http::ReplyRecords(Post("/wtgames.php", "gid=811&nick=Player1&city=x").Body, '*',
                                   10)[0],
        ' ');
    EXPECT_EQ(unknown[1], "1");
    // Only board 811 is served here, so 812 is answered 400.
    EXPECT_EQ(Post("/wtgames.php", "gid=812").Status, 400);
}

TEST_P(ServerEndToEndTest, AroundAPlayerThroughTheServer) {
    ASSERT_EQ(Admin("seed-board 811 30"), 0) << adminOutput_;
    Start();
    // Take the player listed 8th and ask for the rows around them.
    const auto top = Post("/wtgames.php", "gid=811");
    // Record 7 is the eighth listed. Its token 4 is the nick and token 6 the city, and the two
    // together name the player in the next request.
    const auto eighth =
        online::http::RecordTokens(online::http::ReplyRecords(top.Body, '*', 10).at(7), ' ');
    const auto around =
        Post("/wtgames.php", "gid=811&nick=" + eighth[4] + "&city=" + eighth[6]).Body;
    const auto records = online::http::ReplyRecords(around, '*', 10);
    ASSERT_EQ(records.size(), 10u) << around;
    // The reply starts four places above the player. Place 8 sits in record 4, so record 0 is
    // place 4 and the ten records cover places 4 to 13.
    EXPECT_EQ(online::http::RecordTokens(records[0], ' ')[1], "4");
    EXPECT_EQ(online::http::RecordTokens(records[4], ' ')[4], eighth[4]);
}

TEST_P(ServerEndToEndTest, StartCountAndStatisticsThroughTheServer) {
    Start();
    // stat1=1 counts a start and stat2=1 sets the second counter, so the read below shows both as
    // 1 with zero likes.
    const auto counted = Post("/stat.php", "gid=811&stat1=1&stat2=1");
    EXPECT_EQ(counted.Status, 200);
    EXPECT_TRUE(online::http::StatusAfterLastDollarOk(counted.Body)) << counted.Body;
    EXPECT_EQ(Post("/stat.php", "gid=811").Body, "$1 1 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
    // stat2=5 is out of range. It gets 400 and a body without the ok marker, so the client cannot
    // take it as counted.
    const auto bad = Post("/stat.php", "gid=811&stat1=1&stat2=5");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_FALSE(online::http::HasMarker(bad.Body, "ok"));
}

TEST_P(ServerEndToEndTest, ASeedWhileTheServerRunsIsListedAtOnce) {
    ASSERT_EQ(Admin("seed-board 811 5"), 0) << adminOutput_;
    Start();
    EXPECT_EQ(Post("/wtgames.php", "rgid=811").Body, "$5");
    // The second seed adds seven entries to the five already there, so the server should report
    // twelve.
    ASSERT_EQ(Admin("seed-board 811 7"), 0) << adminOutput_;
    // The other process's write reaches the server's ready replies (SQLite:
    // at the next read; PostgreSQL: with its notification).
    std::string size;
    // WaitFor is given a predicate that reads the count again on each call. size keeps the last
    // body for the failure message.
    EXPECT_TRUE(WaitFor([&] {
        size = Post("/wtgames.php", "rgid=811").Body;
        return size == "$12";
    })) << size;
}

// A plain TEST without the database fixture, which runs the binary through the shell itself.
TEST(ServerAdminCommand, AnUnknownCommandExitsWithTheUsage) {
    // A database of its own: the user's default one may belong to another
    // build of the server.
    const std::filesystem::path database =
        std::filesystem::temp_directory_path() /
        ("vizovu3-admin-" + std::to_string(::getpid()) + ".sqlite");
    // The process id in the file name keeps concurrent runs from sharing one database. The shell
    // redirect throws away all output.
    const std::string command = viz::test::ServerBinary() +
                                " --database sqlite:" + database.string() +
                                " admin nonsense >/dev/null 2>&1";
    // On POSIX std::system returns a wait status, and shifting it right by eight gives the exit
    // code, which must be 2.
    EXPECT_EQ(std::system(command.c_str()) >> 8, 2);
    std::filesystem::remove(database);
}

// The news directory is named by process id, cleared of anything an earlier run left, and created
// before the server starts on it. publish-news below writes into the same directory.
TEST_P(ServerEndToEndTest, ResultsChatLikesAndNewsThroughTheServer) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("viz_e2e_news_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Start(data.string());

    // Results as the program posts them (a raw body); the answer is the place.
    const auto result = [&](const std::string& nick, int score) {
        return Post("/wtgames.php", online::RawPostBody({{"gid", "811"},
                                                         {"nick", nick},
                                                         {"city", "Riga"},
                                                         {"country", "3-045"},
                                                         {"score", std::to_string(score)},
                                                         {"R7", "M"},
                                                         {"R8", "5.7f"},
                                                         {"R9", "#"},
                                                         {"R10", "#*"}}))
            .Body;
    };
    // Each reply is the player's place. Ann alone is 1, Bob's 500 beats her for 1, and Cid's 400
    // falls between them for 2.
    EXPECT_EQ(result("Ann", 300), "$1");
    EXPECT_EQ(result("Bob", 500), "$1");
    EXPECT_EQ(result("Cid", 400), "$2");
    EXPECT_EQ(Post("/wtgames.php", "rgid=811").Body, "$3");
    const std::string topBody = Post("/wtgames.php", "gid=811").Body;
    const auto top = online::http::ReplyRecords(topBody, '*', 10);
    ASSERT_EQ(top.size(), 3u) << topBody;
    // Bob's 500 is the highest, so the top list opens with him. Token 4 is the nick.
    EXPECT_EQ(online::http::RecordTokens(top[0], ' ')[4], "Bob");

    // Two players post "newest + 1" at once: both kept under their own numbers.
    online::TChatPost post;
    post.City = "Riga";
    post.Country = "3-045";
    post.Sex = "M";
    post.Score = 1;
    post.Stamp = "now";
    post.Nick = "Ann";
    post.Text = "hello";
    const std::string first =
        Post("/wtgames.php", online::RawPostBody(online::ChatPostFields(post))).Body;
    post.Nick = "Bob";
    post.Text = "hi";
    const std::string second =
        Post("/wtgames.php", online::RawPostBody(online::ChatPostFields(post))).Body;
    ASSERT_EQ(first.front(), '$');
    ASSERT_EQ(second.front(), '$');
    // Each reply is '$' followed by the number the post was stored under, and the two numbers must
    // differ.
    EXPECT_NE(first, second);
    const std::string chatBody = Post("/wtgames.php", "gid=100").Body;
    const auto chat = online::http::ReplyRecords(chatBody, '*', 10);
    ASSERT_EQ(chat.size(), 2u);
    // gid=100 reads the chat back newest first. Bob's post, sent second, is record 0, and its
    // token 3 carries the number his post reply gave.
    EXPECT_EQ("$" + online::http::RecordTokens(chat[0], ' ')[3], second);
    EXPECT_EQ("$" + online::http::RecordTokens(chat[1], ' ')[3], first);

    // A like counts once.
    EXPECT_TRUE(
        online::http::StatusAfterLastDollarOk(Post("/stat.php", "gid=811&stat3=1&stat4=Ann").Body));
    // The second like from the same nick is still answered ok, yet the read below shows a like
    // count of 1 in token 3.
    EXPECT_TRUE(
        online::http::StatusAfterLastDollarOk(Post("/stat.php", "gid=811&stat3=1&stat4=Ann").Body));
    EXPECT_EQ(
        online::http::RecordTokens(
            online::http::ReplyRecords(Post("/stat.php", "gid=811").Body, '*', 10)[0], ' ')[3],
        "1");

    // News published by the administrator while the server runs.
    ASSERT_EQ(Admin("publish-news 'First news'", "--data '" + data.string() + "'"), 0)
        << adminOutput_;
    // The page is fetched with GET and no body while the server is still running, straight after
    // the admin process published to its directory.
    const auto page = viz::test::HttpRequest(server_->Port(), "GET", "/news.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Status, 200);
    EXPECT_THAT(page->Body, ::testing::HasSubstr("ZarUdor00001"));
    EXPECT_THAT(page->Body, ::testing::HasSubstr("First news"));
    // The server is released before its data directory is removed.
    server_.reset();
    std::filesystem::remove_all(data);
}

TEST_P(ServerEndToEndTest, TournamentTablesThroughTheServer) {
    // tournament-info stores the text that serverinforead returns, before the server is even
    // started.
    ASSERT_EQ(Admin("tournament-info Spring cup tonight"), 0) << adminOutput_;
    // The server is given the address and port that its table list shows for table 1.
    Start({}, {"--tournament", "203.0.113.5:4000"});
    // Taking a seat needs an account, so Ann is registered first. account.php answers a bare ok.
    ASSERT_EQ(Post("/account.php", "nick=Ann&pw=secret&city=Riga&country1=Latvia&country2=1-021"
                                   "&sex=F&email=ann@example.org&dater=01.01.2000&R01=x&R02=x"
                                   "&R03=x&R04=500&R05=7&R06=8")
                  .Body,
              "ok");

    // Y while the tournament is on. The stored words come back joined by underscores.
    EXPECT_EQ(Post("/tables.php", "serverinforead=0&&gid=91").Body, "$Y Spring_cup_tonight");
    const std::string seat = "client3on1=0&gid=91&num=2&can=1&nick1=Ann&score1=0&kon1=0"
                             "&rating1=0&country1=Latvia&city1=Riga&sex1=F&ip1=127.0.0.1";
    EXPECT_EQ(Post("/tables.php", seat).Body, "ok");
    // Ten records with table 10 first. Record 9 is table 1 at the configured address and port, and
    // record 8 is table 2 with seat 1's nick at token 6.
    const auto tables = ListRecords(Post("/tables.php", "readtable310=91&&gid=91").Body);
    ASSERT_EQ(tables.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(tables[9].begin(), tables[9].begin() + 3),
              (std::vector<std::string>{"1", "203.0.113.5", "4000"}));
    EXPECT_EQ(tables[8][6], "Ann");
    // The seat shows Ann's account profile with zero figures and X in place of an address.
    EXPECT_EQ(Post("/tables.php", "readclient1=0&&gid=91&&num=2").Body,
              "$Ann 0 0 0 Latvia Riga F X");

    // Switched off by the administrator while the server runs.
    ASSERT_EQ(Admin("tournament-off"), 0) << adminOutput_;
    // The admin write reaches the running server: the flag turns to N and a new take is refused
    // with no.
    EXPECT_EQ(Post("/tables.php", "serverinforead=0&&gid=91").Body, "$N Spring_cup_tonight");
    EXPECT_EQ(Post("/tables.php", "client3on2=0&gid=91&num=2&can=1&nick2=Bob").Body, "no");
    // No game was recorded, so Ann's figures are all zero.
    EXPECT_EQ(Post("/tables.php", "readrating91=0&nick=Ann").Body, "$0 0 0");
}

// Each TEST_P above runs once per backend from TestBackends, named by BackendName.
INSTANTIATE_TEST_SUITE_P(Databases, ServerEndToEndTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
