#include "storage/history_file.h"
#include "storage/safe_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace viz::storage {
namespace {

using testing::ReadBytes;
using testing::TestFolder;

const HistoryStamp kStamp{"14:05", "17.05.2024"};

// Positions 100-114: sums over positions 1-99 of all bytes, the even positions
// and the positions divisible by 3, five digits each.
std::string LineSums(const std::string& body) {
    long a = 0, b = 0, c = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const long value = static_cast<unsigned char>(body[i]);
        a += value;
        b += (i + 1) % 2 == 0 ? value : 0;
        c += (i + 1) % 3 == 0 ? value : 0;
    }
    char out[64];
    std::snprintf(out, sizeof out, "%05ld%05ld%05ld", a, b, c);
    return out;
}

HisStr Entry(const std::string& name, std::int32_t result = 3, double rating = 1.25,
             std::uint8_t ac = 0) {
    return HisStr{name, 1, result, rating, ac};
}

TEST(HistoryLine, HasTheFixedLayout) {
    const std::string body = std::string("14:05") + "17.05.2024" + "Cy/Bob/Ann" +
                             std::string(41, ' ') + "  1" + "       -12" + "     -0,05" + "N" +
                             "#########";
    ASSERT_EQ(body.size(), 99u);
    EXPECT_EQ(FormatHistoryEntryLine(HisStr{"Cy/Bob/Ann", 1, -12, -0.05, 3}, kStamp),
              body + LineSums(body));
}

TEST(HistoryLine, KeepsItsLengthForLongAndShortValues) {
    const HistoryStamp odd{"9:05", "5/17/2024 extra"};
    const std::string line =
        FormatHistoryEntryLine(HisStr{std::string(80, 'x'), 1, -2147483647 - 1, 1e12, 9}, odd);
    EXPECT_EQ(line.size(), HistoryLineLength);
    EXPECT_EQ(line.substr(15, 51), std::string(51, 'x'));
    EXPECT_EQ(line.substr(5, 10), "5/17/2024 ");
    EXPECT_EQ(line[89], 'L');
    const std::string opponent =
        FormatHistoryEntryLine(HisStr{"Cy\r\nX/Ann", 1, 0, 0.0, 3}, kStamp);
    EXPECT_EQ(opponent.substr(15, 10), "Cy  X/Ann ");
    EXPECT_EQ(SplitLines(opponent).size(), 1u);
}

TEST(FormatHistoryRating, RoundsToHundredthsWithComma) {
    const struct {
        double rating;
        const char* text;
    } cases[] = {{8.22, "8,22"},   {-0.05, "-0,05"},  {0.0, "0,00"},      {0.05, "0,05"},
                 {0.5, "0,50"},    {0.125, "0,12"},   {0.375, "0,38"},    {-0.001, "0,00"},
                 {99.99, "99,99"}, {-12.0, "-12,00"}, {1e9, "9999999,99"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatHistoryRating(c.rating), c.text) << c.rating;
    }
}

TEST(JoinHistoryNames, JoinsFromTheLastSeatDown) {
    const std::vector<std::string> seats = {"Ann ", "Bob", "Cy"};
    EXPECT_EQ(JoinHistoryNames(seats), "Cy/Bob/Ann");
    const std::vector<std::string> two = {"Ann  ", "Bob  "};
    EXPECT_EQ(JoinHistoryNames(two), "Bob/Ann");
    const std::vector<std::string> long3 = {std::string(20, 'a'), std::string(20, 'b'),
                                            std::string(20, 'c')};
    EXPECT_EQ(JoinHistoryNames(long3).size(), 51u);
}

class HistoryTest : public ::testing::Test {
protected:
    HistoryWriteResult Write(const HisStr& entry) {
        return WriteHistory(folder_.Path(), std::span(&entry, 1), 1, kStamp);
    }
    std::filesystem::path File(int number) { return HistoryFilePath(folder_.Path(), number); }

    TestFolder folder_;
};

TEST_F(HistoryTest, FirstGameCreatesFile0001) {
    const HistoryWriteResult result = Write(Entry("Ann"));
    EXPECT_EQ(result.Status, HistoryWriteStatus::Written);
    EXPECT_EQ(result.FileNumber, 1);
    EXPECT_EQ(File(1), folder_.Path() / "History" / "Vizovu3_I0001.hst");
    const auto lines = SplitLines(ReadBytes(File(1)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], FormatHistoryEntryLine(Entry("Ann"), kStamp));
    const std::string endBody = "$\xBF}" + std::string(96, '#');
    EXPECT_EQ(lines[1], endBody + LineSums(endBody));
    EXPECT_EQ(lines[2].size(), 30u);
    const HistoryFileCheck check = CheckHistoryFile(folder_.Path(), 1);
    EXPECT_TRUE(check.Valid) << check.Problem;
    EXPECT_EQ(check.EntryCount, 1);
    EXPECT_FALSE(check.ModifiedDate.empty());

    Write(Entry("Bob", -4, 2.0, 1));
    const HistoryFileCheck second = CheckHistoryFile(folder_.Path(), 1);
    EXPECT_EQ(second.EntryCount, 2);
    const auto rows = HistoryRows(second.EntryLines);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Result, "-4");
    EXPECT_EQ(rows[1].Rating, "2,00");
    EXPECT_EQ(rows[1].Type, "Account");
    EXPECT_EQ(rows[0].Type, "Local");
    EXPECT_EQ(rows[0].Time, "14:05");
}

