/*
 * Helpers for the flood tests: a run scale read from the environment, a count of a process's open
 * descriptors taken from /proc, seeded random bytes, and TRawLink, a loopback TCP client. TRawLink
 * connects while blocking and then switches to non-blocking. SendAll and Drain loop over send and
 * recv, polling in slices of at most 100 ms until their deadline. Drain passes every read through
 * Look, which searches for the watched text, and records a peer close that ClosedWithin reports. A
 * failed connect leaves fd_ at -1, and the methods then return at once.
 */
#include "flood_support.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::test::flood {

using TClock = std::chrono::steady_clock;

int Scale() {
    const char* text = std::getenv("VIZ_FLOOD_SCALE");
    const int scale = text != nullptr ? std::atoi(text) : 1;
    // atoi gives 0 for text that is not a number, so a missing, unreadable or out-of-range value
    // falls back to 1; for example "5000" gives 1.
    return scale >= 1 && scale <= 1000 ? scale : 1;
}

int OpenFiles(pid_t pid) {
    std::error_code error;
    // The error_code overload turns an unlistable directory, such as that of a process that has
    // exited, into -1 instead of an exception.
    std::filesystem::directory_iterator files("/proc/" + std::to_string(pid) + "/fd", error);
    if (error) {
        return -1;
    }
    int count = 0;
    for (const auto& file : files) {
        (void)file;
        ++count;
    }
    return count;
}

std::string RandomBytes(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        // Each byte keeps the low 8 bits of one engine draw, so the same seed gives the same
        // bytes.
        c = static_cast<char>(random());
    }
    return bytes;
}

TRawLink::TRawLink(int port, int receiveBuffer) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return;
    }
    // This is set before connect because the kernel sizes the TCP window from it at the handshake.
    if (receiveBuffer > 0) {
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

TRawLink::~TRawLink() {
    Close();
}

bool TRawLink::SendAll(std::string_view bytes, std::chrono::milliseconds wait) {
    const auto end = TClock::now() + wait;
    while (fd_ >= 0 && !bytes.empty()) {
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        // A zero send or a transient error falls through to waiting; any other error fails at
        // once.
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - TClock::now());
        if (left.count() <= 0) {
            return false;
        }
        // The result of poll is ignored; the loop simply retries the send and checks the deadline
        // again.
        pollfd watched{fd_, POLLOUT, 0};
        ::poll(&watched, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
    return fd_ >= 0;
}

bool TRawLink::Drain(std::chrono::milliseconds wait, std::size_t* got) {
    const auto end = TClock::now() + wait;
    while (fd_ >= 0 && !peerClosed_) {
        char buffer[16384];
        const ssize_t read = ::recv(fd_, buffer, sizeof buffer, 0);
        if (read > 0) {
            Look(std::string_view(buffer, static_cast<std::size_t>(read)));
            if (got != nullptr) {
                *got += static_cast<std::size_t>(read);
            }
            continue;
        }
        // recv returning 0 is an orderly close, and a hard error such as a reset is counted as
        // closed too.
        if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            peerClosed_ = true;
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - TClock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd watched{fd_, POLLIN, 0};
        ::poll(&watched, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
    return fd_ >= 0 && !peerClosed_;
}

bool TRawLink::ClosedWithin(std::chrono::milliseconds wait) {
    Drain(wait);
    return peerClosed_;
}

void TRawLink::Look(std::string_view read) {
    if (watched_.empty() || seen_) {
        return;
    }
    // The last bytes of earlier reads join this one, so a text split over
    // two reads is found too.
    std::string joined = tail_;
    joined.append(read);
    seen_ = joined.find(watched_) != std::string::npos;
    // This keeps the last size-1 bytes; for example, with "abc" watched and "xxab" read, the tail
    // is "ab". The empty check above keeps size-1 from wrapping.
    tail_ = joined.substr(joined.size() - std::min(joined.size(), watched_.size() - 1));
}

void TRawLink::Close(bool reset) {
    if (fd_ < 0) {
        return;
    }
    if (reset) {
        // Linger on with a zero timeout makes close send a reset and drop unsent data.
        const linger abortive{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    }
    ::close(fd_);
    // This makes the destructor's Close a no-op after an explicit close.
    fd_ = -1;
}

} // namespace viz::test::flood
