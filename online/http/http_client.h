#pragma once
// The program's HTTP client for the online services: form posts with a raw
// or a percent-encoded body, plain GETs, and downloads into a file. Built on
// libcurl, which is loaded on the first request rather than at start-up.
//
// Every request is bounded: a connect time-out, an overall time-out and a
// cap on the reply size, so a stalled or hostile server cannot hold the
// program for long or fill its memory. Nothing here throws; a failure of any
// kind (no connection, name resolution, an HTTP error status, a time-out, a
// reply over the cap) comes back as a reply with Ok cleared.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace viz::online::http {

// The limits every request carries on top of the services' own read time-out.
struct THttpLimits {
    long ConnectTimeoutMs = 5000;
    long TotalTimeoutMs = 20000;
    std::size_t MaxReplyBytes = 4 * 1024 * 1024;
};

struct THttpReply {
    bool Ok = false;     // a 2xx reply arrived whole and within the limits
    long Status = 0;     // the HTTP status, 0 when none arrived
    std::string Body;    // the reply's bytes (empty unless Ok)
    std::string Error;   // what went wrong, for logs and tests
};

// Runs one blocking transfer. The program's windows pass a runner that does
// the transfer off the window's thread and keeps the window painted while it
// waits; without one the transfer runs in the calling thread.
using TRequestRunner = std::function<THttpReply(const std::function<THttpReply()>& transfer)>;

// The shared client of the main window: service headers (User-Agent
// "VavAverEvadid", Accept "text/html, */*") on every post, cookies kept from
// one post to the next (in memory only), one request at a time: a request
// made while another one of the same client runs (say from a timer while the
// window waits) fails at once. Only http and https addresses are fetched.
class HttpClient {
public:
    explicit HttpClient(THttpLimits limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void SetRunner(TRequestRunner runner);

    // The services' read time-out: the request fails when no byte arrives
    // for this long. 0 (the default) sets none. It stays set for every later
    // request of this client (GETs and downloads too), as the services
    // expect.
    void SetReadTimeout(long milliseconds);
    long ReadTimeout() const;

    // A post whose body is `body` byte for byte (Windows-1251 texts stay
    // single-byte), Content-Type application/x-www-form-urlencoded.
    THttpReply PostRaw(const std::string& url, std::string_view body);

    // A post of a field text (UTF-8 name=value lines separated by LF CR),
    // percent-encoded into the body by FieldsBody.
    THttpReply PostFields(const std::string& url, std::string_view fieldText);

    // A GET with the client's default headers (a short-lived transfer of its
    // own; no service headers, no cookies), following up to five redirects
    // to http or https addresses.
    THttpReply Get(const std::string& url);

    // A GET whose bytes go to a temporary file beside `target`, renamed over
    // it only when the whole transfer succeeded; `maxBytes` caps the file.
    bool DownloadToFile(const std::string& url, const std::filesystem::path& target,
                        std::size_t maxBytes);

    const THttpLimits& Limits() const;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// True when libcurl can be loaded on this machine.
bool HttpTransportAvailable();

} // namespace viz::online::http
