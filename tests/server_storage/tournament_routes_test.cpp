/*
 * Checks the tournament leader boards and place queries of tables.php through the route table
 * alone. Stand writes standings straight into the tournament store. POST bodies then read them
 * back, and the key names the board: top10s, top10r and top10k sort by score, rating and kon, and
 * place with the same letter counts the standings above a given figure. Each board lists place,
 * nick, city, country, sex and the figure.
 */
#include "database_fixture.h"
#include "online/tournament/tournament_top_ten.h"
#include "server/tournament/tournament_routes.h"
#include "server/tournament/tournament_store.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace viz::server::test {
namespace {

class TournamentRoutesTest : public RoutesTest {
protected:
    void Register(TRouteTable& routes, storage::TDatabase& database) override {
        tournament::RegisterTournamentRoutes(routes, database);
    }

    // Writes or replaces a standing with a fixed country and city, for gid 91 unless another is
    // given.
    void Stand(const std::string& nick, long long score, long long kon, long long rating,
               char sex = 'M', int gid = 91) {
        tournament::TStanding standing;
        standing.Gid = gid;
        standing.Nick = nick;
        standing.Score = score;
        standing.Kon = kon;
        standing.Rating = rating;
        standing.Country = "Russia";
        standing.City = "Moscow";
        standing.Sex = sex;
        ASSERT_TRUE(tournament::TTournamentStore(*database_).SetStanding(standing))
            << database_->LastError();
    }

    TServiceReply Post(const std::string& body) { return Call(routes_, "tables.php", body); }
};

TEST_P(TournamentRoutesTest, EachBoardListsTheLeadersByItsFigure) {
    Stand("Ann", 300, 12, 1500, 'F');
    Stand("Bob", 500, 3, 1400);
    Stand("Cid", 300, 40, 1600);
    // Another game's tournament is not listed.
    Stand("Dan", 9000, 90, 9000, 'M', 92);

    // Of equal scores the player who joined earlier stands higher.
    EXPECT_EQ(Post("top10s91=0&&nick=z").Body,
              "$1 Bob Moscow Russia M 500*$2 Ann Moscow Russia F 300*$3 Cid Moscow Russia M 300*");
    EXPECT_EQ(
        Post("top10r91=0&&nick=z").Body,
        "$1 Cid Moscow Russia M 1600*$2 Ann Moscow Russia F 1500*$3 Bob Moscow Russia M 1400*");
    EXPECT_EQ(Post("top10k91=0&&nick=z").Body,
              "$1 Cid Moscow Russia M 40*$2 Ann Moscow Russia F 12*$3 Bob Moscow Russia M 3*");

    // What the program reads of it.
    const online::TBoardRows rows =
        online::tournament::ParseTournamentTopTen(Post("top10s91=0&&nick=z").Body);
    // The client's parser reads the same reply. R07 carries the sex, and rows past the three
    // listed are empty.
    EXPECT_EQ(rows[0].Nick, "Bob");
    EXPECT_EQ(rows[0].Score, 500);
    EXPECT_EQ(rows[1].R07, "F");
    EXPECT_TRUE(rows[3].Empty());
}

TEST_P(TournamentRoutesTest, OnlyTenLeadersAndANewStandingReplacesTheOld) {
    for (int i = 0; i < 12; ++i) {
        // P0 to P11 score 0 to 110, so the ten best are P2 to P11 until p0 arrives.
        Stand("P" + std::to_string(i), i * 10, i, 1000 + i);
    }
    // A nick differing only in case is the same player.
    Stand("p0", 1000, 1, 1000);
    const std::string reply = Post("top10s91=0&&nick=z").Body;
    EXPECT_EQ(std::count(reply.begin(), reply.end(), '$'), 10);
    // p0 replaces P0 with 1000 and leads, P11's 110 is second, and ten '$' mark ten records.
    EXPECT_THAT(reply, ::testing::StartsWith("$1 p0 Moscow Russia M 1000*$2 P11 "));
}

TEST_P(TournamentRoutesTest, APlaceCountsTheHigherFigures) {
    Stand("Ann", 300, 12, 1500);
    Stand("Bob", 500, 3, 1400);
    struct TCase {
        std::string Body;
        std::string Reply;
    };
    // Ann has 300 and Bob 500. Nobody is above 600. Only Bob is above 300, since an equal score
    // does not count, and both are above 299. Rating 1450 is below Ann's 1500 only, and kon 0 is
    // below both 12 and 3. A key with a space in it is answered 400.
    for (const TCase& c : std::vector<TCase>{{"place s91=0", ""},
                                             {"places91=0&score1=600", "$1"},
                                             {"places91=0&score1=300", "$2"},
                                             {"places91=0&score1=299", "$3"},
                                             {"placer91=0&rating1=1450", "$2"},
                                             {"placek91=0&kon1=0", "$3"}}) {
        const TServiceReply reply = Post(c.Body);
        // An empty expected reply marks a request that must be refused.
        if (c.Reply.empty()) {
            EXPECT_EQ(reply.Status, 400) << c.Body;
        } else {
            EXPECT_EQ(reply.Body, c.Reply) << c.Body;
        }
    }
}

// Refused: no key, an unknown letter, a missing or non-numeric gid, gid 92, a negative gid, and a
// place query given the wrong figure or a non-number.
TEST_P(TournamentRoutesTest, MalformedRequestsAre400) {
    for (const char* body :
         {"", "nick=z", "top10x91=0&nick=z", "top10s=0", "top10s9x=0", "top10s92=0&nick=z",
          "top10s-91=0", "places91=0&rating1=5", "places91=0&score1=abc"}) {
        EXPECT_EQ(Post(body).Status, 400) << body;
    }
}

TEST_P(TournamentRoutesTest, StoredTextsCannotBreakTheList) {
    tournament::TStanding standing;
    standing.Gid = 91;
    standing.Nick = "A$b*c d";
    standing.Country = "United States";
    standing.City = "";
    ASSERT_TRUE(tournament::TTournamentStore(*database_).SetStanding(standing));
    // '$', '*' and spaces become '_', and the empty city is listed as '#'. The sex and score that
    // were never set show as M and 0.
    EXPECT_EQ(Post("top10s91=0&&nick=z").Body, "$1 A_b_c_d # United_States M 0*");
}

INSTANTIATE_TEST_SUITE_P(Databases, TournamentRoutesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
