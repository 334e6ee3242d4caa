// The real server under load and attack on the loopback: a well-behaved
// client keeps being answered promptly, every attack gets a 4xx answer or a
// closed connection (never a hang), and the server's memory stays bounded.
//
// Heavier volumes (bench/server_attack.sh) come from the environment:
// VIZ_FLOOD_CONNECTIONS (default 1000), VIZ_FLOOD_SLOW_CLIENTS (6),
// VIZ_FLOOD_SLOW_SECONDS (request time-out of the slow clients' test, 2),
// VIZ_FLOOD_LATENCY_MS (the longest a well-behaved request may take, 1000:
// generous, as the suite runs under sanitizers beside other tests).

#include "flood_client.h"
#include "local_server.h"
#include "process_memory.h"
#include "raw_http.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace viz::test {
namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// Growth of the server's resident memory allowed after an attack has ended.
constexpr long MaxGrowthKiB = 64 * 1024 * kMemoryFactor;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

TLocalServerOptions Options(std::vector<std::string> arguments) {
    TLocalServerOptions options;
    options.ExtraArguments = std::move(arguments);
    return options;
}

// Closes every socket of the list when it goes.
struct TSockets {
    std::vector<int> Fds;
    ~TSockets() { CloseAll(); }
    void CloseAll() {
        for (const int fd : Fds)
            ::close(fd);
        Fds.clear();
    }
};

void Report(const std::string& what, const std::vector<double>& milliseconds) {
    std::cout << what << ": " << milliseconds.size() << " requests, median " << Median(milliseconds)
              << " ms, largest " << Largest(milliseconds) << " ms\n";
}

// A well-behaved client's requests while an attack goes on: all answered
// 200, none slower than the bound.
std::vector<double> WellBehavedRequests(int port, int count, const std::string& source) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto answer = TimedGet(port, "/services.txt", source);
        EXPECT_EQ(answer.Status, 200) << "request " << i;
        times.push_back(answer.Milliseconds);
    }
    EXPECT_LT(Largest(times), Setting("VIZ_FLOOD_LATENCY_MS", 1000));
    return times;
}

void ExpectMemoryBack(const TLocalServer& server, long beforeKiB) {
    // Freed connections go back to the allocator, which may keep some.
    std::this_thread::sleep_for(500ms);
    const long after = ResidentKiB(server.Pid());
    std::cout << "server memory: " << beforeKiB << " KiB before, " << after << " KiB after\n";
    EXPECT_LT(after - beforeKiB, MaxGrowthKiB);
}

