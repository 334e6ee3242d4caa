// SIGKILL at random moments while the program saves each kind of file: after
// every kill the file is one whole version its reader accepts (or still
// absent when no save had finished yet), and the temporary files of killed
// saves break nothing and are cleared by the next save.
//
// VIZ_KILL_SAVE_ROUNDS (default 200) and VIZ_KILL_SAVE_SECONDS (default 25)
// bound each kind; VIZ_KILL_SAVE_SEED changes the kill moments.

#include "app/gif/gif_work_file.h"
#include "save_kinds.h"
#include "storage/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <poll.h>
#include <random>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to posix_spawn so the writer inherits this process's environment, including the VIZ_
// settings.
extern char** environ;

namespace viz::test::kill_save {
namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

// Reads a positive decimal number from the environment. If the value is unset or empty, has
// trailing characters, or is zero or negative, the fallback is used instead: "50" gives 50, while
// "50s" and "0" give the fallback. An overflowing value gives LONG_MAX from strtol, which is kept.
long EnvironmentNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return end != nullptr && *end == '\0' && number > 0 ? number : fallback;
}

struct TWriter {
    pid_t Pid = -1;
    // Only the read end stays open in this process, so a read returns 0 once the writer has
    // exited.
    int Output = -1; // the read end of its standard output
};

