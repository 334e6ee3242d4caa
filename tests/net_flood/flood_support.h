#pragma once
// Pieces of the flood tests: plain loopback links that send what they are
// told and read or do not read, seeded random bytes, and what the kernel
// says about a process's memory and open files.

#include <chrono>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace viz::test::flood {

// 1 in the test command; VIZ_FLOOD_SCALE=N makes the runs N times heavier
// (bench/net_flood.sh).
int Scale();

// Open file descriptors of a process, -1 when they cannot be listed.
int OpenFiles(pid_t pid);

// `size` seeded random bytes.
std::string RandomBytes(std::mt19937& random, std::size_t size);

// A non-blocking TCP link to a loopback port.
class TRawLink {
public:
    // `receiveBuffer` > 0 makes the kernel's receive buffer that small (a
    // peer that does not read fills it soon).
    explicit TRawLink(int port, int receiveBuffer = 0);
    ~TRawLink();
    TRawLink(const TRawLink&) = delete;
    TRawLink& operator=(const TRawLink&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // Sends every byte within `wait`; false when the link was closed or the
    // time ran out first.
    bool SendAll(std::string_view bytes, std::chrono::milliseconds wait);
    // Reads and drops what arrives within `wait`; false once the peer closed
    // the link. Adds what was read to `got` when given.
    bool Drain(std::chrono::milliseconds wait, std::size_t* got = nullptr);
    // Reads until the peer closes the link; true when it did within `wait`.
    bool ClosedWithin(std::chrono::milliseconds wait);
    // Closes the own end: gracefully, or with a reset (no FIN, data lost).
    void Close(bool reset = false);
    // Looks out for `text` in what is read from now on (across reads).
    void Watch(std::string text) { watched_ = std::move(text); }
    bool Seen() const { return seen_; }

private:
    void Look(std::string_view read);

    int fd_ = -1;
    bool peerClosed_ = false;
    std::string watched_;
    std::string tail_; // the end of the previous read, for a text split over two
    bool seen_ = false;
};

} // namespace viz::test::flood
