/*
 * Drives the "wtgames.php" routes with result and chat posts, then checks both the replies and
 * what the boards hold afterwards. Each test posts through Send, which calls the registered route
 * table as a given peer address. Boards are read back with "gid=" listings and "rgid=" counts,
 * parsed by ListRecords and ListColumn. Result posts land on boards 811, 911 and 1111 and chat
 * posts on board 100, and a "$N" reply carries a place, a count or a chat number. Two tests open
 * an account store on the same database to watch bonus credits, and each test runs once per
 * backend.
 */
#include "database_fixture.h"
#include "online/chat/chat_post.h"
#include "online/http/reply_grammar.h"
#include "server/account/account_store.h"
#include "server/world/board_store.h"
#include "server/world/world_routes.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace viz::server::test {
namespace {

// Result and chat posts on "wtgames.php", with bodies built the way the
// program builds them.
class WorldPostsTest : public RoutesTest {
protected:
    // Gives the fixture's route table only the world routes, bound to this backend's database.
    void Register(TRouteTable& routes, storage::TDatabase& database) override {
        world::RegisterWorldRoutes(routes, database);
    }

    // peer is the client address the route sees; the chat limits further down count per address,
    // so tests pass distinct ones.
    TServiceReply Send(const std::string& body, const std::string& peer = "127.0.0.1") {
        return Call(routes_, "wtgames.php", body, peer);
    }

    // A result post as the program sends it.
    static std::string ResultBody(int board, const std::string& nick, int score,
                                  const std::string& city = "Riga") {
        // Carries all nine fields of a result post; dropping, renaming or adding one gets the post
        // refused in MalformedPostsAreRefusedAndStoreNothing.
        return online::RawPostBody({{"gid", std::to_string(board)},
                                    {"nick", nick},
                                    {"city", city},
                                    {"country", "3-045"},
                                    {"score", std::to_string(score)},
                                    {"R7", "M"},
                                    {"R8", "5.7f"},
                                    {"R9", "#"},
                                    {"R10", "#*"}});
    }

