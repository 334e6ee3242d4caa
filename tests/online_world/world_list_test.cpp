// The lists of the World Top Ten categories: board rows with the rows around
// the player, the account board's countries, and the club files' top ten.

#include "online/profile/country_table.h"
#include "online/world/world_boards.h"
#include "online/world/world_list.h"
#include "storage/club_format.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace viz::online::world {
namespace {

// A board that answers from fixed replies; an empty reply fails the request.
class ReplyBoard : public WorldBoardService {
public:
    // Records each board number asked for, so a test can check which board was read. An empty
    // topReply makes the read return nullopt; otherwise the text is parsed as that board's list.
    std::optional<TBoardRows> ReadBoardTopTen(int board) override {
        boards.push_back(board);
        return topReply.empty() ? std::nullopt : ParseBoardList(topReply, board);
    }
    // The board number is ignored. The size is the number after the last dollar sign, so "ok$1234"
    // gives 1234.
    std::optional<int> ReadBoardSize(int) override {
        return sizeReply.empty() ? std::nullopt : NumberAfterLastDollar(sizeReply);
    }
    // Keeps each player the rows were asked around, so a test can tell whether ReadBoardList made
    // this call at all.
    std::optional<TBoardRows> ReadBoardAround(int board, const TWorldPlayer& player) override {
        players.push_back(player);
        return aroundReply.empty() ? std::nullopt : ParseBoardList(aroundReply, board);
    }
    // Posting always returns nullopt; the list tests never post.
    std::optional<int> PostResult(const TWorldResult&) override { return std::nullopt; }

    std::string topReply;
    std::string sizeReply;
    std::string aroundReply;
    std::vector<int> boards;
    std::vector<TWorldPlayer> players;
};

// Worked: Record(1, 420, "Ivan", "1-001", "Moscow") gives "$1 0 420 Ivan 1-001 Moscow M 5.7f #
// #*". That is a dollar-led record of place, a 0, score, nick, country and city, followed by a
// fixed tail.
std::string Record(int place, int score, const std::string& nick, const std::string& country,
                   const std::string& city) {
    return "$" + std::to_string(place) + " 0 " + std::to_string(score) + " " + nick + " " +
           country + " " + city + " M 5.7f # #*";
}

// Four records give exactly four rows; the remaining places of the ten are not padded in. In
// TWorldRow the score becomes the text "420". Board 811 is read once and "ok$1234" gives a size of
// 1234. With no player passed, no read around is made.
TEST(BoardList, FourRecordsGiveFourRowsAndEmptyRowsAreNotListed) {
    ReplyBoard board;
    board.topReply =
        Record(1, 420, "Ivan", "1-001", "Moscow") + Record(2, 300, "Anna", "1-014", "Tula") +
        Record(3, 250, "Bob_77", "3-002", "Boston") + Record(4, 12, "Mei", "2-011", "Shanghai");
    board.sizeReply = "ok$1234";
    const auto list = ReadBoardList(board, kWindowsBoard, false, std::nullopt);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Top.size(), 4u);
    EXPECT_EQ(list->Top[0], (TWorldRow{1, "1-001", "Ivan", "Moscow", "420", ""}));
    EXPECT_EQ(list->Top[3], (TWorldRow{4, "2-011", "Mei", "Shanghai", "12", ""}));
    EXPECT_EQ(list->BoardSize, 1234);
    EXPECT_TRUE(list->Around.empty());
    EXPECT_TRUE(board.players.empty()) << "no player, no read around";
    EXPECT_TRUE(list->Flags);
    EXPECT_EQ(board.boards, std::vector<int>{811});
}

// The top holds places 1 to 10, and the around reply repeats 9 and 10. Those two are dropped,
// leaving 11 (the player) and 12. The player is matched by nick and city, so Q12 is not the
// player. sizeReply is empty, so BoardSize stays unset without failing the list.
TEST(BoardList, RowsAroundThePlayerLeaveOutThoseTheTopAlreadyShows) {
    ReplyBoard board;
    for (int place = 1; place <= 10; ++place) {
        board.topReply += Record(place, 500 - place, "P" + std::to_string(place), "1-001", "X");
    }
    board.aroundReply = Record(9, 491, "P9", "1-001", "X") + Record(10, 490, "P10", "1-001", "X") +
                        Record(11, 480, "Ivan", "1-001", "Moscow") +
                        Record(12, 470, "Q12", "2-001", "Y");
    const TWorldPlayer ivan{"Ivan", "Moscow"};
    const auto list = ReadBoardList(board, kAndroidBoard, false, ivan);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Top.size(), 10u);
    ASSERT_EQ(list->Around.size(), 2u);
    EXPECT_EQ(list->Around[0].Place, 11);
    EXPECT_TRUE(IsPlayerRow(list->Around[0], ivan));
    EXPECT_FALSE(IsPlayerRow(list->Around[1], ivan));
    EXPECT_FALSE(list->BoardSize) << "a failed size read is left out";
    EXPECT_EQ(board.players, std::vector<TWorldPlayer>{ivan});
}