// Reads until a whole response head arrived or the server closed, within
// `timeout`; nullopt on a hang.
std::optional<std::string> ReadAnswerOrClose(int fd, std::chrono::milliseconds timeout) {
    std::string all;
    const auto deadline = TClock::now() + timeout;
    while (all.find("\r\n\r\n") == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd poller{fd, POLLIN, 0};
        if (::poll(&poller, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const auto got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        all.append(buffer, static_cast<std::size_t>(got));
    }
    return all;
}

int StatusOf(const std::string& answer) {
    const auto response = ParseHttpResponse(answer);
    return response ? response->Status : 0;
}

TEST(ServerFlood, ManyConnectionsDoNotStarveOtherClients) {
    const int count = Setting("VIZ_FLOOD_CONNECTIONS", 1000);
    if (RaiseOwnFileLimit(count + 256) < count + 128)
        GTEST_SKIP() << "this process may not open " << count << " sockets";
    TLocalServer server;
    const long before = ResidentKiB(server.Pid());

    // Spread over loopback addresses below the per-address cap (32).
    constexpr int PerAddress = 25;
    TSockets held;
    for (int i = 0; i < count; ++i) {
        const int fd = ConnectFrom(SpreadAddress(i, PerAddress), server.Port());
        ASSERT_GE(fd, 0) << "connection " << i;
        held.Fds.push_back(fd);
    }
    std::this_thread::sleep_for(500ms);
    // Every one was admitted and is kept: none answered or closed.
    EXPECT_EQ(ReadableCount(held.Fds), 0);

    Report("while " + std::to_string(count) + " connections are held",
           WellBehavedRequests(server.Port(), 20, "127.0.0.1"));
    const long during = ResidentKiB(server.Pid());
    std::cout << "server memory with " << count << " connections: " << during << " KiB\n";

    // One address beyond its cap is turned away with 503; the others go on.
    TSockets capped;
    for (int i = 0; i < 32; ++i)
        capped.Fds.push_back(ConnectFrom("127.0.9.2", server.Port()));
    std::this_thread::sleep_for(200ms);
    const int beyond = ConnectFrom("127.0.9.2", server.Port());
    ASSERT_GE(beyond, 0);
    const auto refused = ReadAnswerOrClose(beyond, 5s);
    ::close(beyond);
    ASSERT_TRUE(refused);
    EXPECT_EQ(StatusOf(*refused), 503) << *refused;
    EXPECT_EQ(TimedGet(server.Port(), "/services.txt", "127.0.9.3").Status, 200);

    held.CloseAll();
    capped.CloseAll();
    EXPECT_EQ(TimedGet(server.Port(), "/services.txt").Status, 200);
    ExpectMemoryBack(server, before);
}

// More clients than the open files allow arrive in one burst, which the
// server accepts in one go: it must neither run out of descriptors (and stop
// accepting) nor drop the connections it admitted.
TEST(ServerFlood, RunningOutOfFilesTurnsClientsAwayWithoutDroppingTheHeldOnes) {
    if (::access("/usr/bin/prlimit", X_OK) != 0)
        GTEST_SKIP() << "needs /usr/bin/prlimit";
    RaiseOwnFileLimit(1024);
    auto options = Options({});
    options.Launcher = {"/usr/bin/prlimit", "--nofile=256"};
    TLocalServer server(options);

    TSockets clients;
    for (int i = 0; i < 300; ++i) {
        const int fd = ConnectFrom(SpreadAddress(i, 20), server.Port());
        ASSERT_GE(fd, 0) << "connection " << i;
        clients.Fds.push_back(fd);
    }
    std::this_thread::sleep_for(500ms);
    // The server does not spin on a full descriptor table.
    const long ticks = CpuTicks(server.Pid());
    std::this_thread::sleep_for(1s);
    EXPECT_LT(CpuTicks(server.Pid()) - ticks, ::sysconf(_SC_CLK_TCK) / 2);

    // Those beyond what the files allow got 503; the others are held.
    int turnedAway = 0;
    int dropped = 0;
    for (const int fd : clients.Fds) {
        if (ReadableCount({fd}) == 0)
            continue;
        const auto answer = ReadAnswerOrClose(fd, 2s);
        (answer && StatusOf(*answer) == 503 ? turnedAway : dropped) += 1;
    }
    EXPECT_EQ(dropped, 0);
    EXPECT_GT(turnedAway, 0);
    EXPECT_GE(300 - turnedAway, 100) << "too few admitted";

    clients.CloseAll();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(TimedGet(server.Port(), "/services.txt").Status, 200);
}

TEST(ServerFlood, SlowClientsGet408WhileOthersAreAnswered) {
    const int slowCount = Setting("VIZ_FLOOD_SLOW_CLIENTS", 6);
    const int timeoutSeconds = Setting("VIZ_FLOOD_SLOW_SECONDS", 2);
    RaiseOwnFileLimit(slowCount + 256);
    TLocalServer server(Options({"--request-timeout", std::to_string(timeoutSeconds)}));
    const long before = ResidentKiB(server.Pid());

    struct TSlowResult {
        std::string Answer;
        double Seconds = 0;
        bool Hung = false;
    };
    std::vector<TSlowResult> results(static_cast<std::size_t>(slowCount));
    std::atomic<int> running{slowCount};
    std::vector<std::thread> slow;
    for (int i = 0; i < slowCount; ++i) {
        slow.emplace_back([&, i] {
            auto& result = results[static_cast<std::size_t>(i)];
            const int fd = ConnectFrom(SpreadAddress(i, 4), server.Port());
            const auto start = TClock::now();
            const std::string request =
                "GET /services.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: one byte a second";
            bool closed = fd < 0;
            for (std::size_t sent = 0; !closed && sent < request.size(); ++sent) {
                if (::send(fd, &request[sent], 1, MSG_NOSIGNAL) != 1)
                    break;
                pollfd poller{fd, POLLIN, 0};
                closed = ::poll(&poller, 1, 1000) > 0; // an answer or a close
            }
            const auto answer = ReadToClose(fd, std::chrono::seconds(timeoutSeconds + 5));
            result.Hung = !answer;
            result.Answer = answer.value_or("");
            result.Seconds = std::chrono::duration<double>(TClock::now() - start).count();
            if (fd >= 0)
                ::close(fd);
            --running;
        });
    }
    std::vector<double> times;
    while (running > 0) {
        const auto answer = TimedGet(server.Port(), "/services.txt", "127.0.8.2");
        EXPECT_EQ(answer.Status, 200);
        times.push_back(answer.Milliseconds);
        std::this_thread::sleep_for(100ms);
    }
    for (auto& thread : slow)
        thread.join();
    Report("beside " + std::to_string(slowCount) + " slow clients", times);
    EXPECT_LT(Largest(times), Setting("VIZ_FLOOD_LATENCY_MS", 1000));
    for (const auto& result : results) {
        EXPECT_FALSE(result.Hung);
        EXPECT_EQ(StatusOf(result.Answer), 408) << result.Answer;
        EXPECT_GE(result.Seconds, timeoutSeconds - 0.5);
        EXPECT_LT(result.Seconds, timeoutSeconds + 3.0);
    }
    ExpectMemoryBack(server, before);
}

// Sends `head` and then `piece` over and over (up to `most` bytes, never
// blocking more than a second on a send); what the server answered.
std::optional<std::string> SendEndlessly(int port, const std::string& head,
                                         const std::string& piece, std::size_t most) {
    const int fd = ConnectFrom("127.0.7.2", port);
    if (fd < 0)
        return std::nullopt;
    timeval second{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
    bool open = ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) > 0;
    for (std::size_t sent = 0; open && sent < most; sent += piece.size()) {
        open = !piece.empty() && ::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) ==
                                     static_cast<ssize_t>(piece.size());
    }
    auto answer = ReadToClose(fd, 5s);
    ::close(fd);
    return answer;
}

TEST(ServerFlood, BodiesOverTheLimitAre413) {
    TLocalServer server;
    const long before = ResidentKiB(server.Pid());
    const std::string post = "POST /stat.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    struct TCase {
        const char* Name;
        std::string Head;
        std::string Piece;
    } const cases[] = {
        // Refused on its head, before any of the body is sent.
        {"declared", post + "Content-Length: 1000000000\r\n\r\n", ""},
        {"declared and sent", post + "Content-Length: 8000000\r\n\r\n", std::string(16384, 'x')},
        // A body that fits, and then bytes that never end.
        {"keeps coming", post + "Content-Length: 1000\r\n\r\n", std::string(16384, 'x')},
        {"chunked", post + "Transfer-Encoding: chunked\r\n\r\n",
         "4000\r\n" + std::string(0x4000, 'x') + "\r\n"},
    };
    for (const auto& c : cases) {
        const auto start = TClock::now();
        const auto answer = SendEndlessly(server.Port(), c.Head, c.Piece, 8 * 1024 * 1024);
        ASSERT_TRUE(answer) << c.Name << ": neither answered nor closed";
        // A body that fits may be answered first; the refusal is the last answer.
        EXPECT_NE(answer->find("HTTP/1.1 413 "), std::string::npos)
            << c.Name << ": " << answer->substr(0, 200);
        EXPECT_LT(TClock::now() - start, 5s) << c.Name;
    }
    EXPECT_EQ(TimedGet(server.Port(), "/services.txt").Status, 200);
    ExpectMemoryBack(server, before);
}

