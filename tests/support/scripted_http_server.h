#pragma once
// A tiny HTTP server on 127.0.0.1 for the client's tests: it records every
// request it receives and answers each one with a script that the test
// chooses (a reply, garbage, silence, an endless body).

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace viz::testing {

struct TRecordedRequest {
    std::string Method;
    std::string Target;
    std::vector<std::pair<std::string, std::string>> Headers; // in the order sent
    std::string Body;

    // The value of the first header called `name` (any case); empty if none.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

class TScriptedHttpServer;

// One accepted connection, handed to the script after its request was read.
class TConnection {
public:
    TConnection(int socket, const std::atomic<bool>& stopping)
        : socket_(socket), stopping_(stopping) {}
    // Sends all of `bytes`; false once the client has gone.
    bool Send(const std::string& bytes);
    // Waits until the client closes the connection (or the server stops).
    void WaitForClose();
    bool Stopping() const { return stopping_; }

private:
    int socket_;
    const std::atomic<bool>& stopping_;
};

// A script answers one request; the connection is closed after it returns.
using TScript = std::function<void(const TRecordedRequest&, TConnection&)>;

// A whole reply: status line, Content-Length, the extra header lines (each
// ending in CR LF) and the body.
std::string HttpReply(const std::string& status, const std::string& body,
                      const std::string& extraHeaders = "");

// Scripts for the common cases.
TScript Answer(std::string status, std::string body, std::string extraHeaders = "");
TScript Silence();                                 // accepts the request, never answers
TScript Garbage();                                 // answers bytes that are not HTTP
TScript EndlessBody();                             // headers, then a body that never ends
TScript Trickle(int bytes, int gapMs);             // one body byte every gapMs
TScript SlowAnswer(int delayMs, std::string body); // waits, then answers 200

class TScriptedHttpServer {
public:
    // Each request is answered by `script`.
    explicit TScriptedHttpServer(TScript script);
    ~TScriptedHttpServer();
    TScriptedHttpServer(const TScriptedHttpServer&) = delete;
    TScriptedHttpServer& operator=(const TScriptedHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string Base() const;
    int Port() const { return port_; }
    std::vector<TRecordedRequest> Requests() const;

private:
    void Serve();
    void HandleConnection(int socket);

    TScript script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<TRecordedRequest> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

} // namespace viz::testing
