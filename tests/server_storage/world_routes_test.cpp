/*
 * Checks the reading side of "wtgames.php": top-ten listings, board counts, windows around a
 * player, and refusals of bad requests. Rows are written straight through TBoardStore::Insert,
 * mostly via Seed, and read back through the route with Post. A listing holds records of ten
 * tokens (place, row id, score, nick, country, city and four more fields), split by ListRecords
 * and ListColumn with 1-based columns. Two tests use a second connection from Open or an added
 * unique index to show that reads follow writes and that a failed insert leaves nothing.
 */
#include "database_fixture.h"
#include "online/http/reply_grammar.h"
#include "server/world/board_store.h"
#include "server/world/world_routes.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace viz::server::test {
namespace {

using world::TNewBoardRow;

class WorldRoutesTest : public RoutesTest {
protected:
    void Register(TRouteTable& routes, storage::TDatabase& database) override {
        world::RegisterWorldRoutes(routes, database);
    }

    TServiceReply Post(const std::string& body) { return Call(routes_, "wtgames.php", body); }

    // Rows of `board` with these scores, posted in this order; nick "P<i>".
    void Seed(int board, const std::vector<int>& scores) {
        std::vector<TNewBoardRow> rows;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            rows.push_back(
                {board, scores[i], "P" + std::to_string(i), "3-045", "Riga", "M", "5.7f", "", ""});
        }
        ASSERT_TRUE(world::TBoardStore(*database_).Insert(rows)) << database_->LastError();
    }
};