    // The body goes through the same TChatPost and ChatPostFields path as the program, so field
    // names come from that code. score is the number the client proposes for its message; the
    // server hands out its own, as ChatMessagesGetServerNumbersAndListNewestFirst shows.
    static std::string ChatBody(const std::string& nick, const std::string& text, int score = 1) {
        online::TChatPost post;
        post.Nick = nick;
        post.City = "Riga";
        post.Country = "3-045";
        post.Sex = "M";
        post.Score = score;
        post.Text = text;
        post.Stamp = "13.12.2026_09:30";
        return online::RawPostBody(online::ChatPostFields(post));
    }
};

TEST_P(WorldPostsTest, AResultPostAnswersThePlaceItReachedOnEveryResultBoard) {
    // The same six posts go to each board, and places restart at 1 on each, which holds only if
    // rows of the earlier boards do not count.
    for (const int board : {811, 911, 1111}) {
        SCOPED_TRACE(board);
        // Of equal scores the earlier post stands higher.
        const std::vector<std::pair<int, std::string>> posts = {
            {500, "$1"}, {700, "$1"}, {500, "$3"}, {900, "$1"}, {100, "$5"}, {700, "$3"}};
        // Each reply is the place the new row took. Traced: 500 is alone, $1; 700 tops it, $1; the
        // second 500 falls behind 700 and the first 500, $3; 900 leads, $1; 100 is fifth, $5; the
        // second 700 follows 900 and the first 700, $3.
        for (std::size_t i = 0; i < posts.size(); ++i) {
            const TServiceReply reply =
                Send(ResultBody(board, "P" + std::to_string(i), posts[i].first));
            ASSERT_EQ(reply.Status, 200);
            EXPECT_EQ(reply.Body, posts[i].second) << "post " << i;
        }
        // A listing with only gid gives the top rows; column 1 holds places and column 4 holds
        // nicks.
        const std::string top = Send("gid=" + std::to_string(board)).Body;
        EXPECT_EQ(ListColumn(top, 4),
                  (std::vector<std::string>{"P3", "P1", "P5", "P0", "P2", "P4"}));
        EXPECT_EQ(ListColumn(top, 1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
        // Every token of the row as posted; "#" stays the empty text.
        EXPECT_EQ(ListRecords(top).front(),
                  (std::vector<std::string>{"1", ListRecords(top).front()[1], "900", "P3", "3-045",
                                            "Riga", "M", "5.7f", "#", "#"}));
        // rgid counts the board's rows, so all six posts were kept.
        EXPECT_EQ(Send("rgid=" + std::to_string(board)).Body, "$6");
        // nick and city without score make an around request; with only six rows the window around
        // P2 covers the whole board, so it equals the top list.
        const std::string around =
            Send(online::RawPostBody(
                     {{"gid", std::to_string(board)}, {"nick", "P2"}, {"city", "Riga"}}))
                .Body;
        EXPECT_EQ(ListColumn(around, 4), ListColumn(top, 4));
    }
    // The boards stay apart.
    EXPECT_EQ(Send("rgid=100").Body, "$0");
}

TEST_P(WorldPostsTest, MalformedPostsAreRefusedAndStoreNothing) {
    const std::string good = ResultBody(811, "Ann", 10);
    // Each body is wrong in one way: missing fields, an extra field, an unknown board, a negative,
    // non-numeric or eleven-digit score, R11 in place of R10, and a chat message whose text or
    // nick is the empty "#".
    const std::vector<std::string> bodies = {
        "gid=811&nick=Ann&city=Riga&score=5",
        good + "&extra=1",
        ResultBody(812, "Ann", 10), // a board the server does not keep
        ResultBody(811, "Ann", -5),
        "gid=811&nick=Ann&city=Riga&country=1&score=12x&R7=M&R8=5.7f&R9=#&R10=#*",
        "gid=811&nick=Ann&city=Riga&country=1&score=99999999999&R7=M&R8=5.7f&R9=#&R10=#*",
        "gid=811&nick=Ann&city=Riga&country=1&score=5&R7=M&R8=5.7f&R9=#&R11=#*",
        ChatBody("Ann", "#"), // an empty chat message
        ChatBody("#", "hello"),
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const TServiceReply reply = Send(body);
        EXPECT_EQ(reply.Status, 400);
        // A refusal must carry no "$" marker, so the client cannot read it as a place or a count.
        EXPECT_FALSE(online::http::HasMarker(reply.Body, "$"));
    }
    // Both the result board and the chat board stay empty, so no refused post wrote anything.
    EXPECT_EQ(Send("rgid=811").Body, "$0");
    EXPECT_EQ(Send("rgid=100").Body, "$0");
}

TEST_P(WorldPostsTest, ChatMessagesGetServerNumbersAndListNewestFirst) {
    // Two players read the same newest number and both post "last + 1".
    const TServiceReply first = Send(ChatBody("Ann", "hello", 7), "10.0.0.1");
    // Both posts propose the same number 7; the server still gives each its own rising number and
    // returns it as "$<n>".
    const TServiceReply second = Send(ChatBody("Bob", "hi_all", 7), "10.0.0.2");
    ASSERT_EQ(first.Status, 200);
    ASSERT_EQ(second.Status, 200);
    // substr(1) drops the leading "$" and leaves the number.
    const std::string a = first.Body.substr(1);
    const std::string b = second.Body.substr(1);
    EXPECT_NE(a, b);
    EXPECT_LT(std::stoll(a), std::stoll(b));

    // A third post through another connection (another server process).
    auto other = Open();
    ASSERT_TRUE(other);
    // Writes through TBoardStore on a second connection, not through the route; its number must
    // still come after the route's numbers, so numbering is shared through the database and not
    // held per process.
    const std::optional<long long> third = world::TBoardStore(*other).Post(
        {100, 7, "Cid", "3-045", "Oslo", "M", "5.7f", "late", "stamp"}, true);
    ASSERT_TRUE(third);
    EXPECT_GT(*third, std::stoll(b));

    std::string list;
    // A write from another connection may take time to show, so the listing is polled until all
    // three messages appear.
    ASSERT_TRUE(WaitFor([&] {
        list = Send("gid=100").Body;
        return ListRecords(list).size() == 3;
    }));
    // Newest first; column 3 carries the server numbers where results carry scores.
    EXPECT_EQ(ListColumn(list, 4), (std::vector<std::string>{"Cid", "Bob", "Ann"}));
    EXPECT_EQ(ListColumn(list, 3), (std::vector<std::string>{std::to_string(*third), b, a}));
    // The stamp is listed before the text.
    EXPECT_EQ(ListColumn(list, 10), (std::vector<std::string>{"late", "hi_all", "hello"}));
    EXPECT_EQ(ListColumn(list, 9).front(), "stamp");
}

TEST_P(WorldPostsTest, AChatTextThatWouldBreakTheListIsMadeHarmless) {
    // Space, "$", "*", "~" and a control byte each become one underscore, so the record still
    // splits into exactly ten tokens.
    const TServiceReply reply = Send(ChatBody("Ann", "a b$c*d~e\x01g"));
    ASSERT_EQ(reply.Status, 200);
    const auto records = ListRecords(Send("gid=100").Body);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 10u);
    EXPECT_EQ(records[0][9], "a_b_c_d_e_g");
}

TEST_P(WorldPostsTest, ChatPostsAreLimitedPerNickAndPerAddress) {
    // One nick from changing addresses: three at once, then refused.
    for (int i = 0; i < 3; ++i) {
        // Three messages under one nick, each from its own address, all pass.
        EXPECT_EQ(
            Send(ChatBody("Ann", "m" + std::to_string(i)), "10.1.0." + std::to_string(i)).Status,
            200);
    }
    // A fourth message under the same nick is refused, even from a fresh address.
    const TServiceReply refused = Send(ChatBody("ANN", "again"), "10.1.0.9");
    EXPECT_EQ(refused.Status, 429); // nicks differing in case only are one nick
    EXPECT_FALSE(online::http::HasMarker(refused.Body, "$"));

    // Changing nicks from one address: five at once, then refused.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Send(ChatBody("N" + std::to_string(i), "x"), "10.2.0.1").Status, 200);
    }
    EXPECT_EQ(Send(ChatBody("Fresh", "x"), "10.2.0.1").Status, 429);
    // A refused post used up nothing of the other player.
    EXPECT_EQ(Send(ChatBody("Fresh", "x"), "10.3.0.1").Status, 200);
    // Nine messages were stored (three, five and one); the two refused ones count for nothing.
    EXPECT_EQ(Send("rgid=100").Body, "$9");
    // Results are not limited this way.
    for (int i = 0; i < 6; ++i) {
        // Six results from an address already over its chat limit still pass.
        EXPECT_EQ(Send(ResultBody(811, "Ann", i), "10.2.0.1").Status, 200);
    }
}

TEST_P(WorldPostsTest, AMembersResultOnTheAccountBoardEarnsItsBonusOnce) {
    account::TAccountStore accounts(*database_, 1000);
    ASSERT_EQ(accounts.Create({"Ann", "secret1", "Riga", "3-045", "", "F", "", "", "", ""},
                              QDate(2026, 12, 13)),
              account::TCreateResult::Created);
    const long long ann = (*accounts.Find("Ann"))->Id;
    const std::size_t ledgerBefore = accounts.Ledger(ann)->size();
    const long long balanceBefore = (*accounts.Find("Ann"))->Balance;

    // {board, nick, score, bonus earned}: first place 25, places 2..10 ten,
    // below nothing; no bonus on other boards nor for a nick without account.
    struct TCase {
        int Board;
        std::string Nick;
        int Score;
        long long Bonus;
    };
    // Traced on 1111: Ann 500 is first, 25. Bob 900 takes first but has no account, 0. "ann" 100
    // is third, behind Bob and Ann, and credits Ann's account 10, since nicks match regardless of
    // case. Board 811 earns nothing. The eight 800s push the 500 to place 10 and the 100 to place
    // 11, so Ann's 1 lands twelfth and earns 0.
    std::vector<TCase> cases = {
        {1111, "Ann", 500, 25},
        {1111, "Bob", 900, 0},
        {1111, "ann", 100, 10},
        {811, "Ann", 999, 0},
    };
    for (int i = 0; i < 8; ++i) {
        cases.push_back({1111, "Filler" + std::to_string(i), 800, 0});
    }
    cases.push_back({1111, "Ann", 1, 0}); // place 12
    long long expected = balanceBefore;
    std::vector<long long> amounts;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nick + " " + std::to_string(c.Score));
        ASSERT_EQ(Send(ResultBody(c.Board, c.Nick, c.Score)).Status, 200);
        expected += c.Bonus;
        if (c.Bonus > 0) {
            amounts.push_back(c.Bonus);
        }
        // Checked after each post, so a bonus must be credited by the very post that earns it.
        EXPECT_EQ((*accounts.Find("Ann"))->Balance, expected);
    }
    const auto ledger = *accounts.Ledger(ann);
    // One ledger row per credited bonus, in the order earned, each with From empty.
    ASSERT_EQ(ledger.size(), ledgerBefore + amounts.size());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        EXPECT_EQ(ledger[ledgerBefore + i].Amount, amounts[i]);
        EXPECT_FALSE(ledger[ledgerBefore + i].From);
    }
    // The ledger's sum must agree with the stored balance.
    EXPECT_EQ(*accounts.LedgerBalance(ann), expected);
}

