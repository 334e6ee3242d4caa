// Tournament games recorded at once by two server processes (two
// connections, each on a thread of its own) into the same players'
// standings: every game counts.

#include "database_fixture.h"
#include "server/tournament/tournament_store.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace viz::server::test {
namespace {

using tournament::TGameResult;
using tournament::TTournamentStore;

// Records the same three-player tournament game from two threads at once, each on its own database
// connection, forty times per thread. Afterwards a fresh connection reads the standings, and the
// players' game counts and scores must match the number of writes that reported success.
class TournamentResultsRaceTest : public DatabaseTest {};

TEST_P(TournamentResultsRaceTest, GamesRecordedAtOnceAllCount) {
    constexpr int kRecorders = 2;
    constexpr int kGamesEach = 40;
    constexpr int kGid = 91;
    ASSERT_TRUE(OpenMigrated());
    std::vector<int> recorded(kRecorders, 0);
    std::vector<std::thread> recorders;
    for (int r = 0; r < kRecorders; ++r) {
        recorders.emplace_back([&, r] {
            // A connection belongs to the thread that opened it.
            std::unique_ptr<storage::TDatabase> database = Open();
            if (!database) {
                // Without a connection the thread records nothing, which the total check below
                // then reports.
                return;
            }
            TTournamentStore store(*database);
            const std::vector<TGameResult> game = {{"Ann", "Latvia", "Riga", 'F', 4},
                                                   {"Bob", "Latvia", "Riga", 'M', -2},
                                                   {"Cid", "Latvia", "Riga", 'M', -2}};
            for (int i = 0; i < kGamesEach; ++i) {
                // Each thread touches only its own slot of recorded, so the counters need no lock.
                recorded[static_cast<std::size_t>(r)] += store.AddGameResults(kGid, game) ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : recorders) {
        thread.join();
    }
    const int games = recorded[0] + recorded[1];
    EXPECT_EQ(games, kRecorders * kGamesEach);
    std::unique_ptr<storage::TDatabase> database = Open();
    ASSERT_TRUE(database);
    TTournamentStore store(*database);
    const auto ann = store.Figures(kGid, "Ann");
    const auto bob = store.Figures(kGid, "Bob");
    ASSERT_TRUE(ann && bob);
    // With all 80 writes succeeding, Ann must show 80 games and a score of 4 * 80 = 320, and Bob
    // -2 * 80 = -160; a lost or doubled update breaks the match.
    EXPECT_EQ(ann->Kon, games);
    EXPECT_EQ(ann->Score, 4 * games);
    EXPECT_EQ(ann->Rating, 40);
    EXPECT_EQ(bob->Kon, games);
    EXPECT_EQ(bob->Score, -2 * games);
}

INSTANTIATE_TEST_SUITE_P(Databases, TournamentResultsRaceTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