// Only the top-ten read decides success. With topReply empty the whole list fails, even though the
// size and around reads would answer. With the top present, a failed around read just leaves
// Around empty. A score of "five" that does not parse fails the list, and so does the unreachable
// service on the account board.
TEST(BoardList, OnlyAFailedTopTenReadIsNoConnect) {
    ReplyBoard board;
    board.sizeReply = "$5";
    board.aroundReply = Record(1, 1, "A", "1-001", "B");
    EXPECT_FALSE(ReadBoardList(board, kWindowsBoard, false, TWorldPlayer{"A", "B"}));

    board.topReply = "$1 0 5 A 1-001 B M 5.7f # #*";
    board.aroundReply.clear();
    const auto list = ReadBoardList(board, kWindowsBoard, false, TWorldPlayer{"A", "B"});
    ASSERT_TRUE(list) << "a failed read around the player leaves that part out";
    EXPECT_EQ(list->Top.size(), 1u);
    EXPECT_TRUE(list->Around.empty());

    board.topReply = "$1 0 five A 1-001 B M 5.7f # #*";
    EXPECT_FALSE(ReadBoardList(board, kWindowsBoard, false, std::nullopt))
        << "a reply that does not read fails like a lost connection";

    UnreachableWorldBoardService unreachable;
    EXPECT_FALSE(ReadBoardList(unreachable, kAccountBoard, true, TWorldPlayer{"A", "B"}));
}

// With the third argument true, the country field is read as a token. "Russia" becomes code
// "1-001", "United_States" resolves to a table entry and is shown with a blank instead of the
// underscore, and "Atlantis" gets an empty country. ShownCity adds the country only for account
// rows; a row built with false shows the city alone.
TEST(BoardList, TheAccountBoardShowsCityAndCountryAndFlagsTheTokensCountry) {
    ReplyBoard board;
    board.topReply = Record(1, 700, "Ivan", "Russia", "Moscow") +
                     Record(2, 650, "Joe", "United_States", "Austin") +
                     Record(3, 600, "Zed", "Atlantis", "Nowhere");
    const auto list = ReadBoardList(board, kAccountBoard, true, std::nullopt);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Top.size(), 3u);
    EXPECT_EQ(ShownCity(list->Top[0]), "Moscow, Russia");
    EXPECT_EQ(list->Top[0].Country, "1-001");
    EXPECT_EQ(ShownCity(list->Top[1]), "Austin, United States");
    EXPECT_EQ(profile::CountryOf(list->Top[1].Country).Token, "United_States");
    EXPECT_EQ(list->Top[2].Country, "") << "an unknown token has no flag";
    EXPECT_TRUE(IsPlayerRow(list->Top[0], {"Ivan", "Moscow"}));

    const TWorldRow windows =
        BoardRow(ParseBoardList(Record(1, 5, "A", "1-001", "B"), 811)->at(0), false);
    EXPECT_EQ(ShownCity(windows), "B");
}

// Each test gets its own file in the test temp dir, named by process id and test name so parallel
// runs do not share it. TearDown removes it.
class ClubTopTen : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = std::filesystem::path(::testing::TempDir()) /
                ("viz-world-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".clb");
    }
    void TearDown() override { std::filesystem::remove(file_); }
    // With stamp false the checksums are left as the caller set them, which lets a test write a
    // file whose checksums no longer match. Lines end in CR LF and the file is opened binary, so
    // no newline translation occurs.
    void Write(std::vector<std::string> lines, bool stamp = true) {
        if (stamp) {
            storage::StampClubChecksums(lines);
        }
        std::ofstream out(file_, std::ios::binary);
        for (const std::string& line : lines) {
            out << line << "\r\n";
        }
    }
    std::filesystem::path file_;
};

TEST_F(ClubTopTen, RowsTakeNumberNameAndScoreFromLinesSixToFifteen) {
    std::vector<std::string> lines = storage::DeliveredClubLines("LNX");
    lines[0] = storage::BuildMemberLine("Member One", 1.5, 40, 12, "pw");
    lines[5] = storage::BuildTopTenLine("Alexander", 420);
    lines[6] = storage::BuildTopTenLine("\xC8\xE2\xE0\xED", -15); // "Иван"
    lines[14] = storage::BuildTopTenLine("Twenty characters!!!", 999999);
    Write(lines);
    const auto list = ReadClubTopTen(file_);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->Flags);
    EXPECT_FALSE(list->BoardSize);
    ASSERT_EQ(list->Top.size(), 10u);
    EXPECT_EQ(list->Top[0], (TWorldRow{1, "", "Alexander           ", "", "   420", ""}));
    EXPECT_EQ(list->Top[1].Nick, "\xC8\xE2\xE0\xED                ");
    EXPECT_EQ(list->Top[1].Score, "   -15");
    EXPECT_EQ(list->Top[2], (TWorldRow{3, "", std::string(20, ' '), "", "     0", ""}));
    EXPECT_EQ(list->Top[9].Place, 10);
    EXPECT_EQ(list->Top[9].Nick, "Twenty characters!!!");
    EXPECT_EQ(list->Top[9].Score, "999999");
}

TEST_F(ClubTopTen, AMissingOrDamagedFileHasNoList) {
    EXPECT_FALSE(ReadClubTopTen(file_));
    std::vector<std::string> lines = storage::DeliveredClubLines("LNX");
    storage::StampClubChecksums(lines);
    lines[5] = storage::BuildTopTenLine("Cheater", 99999);
    Write(lines, false);
    EXPECT_FALSE(ReadClubTopTen(file_)) << "the checksums no longer match";
}

// ClubTopTenList works on lines already read. With only seven lines it lists just the two after
// the first five. A line without a score yields an empty Score, not a padded one.
TEST(ClubTopTenLines, ShortListsEndAtTheLastLine) {
    const std::vector<std::string> lines = {"m1", "m2", "m3", "m4", "m5", "Short", "Ann"};
    const TWorldList list = ClubTopTenList(lines);
    ASSERT_EQ(list.Top.size(), 2u);
    EXPECT_EQ(list.Top[0].Nick, "Short");
    EXPECT_EQ(list.Top[0].Score, "");
}

} // namespace
} // namespace viz::online::world