TEST_P(WorldRoutesTest, TopTenListsTheBestRowsWithEveryToken) {
    std::vector<TNewBoardRow> rows = {
        {811, 700, "Ann", "1-001", "Moscow", "F", "5.7f", "", ""},
        {811, 900, "Boris", "1-001", "\xcc\xee\xf1\xea\xe2\xe0", "M", "5.7f", "", ""},
        // Separators in stored texts would split or end the record.
        {811, 700, "a b$c*d#e~f\x01g", "2-003", "New York", "M", "5.7f", "x*y", "z$"},
        {811, 100, "", "", "", "", "", "", ""},
        {911, 5000, "Android", "1-001", "Moscow", "M", "5.7f", "", ""},
    };
    ASSERT_TRUE(world::TBoardStore(*database_).Insert(rows));

    const TServiceReply reply = Post("gid=811");
    ASSERT_EQ(reply.Status, 200);
    const auto records = ListRecords(reply.Body);
    // The 911 row stays out, leaving four of the five rows.
    ASSERT_EQ(records.size(), 4u) << reply.Body;
    for (const auto& record : records) {
        EXPECT_EQ(record.size(), 10u) << reply.Body;
    }
    // Best first; of the two 700s the earlier post stands higher.
    EXPECT_EQ(ListColumn(reply.Body, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(ListColumn(reply.Body, 3), (std::vector<std::string>{"900", "700", "700", "100"}));
    // Every separator in the nick, "#" included, becomes "_", and an empty nick is listed as "#".
    EXPECT_EQ(ListColumn(reply.Body, 4),
              (std::vector<std::string>{"Boris", "Ann", "a_b_c_d_e_f_g", "#"}));
    // Windows-1251 on the wire.
    EXPECT_EQ(records[0][5], "\xcc\xee\xf1\xea\xe2\xe0");
    // Replacement covers every text token: the city, and the last two fields "x*y" and "z$".
    EXPECT_EQ(records[2],
              (std::vector<std::string>{records[2][0], records[2][1], "700", "a_b_c_d_e_f_g",
                                        "2-003", "New_York", "M", "5.7f", "x_y", "z_"}));
    // An all-empty row lists "#" for each text token, which keeps the count at ten.
    EXPECT_EQ(records[3], (std::vector<std::string>{"4", records[3][1], "100", "#", "#", "#", "#",
                                                    "#", "#", "#"}));
    // Token 2 is the row's id, distinct per row.
    EXPECT_NE(records[0][1], records[1][1]);
    // The body opens with "$" before the first place and ends with "*", which is why those
    // characters may not stay inside a token.
    EXPECT_EQ(reply.Body.substr(0, 3), "$1 ");
    EXPECT_EQ(reply.Body.back(), '*');
}

TEST_P(WorldRoutesTest, TopTenStopsAtTenAndAnEmptyBoardIsAnEmptyList) {
    std::vector<int> scores;
    // Scores 0 to 140 in steps of 10; the top ten are 140 down to 50.
    for (int i = 0; i < 15; ++i) {
        scores.push_back(i * 10);
    }
    Seed(811, scores);
    const TServiceReply reply = Post("gid=811");
    EXPECT_EQ(ListColumn(reply.Body, 3),
              (std::vector<std::string>{"140", "130", "120", "110", "100", "90", "80", "70", "60",
                                        "50"}));
    const TServiceReply empty = Post("gid=1111");
    EXPECT_EQ(empty.Status, 200);
    // An empty board answers 200 with an empty body, not a refusal.
    EXPECT_EQ(empty.Body, "");
}

TEST_P(WorldRoutesTest, BoardSizeCountsTheBoardsRows) {
    Seed(811, {1, 2, 3});
    Seed(911, {4});
    EXPECT_EQ(Post("rgid=811").Body, "$3");
    EXPECT_EQ(Post("rgid=911").Body, "$1");
    // Board 100 is kept but has no rows here, so its count is $0.
    EXPECT_EQ(Post("rgid=100").Body, "$0");
    // The client's encoded form: empty parameters around the field.
    EXPECT_EQ(Post("&rgid=811&&").Body, "$3");
}

TEST_P(WorldRoutesTest, AroundAPlayerCentresOnTheirBestRow) {
    // 30 rows with scores 300, 290, ..., 10: P0 is place 1, P29 place 30.
    std::vector<int> scores;
    for (int i = 0; i < 30; ++i) {
        scores.push_back(300 - i * 10);
    }
    Seed(811, scores);
    struct TCase {
        std::string Nick;
        std::vector<std::string> Places;
    };
    // places(a, b) lists the place strings from a to b inclusive.
    const auto places = [](int first, int last) {
        std::vector<std::string> result;
        for (int p = first; p <= last; ++p) {
            result.push_back(std::to_string(p));
        }
        return result;
    };
    // The window is ten places, four above and five below the player, moved inward at either end.
    // P1 at place 2 cannot have four above, so 1 to 10; P28 at place 29 cannot have five below, so
    // 21 to 30; an unknown nick gets the top ten.
    const std::vector<TCase> cases = {
        {"P14", places(11, 20)}, // place 15: four above, five below
        {"P1", places(1, 10)},   // near the top
        {"P28", places(21, 30)}, // near the end
        {"Nobody", places(1, 10)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nick);
        const TServiceReply reply = Post("gid=811&nick=" + c.Nick + "&city=Riga");
        ASSERT_EQ(reply.Status, 200);
        EXPECT_EQ(ListColumn(reply.Body, 1), c.Places);
    }
    // The player's row is listed with its own place and fields.
    const auto records = ListRecords(Post("gid=811&nick=P14&city=Riga").Body);
    // Index 4 of the window that starts at 11 is place 15, P14's own row.
    EXPECT_EQ(records[4][0], "15");
    EXPECT_EQ(records[4][3], "P14");
    // The same nick in another city is another player.
    EXPECT_EQ(ListColumn(Post("gid=811&nick=P14&city=Oslo").Body, 1), places(1, 10));
}

TEST_P(WorldRoutesTest, AroundUsesThePlayersBestRowAndTheStoredFormOfTheirNick) {
    ASSERT_TRUE(world::TBoardStore(*database_)
                    .Insert({
                        {811, 50, "Ivan Petrov", "1-001", "Riga", "M", "5.7f", "", ""},
                        {811, 80, "Other", "1-001", "Riga", "M", "5.7f", "", ""},
                        {811, 70, "Ivan Petrov", "1-001", "Riga", "M", "5.7f", "", ""},
                    }));
    // The nick is sent with its space, as stored; both of the player's rows are found, and the
    // listing shows them with "_" in place of the space.
    const TServiceReply reply = Post("gid=811&nick=Ivan Petrov&city=Riga");
    ASSERT_EQ(reply.Status, 200);
    EXPECT_EQ(ListColumn(reply.Body, 3), (std::vector<std::string>{"80", "70", "50"}));
    EXPECT_EQ(ListColumn(reply.Body, 4),
              (std::vector<std::string>{"Other", "Ivan_Petrov", "Ivan_Petrov"}));
}

TEST_P(WorldRoutesTest, BadRequestsAre400WithoutAnythingAClientWouldRead) {
    // Each body is refused: an empty or non-numeric board, an unknown board, both or repeated
    // board fields, around without a city, incomplete or extra result fields, a thirteen-digit
    // board, no board at all, an embedded NUL, and unknown fields whose value holds "$5".
    const std::vector<std::string> bodies = {
        "",
        "gid=",
        "gid=abc",
        "gid=812",  // a board the server does not keep
        "rgid=812", //
        "gid=811&rgid=811",
        "gid=811&gid=911",
        "gid=811&nick=Ann",                     // around without a city
        "gid=811&nick=Ann&city=Riga&score=5",   // a result post without its fields
        "gid=811&nick=Ann&city=Riga&extra=1",   //
        "gid=9999999999999&nick=Ann&city=Riga", //
        "nick=Ann&city=Riga",                   //
        std::string("gid=811\0", 8),            //
        "is=no&ok=$5",                          //
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const TServiceReply reply = Post(body);
        EXPECT_EQ(reply.Status, 400);
        // None of the markers a client looks for may appear in a refusal, not even echoed from the
        // request.
        for (const char* marker : {"ok", "no", "is", "$"}) {
            EXPECT_FALSE(online::http::HasMarker(reply.Body, marker)) << reply.Body;
        }
    }
}

TEST_P(WorldRoutesTest, AReadNeverShowsAStaleBoardAfterAWrite) {
    Seed(811, {100});
    ASSERT_EQ(ListColumn(Post("gid=811").Body, 3), std::vector<std::string>{"100"});
    ASSERT_EQ(Post("rgid=811").Body, "$1");

    // A write through this process's connection.
    Seed(811, {200});
    // A write through the same connection shows at once.
    EXPECT_EQ(ListColumn(Post("gid=811").Body, 3), (std::vector<std::string>{"200", "100"}));
    EXPECT_EQ(Post("rgid=811").Body, "$2");

    // A write by another process (its own connection).
    auto other = Open();
    ASSERT_TRUE(other);
    ASSERT_TRUE(world::TBoardStore(*other).Insert(
        {{811, 300, "Elsewhere", "1-001", "Oslo", "M", "5.7f", "", ""}}));
    // Another process's write may take time to be seen, so the count is polled; after that the
    // list must show the new row too, above both P0 rows.
    EXPECT_TRUE(WaitFor([&] { return Post("rgid=811").Body == "$3"; }));
    EXPECT_EQ(ListColumn(Post("gid=811").Body, 4),
              (std::vector<std::string>{"Elsewhere", "P0", "P0"}));
}

TEST_P(WorldRoutesTest, AFailedWriteLeavesNoRowAndTheListAsItWas) {
    Seed(811, {100});
    const std::string before = Post("gid=811").Body;
    // A rule that the second of two rows breaks.
    ASSERT_TRUE(database_->Execute("CREATE UNIQUE INDEX test_one_row_per_nick"
                                   " ON board_rows (board, nick)"));
    EXPECT_FALSE(world::TBoardStore(*database_)
                     .Insert({
                         {811, 500, "New", "1-001", "Oslo", "M", "5.7f", "", ""},
                         {811, 400, "P0", "1-001", "Oslo", "M", "5.7f", "", ""},
                     }));
    // Neither row was kept, so the insert is all or nothing and "New", despite its higher score,
    // is absent too.
    EXPECT_EQ(Post("rgid=811").Body, "$1");
    EXPECT_EQ(Post("gid=811").Body, before);
}

INSTANTIATE_TEST_SUITE_P(Databases, WorldRoutesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
