// The scripted test server: one thread, one connection at a time, every
// wait bounded so that the server stops promptly whatever the client does.

#include "scripted_http_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::testing {
namespace {

constexpr int kStepMs = 20;
constexpr std::size_t kMaxRequestBytes = 8 * 1024 * 1024;

// Waits up to kStepMs for `events` on `socket`; true when it is ready.
bool Ready(int socket, short events) {
    pollfd entry{socket, events, 0};
    return ::poll(&entry, 1, kStepMs) > 0;
}

void Pause(int ms, const TConnection& connection) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!connection.Stopping() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
    }
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

std::string TRecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : Headers) {
        if (Lower(key) == Lower(name)) {
            return value;
        }
    }
    return {};
}

bool TRecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& header : Headers) {
        if (Lower(header.first) == Lower(name)) {
            return true;
        }
    }
    return false;
}

bool TConnection::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (stopping_) {
            return false;
        }
        if (!Ready(socket_, POLLOUT)) {
            continue;
        }
        const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void TConnection::WaitForClose() {
    char buffer[4096];
    while (!stopping_) {
        if (Ready(socket_, POLLIN) && ::recv(socket_, buffer, sizeof buffer, 0) <= 0) {
            return;
        }
    }
}

std::string HttpReply(const std::string& status, const std::string& body,
                      const std::string& extraHeaders) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

TScript Answer(std::string status, std::string body, std::string extraHeaders) {
    return [=](const TRecordedRequest&, TConnection& connection) {
        connection.Send(HttpReply(status, body, extraHeaders));
    };
}

TScript Silence() {
    return [](const TRecordedRequest&, TConnection& connection) { connection.WaitForClose(); };
}

TScript Garbage() {
    return [](const TRecordedRequest&, TConnection& connection) {
        connection.Send("Hello there, this is no web server\r\n\r\n");
    };
}

TScript EndlessBody() {
    return [](const TRecordedRequest&, TConnection& connection) {
        if (!connection.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) {
            return;
        }
        const std::string chunk(16 * 1024, 'x');
        while (connection.Send(chunk)) {
        }
    };
}

TScript Trickle(int bytes, int gapMs) {
    return [=](const TRecordedRequest&, TConnection& connection) {
        if (!connection.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes) +
                             "\r\nConnection: close\r\n\r\n")) {
            return;
        }
        for (int i = 0; i < bytes; ++i) {
            Pause(gapMs, connection);
            if (!connection.Send(std::string(1, static_cast<char>('a' + i % 26)))) {
                return;
            }
        }
    };
}

TScript SlowAnswer(int delayMs, std::string body) {
    return [=](const TRecordedRequest&, TConnection& connection) {
        Pause(delayMs, connection);
        connection.Send(HttpReply("200 OK", body));
    };
}

TScriptedHttpServer::TScriptedHttpServer(TScript script) : script_(std::move(script)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

TScriptedHttpServer::~TScriptedHttpServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string TScriptedHttpServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<TRecordedRequest> TScriptedHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void TScriptedHttpServer::Serve() {
    while (!stopping_) {
        if (!Ready(listener_, POLLIN)) {
            continue;
        }
        const int socket = ::accept(listener_, nullptr, nullptr);
        if (socket >= 0) {
            HandleConnection(socket);
            ::close(socket);
        }
    }
}

void TScriptedHttpServer::HandleConnection(int socket) {
    std::string bytes;
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = 0;
    char buffer[8192];
    // The request line and headers, then as many body bytes as announced.
    while (!stopping_ && bytes.size() < kMaxRequestBytes) {
        if (headerEnd == std::string::npos) {
            headerEnd = bytes.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const std::string head = Lower(bytes.substr(0, headerEnd));
                const std::size_t at = head.find("\r\ncontent-length:");
                wanted = at == std::string::npos ? 0 : std::stoul(head.substr(at + 17));
            }
        }
        if (headerEnd != std::string::npos && bytes.size() >= headerEnd + 4 + wanted) {
            break;
        }
        if (!Ready(socket, POLLIN)) {
            continue;
        }
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (headerEnd == std::string::npos) {
        return;
    }
    TRecordedRequest request;
    const std::string head = bytes.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t firstBlank = requestLine.find(' ');
    request.Method = requestLine.substr(0, firstBlank);
    request.Target = requestLine.substr(firstBlank + 1, requestLine.rfind(' ') - firstBlank - 1);
    while (lineEnd != std::string::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            const std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
            request.Headers.emplace_back(line.substr(0, colon), valueStart == std::string::npos
                                                                    ? std::string()
                                                                    : line.substr(valueStart));
        }
    }
    request.Body = bytes.substr(headerEnd + 4, wanted);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    TConnection connection(socket, stopping_);
    script_(request, connection);
}

int ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe); // bound but never listening: connections to it are refused
    return ntohs(address.sin_port);
}

} // namespace viz::testing
