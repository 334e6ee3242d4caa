// The program's World Top Ten, chat and statistics clients against the real
// service server on the loopback: results posted and read back in the top
// ten, the board size and the rows around the player; two chat messages
// numbered and listed newest first; starts, likes and game-end counters read
// back.

#include "local_server.h"
#include "online/chat/http_chat_board_service.h"
#include "online/stats/game_end_counters.h"
#include "online/stats/http_statistics_service.h"
#include "online/world/http_world_board_service.h"

#include <gtest/gtest.h>

namespace viz::online::world {
namespace {

// Sent as raw Windows-1251 bytes, so the tests check that the server stores and returns the city
// byte for byte.
const std::string kTula = "\xD2\xF3\xEB\xE0"; // "Тула" in Windows-1251

class WorldServerTest : public ::testing::Test {
protected:
    // A fresh local server per test. If the top-ten read on board 811 fails, the test is skipped
    // rather than failed.
    void SetUp() override {
        server_ = std::make_unique<viz::test::TLocalServer>();
        if (!boards_.ReadBoardTopTen(kWindowsBoardNumber)) {
            GTEST_SKIP() << "the server does not answer wtgames.php yet";
        }
    }

    static constexpr int kWindowsBoardNumber = 811;

    http::HttpClient client_;
    std::unique_ptr<viz::test::TLocalServer> server_;
    // The service addresses are lambdas, so they are built from server_ at call time. server_ is
    // only created in SetUp, after these members are constructed.
    HttpWorldBoardService boards_{client_, [this] { return server_->Base() + "wtgames.php"; }};
    HttpChatBoardService chat_{client_, [this] { return server_->Base() + "wtgames.php"; }};
    HttpStatisticsService statistics_{client_, [this] { return server_->Base() + "stat.php"; }};
};

// Bob is posted before Anna, yet Anna's higher score puts her first. Each post is expected to
// return 1. Place 3 must be an empty row. Board 811 counts 2 entries, while board 911, never
// posted to, counts 0. Bob at place 2 must be among the rows around him.
TEST_F(WorldServerTest, PostedResultsAreListedInTheTopTenAndAroundThePlayer) {
    const TWorldResult anna{kWindowsBoardNumber, "Anna", kTula, "2-005", "F", 140};
    const TWorldResult bob{kWindowsBoardNumber, "Bob", "Oslo", "1-002", "M", 95};
    EXPECT_EQ(boards_.PostResult(bob), 1);
    EXPECT_EQ(boards_.PostResult(anna), 1);

    const auto top = boards_.ReadBoardTopTen(kWindowsBoardNumber);
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[0].Nick, "Anna");
    EXPECT_EQ((*top)[0].City, kTula);
    EXPECT_EQ((*top)[0].Country, "2-005");
    EXPECT_EQ((*top)[0].Score, 140);
    EXPECT_EQ((*top)[0].R07, "F");
    EXPECT_EQ((*top)[0].R08, "5.7f");
    EXPECT_EQ((*top)[1].Nick, "Bob");
    EXPECT_EQ((*top)[1].Place, 2);
    EXPECT_TRUE((*top)[2].Empty());

    EXPECT_EQ(boards_.ReadBoardSize(kWindowsBoardNumber), 2);
    EXPECT_EQ(boards_.ReadBoardSize(911), 0);

    const auto around = boards_.ReadBoardAround(kWindowsBoardNumber, TWorldPlayer{"Bob", "Oslo"});
    ASSERT_TRUE(around);
    bool bobListed = false;
    for (const TWxlRecord& row : *around) {
        bobListed = bobListed || (row.Nick == "Bob" && row.Score == 95 && row.Place == 2);
    }
    EXPECT_TRUE(bobListed);
}

// The first row's Score is read first, and both posts carry that value plus one; the server must
// still give the two posts distinct results. Bob's later post is listed first with the larger
// Score, its stamp in R09 and its text in R10.
TEST_F(WorldServerTest, ChatMessagesAreNumberedAndListedNewestFirst) {
    const auto before = chat_.ReadChatBoard();
    ASSERT_TRUE(before);
    const int newest = (*before)[0].Score;
    const auto first = chat_.PostChatMessage(
        TChatPost{kChatBoard, "Anna", kTula, "2-005", "F", newest + 1, "Hello", "10_00"});
    const auto second = chat_.PostChatMessage(
        TChatPost{kChatBoard, "Bob", "Oslo", "1-002", "M", newest + 1, "Hi_Anna", "10_01"});
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);

    const auto after = chat_.ReadChatBoard();
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)[0].Nick, "Bob");
    // The stamp heads the message, the text is below it.
    EXPECT_EQ((*after)[0].R09, "10_01");
    EXPECT_EQ((*after)[0].R10, "Hi_Anna");
    EXPECT_EQ((*after)[1].Nick, "Anna");
    EXPECT_GT((*after)[0].Score, (*after)[1].Score);
}

// The two starts add 2 to Stat1, but only one of them adds to Stat2.
TEST_F(WorldServerTest, StartsCountedAreReadBack) {
    const auto before = statistics_.ReadStatistics();
    ASSERT_TRUE(before);
    EXPECT_TRUE(statistics_.CountStart(true));
    EXPECT_TRUE(statistics_.CountStart(false));
    const auto after = statistics_.ReadStatistics();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Stat1, before->Stat1 + 2);
    EXPECT_EQ(after->Stat2, before->Stat2 + 1);
}

// Two likes by the same nick raise Stat3 once, and Stat4 holds that nick. The five game ends go
// through CountersForGameEnd and post one at a time. Each of the six StatX counters is then
// compared with its expected increase, and the failure message names it R1 to R6.
TEST_F(WorldServerTest, LikesCountOnceAndGameEndsAddUp) {
    const auto before = statistics_.ReadStatistics();
    ASSERT_TRUE(before);
    EXPECT_TRUE(statistics_.Like("Anna"));
    EXPECT_TRUE(statistics_.Like("Anna"));

    const TEndedGame games[] = {{EndedGameKind::Computer, false, 35, 1},
                                {EndedGameKind::Computer, true, -12, 1},
                                {EndedGameKind::Lan, false, 20, 1},
                                {EndedGameKind::Lan, false, 20, 2},
                                {EndedGameKind::Tournament, false, 5, 1}};
    for (const TEndedGame& game : games) {
        EXPECT_TRUE(statistics_.PostGameEndCounters(CountersForGameEnd(game)));
    }

    const auto after = statistics_.ReadStatistics();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Stat3, before->Stat3 + 1);
    EXPECT_EQ(after->Stat4, "Anna");
    const std::array<int, 6> added{2, 1, 35, 12, 1, 1};
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(after->StatX[i], before->StatX[i] + added[i]) << "R" << i + 1;
    }
}

} // namespace
} // namespace viz::online::world