TEST_P(WorldPostsTest, AResultWhoseBonusCannotBeCreditedIsNotStored) {
    account::TAccountStore accounts(*database_, 1000);
    ASSERT_EQ(accounts.Create({"Ann", "secret1", "Riga", "3-045", "", "F", "", "", "", ""},
                              QDate(2026, 12, 13)),
              account::TCreateResult::Created);
    const long long balance = (*accounts.Find("Ann"))->Balance;
    // The ledger refuses every row from now on.
    ASSERT_TRUE(database_->Execute("DROP TABLE dide_ledger"));

    // This result would earn first place's bonus. With no ledger table the credit fails, the reply
    // is 500 and the row is not stored either, so the result and its credit are kept or lost
    // together.
    EXPECT_EQ(Send(ResultBody(1111, "Ann", 500)).Status, 500);
    EXPECT_EQ(Send("rgid=1111").Body, "$0");
    EXPECT_EQ((*accounts.Find("Ann"))->Balance, balance);
    // A result that earns nothing does not touch the ledger.
    EXPECT_EQ(Send(ResultBody(1111, "Nobody", 500)).Body, "$1");
}

// Runs every test once for each backend in TestBackends, with BackendName naming each instance.
INSTANTIATE_TEST_SUITE_P(Databases, WorldPostsTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
