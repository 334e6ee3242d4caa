/*
 * Tests the club file: member rows, the top ten, and how the file is opened and rewritten. Club
 * builds a file's lines in memory. Rows 0 to 4 hold members in falling rating order, rows 5 to 14
 * hold the top ten, and row 16 carries the language flag. The line helpers RemoveMemberLines and
 * PlaceMemberLines are checked on those lines alone. The file functions are checked in a test
 * folder through the fixture, and each takes the shared TClubState that opening fills in. A
 * rewrite must keep the checksums valid and must leave the old bytes in place when it cannot
 * write.
 */
#include "storage/club_file.h"
#include "storage/club_format.h"
#include "storage/safe_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace viz::storage {
namespace {

using testing::ReadBytes;
using testing::TestFolder;

// Games 10, score 5 and password "pw" unless given, so most tests differ only by name and rating.
std::string Member(const std::string& name, double rating, long long games = 10,
                   long long score = 5) {
    return BuildMemberLine(name, rating, games, score, "pw");
}

// A club whose rows hold the given members (the rest empty) and whose top ten
// holds the given scores (the rest 0).
std::vector<std::string> Club(const std::vector<std::string>& members,
                              const std::vector<long long>& topTen = {}) {
    // Starts from the delivered lines with label "LNX" and overwrites the first rows and the
    // top-ten rows.
    auto lines = DeliveredClubLines("LNX");
    for (std::size_t i = 0; i < members.size(); ++i) {
        lines[i] = members[i];
    }
    for (std::size_t i = 0; i < topTen.size(); ++i) {
        lines[5 + i] = BuildTopTenLine("T" + std::to_string(i + 1), topTen[i]);
    }
    // Checksums are stamped after all edits. An edit made after stamping shows up as damage (see
    // MissingAndDamagedFilesEndTheStart).
    StampClubChecksums(lines);
    return lines;
}

// Ratings 9, 7, 5, 3 and 1 put the five rows in falling order.
const std::string A = Member("A", 9.0), B = Member("B", 7.0), C = Member("C", 5.0),
                  D = Member("D", 3.0), E = Member("E", 1.0);
const std::string Empty(EmptyMemberLine);

// remove is a 1-based row, where 0 and 7 remove nothing. Take "row 3 overtakes row 1": removing
// row 3 (C) leaves A, B, D, E and an empty row, then C at 12.0 enters above A. For an equal
// rating, N at 7.0 goes above B and pushes E out.
TEST(ClubRows, RemoveAndPlaceFollowTheRatingOrder) {
    const std::string rising = Member("C", 12.0);
    const struct {
        const char* what;
        std::vector<std::string> before;
        int remove;
        std::string place;
        std::vector<std::string> after;
        bool placed;
    } cases[] = {
        {"row 3 overtakes row 1", {A, B, C, D, E}, 3, rising, {rising, A, B, D, E}, true},
        {"equal rating enters above",
         {A, B, C, D, E},
         0,
         Member("N", 7.0),
         {A, Member("N", 7.0), B, C, D},
         true},
        {"below all five stays out", {A, B, C, D, E}, 0, Member("N", 0.5), {A, B, C, D, E}, false},
        {"below all members takes an empty row",
         {A, B},
         0,
         Member("N", -3.0),
         {A, B, Member("N", -3.0), Empty, Empty},
         true},
        {"row 5 removed", {A, B, C, D, E}, 5, "", {A, B, C, D, Empty}, false},
        {"slot 7 removes nothing", {A, B, C, D, E}, 7, "", {A, B, C, D, E}, false},
    };
    for (const auto& c : cases) {
        auto lines = Club(c.before);
        RemoveMemberLines(lines, c.remove);
        bool placed = false;
        if (!c.place.empty()) {
            // false means the top ten is not checked, so only the member rows can change.
            placed = PlaceMemberLines(lines, c.place, false).Placed;
        }
        // Only the five member rows are compared.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), c.after) << c.what;
        EXPECT_EQ(placed, c.placed) << c.what;
    }
}

// A score equal to one already listed enters above it. So 60 takes place 4, 5 takes place 10 and
// pushes the old T10 out, and 4 or -3 stay out with place 0.
TEST(ClubRows, CycleScoreEntersTheTopTen) {
    const std::vector<long long> scores = {90, 80, 70, 60, 50, 40, 30, 20, 10, 5};
    const struct {
        long long score;
        int place;
    } cases[] = {{60, 4}, {91, 1}, {4, 0}, {5, 10}, {-3, 0}};
    for (const auto& c : cases) {
        auto lines = Club({A, B}, scores);
        const std::string line = BuildMemberLine("New", 2.0, 40, c.score, "x");
        const PlaceOutcome outcome = PlaceMemberLines(lines, line, true);
        EXPECT_EQ(outcome.EndPlace, c.place) << c.score;
        EXPECT_EQ(outcome.EndScore, c.score);
        if (c.place > 0) {
            EXPECT_EQ(lines[4 + c.place], BuildTopTenLine("New", c.score));
            EXPECT_EQ(lines[14],
                      c.place == 10 ? BuildTopTenLine("New", c.score) : BuildTopTenLine("T9", 10));
        } else {
            EXPECT_EQ(lines[14], BuildTopTenLine("T10", 5));
        }
        // New at rating 2.0 is placed on row 2, below A and B. Its score field, 6 characters from
        // column 38, is reset to 0 because the cycle was checked.
        EXPECT_EQ(lines[2].substr(38, 6), "     0") << "the next cycle starts from 0";
    }
}

// clb_ and net_ live in a test folder. Write joins the lines with CRLF, the way a club file is
// kept.
class ClubFileTest : public ::testing::Test {
protected:
    void Write(const std::vector<std::string>& lines) {
        testing::WriteBytes(clb_, JoinLinesCrLf(lines));
    }
    TestFolder folder_;
    std::filesystem::path clb_ = folder_ / std::string(ClubFileName);
    std::filesystem::path net_ = folder_ / std::string(NetClubFileName);
    TClubState state_;
};

TEST_F(ClubFileTest, OpensAFileAndTakesItsLabel) {
    Write(Club({A, B}));
    std::uint8_t language = 4;
    // For a delivered file the check leaves the incoming language value of 4 as it was.
    CheckClubStructure(state_, clb_, language);
    const ClubOpenOutcome outcome = OpenClubFile(state_, clb_);
    EXPECT_EQ(outcome.Result, ClubOpenResult::Opened);
    EXPECT_FALSE(outcome.IncorrectAttributes);
    EXPECT_FALSE(state_.ClubWriteLock);
    EXPECT_EQ(state_.DistributionLabel, "LNX");
    EXPECT_EQ(language, 4);
}

TEST_F(ClubFileTest, RussianFlagSetsTheLanguage) {
    auto lines = Club({A});
    // The flag is changed after the checksums were stamped, yet the file still opens, so this flag
    // character does not break them.
    lines[16][0] = '1';
    Write(lines);
    std::uint8_t language = 0;
    CheckClubStructure(state_, clb_, language);
    EXPECT_EQ(language, 1);
    EXPECT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
}

TEST_F(ClubFileTest, MissingAndDamagedFilesEndTheStart) {
    EXPECT_EQ(OpenClubFile(state_, net_).Result, ClubOpenResult::Missing);
    EXPECT_TRUE(state_.ClubFileMissing);
    EXPECT_EQ(ClubMissingMessage("Can`t find the file", net_),
              "Can`t find the file \"" + net_.string() + "\"!");

    auto lines = Club({A, B});
    // A changed name in row 1 breaks a checksum that the problem text names S1.
    lines[1][0] = 'b'; // a name edited by hand
    Write(lines);
    const ClubOpenOutcome outcome = OpenClubFile(state_, clb_);
    EXPECT_EQ(outcome.Result, ClubOpenResult::Damaged);
    EXPECT_TRUE(state_.ClubFileDamaged);
    EXPECT_NE(outcome.Problem.find("checksum S1"), std::string::npos) << outcome.Problem;
    EXPECT_EQ(ClubDamagedMessage("The incorrect file", clb_),
              "The incorrect file \"" + clb_.string() + "\"!");
}

TEST_F(ClubFileTest, WrongStructureIsDamageForBothFiles) {
    auto lines = Club({A});
    // The one extra line is the only flaw, and it makes the structure bad.
    lines.push_back(""); // an 18th line
    Write(lines);
    // net_ gets the same 18 lines as clb_.
    std::filesystem::copy_file(clb_, net_);
    std::uint8_t language = 0;
    CheckClubStructure(state_, clb_, language);
    EXPECT_TRUE(state_.ClubStructureBad);
    EXPECT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Damaged);
    EXPECT_EQ(OpenClubFile(state_, net_).Result, ClubOpenResult::Damaged);
}

