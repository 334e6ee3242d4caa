// The chat marker file beside the program's folder, and the chat check.

#include "online/chat/chat_file.h"
#include "online/chat/chat_state.h"
#include "storage/safe_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace viz::online {
namespace {

// Makes root/Zizovi as the program folder under gtest's TempDir, unique per process id and test
// name; file_ is the chat file path worked out from that folder.
class ChatFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::path(::testing::TempDir()) /
                ("viz-chat-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Zizovi");
        // The trailing separator ("Zizovi/") checks that the file still lands in root and not
        // inside Zizovi.
        file_ = ChatFilePath(root_ / "Zizovi" / "");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // An unreadable file gives "<missing>", so a file that was never written fails the byte
    // comparison visibly.
    std::string Bytes() const { return storage::ReadWholeFile(file_).value_or("<missing>"); }

    std::filesystem::path root_;
    std::filesystem::path file_;
};

// A board whose newest message has a given number, or that cannot be reached.
class OneReadBoard : public ChatBoardService {
public:
    // Without a number the board fails every read like an unreachable one; with one, the first
    // row's Score carries the newest message number.
    explicit OneReadBoard(std::optional<int> newest) : newest_(newest) {}
    std::optional<TBoardRows> ReadChatBoard() override {
        if (!newest_) {
            return std::nullopt;
        }
        TBoardRows rows = EmptyBoardRows(kChatBoard);
        rows[0].Score = *newest_;
        rows[0].Nick = "Ivan";
        return rows;
    }
    // Posting always fails; the chat check only reads.
    std::optional<int> PostChatMessage(const TChatPost&) override { return std::nullopt; }

private:
    std::optional<int> newest_;
};

TEST_F(ChatFileTest, TheFileLiesInTheParentOfTheProgramFolder) {
    EXPECT_EQ(file_, root_ / "DarEdivWxl.ini");
    EXPECT_EQ(ChatFilePath(root_ / "Zizovi"), root_ / "DarEdivWxl.ini");
}

// Reading a missing file is not an error: the defaults (seen 1, both options off) are written as
// three CRLF lines and returned.
TEST_F(ChatFileTest, AMissingFileIsCreatedWithOneAndTheOptionsOff) {
    const TChatFile read = ReadChatFile(file_);
    EXPECT_EQ(read.Seen, 1);
    EXPECT_FALSE(read.LastAtBottom);
    EXPECT_FALSE(read.OpenOnNew);
    EXPECT_EQ(Bytes(), "1\r\n0\r\n0\r\n");
}

TEST_F(ChatFileTest, WrittenValuesReadBack) {
    // One value per line: the seen number, then LastAtBottom and OpenOnNew as 1 or 0.
    ASSERT_TRUE(WriteChatFile(file_, {4711, true, false}));
    EXPECT_EQ(Bytes(), "4711\r\n1\r\n0\r\n");
    const TChatFile read = ReadChatFile(file_);
    EXPECT_EQ(read.Seen, 4711);
    EXPECT_TRUE(read.LastAtBottom);
    EXPECT_FALSE(read.OpenOnNew);
    ASSERT_TRUE(WriteChatFile(file_, {0, false, true}));
    EXPECT_TRUE(ReadChatFile(file_).OpenOnNew);
    // Nothing of the temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_),
                            std::filesystem::directory_iterator()),
              2);
}

// Each value is read strictly: the number must be an optional "-" and digits in int range ("12x"
// and 99999999999 give 0), and an option is on only for exactly "1" ("1 ", " 1", "01", "2" and
// "true" are off). CR before LF is dropped, and missing lines read as 0 and off.
TEST(ChatFileValues, Table) {
    const struct {
        const char* bytes;
        int seen;
        bool bottom;
        bool open;
    } cases[] = {
        {"12\n1\n1\n", 12, true, true},        {"12\r\n1\r\n0", 12, true, false},
        {"abc\n1 \n 1\n", 0, false, false}, // garbage, and blanks around "1"
        {"12x\ntrue\nyes\n", 0, false, false}, {"-3\n01\n2\n", -3, false, false},
        {"99999999999\n", 0, false, false},    {"", 0, false, false},
        {"\xFF\xFE\x00\x01", 0, false, false}, {"7", 7, false, false},
    };
    for (const auto& c : cases) {
        const TChatFile file = ParseChatFile(c.bytes);
        EXPECT_EQ(file.Seen, c.seen) << c.bytes;
        EXPECT_EQ(file.LastAtBottom, c.bottom) << c.bytes;
        EXPECT_EQ(file.OpenOnNew, c.open) << c.bytes;
    }
}

// When the file can neither be read nor created, because its folder does not exist, the seen
// number is 0, not the default 1.
TEST_F(ChatFileTest, AFileThatCannotBeCreatedGivesZero) {
    const std::filesystem::path nowhere = root_ / "no-such-folder" / "DarEdivWxl.ini";
    const TChatFile read = ReadChatFile(nowhere);
    EXPECT_EQ(read.Seen, 0);
    EXPECT_FALSE(read.LastAtBottom);
}

// RunChatCheck takes the seen number and both options from the file and the newest number from the
// board's first row; 42 against 41 counts as new, so it returns true and sets ChatPending.
TEST_F(ChatFileTest, TheCheckComparesTheFileWithTheNewestMessage) {
    ASSERT_TRUE(WriteChatFile(file_, {41, true, true}));
    TChatState state;
    OneReadBoard board(42);
    EXPECT_TRUE(RunChatCheck(state, file_, board));
    EXPECT_EQ(state.ChatSeen, 41);
    EXPECT_EQ(state.ChatCurrent, 42);
    EXPECT_TRUE(state.ChatPending);
    EXPECT_TRUE(state.ChatLastAtBottom);
    EXPECT_TRUE(state.ChatOpenOnNew);

    // The same state is used again; an equal number is not new, and ChatPending is cleared.
    OneReadBoard same(41);
    EXPECT_FALSE(RunChatCheck(state, file_, same));
    EXPECT_FALSE(state.ChatPending);
}

// An unreadable board gives false and leaves ChatCurrent at 0.
TEST_F(ChatFileTest, AnUnreachableBoardReportsNothingNewAndKeepsTheSeenNumber) {
    ASSERT_TRUE(WriteChatFile(file_, {41, false, false}));
    TChatState state;
    UnreachableChatBoardService board;
    EXPECT_FALSE(RunChatCheck(state, file_, board));
    EXPECT_EQ(state.ChatCurrent, 0);
    // Writing the file after a failed read does not lose the seen number.
    ASSERT_TRUE(WriteChatFile(file_, ChatFileValues(state)));
    EXPECT_EQ(ReadChatFile(file_).Seen, 41);
}

} // namespace
} // namespace viz::online
