/*
 * Provides loopback TCP clients that choose their source address within 127/8, and reads bounded
 * by a deadline that tell a closed connection from a silent one. It also reads a server process's
 * CPU time from /proc. TimedGet joins these pieces to time one GET, and Largest and Median
 * summarise such timings, giving 0 for none.
 */
#include "flood_client.h"

#include "raw_http.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::test {

using TClock = std::chrono::steady_clock;

int ConnectFrom(const std::string& source, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // local keeps port 0, so bind fixes only the source address; any failing step closes the
    // socket and returns -1.
    if (::inet_pton(AF_INET, source.c_str(), &local.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string SpreadAddress(int index, int perAddress) {
    const int address = index / perAddress;
    return "127.0." + std::to_string(10 + address / 200) + "." + std::to_string(2 + address % 200);
}

long RaiseOwnFileLimit(long wanted) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // Never lowers the limit and stops at the hard limit; reading the limit back returns what
    // actually took effect.
    if (limit.rlim_cur < static_cast<rlim_t>(wanted)) {
        limit.rlim_cur = std::min<rlim_t>(static_cast<rlim_t>(wanted), limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    return static_cast<long>(limit.rlim_cur);
}

long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name in parentheses; utime and stime are 14 and 15.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    // The command name may hold spaces or parentheses, so parsing starts after the last ')'; the
    // first field there is number 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index >= 14)
            ticks += std::atol(field.c_str());
    }
    return ticks;
}

int ReadableCount(const std::vector<int>& fds) {
    std::vector<pollfd> pollers;
    for (const int fd : fds)
        pollers.push_back({fd, POLLIN, 0});
    // A zero timeout only checks without waiting; any event on a socket counts, and a poll error
    // reads as 0.
    const int ready = ::poll(pollers.data(), pollers.size(), 0);
    return std::max(ready, 0);
}

std::optional<std::string> ReadToClose(int fd, std::chrono::milliseconds timeout) {
    std::string all;
    const auto deadline = TClock::now() + timeout;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd poller{fd, POLLIN, 0};
        if (::poll(&poller, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[16384];
        const auto got = ::recv(fd, buffer, sizeof buffer, 0);
        // recv returning 0 (peer closed) or an error other than EINTR ends the read with what
        // arrived so far, possibly empty.
        if (got > 0)
            all.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            return all;
    }
}

TTimedAnswer TimedGet(int port, const std::string& path, const std::string& source) {
    const auto start = TClock::now();
    TTimedAnswer answer;
    const int fd = ConnectFrom(source, port);
    if (fd >= 0) {
        const std::string request =
            "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            if (const auto reply = ReadToClose(fd, std::chrono::seconds(10))) {
                if (const auto response = ParseHttpResponse(*reply))
                    answer.Status = response->Status;
            }
        }
        ::close(fd);
    }
    // Timed from before the connect, so failures count too; Status stays 0 when any step fails or
    // the reply does not parse.
    answer.Milliseconds = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    return answer;
}

double Largest(std::vector<double> values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // For an even count this is the upper middle value: with four values, the third smallest.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace viz::test