// A read-only file still opens but sets the write lock. Remove and place then report Locked, and
// placement still says where the line would go. The bytes on disk stay as they were.
TEST_F(ClubFileTest, ReadOnlyFileLocksRewriting) {
    Write(Club({A, B}));
    testing::MakeReadOnly(clb_);
    const ClubOpenOutcome outcome = OpenClubFile(state_, clb_);
    EXPECT_EQ(outcome.Result, ClubOpenResult::Opened);
    EXPECT_TRUE(outcome.IncorrectAttributes);
    EXPECT_TRUE(state_.ClubWriteLock);
    EXPECT_EQ(ClubAttributesMessage("The file \"", "\" has incorrect attributes!", clb_),
              "The file \"" + clb_.string() + "\" has incorrect attributes!");
    const std::string before = ReadBytes(clb_);
    EXPECT_EQ(RemoveMember(state_, clb_, 1), ClubWriteStatus::Locked);
    const PlaceMemberResult placed = PlaceMember(state_, Member("N", 50.0), clb_);
    EXPECT_EQ(placed.Status, ClubWriteStatus::Locked);
    EXPECT_TRUE(placed.Placed);
    EXPECT_EQ(ReadBytes(clb_), before);
}

TEST_F(ClubFileTest, GameEndRewritesTheFileWithValidChecksums) {
    Write(Club({A, B, C, D, E}, {50, 40, 30}));
    ASSERT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
    state_.CycleComplete = true;
    EXPECT_EQ(RemoveMember(state_, clb_, 3), ClubWriteStatus::Written);
    const PlaceMemberResult result =
        PlaceMember(state_, BuildMemberLine("C", 8.0, 20, 45, "pw"), clb_);
    EXPECT_EQ(result.Status, ClubWriteStatus::Written);
    EXPECT_TRUE(result.TopTenChecked);
    EXPECT_EQ(result.EndPlace, 2);
    EXPECT_EQ(result.EndScore, 45);
    const auto lines = ReadClubFile(clb_);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[1], BuildMemberLine("C", 8.0, 20, 0, "pw"));
    EXPECT_EQ((*lines)[6], BuildTopTenLine("C", 45));
    EXPECT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
}

