// The program's tournament leader board client against the real server: the
// standings an administrator sets are read back as the World Top Ten window
// lists them.

#include "local_server.h"
#include "online/tournament/http_tournament_table_service.h"
#include "online/tournament/tournament_list.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace viz::online::tournament {
namespace {

class TournamentServerTest : public ::testing::Test {
protected:
    // A new local server is constructed before each test; its Folder holds the sqlite database
    // that Admin edits.
    void SetUp() override { server_ = std::make_unique<viz::test::TLocalServer>(); }

    // Runs the server binary's admin command against this server's database with output discarded,
    // returning the exit code, or -1 when the process did not exit normally, such as when killed
    // by a signal.
    int Admin(const std::string& words) {
        const std::string command = viz::test::ServerBinary() + " --database 'sqlite:" +
                                    (server_->Folder() / "server.sqlite").string() + "' admin " +
                                    words + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    http::HttpClient client_;
    std::unique_ptr<viz::test::TLocalServer> server_;
    // The table URL is built from the server's base at each request.
    HttpTournamentTableService tables_{client_, [this] { return server_->Base() + "tables.php"; }};
};

TEST_F(TournamentServerTest, StandingsAreListedWithFlagsAndPlaces) {
    // Nobody has played yet: an empty list, not a failure.
    const auto empty = ReadTournamentList(tables_);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Top.empty());

    ASSERT_EQ(Admin("set-standing Ann 420 30 1510 Latvia Riga F"), 0);
    ASSERT_EQ(Admin("set-standing Bob 610 12 1490 United_States Boston M"), 0);

    const auto list = ReadTournamentList(tables_);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Top.size(), 2u);
    // Bob's 610 beats Ann's 420, so the list runs by score; Score is text, and "United_States"
    // shows its underscore as a blank in the country name.
    EXPECT_EQ(list->Top[0].Nick, "Bob");
    EXPECT_EQ(list->Top[0].Score, "610");
    EXPECT_EQ(list->Top[0].CountryName, "United States");
    EXPECT_FALSE(list->Top[0].Country.empty()); // the flag's country code
    EXPECT_EQ(list->Top[1].Place, 2);
    EXPECT_EQ(list->Top[1].City, "Riga");

    const auto byRating = tables_.ReadTopTen(LeaderBoard::Rating);
    ASSERT_TRUE(byRating);
    // By rating, Ann's 1510 beats Bob's 1490.
    EXPECT_EQ((*byRating)[0].Nick, "Ann");
    // Only 610 lies above 500, so a score of 500 ranks second; 31 games beat both 30 and 12,
    // giving place 1.
    EXPECT_EQ(tables_.ReadPlace(LeaderBoard::Score, 500), 2);
    EXPECT_EQ(tables_.ReadPlace(LeaderBoard::Games, 31), 1);
}

TEST_F(TournamentServerTest, AStoppedServerIsAFailedRead) {
    // Once the server is stopped, both the list read and the place read fail instead of giving
    // empty values.
    server_->Stop();
    EXPECT_FALSE(ReadTournamentList(tables_));
    EXPECT_FALSE(tables_.ReadPlace(LeaderBoard::Score, 1));
}

} // namespace
} // namespace viz::online::tournament
