/*
 * A minimal HTTP/1.x client over plain loopback TCP that sends and reads exact bytes.
 * ParseHttpResponse splits a head into the status, lowercased headers and the remaining body.
 * TRawConnection keeps unread bytes in pending_ and a closed_ flag. ReadResponse takes one
 * response off the front of pending_, reading more while the head or its Content-Length body is
 * incomplete, so several responses on one connection come out in order. HttpRequest sends one
 * request with Connection: close on a fresh connection and reads one response.
 */
#include "raw_http.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::test {
namespace {

using TClock = std::chrono::steady_clock;

std::string Lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The header block's length (through the blank line) or npos.
std::size_t HeadLength(std::string_view bytes) {
    // For "HTTP/1.1 200 OK\r\n\r\nhi" the blank line starts at 15, so the head length is 19.
    const auto end = bytes.find("\r\n\r\n");
    return end == std::string_view::npos ? end : end + 4;
}

} // namespace

std::optional<THttpResponse> ParseHttpResponse(std::string_view bytes) {
    const auto headLength = HeadLength(bytes);
    // A partial head, or bytes not starting "HTTP/1.", give nullopt.
    if (headLength == std::string_view::npos || !bytes.starts_with("HTTP/1."))
        return std::nullopt;
    THttpResponse response;
    // Dropping the final two bytes leaves the head ending in one CRLF, so the header loop ends
    // after the last header line.
    const auto head = bytes.substr(0, headLength - 2);
    const auto firstEnd = head.find("\r\n");
    const auto statusLine = head.substr(0, firstEnd);
    const auto blank = statusLine.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    // Takes the three characters after the first space: "HTTP/1.1 404 Not Found" gives 404.
    response.Status = std::atoi(std::string(statusLine.substr(blank + 1, 3)).c_str());
    auto rest = head.substr(firstEnd + 2);
    while (!rest.empty()) {
        const auto end = rest.find("\r\n");
        const auto line = rest.substr(0, end);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            auto value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            // Names are lowercased, so lookups use forms such as "content-length". A repeated
            // header keeps its last value. Only leading spaces are trimmed, and lines without a
            // colon are ignored.
            response.Headers[Lower(std::string(line.substr(0, colon)))] = std::string(value);
        }
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 2);
    }
    response.Body = std::string(bytes.substr(headLength));
    return response;
}

int ConnectToLoopback(int port, int receiveBuffer) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Only a positive size is applied. It is set before connect, and the setsockopt result is
    // ignored.
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// fd_ stays -1 when connecting fails; Send then returns false and ReadResponse returns nullopt.
TRawConnection::TRawConnection(int port) : fd_(ConnectToLoopback(port)) {}

TRawConnection::~TRawConnection() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool TRawConnection::Send(std::string_view bytes) {
    while (fd_ >= 0 && !bytes.empty()) {
        // MSG_NOSIGNAL makes a write to a closed peer fail with EPIPE instead of raising SIGPIPE.
        // Partial sends loop until every byte is out.
        const auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return fd_ >= 0;
}

std::string TRawConnection::ReadUntilClosed(std::chrono::milliseconds timeout) {
    // Returns everything received, including bytes left by earlier reads, whether or not the peer
    // closed in time. pending_ is empty afterwards.
    WaitClosed(timeout);
    std::string all;
    all.swap(pending_);
    return all;
}

bool TRawConnection::WaitClosed(std::chrono::milliseconds timeout) {
    const auto deadline = TClock::now() + timeout;
    // Returns false only on timeout. A closed peer, an error or a missing socket all give true.
    while (fd_ >= 0 && !closed_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
        if (left.count() <= 0)
            return false;
        pollfd poller{fd_, POLLIN, 0};
        // Poll timeouts and interruptions go back to the deadline check.
        if (::poll(&poller, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[16384];
        const auto got = ::recv(fd_, buffer, sizeof buffer, 0);
        if (got > 0)
            pending_.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            closed_ = true;
    }
    return true;
}

std::optional<THttpResponse> TRawConnection::ReadResponse(std::chrono::milliseconds timeout,
                                                          bool head) {
    const auto deadline = TClock::now() + timeout;
    while (fd_ >= 0) {
        const auto headLength = HeadLength(pending_);
        if (headLength != std::string::npos) {
            // Only the head is parsed here; the body is cut from pending_ below.
            auto response = ParseHttpResponse(std::string_view(pending_).substr(0, headLength));
            if (!response)
                return std::nullopt;
            std::size_t length = 0;
            const auto it = response->Headers.find("content-length");
            // HEAD responses carry no body whatever Content-Length says, and a missing header
            // means length 0. For example, a 100-byte head with Content-Length 5 needs 105 bytes
            // in pending_.
            if (!head && it != response->Headers.end())
                length = std::strtoull(it->second.c_str(), nullptr, 10);
            if (pending_.size() >= headLength + length) {
                response->Body = pending_.substr(headLength, length);
                // Bytes past this response stay in pending_ for the next call.
                pending_.erase(0, headLength + length);
                return response;
            }
        }
        // Checked after parsing, so a response fully received before the close is still returned.
        if (closed_)
            return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd poller{fd_, POLLIN, 0};
        if (::poll(&poller, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[65536];
        const auto got = ::recv(fd_, buffer, sizeof buffer, 0);
        if (got > 0)
            pending_.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            closed_ = true;
    }
    return std::nullopt;
}

std::optional<THttpResponse> HttpRequest(int port, std::string_view method, std::string_view path,
                                         std::string_view body, std::string_view extraHeaders,
                                         std::chrono::milliseconds timeout) {
    TRawConnection connection(port);
    if (!connection.IsOpen())
        return std::nullopt;
    std::string request = std::string(method) + " " + std::string(path) + " HTTP/1.1\r\n";
    // The Host header is skipped only when extraHeaders contains "Host:" with that exact case.
    // extraHeaders must end each of its lines with CRLF itself.
    if (extraHeaders.find("Host:") == std::string_view::npos)
        request += "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    request += std::string(extraHeaders);
    // A POST always gets both headers, with "Content-Length: 0" when the body is empty.
    if (!body.empty() || method == "POST") {
        request += "Content-Type: application/x-www-form-urlencoded\r\n";
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    request += "Connection: close\r\n\r\n";
    request += std::string(body);
    if (!connection.Send(request))
        return std::nullopt;
    // Reads only one response; the connection closes when this function returns.
    return connection.ReadResponse(timeout, method == "HEAD");
}

} // namespace viz::test