TEST_F(ClubFileTest, NonClubSlotsLeaveTheFileAlone) {
    Write(Club({A, B}));
    const std::string before = ReadBytes(clb_);
    // 0 and 6 to 8 are outside the member rows 1 to 5, so nothing is rewritten.
    for (const int slot : {0, 6, 7, 8}) {
        EXPECT_EQ(RemoveMember(state_, clb_, slot), ClubWriteStatus::Unchanged);
    }
    EXPECT_EQ(ReadBytes(clb_), before);
}

TEST_F(ClubFileTest, WriteFailureKeepsTheOldFile) {
    Write(Club({A, B}));
    ASSERT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
    // Opening first leaves the state without a write lock, so the rewrite is attempted. It fails
    // as WriteFailed, not Locked.
    testing::MakeReadOnly(clb_); // made read-only after the start-up check
    const std::string before = ReadBytes(clb_);
    EXPECT_EQ(RemoveMember(state_, clb_, 1), ClubWriteStatus::WriteFailed);
    EXPECT_EQ(ReadBytes(clb_), before);
}

TEST_F(ClubFileTest, VanishedOrDamagedFileIsNotRewrittenOrCreated) {
    // With no file there is nothing to read, so both calls report Unreadable and no file is
    // created.
    EXPECT_EQ(RemoveMember(state_, clb_, 1), ClubWriteStatus::Unreadable);
    EXPECT_EQ(PlaceMember(state_, A, clb_).Status, ClubWriteStatus::Unreadable);
    // A line this short is refused as Unchanged.
    EXPECT_EQ(PlaceMember(state_, "too short", clb_).Status, ClubWriteStatus::Unchanged);
    EXPECT_FALSE(std::filesystem::exists(clb_));
    auto lines = Club({A});
    // The file is damaged after stamping, so it is read as unreadable and left byte for byte.
    lines[0][0] = 'Z';
    Write(lines);
    const std::string before = ReadBytes(clb_);
    EXPECT_EQ(RemoveMember(state_, clb_, 1), ClubWriteStatus::Unreadable);
    EXPECT_EQ(ReadBytes(clb_), before);
}

