/*
 * Tests the storage file helpers: line splitting and CRLF joining, whole-file reading with a size
 * cap, writes that replace a file through a temporary beside it, and moves that replace a target
 * whole or not at all. Each test works in a fresh TestFolder and reads results back through
 * ReadBytes. It also counts the folder's entries, so a leftover temporary shows up as an extra
 * file. WriteFileSafely takes an optional check that runs on the finished temporary before the
 * rename. Tests pass one that fails or exits, to stand for a refused or killed save; EXPECT_EXIT
 * runs such saves in a child process so the parent can inspect the old file afterwards.
 */
#include "storage/safe_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace viz::storage {
namespace {

using testing::ReadBytes;
using testing::TestFolder;

// Counts every entry directly in the folder, files and subfolders alike, without recursing; a
// count of one proves nothing was left beside the target.
std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

// Only CRLF or LF ends a line, so a lone CR stays inside it ("a\rb\r\n" gives one line "a\rb"). A
// final line end adds no empty line, so "\r\n\r\n" gives two empty lines and empty input gives
// none.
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
    // Every line, the last included, gets CRLF, so joining and then splitting gives back the same
    // lines.
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// MaxDataFileSize is an inclusive cap: exactly that many bytes are read whole, one byte more gives
// nullopt, the same result as a missing file.
TEST(ReadWholeFile, RefusesFilesTooLargeToBeOurs) {
    TestFolder folder;
    const auto file = folder / "big";
    ASSERT_TRUE(WriteFileSafely(file, std::string(MaxDataFileSize, 'x')));
    EXPECT_EQ(ReadWholeFile(file)->size(), MaxDataFileSize);
    ASSERT_TRUE(WriteFileSafely(file, std::string(MaxDataFileSize + 1, 'x')));
    EXPECT_EQ(ReadWholeFile(file), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
}

// The second write replaces the content yet keeps the 0640 mode set between the writes, and a
// single folder entry shows the temporary went away with the rename.
TEST(WriteFileSafely, CreatesAndReplacesKeepingPermissions) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "one"));
    EXPECT_EQ(ReadBytes(file), "one");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(WriteFileSafely(file, "two"));
    EXPECT_EQ(ReadBytes(file), "two");
    // Only the permission bits are compared, because st_mode also carries the file type.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(WriteFileSafely, FailureBeforeReplacingLeavesOldFile) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    // The check returns false, so the save fails before replacing the file; both the old content
    // and the removal of the temporary are required.
    EXPECT_FALSE(WriteFileSafely(file, "new", [](const std::filesystem::path&) { return false; }));
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(FilesIn(folder.Path()), 1u) << "the temporary file is removed";
}

TEST(WriteFileSafely, CrashBeforeRenameLeavesOldFile) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    // In the death-test child the check first confirms the temporary holds the full new bytes,
    // then exits with 7 before any rename. Exit code 1 would mean the temporary was incomplete and
    // fails the expectation.
    EXPECT_EXIT(WriteFileSafely(file, "new",
                                [](const std::filesystem::path& temporary) -> bool {
                                    // The new bytes are complete on disk here.
                                    if (ReadWholeFile(temporary) == "new") {
                                        ::_exit(7);
                                    }
                                    ::_exit(1);
                                }),
                ::testing::ExitedWithCode(7), "");
    // Back in the parent the target still reads "old", so a crash between writing and renaming
    // never exposes new or partial content.
    EXPECT_EQ(ReadBytes(file), "old");
}

// With its write bits removed the target counts as not writable, and the save refuses without
// touching it; a target whose folder does not exist fails too.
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

// The id of a process that has ended.
pid_t EndedProcess() {
    // Forks a child that exits at once and reaps it with waitpid, so the returned id names a
    // process that has already ended.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(WriteFileSafely, NextSaveClearsWhatAKilledSaveLeft) {
    TestFolder folder;
    const auto file = folder / "f.txt";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(::getppid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".f.txt.tmp" + dead + "-0", true},                          // a killed save's cut copy
        {".f.txt.tmp" + dead + "-17", true},                         //
        {".f.txt.tmp" + alive + "-0", false},                        // another program saving now
        {".f.txt.tmp" + std::to_string(::getpid()) + "-999", false}, // this one
        {".g.txt.tmp" + dead + "-0", false},                         // another file's
        {".f.txt.tmp" + dead, false},                                // not a name we make
        {".f.txt.tmpx" + dead + "-0", false},
        {"f.txt.tmp" + dead + "-0", false},
    };
    for (const auto& c : cases) {
        // The leftovers are planted with WriteFileSafely itself, directly beside the target.
        ASSERT_TRUE(WriteFileSafely(folder / c.name, "cut"));
    }
    EXPECT_EQ(ReadWholeFile(file), "old") << "leftovers do not disturb reading";
    // Before any save clears them, exactly the two dead-pid names are listed.
    EXPECT_EQ(StaleTemporaries(file).size(), 2u);
    // This save removes the stale temporaries; the loop then checks each name against its removed
    // flag.
    ASSERT_TRUE(WriteFileSafely(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    }
}

// Each case moves a 100000-byte source onto an existing target and requires either the full new
// content or the untouched "old", never a mix. The /dev/shm case puts the source on another file
// system and is skipped when that folder is absent or not writable.
TEST(MoveFileSafely, ReplacesTheTargetWholeOrNotAtAll) {
    TestFolder folder;
    TestFolder other;
    // A memory file system is another file system than the test folder's.
    const bool otherFileSystem =
        std::filesystem::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0;
    const std::filesystem::path shm =
        std::filesystem::path("/dev/shm") / ("viz-move-" + std::to_string(::getpid()));
    const struct {
        const char* what;
        std::filesystem::path from;
        bool exists;
        bool moved;
    } cases[] = {
        {"same folder", folder / "work", true, true},
        {"another folder", other / "work", true, true},
        {"another file system", shm, true, true},
        {"no source", folder / "missing", false, false},
    };
    for (const auto& c : cases) {
        if (c.from == shm && !otherFileSystem) {
            continue;
        }
        // The target in sub/ is rewritten to "old" for each case, so cases do not depend on one
        // another.
        const auto target = folder / "sub" / "target.gif";
        std::filesystem::create_directories(target.parent_path());
        ASSERT_TRUE(WriteFileSafely(target, "old"));
        if (c.exists) {
            ASSERT_TRUE(WriteFileSafely(c.from, std::string(100000, 'n')));
        }
        std::string error;
        // A successful move leaves error empty and a failed one fills it. Either way the source is
        // gone afterwards (a missing source never existed), and sub/ holds only the target.
        EXPECT_EQ(MoveFileSafely(c.from, target, error), c.moved) << c.what;
        EXPECT_EQ(ReadBytes(target), c.moved ? std::string(100000, 'n') : "old") << c.what;
        EXPECT_EQ(error.empty(), c.moved) << c.what << ": " << error;
        EXPECT_FALSE(std::filesystem::exists(c.from)) << c.what;
        EXPECT_EQ(FilesIn(target.parent_path()), 1u) << c.what << ": nothing left beside";
    }
}

// A non-empty folder at the target path makes the move fail with a message, and the source file
// keeps its content.
TEST(MoveFileSafely, AFolderInTheWayLeavesTheSource) {
    TestFolder folder;
    const auto target = folder / "target";
    std::filesystem::create_directories(target / "inside");
    ASSERT_TRUE(WriteFileSafely(folder / "work", "new"));
    std::string error;
    EXPECT_FALSE(MoveFileSafely(folder / "work", target, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(folder / "work"), "new");
}

} // namespace
} // namespace viz::storage