TEST(ServerFlood, MalformedRequestsGetA4xxOrAClose) {
    TLocalServer server(Options({"--request-timeout", "2"}));
    const long before = ResidentKiB(server.Pid());
    const std::string get = "GET /services.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // 0: closed without an answer.
    struct TCase {
        const char* Name;
        std::string Bytes;
        int Status;
    } const cases[] = {
        {"garbage", "\x01\x02garbage\xff\r\n\r\n", 0},
        {"missing version", "GET /services.txt\r\n\r\n", 400},
        {"HTTP/0.9 style", "GET /services.txt\r\n", 0},
        {"other version", "GET /services.txt HTTP/9.9\r\n\r\n", 400},
        {"huge header line", get + "X-Big: " + std::string(70000, 'a') + "\r\n\r\n", 431},
        {"many headers",
         get +
             [] {
                 std::string lines;
                 for (int i = 0; i < 4000; ++i)
                     lines += "X-Many: b\r\n";
                 return lines;
             }() +
             "\r\n",
         431},
        {"NUL in the path", std::string("GET /serv\0ices.txt HTTP/1.1\r\n\r\n", 32), 400},
        {"NUL in a header", get + std::string("X-Nul: a\0b\r\n\r\n", 14), 400},
        {"header without colon", get + "NoColonHere\r\n\r\n", 400},
        {"space before colon", get + "X-Space : a\r\n\r\n", 400},
        {"folded header", get + "X-Fold: a\r\n b\r\n\r\n", 400},
        {"Content-Length not a number", get + "Content-Length: abc\r\n\r\nxx", 400},
        {"Content-Length negative", get + "Content-Length: -5\r\n\r\nxx", 400},
        {"Content-Length overflows", get + "Content-Length: 99999999999999999999999\r\n\r\n", 400},
        {"Content-Length twice", get + "Content-Length: 2\r\nContent-Length: 5\r\n\r\nxxxxx", 400},
        {"Content-Length and chunked",
         get + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"chunk size not hex",
         "POST /stat.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nxx\r\n0\r\n\r\n", 400},
        {"absurd method", "FROBNICATE /services.txt HTTP/1.1\r\nHost: a\r\n\r\n", 405},
        {"long method", std::string(5000, 'A') + " /services.txt HTTP/1.1\r\n\r\n", 405},
        {"no path", "GET  HTTP/1.1\r\n\r\n", 0},
        {"path out of the data", "GET /../../etc/passwd HTTP/1.1\r\nHost: a\r\n\r\n", 404},
        {"bad escape", "GET /%zz%00 HTTP/1.1\r\nHost: a\r\n\r\n", 404},
        {"HTTP/2 preface", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", 400},
        {"blank lines only", "\r\n\r\n\r\n\r\n", 408},
    };
    for (const auto& c : cases) {
        const int fd = ConnectFrom("127.0.6.2", server.Port());
        ASSERT_GE(fd, 0);
        ::send(fd, c.Bytes.data(), c.Bytes.size(), MSG_NOSIGNAL);
        const auto answer = ReadAnswerOrClose(fd, 5s);
        ::close(fd);
        ASSERT_TRUE(answer) << c.Name << ": neither answered nor closed";
        EXPECT_EQ(StatusOf(*answer), c.Status) << c.Name << ": " << answer->substr(0, 120);
        EXPECT_EQ(::kill(server.Pid(), 0), 0) << c.Name << ": the server is gone";
    }
    EXPECT_EQ(TimedGet(server.Port(), "/services.txt").Status, 200);
    ExpectMemoryBack(server, before);
}

// A write from `source`: the answer (empty when there was none).
std::string PostAnswer(int port, const std::string& source) {
    const int fd = ConnectFrom(source, port);
    if (fd < 0)
        return 0;
    const std::string request =
        "POST /stat.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 5\r\n\r\ngid=0";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    const auto answer = ReadToClose(fd, 10s);
    ::close(fd);
    return answer.value_or("");
}

int PostFrom(int port, const std::string& source) {
    return StatusOf(PostAnswer(port, source));
}

TEST(ServerFlood, AFloodOfWritesFromOneAddressIsLimited) {
    TLocalServer server(Options({"--write-burst", "10", "--write-rate", "0.5"}));
    const long before = ResidentKiB(server.Pid());
    std::vector<int> statuses;
    for (int i = 0; i < 60; ++i)
        statuses.push_back(PostFrom(server.Port(), "127.0.5.2"));
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(statuses[static_cast<std::size_t>(i)], 429) << "write " << i;
    const auto limited = std::count(statuses.begin(), statuses.end(), 429);
    EXPECT_GE(limited, 45);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 0), 0) << "unanswered writes";
    const auto limitedReply = ParseHttpResponse(PostAnswer(server.Port(), "127.0.5.2"));
    ASSERT_TRUE(limitedReply);
    EXPECT_EQ(limitedReply->Status, 429);
    EXPECT_FALSE(limitedReply->Header("retry-after").empty());

    // Other addresses still write, and reads of the flooding one still go.
    EXPECT_NE(PostFrom(server.Port(), "127.0.5.3"), 429);
    Report("reads beside the write flood", WellBehavedRequests(server.Port(), 10, "127.0.5.2"));
    ExpectMemoryBack(server, before);
}

} // namespace
} // namespace viz::test