TEST_F(HistoryTest, FileChecksumLineSumsTheLineSums) {
    const std::vector<std::string> entries = {FormatHistoryEntryLine(Entry("A"), kStamp),
                                              FormatHistoryEntryLine(Entry("B"), kStamp)};
    const auto lines = SplitLines(BuildHistoryFile(entries));
    ASSERT_EQ(lines.size(), 4u);
    long long sums[3] = {};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            sums[k] += std::stoll(lines[static_cast<std::size_t>(i)].substr(99 + 5 * k, 5));
        }
    }
    char expected[80];
    std::snprintf(expected, sizeof expected, "%010lld%010lld%010lld", sums[0], sums[1], sums[2]);
    EXPECT_EQ(lines[3], expected);
}

TEST_F(HistoryTest, Entry841StartsTheNextFile) {
    std::vector<std::string> entries(839, FormatHistoryEntryLine(Entry("Old"), kStamp));
    std::filesystem::create_directories(folder_.Path() / "History");
    testing::WriteBytes(File(1), BuildHistoryFile(entries));
    EXPECT_EQ(Write(Entry("New")).FileNumber, 1);
    EXPECT_EQ(CheckHistoryFile(folder_.Path(), 1).EntryCount, 840);
    EXPECT_EQ(Write(Entry("Next")).FileNumber, 2);
    EXPECT_EQ(CheckHistoryFile(folder_.Path(), 1).EntryCount, 840);
    EXPECT_EQ(CheckHistoryFile(folder_.Path(), 2).EntryCount, 1);
}

TEST_F(HistoryTest, NoChangedByteLetsTheFileBeAppendedTo) {
    Write(Entry("Ann"));
    Write(Entry("Bob", -1, -0.5, 3));
    const std::string bytes = ReadBytes(File(1));
    const auto damaged = folder_ / "damaged.hst";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string changed = bytes;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        testing::WriteBytes(damaged, changed);
        const HistoryFileCheck check = CheckHistoryFileAt(damaged);
        EXPECT_FALSE(check.Valid && check.Intact) << "byte " << i;
    }
}

TEST_F(HistoryTest, InvalidFileIsReplacedByTheNextEntry) {
    Write(Entry("Ann"));
    Write(Entry("Bob"));
    std::string bytes = ReadBytes(File(1));
    bytes[15] = 'a'; // the first character of a name
    testing::WriteBytes(File(1), bytes);
    const HistoryFileCheck check = CheckHistoryFile(folder_.Path(), 1);
    EXPECT_FALSE(check.Valid);
    EXPECT_NE(check.Problem.find("file checksum A"), std::string::npos) << check.Problem;
    EXPECT_EQ(Write(Entry("Cy")).FileNumber, 1);
    const HistoryFileCheck after = CheckHistoryFile(folder_.Path(), 1);
    EXPECT_EQ(after.EntryCount, 1);
    EXPECT_EQ(after.EntryLines[0].substr(15, 2), "Cy");
}

