#pragma once
// The real vizovu3-server, started for one test on a free loopback port with
// a fresh SQLite database and pictures folder in a temporary folder, and
// stopped with SIGTERM when the test ends (the stop must exit 0).

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace viz::test {

struct TLocalServerOptions {
    std::string DatabaseUrl; // empty: "sqlite:" + a file in the temporary folder
    std::string DataDir;     // empty: the data folder the build fills
    std::vector<std::string> ExtraArguments;
    // A program (absolute path) and its arguments that start the server in
    // the same process, such as "/usr/bin/prlimit --nofile=N"; empty: none.
    std::vector<std::string> Launcher;
    std::chrono::milliseconds StartTimeout{15000};
};

class TLocalServer {
public:
    // Starts the server and waits for its ready line; throws std::runtime_error
    // (with what the server wrote to stderr) when it does not come up.
    explicit TLocalServer(TLocalServerOptions options = {});
    // Stops the server when the test did not; a failed test when its exit
    // status is not 0.
    ~TLocalServer();
    TLocalServer(const TLocalServer&) = delete;
    TLocalServer& operator=(const TLocalServer&) = delete;

    // "http://127.0.0.1:PORT/" ("https://" when started with a certificate)
    const std::string& Base() const { return base_; }
    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }
    // The temporary folder of this server (its database lives there).
    const std::filesystem::path& Folder() const { return folder_; }

    // Sends `signal`, waits up to `timeout` and returns the exit status
    // (128 + signal when it was killed, -1 when it had to be killed).
    int Stop(int signal = 15, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // What the server has written to stderr so far (its request log).
    std::string Log() const;

private:
    std::filesystem::path folder_;
    std::string base_;
    int port_ = 0;
    pid_t pid_ = -1;
};

// The server program this build made.
std::string ServerBinary();

// Runs "vizovu3-server --database URL OPTIONS admin WORDS" (WORDS as a shell
// would split them) and returns its exit code, -1 when it could not run;
// `output` receives what it wrote when given.
int RunServerAdmin(const std::string& databaseUrl, const std::string& words,
                   std::string* output = nullptr, const std::string& options = {});

// The first of `count` loopback ports in a row that are free now (for the
// tournament tables' ports), or 0 when none was found.
int FreePortRun(int count);

} // namespace viz::test