TEST_F(ClubFileTest, CrashBeforeRenameLeavesAValidFile) {
    Write(Club({A, B}));
    auto changed = Club({B});
    // The callback ends the child process with code 7 once WriteFileSafely calls it with a path.
    // The parent then checks that the file still holds the old lines, with A in row 1 and not B.
    EXPECT_EXIT(WriteFileSafely(clb_, JoinLinesCrLf(changed),
                                [](const std::filesystem::path&) -> bool { ::_exit(7); }),
                ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
    EXPECT_EQ(ReadMemberLine(clb_, 1), A);
}

TEST_F(ClubFileTest, ReadsMemberLinesAndPasswords) {
    Write(Club({A, BuildMemberLine("Bo", 2.0, 3, 4, "xy")}));
    EXPECT_EQ(ReadMemberLine(clb_, 1), A);
    // A password is read back at a fixed width, so "xy" comes back padded with spaces.
    EXPECT_EQ(ReadMemberPassword(2, clb_), "xy   ");
    EXPECT_EQ(ReadMemberPassword(3, clb_), std::nullopt) << "an empty row";
    EXPECT_EQ(ReadMemberLine(clb_, 6), std::nullopt);
    EXPECT_EQ(ReadMemberLine(folder_ / "none", 1), std::nullopt);
}

TEST_F(ClubFileTest, RenameKeepsTheMembersResults) {
    const std::string bob = BuildMemberLine("Bob", 7.0, 33, 12, "old");
    Write(Club({A, bob, C}));
    // The rename works on the row in PlayerSlot and the line in CurrentMemberLine. It keeps the
    // rating, games and score, and replaces the name and password.
    state_.PlayerSlot = 2;
    state_.CurrentMemberLine = bob;
    const RenameMemberResult result = RenameMember(state_, clb_, "Robert", "new");
    EXPECT_EQ(result.Status, ClubWriteStatus::Written);
    // The new name comes back padded with spaces to the name field's width.
    EXPECT_EQ(result.NewName, "Robert              ");
    const std::string renamed = BuildMemberLine("Robert", 7.0, 33, 12, "new");
    EXPECT_EQ(state_.CurrentMemberLine, renamed);
    EXPECT_EQ(ReadMemberLine(clb_, 2), renamed);
    EXPECT_EQ(ReadMemberLine(clb_, 3), C);
    EXPECT_EQ(state_.PlayerSlot, 2);
    EXPECT_TRUE(ReadClubFile(clb_));
}

TEST_F(ClubFileTest, ReplaceMemberSwapsTheRowInOneRewrite) {
    const std::string bob = BuildMemberLine("Bob", 7.0, 33, 12, "old");
    Write(Club({A, bob, C}));
    ASSERT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
    // The write is stopped before it replaces the file: the old file, with
    // Bob still in it, is what a crash would leave.
    const std::string before = ReadBytes(clb_);
    // Read-only after opening makes the write fail, which stands in for a crash before the file is
    // replaced.
    testing::MakeReadOnly(clb_);
    const std::string better = BuildMemberLine("Bob", 99.0, 34, 20, "old");
    EXPECT_EQ(ReplaceMember(state_, clb_, 2, better).Status, ClubWriteStatus::WriteFailed);
    EXPECT_EQ(ReadBytes(clb_), before);
    // Gives the owner write permission back, so the second attempt can write.
    std::filesystem::permissions(clb_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);

    // Bob's rating of 99.0 takes row 1, A moves to row 2 and C stays on row 3, all in one rewrite
    // that still opens afterwards.
    const PlaceMemberResult placed = ReplaceMember(state_, clb_, 2, better);
    EXPECT_EQ(placed.Status, ClubWriteStatus::Written);
    EXPECT_TRUE(placed.Placed);
    EXPECT_EQ(ReadMemberLine(clb_, 1), better);
    EXPECT_EQ(ReadMemberLine(clb_, 2), A);
    EXPECT_EQ(ReadMemberLine(clb_, 3), C);
    EXPECT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
}

TEST_F(ClubFileTest, RenameThatCannotWriteKeepsTheMember) {
    const std::string bob = BuildMemberLine("Bob", 7.0, 33, 12, "old");
    Write(Club({A, bob, C}));
    ASSERT_EQ(OpenClubFile(state_, clb_).Result, ClubOpenResult::Opened);
    testing::MakeReadOnly(clb_);
    state_.PlayerSlot = 2;
    state_.CurrentMemberLine = bob;
    // A failed write leaves row 2 as Bob's old line.
    EXPECT_EQ(RenameMember(state_, clb_, "Robert", "new").Status, ClubWriteStatus::WriteFailed);
    EXPECT_EQ(ReadMemberLine(clb_, 2), bob);
}

TEST_F(ClubFileTest, RenameOfANewPlayerTouchesNoFile) {
    Write(Club({A}));
    const std::string before = ReadBytes(clb_);
    // Slot 6 is not a member row, so a rename has no row to change and the file is not touched.
    state_.PlayerSlot = 6;
    EXPECT_EQ(RenameMember(state_, clb_, "X", "y").Status, ClubWriteStatus::Unchanged);
    EXPECT_EQ(ReadBytes(clb_), before);
}

} // namespace
} // namespace viz::storage
