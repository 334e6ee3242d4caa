#pragma once
// Raw loopback clients for attacking the server: connections from any
// address of 127/8, the server's memory and CPU time from /proc, and the
// time a well-behaved request takes.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace viz::test {

// A connected socket from `source` (an address of 127/8) to the loopback
// port, or -1.
int ConnectFrom(const std::string& source, int port);
// The i-th of a spread of loopback source addresses, `perAddress` each.
std::string SpreadAddress(int index, int perAddress);

// Raises this process's soft limit of open files to at least `wanted`
// (up to the hard limit); the limit now in force.
long RaiseOwnFileLimit(long wanted);

// A process's CPU time in clock ticks.
long CpuTicks(pid_t pid);

// Sockets of `fds` that the server closed or wrote to (readable now).
int ReadableCount(const std::vector<int>& fds);
// Reads what the server sends until it closes or `timeout` passes; nullopt
// when it neither answered nor closed in time (a hang).
std::optional<std::string> ReadToClose(int fd, std::chrono::milliseconds timeout);

// One GET of `path` from `source` on a new connection: status (0 on
// failure) and the milliseconds it took.
struct TTimedAnswer {
    int Status = 0;
    double Milliseconds = 0;
};
TTimedAnswer TimedGet(int port, const std::string& path, const std::string& source = "127.0.0.1");

// Milliseconds of a list of timings: the largest and the median.
double Largest(std::vector<double> values);
double Median(std::vector<double> values);

} // namespace viz::test
