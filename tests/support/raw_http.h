#pragma once
// A minimal HTTP/1.1 client over a plain TCP socket on the loopback, for
// tests that must control every byte and every pause of a request.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace viz::test {

struct THttpResponse {
    int Status = 0;
    std::map<std::string, std::string> Headers; // names in lower case
    std::string Body;

    // A header's value ("" when absent); `name` in lower case.
    std::string Header(const std::string& name) const {
        const auto it = Headers.find(name);
        return it == Headers.end() ? std::string() : it->second;
    }
};

// Parses one response (status line, headers, body by Content-Length or to
// the end); nullopt when the bytes are not one.
std::optional<THttpResponse> ParseHttpResponse(std::string_view bytes);

// A TCP connection to `port` on 127.0.0.1 (the socket's receive buffer set
// to `receiveBuffer` bytes first when positive); its descriptor, or -1.
int ConnectToLoopback(int port, int receiveBuffer = 0);

class TRawConnection {
public:
    explicit TRawConnection(int port);
    ~TRawConnection();
    TRawConnection(const TRawConnection&) = delete;
    TRawConnection& operator=(const TRawConnection&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // False when the peer has closed the connection or the send failed.
    bool Send(std::string_view bytes);
    // Reads until the peer closes or `timeout` passes; returns what came.
    std::string ReadUntilClosed(std::chrono::milliseconds timeout);
    // Reads one whole response (by Content-Length) within `timeout`.
    std::optional<THttpResponse> ReadResponse(std::chrono::milliseconds timeout, bool head = false);
    // True when the peer closed the connection within `timeout`.
    bool WaitClosed(std::chrono::milliseconds timeout);

private:
    int fd_ = -1;
    std::string pending_;
    bool closed_ = false;
};

// One request on a new connection: "METHOD /path" with the given body and
// extra header lines ("Name: value\r\n" each); the response or nullopt.
std::optional<THttpResponse>
HttpRequest(int port, std::string_view method, std::string_view path, std::string_view body = {},
            std::string_view extraHeaders = {},
            std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace viz::test