// Spawns the writer with the kind name and folder, and with "--once" when asked, its standard
// output going to a pipe. The pipe is close-on-exec; the dup2 copy at fd 1 is not, so the child
// keeps only that end. A failed pipe2 returns a TWriter with Pid -1.
TWriter StartWriter(TSaveKind kind, const fs::path& folder, bool once = false) {
    std::vector<std::string> arguments{KILL_SAVE_WRITER, std::string(KindName(kind)),
                                       folder.string()};
    if (once) {
        arguments.emplace_back("--once");
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    TWriter writer;
    if (posix_spawn(&writer.Pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        writer.Pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    writer.Output = pipe[0];
    return writer;
}

// Whether the writer said "ready" within `timeout`.
bool WaitReady(const TWriter& writer, std::chrono::milliseconds timeout) {
    // A single deadline bounds the whole wait, and each poll is given only the time still left. A
    // timeout, poll error, end of file or read error gives false. Only the start of what arrived
    // is compared, so "ready" followed by more text still counts.
    const auto deadline = TClock::now() + timeout;
    std::string got;
    while (got.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
        pollfd poller{writer.Output, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&poller, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        // The writer sends one short line, so a small buffer and a few reads suffice.
        char buffer[16];
        const ssize_t n = ::read(writer.Output, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got.starts_with("ready");
}

// Waits for the writer to end; its wait status.
int Reap(TWriter& writer) {
    // Retries waitpid when a signal interrupts it. It then closes the pipe and resets the writer
    // to Pid -1, so the same process is never reaped twice.
    int status = 0;
    while (::waitpid(writer.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(writer.Output);
    writer = {};
    return status;
}

// An absent file gives nullopt. A file that exists but cannot be read gives a marker text that
// equals no saved version, so it is reported as a bad version rather than as absent.
std::optional<std::string> Bytes(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) {
        return std::nullopt;
    }
    return storage::ReadWholeFile(file).value_or(std::string("<unreadable>"));
}

// Temporary files of saves of `file` (".<name>.tmp<pid>-<n>") in its folder.
std::vector<fs::path> Temporaries(const fs::path& file) {
    // Matches by prefix only, so the pid and counter are not parsed. A missing folder or a listing
    // error ends the scan with what has been found.
    std::vector<fs::path> found;
    std::error_code error;
    const std::string prefix = "." + file.filename().string() + ".tmp";
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().starts_with(prefix)) {
            found.push_back(it->path());
        }
    }
    return found;
}

class TKillFolder {
public:
    // The folder is unique per kind, use and test process. It is emptied first so that files left
    // by an earlier run do not count.
    TKillFolder(TSaveKind kind, std::string_view use) {
        path_ =
            fs::path(::testing::TempDir()) / ("viz-kill-save-" + std::string(KindName(kind)) + "-" +
                                              std::string(use) + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TKillFolder() {
        std::error_code error;
        // For the other-file-system kind, the writer works in a folder under /dev/shm named after
        // this one, which is removed as well.
        if (const fs::path work = GifWorkFolder(TSaveKind::GifOtherFs, path_); !work.empty()) {
            fs::remove_all(work, error);
        }
        fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The versions a kind alternates between, made by the same saves in a
// scratch folder of this process.
std::set<std::string> AlternatingVersions(TSaveKind kind) {
    // Uses a separate scratch folder, so the kill folder starts from a freshly prepared file.
    // Steps 0 to 3 must give the versions A, B, A, B.
    const TKillFolder scratch(kind, "versions");
    const fs::path& scratchFolder = scratch.Path();
    EXPECT_TRUE(Prepare(kind, scratchFolder));
    const fs::path file = SavedFile(kind, scratchFolder);
    const std::optional<std::string> initial = Bytes(file);
    std::vector<std::string> saved;
    for (unsigned step = 0; step < 4; ++step) {
        EXPECT_TRUE(SaveOnce(kind, scratchFolder, step)) << KindName(kind) << " step " << step;
        saved.push_back(Bytes(file).value_or(""));
    }
    EXPECT_NE(saved[0], saved[1]) << "the saves must change the file";
    EXPECT_EQ(saved[0], saved[2]) << "the saves alternate";
    EXPECT_EQ(saved[1], saved[3]) << "the saves alternate";
    if (initial) {
        EXPECT_TRUE(*initial == saved[0] || *initial == saved[1])
            << "a prepared file is one of the versions";
    }
    return {saved[0], saved[1]};
}

// The entry count of a history file that is exactly what some number of
// appends makes, or -1.
int HistoryVersion(const std::string& bytes) {
    // Two lines of the file are not entries, so a file of 5 lines is taken as 3 entries. It counts
    // only if it is byte-equal to HistoryAfter(3).
    const auto lines = storage::SplitLines(bytes);
    const int entries = static_cast<int>(lines.size()) - 2;
    return entries >= 1 && HistoryAfter(entries) == bytes ? entries : -1;
}

class KillSaveTest : public ::testing::TestWithParam<TSaveKind> {};

TEST_P(KillSaveTest, EveryKillLeavesOneWholeVersion) {
    const TSaveKind kind = GetParam();
    const TKillFolder folder(kind, "kills");
    if (kind == TSaveKind::GifOtherFs && GifWorkFolder(kind, folder.Path()).empty()) {
        GTEST_SKIP() << "no second file system (/dev/shm) to encode on";
    }
    const bool history = kind == TSaveKind::History;
    // History has no two fixed versions, because each save adds an entry; it is judged by
    // HistoryVersion instead.
    const std::set<std::string> versions =
        history ? std::set<std::string>{} : AlternatingVersions(kind);
    ASSERT_TRUE(Prepare(kind, folder.Path()));
    const fs::path file = SavedFile(kind, folder.Path());

    const long rounds = EnvironmentNumber("VIZ_KILL_SAVE_ROUNDS", 200);
    const auto timeBox = std::chrono::seconds(EnvironmentNumber("VIZ_KILL_SAVE_SECONDS", 25));
    // Adding the kind gives each kind its own kill moments under the same seed.
    const unsigned seed = static_cast<unsigned>(EnvironmentNumber("VIZ_KILL_SAVE_SEED", 1919)) +
                          static_cast<unsigned>(kind);
    std::mt19937 random(seed);
    // A draw of 0 comes one time in eight, so about an eighth of the rounds kill before the writer
    // reports its first save.
    std::uniform_int_distribution<int> early(0, 7);
    std::uniform_int_distribution<int> startDelayUs(0, 20000);
    std::uniform_int_distribution<int> saveDelayUs(0, 4000);

    const auto started = TClock::now();
    int kills = 0, killedInsideSave = 0, absentSeen = 0, historyResets = 0;
    std::map<std::string, int> seen; // version -> kills that left it
    int lastEntries = 0;
    bool existed = Bytes(file).has_value();
    for (long round = 0; round < rounds && TClock::now() - started < timeBox; ++round) {
        TWriter writer = StartWriter(kind, folder.Path());
        ASSERT_GT(writer.Pid, 0) << "cannot start " << KILL_SAVE_WRITER;
        if (early(random) == 0) {
            // Now and then while the writer starts or makes its first save.
            std::this_thread::sleep_for(std::chrono::microseconds(startDelayUs(random)));
        } else {
            // Otherwise the kill lands 0 to 4 ms into the saves that follow the first one.
            if (!WaitReady(writer, std::chrono::seconds(30))) {
                ::kill(writer.Pid, SIGKILL);
                Reap(writer);
                FAIL() << KindName(kind) << ": the writer did not make its first save";
            }
            std::this_thread::sleep_for(std::chrono::microseconds(saveDelayUs(random)));
        }
        // Kept because Reap resets the writer, and the pid is needed to recognise this writer's
        // temporary files.
        const pid_t pid = writer.Pid;
        ::kill(pid, SIGKILL);
        const int status = Reap(writer);
        // The writer only stops by itself when a save fails, so any end other than SIGKILL fails
        // the test.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << KindName(kind) << ": the writer ended by itself (status " << status << ")";
        ++kills;

        // A temporary file named with the killed pid shows that this kill landed while a save was
        // in progress.
        for (const fs::path& temporary : Temporaries(file)) {
            if (temporary.filename().string().find(".tmp" + std::to_string(pid) + "-") !=
                std::string::npos) {
                ++killedInsideSave;
            }
        }
        const std::optional<std::string> bytes = Bytes(file);
        // A missing file is allowed only until some file has been seen; after that it must never
        // vanish.
        if (!bytes) {
            ASSERT_FALSE(existed) << KindName(kind) << ": kill " << kills
                                  << " left no file where one had been saved";
            ++absentSeen;
            continue;
        }
        existed = true;
        const std::optional<std::string> problem = ReaderProblem(kind, file);
        ASSERT_FALSE(problem) << KindName(kind) << ": kill " << kills << ": " << *problem;
        if (history) {
            // Entries must never decrease from one kill to the next, because a kill may cut a save
            // but must not undo finished ones.
            const int entries = HistoryVersion(*bytes);
            ASSERT_GE(entries, 1) << "kill " << kills << " left a history file no append makes";
            ASSERT_GE(entries, lastEntries) << "kill " << kills << " lost history entries";
            lastEntries = entries;
            seen["entries"] = entries;
            // The reset also clears existed, since the file is legitimately absent again
            // afterwards.
            if (entries > 600) {
                // Far from the 840 a file holds: start the file afresh.
                fs::remove(file);
                lastEntries = 0;
                existed = false;
                ++historyResets;
            }
        } else {
            ASSERT_TRUE(versions.contains(*bytes))
                << KindName(kind) << ": kill " << kills << " left a file of " << bytes->size()
                << " bytes that is neither version";
            // The set is ordered, so begin() is the lexicographically smaller version, labelled A.
            ++seen[*bytes == *versions.begin() ? "A" : "B"];
        }
        if (kind == TSaveKind::Gif || kind == TSaveKind::GifOtherFs) {
            // The killed writer's working file, removed as the game's next
            // recording does.
            const auto stale = gif::StaleGifWorkFiles(GifWorkFolder(kind, folder.Path()));
            // One writer runs at a time, so each kill can leave at most one stale working file.
            ASSERT_LE(stale.size(), 1u);
            for (const fs::path& work : stale) {
                fs::remove(work);
            }
        }
    }
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();

    // A finished save clears what killed saves left behind.
    const std::size_t leftBefore = Temporaries(file).size();
    // In --once mode the writer makes a single save and exits with 0.
    TWriter last = StartWriter(kind, folder.Path(), true);
    ASSERT_GT(last.Pid, 0);
    const int status = Reap(last);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save after the kills failed";
    EXPECT_TRUE(Temporaries(file).empty())
        << Temporaries(file).size() << " of " << leftBefore << " temporary files stayed";
    EXPECT_FALSE(ReaderProblem(kind, file));

    std::string summary;
    for (const auto& [version, count] : seen) {
        summary += " " + version + "=" + std::to_string(count);
    }
    std::printf("[kill_save] %s: %d kills in %.1f s (seed %u), %d inside a save (temporary "
                "file left), %d before the first file, %d history restarts; left:%s\n",
                std::string(KindName(kind)).c_str(), kills, seconds, seed, killedInsideSave,
                absentSeen, historyResets, summary.c_str());
    RecordProperty("kills", kills);
    RecordProperty("inside_save", killedInsideSave);
    // At least 20 kills, or all rounds if fewer were asked for, must fit in the time box.
    EXPECT_GE(kills, std::min<long>(rounds, 20)) << "too few kills in the time box";
    // The check that kills landed on both versions applies only after 50 kills.
    if (!history && kills >= 50) {
        EXPECT_EQ(seen.size(), 2u) << "kills should land on both versions";
    }
}

// The same kills on a save that rewrites its file in place: the test must see
// the cut files, or its passes above would prove nothing.
TEST(KillSaveControl, SeesTheCutFilesOfASaveInPlace) {
    // Stops at the first cut file, or after 300 kills or 20 seconds. The test fails only if no
    // kill ever cut the in-place save.
    const TSaveKind kind = TSaveKind::TornControl;
    const TKillFolder folder(kind, "kills");
    const fs::path file = SavedFile(kind, folder.Path());
    std::mt19937 random(static_cast<unsigned>(EnvironmentNumber("VIZ_KILL_SAVE_SEED", 1919)));
    std::uniform_int_distribution<int> saveDelayUs(0, 4000);
    int kills = 0, cut = 0;
    const auto started = TClock::now();
    while (cut == 0 && kills < 300 && TClock::now() - started < std::chrono::seconds(20)) {
        TWriter writer = StartWriter(kind, folder.Path());
        ASSERT_GT(writer.Pid, 0);
        ASSERT_TRUE(WaitReady(writer, std::chrono::seconds(30)));
        std::this_thread::sleep_for(std::chrono::microseconds(saveDelayUs(random)));
        ::kill(writer.Pid, SIGKILL);
        Reap(writer);
        ++kills;
        cut += ReaderProblem(kind, file).has_value() ? 1 : 0;
    }
    EXPECT_GT(cut, 0) << "no cut file in " << kills << " kills";
}

// The test names drop underscores, so "gif_other_fs" runs as "gifotherfs".
INSTANTIATE_TEST_SUITE_P(Kinds, KillSaveTest, ::testing::ValuesIn(kAllKinds),
                         [](const ::testing::TestParamInfo<TSaveKind>& info) {
                             std::string name(KindName(info.param));
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

} // namespace
} // namespace viz::test::kill_save