// Each rule of the validity check, with a file just on each side of it. A
// valid file that is not exactly as the game writes it is kept as it is and
// the next entry goes to the next file; an invalid one is started afresh.
TEST_F(HistoryTest, ValidityRulesDecideWhatTheNextEntryDoes) {
    std::filesystem::create_directories(folder_.Path() / "History");
    const std::string entry = FormatHistoryEntryLine(Entry("Ann"), kStamp);
    const std::string good = BuildHistoryFile({entry});
    const std::vector<std::string> lines = SplitLines(good); // entry, end line, sums
    const auto join = [](std::vector<std::string> parts) { return JoinLinesCrLf(parts); };
    std::string badLineSums = lines[0];
    badLineSums[109] = badLineSums[109] == '9' ? '8' : '9';
    std::string sumsPlusOne = lines[2];
    sumsPlusOne[9] = static_cast<char>(sumsPlusOne[9] == '9' ? '8' : sumsPlusOne[9] + 1);
    std::string letterInSums = lines[2];
    letterInSums[0] = 'x';
    enum Next { Appends, Replaces, NextFile };
    const struct {
        const char* name;
        std::string bytes;
        bool valid;
        Next next;
    } cases[] = {
        {"as written", good, true, Appends},
        {"LF line ends", lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n", true, Appends},
        {"entry line of 115", join({lines[0] + "#", lines[1], lines[2]}), true, NextFile},
        {"entry line of 113", join({lines[0].substr(0, 113), lines[1], lines[2]}), false, Replaces},
        {"end line of 115", join({lines[0], lines[1] + "#", lines[2]}), true, NextFile},
        {"end line of 113", join({lines[0], lines[1].substr(0, 113), lines[2]}), false, Replaces},
        {"wrong line checksums", join({badLineSums, lines[1], lines[2]}), true, NextFile},
        {"checksum line of 31", join({lines[0], lines[1], lines[2] + " "}), true, NextFile},
        {"checksum line of 29", join({lines[0], lines[1], lines[2].substr(0, 29)}), false,
         Replaces},
        {"text after the checksum line", good + "note\r\n", true, NextFile},
        {"file sum one off", join({lines[0], lines[1], sumsPlusOne}), false, Replaces},
        {"letter in the file sums", join({lines[0], lines[1], letterInSums}), false, Replaces},
        {"no end line", join({lines[0]}), false, Replaces},
        {"no checksum line", join({lines[0], lines[1]}), false, Replaces},
        {"empty file", "", false, Replaces},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.Path() / "History");
        std::filesystem::create_directories(folder_.Path() / "History");
        testing::WriteBytes(File(1), c.bytes);
        const HistoryFileCheck check = CheckHistoryFile(folder_.Path(), 1);
        EXPECT_EQ(check.Valid, c.valid) << check.Problem;
        EXPECT_EQ(check.Intact, c.next == Appends) << check.Problem;
        if (c.valid) {
            EXPECT_EQ(check.EntryCount, 1);
        }

        const HistoryWriteResult written = Write(Entry("Cy"));
        ASSERT_EQ(written.Status, HistoryWriteStatus::Written);
        switch (c.next) {
        case Appends:
            EXPECT_EQ(written.FileNumber, 1);
            EXPECT_EQ(CheckHistoryFile(folder_.Path(), 1).EntryCount, 2);
            break;
        case Replaces:
            EXPECT_EQ(written.FileNumber, 1);
            EXPECT_EQ(CheckHistoryFile(folder_.Path(), 1).EntryCount, 1);
            break;
        case NextFile:
            EXPECT_EQ(written.FileNumber, 2);
            EXPECT_EQ(ReadBytes(File(1)), c.bytes);
            EXPECT_EQ(CheckHistoryFile(folder_.Path(), 2).EntryCount, 1);
            break;
        }
    }
}

TEST_F(HistoryTest, ProblemsAreNamed) {
    std::filesystem::create_directories(folder_.Path() / "History");
    const std::string entry = FormatHistoryEntryLine(Entry("A"), kStamp);
    const std::string good = BuildHistoryFile({entry});
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {entry + "\r\n", "no end line"},
        {good.substr(0, good.size() - 32), "no checksum line"},
        {good + "x\r\n", "line 4: text after the checksum line"},
        {"short\r\n" + good, "line 1 has 5 characters"},
        {good.substr(0, good.size() - 3) + "9\r\n", "file checksum C"},
    };
    for (const auto& c : cases) {
        testing::WriteBytes(File(1), c.bytes);
        const HistoryFileCheck check = CheckHistoryFile(folder_.Path(), 1);
        EXPECT_FALSE(check.Intact);
        EXPECT_NE(check.Problem.find(c.problem), std::string::npos) << check.Problem;
    }
    EXPECT_EQ(CheckHistoryFile(folder_.Path(), 2).Problem, "cannot be opened");
}

TEST_F(HistoryTest, WriteFailureTakesTheFailurePath) {
    testing::WriteBytes(folder_ / "History", "a file where the folder should be");
    EXPECT_EQ(Write(Entry("Ann")).Status, HistoryWriteStatus::Failed);
}

TEST_F(HistoryTest, CrashBeforeRenameLeavesTheOldFileValid) {
    Write(Entry("Ann"));
    const std::string before = ReadBytes(File(1));
    const std::vector<std::string> entries = {FormatHistoryEntryLine(Entry("X"), kStamp)};
    EXPECT_EXIT(WriteFileSafely(File(1), BuildHistoryFile(entries),
                                [](const std::filesystem::path&) -> bool { ::_exit(7); }),
                ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(ReadBytes(File(1)), before);
    EXPECT_TRUE(CheckHistoryFile(folder_.Path(), 1).Valid);
}

TEST(CurrentHistoryStamp, GivesTimeAndShortDate) {
    const HistoryStamp stamp = CurrentHistoryStamp();
    ASSERT_EQ(stamp.Time.size(), 5u);
    EXPECT_EQ(stamp.Time[2], ':');
    EXPECT_FALSE(stamp.Date.empty());
    EXPECT_LE(stamp.Date.size(), 10u);
}

} // namespace
} // namespace viz::storage
