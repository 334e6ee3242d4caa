/*
 * Runs the server program as a child process for one test and stops it again, with helpers for
 * running its admin command and for finding free ports. The constructor builds the argument list
 * and spawns the program, sending stdout to a pipe and stderr to a log file in a fresh temporary
 * folder. It then reads the pipe up to the first line, whose address sets the port and the base
 * URL. Stop signals the child and reaps it. The destructor calls Stop while a child is still
 * tracked, then removes the folder. pid_ is -1 whenever no child is tracked, and Stop then returns
 * -1 at once.
 */
#include "local_server.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

extern char** environ;

namespace viz::test {
namespace {

using TClock = std::chrono::steady_clock;

// mkdtemp replaces the six X characters in place, so the pattern's own buffer becomes the folder
// name. An unset or empty TMPDIR falls back to /tmp.
std::filesystem::path MakeTemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vizovu3-server-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scheme and port of a ready line
// "vizovu3-server: serving http[s]://127.0.0.1:PORT/".
std::pair<std::string, int> ReadyAddress(const std::string& line) {
    for (const std::string scheme : {"http", "https"}) {
        const std::string prefix = "vizovu3-server: serving " + scheme + "://127.0.0.1:";
        if (line.starts_with(prefix))
            return {scheme, std::atoi(line.c_str() + prefix.size())};
    }
    // No match gives port 0, which the constructor treats as a failed start.
    return {{}, 0};
}

} // namespace

// A set, non-empty VIZ_SERVER_BINARY environment variable wins over the path compiled in.
std::string ServerBinary() {
    if (const char* path = std::getenv("VIZ_SERVER_BINARY"); path && *path)
        return path;
    return VIZ_SERVER_BINARY;
}

int RunServerAdmin(const std::string& databaseUrl, const std::string& words, std::string* output,
                   const std::string& options) {
    // The command runs through the shell. Only the URL is single-quoted; options and words are
    // pasted bare so the shell splits them. 2>&1 folds stderr into the captured text.
    const std::string command = ServerBinary() + " --database '" + databaseUrl + "' " + options +
                                " admin " + words + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    if (output != nullptr)
        output->clear();
    char buffer[256];
    // fgets takes at most 255 bytes per call, so long lines arrive in pieces appended in order.
    // The pipe is read to its end even when no output is wanted.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        if (output != nullptr)
            *output += buffer;
    }
    const int status = ::pclose(pipe);
    // Only a normal exit yields its code. A signal death, or a failing pclose, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TLocalServer::TLocalServer(TLocalServerOptions options) : folder_(MakeTemporaryFolder()) {
    const std::string logPath = (folder_ / "server.log").string();
    // Port 0 lets the server choose a free port, which it reports in its ready line.
    std::vector<std::string> arguments{
        ServerBinary(),
        "--listen",
        "127.0.0.1:0",
        "--database",
        options.DatabaseUrl.empty() ? "sqlite:" + (folder_ / "server.sqlite").string()
                                    : options.DatabaseUrl,
    };
    if (!options.DataDir.empty()) {
        arguments.push_back("--data");
        arguments.push_back(options.DataDir);
    }
    // On the build's data folder, which every test shares, pictures uploaded
    // to this server go to its own folder unless the test names one.
    if (options.DataDir.empty() &&
        std::find(options.ExtraArguments.begin(), options.ExtraArguments.end(), "--pictures") ==
            options.ExtraArguments.end()) {
        arguments.push_back("--pictures");
        arguments.push_back((folder_ / "pictures").string());
    }
    // Extra arguments come after the defaults. The launcher goes in front, so argv[0] is the
    // launcher program when one is given.
    arguments.insert(arguments.end(), options.ExtraArguments.begin(), options.ExtraArguments.end());
    arguments.insert(arguments.begin(), options.Launcher.begin(), options.Launcher.end());
    // argv points into the strings of `arguments`, which must stay unchanged until posix_spawn
    // returns.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipe[2];
    // dup2 in the child clears close-on-exec on its new stdout, while both original pipe ends
    // close at exec.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    // server.log is truncated at each start; Log() and the failure message read it back.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        pid_ = -1;
        throw std::runtime_error("cannot start " + arguments[0]);
    }

    // Wait for the ready line.
    std::string line;
    const auto deadline = TClock::now() + options.StartTimeout;
    // Reading stops at the first newline, at the deadline, when poll fails or times out, or at end
    // of file. An interrupted read retries.
    while (line.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
        pollfd poller{pipe[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&poller, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[256];
        const auto got = ::read(pipe[0], buffer, sizeof buffer);
        if (got <= 0 && errno != EINTR)
            break;
        if (got > 0)
            line.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    std::string scheme;
    std::tie(scheme, port_) = ReadyAddress(line);
    // On failure the child is killed and its log is read before the folder goes. Both the pipe
    // text and the log end up in the exception.
    if (port_ <= 0) {
        Stop(SIGKILL, std::chrono::seconds(5));
        const std::string log = ReadFile(logPath);
        std::filesystem::remove_all(folder_);
        throw std::runtime_error("the server did not start: " + line + log);
    }
    base_ = scheme + "://127.0.0.1:" + std::to_string(port_) + "/";
}

TLocalServer::~TLocalServer() {
    if (pid_ > 0) {
        // The default Stop sends SIGTERM and waits 10 s. Any nonzero status, including -1 after a
        // forced kill, fails the test and prints the log.
        const int status = Stop();
        if (status != 0)
            ADD_FAILURE() << "the server stopped with status " << status << "; its log:\n" << Log();
    }
    std::error_code ignored;
    // The error_code overload keeps remove_all from throwing inside a destructor.
    std::filesystem::remove_all(folder_, ignored);
}

int TLocalServer::Stop(int signal, std::chrono::milliseconds timeout) {
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, signal);
    const auto deadline = TClock::now() + timeout;
    int status = 0;
    while (true) {
        // WNOHANG polls without blocking. The loop retries every 10 ms until the child is reaped,
        // waitpid fails, or the deadline passes.
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_)
            break;
        if (done < 0 && errno != EINTR) {
            pid_ = -1;
            return -1;
        }
        // Past the deadline, SIGKILL and a blocking waitpid reap the child, and the result is
        // reported as -1.
        if (TClock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A death by SIGTERM gives 143; a death by SIGKILL gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

std::string TLocalServer::Log() const {
    return ReadFile(folder_ / "server.log");
}

namespace {

bool PortFree(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return free;
}

} // namespace

// Makes up to 200 random starts in 20000..49999, each checking `count` ports in a row. For
// example, count 3 at base 31000 checks 31000 through 31002. Returns 0 when every attempt fails.
int FreePortRun(int count) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int base = 20000 + static_cast<int>(random() % 30000);
        bool free = true;
        // The check stops at the first busy port.
        for (int t = 0; t < count && free; ++t) {
            free = PortFree(base + t);
        }
        if (free) {
            return base;
        }
    }
    return 0;
}

} // namespace viz::test
