#include "storage/safe_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace viz::storage {
namespace {

using testing::ReadBytes;
using testing::TestFolder;

std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(SplitLines, FollowsLineEnds) {
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"a\rb\r\n", {"a\rb"}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
    }
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(ReadWholeFile, RefusesFilesTooLargeToBeOurs) {
    TestFolder folder;
    const auto file = folder / "big";
    ASSERT_TRUE(WriteFileSafely(file, std::string(MaxDataFileSize, 'x')));
    EXPECT_EQ(ReadWholeFile(file)->size(), MaxDataFileSize);
    ASSERT_TRUE(WriteFileSafely(file, std::string(MaxDataFileSize + 1, 'x')));
    EXPECT_EQ(ReadWholeFile(file), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
}

TEST(WriteFileSafely, CreatesAndReplacesKeepingPermissions) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "one"));
    EXPECT_EQ(ReadBytes(file), "one");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(WriteFileSafely(file, "two"));
    EXPECT_EQ(ReadBytes(file), "two");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(WriteFileSafely, FailureBeforeReplacingLeavesOldFile) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    EXPECT_FALSE(WriteFileSafely(file, "new", [](const std::filesystem::path&) { return false; }));
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(FilesIn(folder.Path()), 1u) << "the temporary file is removed";
}

TEST(WriteFileSafely, CrashBeforeRenameLeavesOldFile) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    EXPECT_EXIT(WriteFileSafely(file, "new",
                                [](const std::filesystem::path& temporary) -> bool {
                                    // The new bytes are complete on disk here.
                                    if (ReadWholeFile(temporary) == "new") {
                                        ::_exit(7);
                                    }
                                    ::_exit(1);
                                }),
                ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(ReadBytes(file), "old");
}

TEST(WriteFileSafely, RefusesReadOnlyTargetAndMissingFolder) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    testing::MakeReadOnly(file);
    EXPECT_FALSE(IsFileWritableByUser(file));
    EXPECT_FALSE(WriteFileSafely(file, "new"));
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_FALSE(WriteFileSafely(folder / "missing/f.txt", "new"));
}

} // namespace
} // namespace viz::storage
