// The user file: where it lies, what it holds byte for byte, and which files
// are not taken for one.

#include "online/account/user_file.h"
#include "storage/safe_file.h"
#include "storage/text_cipher.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace viz::online::account {
namespace {

// Gives each test its own empty folder under the system temp directory, named by process id and
// test name, so tests and parallel runs never share a user file; TearDown removes it again.
class UserFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vizovu3-userfile-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run with the same process id and test name left behind, so
        // every test starts from an empty folder.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path File() const { return folder_ / "DizIziv.wxl"; }
    // Puts raw bytes in the test file; a failing ASSERT_TRUE here returns only from this helper,
    // and the test then goes on with whatever file is on disk.
    void Write(const std::string& bytes) const {
        ASSERT_TRUE(storage::WriteFileSafely(File(), bytes));
    }

    std::filesystem::path folder_;
};

// The path is built from the program folder's parent, so a trailing separator on the folder gives
// the same file.
TEST_F(UserFileTest, LiesInTheParentOfTheProgramFolder) {
    EXPECT_EQ(UserFilePath("/opt/games/vizovu3"), "/opt/games/DizIziv.wxl");
    EXPECT_EQ(UserFilePath("/opt/games/vizovu3/"), "/opt/games/DizIziv.wxl");
}

TEST_F(UserFileTest, RoundTripInThreeCrLfLines) {
    ASSERT_TRUE(WriteUserFile(File(), "Ivan_1", "secret"));
    const auto bytes = storage::ReadWholeFile(File());
    ASSERT_TRUE(bytes);
    // The expected line is made with the same Encipher call and key, so this checks the layout
    // (header, nick, enciphered password, each ending in CRLF), not the cipher itself.
    const std::string cipher = storage::Encipher("secret", kUserFileKey);
    EXPECT_EQ(*bytes, "Wxl User File\r\nIvan_1\r\n" + cipher + "\r\n");
    // The plain password must appear nowhere in the file's bytes.
    EXPECT_EQ(bytes->find("secret"), std::string::npos);

    const auto read = ReadUserFile(File());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Nick, "Ivan_1");
    EXPECT_EQ(read->Pw, "secret");
    // PwC holds the password line as stored in the file, Pw its deciphered text.
    EXPECT_EQ(read->PwC, cipher);
}

// Unwanted characters are replaced rather than refused: "a b#c$d" is written and reads back as
// "a-b-c-d".
TEST_F(UserFileTest, BlanksHashesAndDollarsOfThePasswordBecomeDashes) {
    ASSERT_TRUE(WriteUserFile(File(), "Ivan_1", "a b#c$d"));
    const auto read = ReadUserFile(File());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Pw, "a-b-c-d");
}

TEST_F(UserFileTest, FilesThatAreNotUserFilesAreIgnored) {
    const std::string cipher = storage::Encipher("secret", kUserFileKey);
    // Each case breaks one rule: another header, the header in other letter case, no password
    // line, an empty nick, a password line that does not decipher, and an empty file.
    const std::string cases[] = {
        "Other File\r\nIvan_1\r\n" + cipher + "\r\n",
        "wxl user file\r\nIvan_1\r\n" + cipher + "\r\n",
        "Wxl User File\r\nIvan_1\r\n",
        "Wxl User File\r\n\r\n" + cipher + "\r\n",
        "Wxl User File\r\nIvan_1\r\nnot*base64\r\n",
        "",
    };
    for (const std::string& bytes : cases) {
        // Every case overwrites the one test file, so only the current case is on disk when it is
        // read.
        Write(bytes);
        EXPECT_FALSE(ReadUserFile(File())) << bytes;
    }
    // A file that does not exist at all also reads as nothing.
    std::filesystem::remove(File());
    EXPECT_FALSE(ReadUserFile(File()));
}

// Bare LF line ends are accepted, and lines past the third are not looked at.
TEST_F(UserFileTest, LfLinesAndExtraLinesStillRead) {
    Write("Wxl User File\nIvan_1\n" + storage::Encipher("pw12", kUserFileKey) + "\nmore\n");
    const auto read = ReadUserFile(File());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Pw, "pw12");
}

TEST_F(UserFileTest, DeleteRemovesItAndSaysSo) {
    ASSERT_TRUE(WriteUserFile(File(), "Ivan_1", "secret"));
    EXPECT_TRUE(DeleteUserFile(File()));
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Deleting a file that is already gone still reports success.
    EXPECT_TRUE(DeleteUserFile(File())); // already gone
}

} // namespace
} // namespace viz::online::account
