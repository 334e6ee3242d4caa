// The HTTP client on libcurl. A request is prepared on the calling thread
// (libcurl is loaded there on first use), then handed to the runner as one
// blocking transfer, which may run on a worker thread. The transfer drives
// curl's multi interface itself so that the read time-out is checked every
// few milliseconds rather than once a second.

#include "online/http/http_client.h"

#include "online/http/curl_library.h"
#include "online/http/request_body.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace viz::online::http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kUserAgent = "VavAverEvadid";
constexpr int kMaxRedirects = 5;
// Reply headers are small; a server that keeps sending them is cut off.
constexpr std::size_t kMaxHeaderBytes = 256 * 1024;
// The longest single wait for the sockets when no read time-out is pending;
// curl's own timers shorten it as they need.
constexpr long kPollMs = 1000;

// Where a transfer's bytes go and what it has seen so far. Curl calls the
// callbacks on the thread that runs the transfer.
struct TSink {
    std::string* Body = nullptr; // the reply kept in memory, or
    std::FILE* File = nullptr;   // the reply written to a file
    std::size_t MaxBytes = 0;
    std::size_t Received = 0;
    std::size_t HeaderBytes = 0;
    bool OverCap = false;
    Clock::time_point LastByte = Clock::now();
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<TSink*>(user);
    const std::size_t bytes = size * count;
    sink->LastByte = Clock::now();
    if (bytes > sink->MaxBytes - sink->Received) {
        sink->OverCap = true;
        return 0; // anything short of `bytes` aborts the transfer
    }
    sink->Received += bytes;
    if (sink->File) {
        return std::fwrite(data, 1, bytes, sink->File);
    }
    sink->Body->append(data, bytes);
    return bytes;
}

std::size_t WriteHeader(char* /*data*/, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<TSink*>(user);
    const std::size_t bytes = size * count;
    sink->LastByte = Clock::now();
    sink->HeaderBytes += bytes;
    return sink->HeaderBytes > kMaxHeaderBytes ? 0 : bytes;
}

bool IsHttpUrl(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
               });
    };
    if (!startsWith("http://") && !startsWith("https://")) {
        return false;
    }
    // Blanks, control bytes and NULs are never part of a valid address; curl
    // would otherwise read the string only up to a NUL.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

THttpReply Failure(std::string error) {
    THttpReply reply;
    reply.Error = std::move(error);
    return reply;
}

// The curl lists of request headers, freed with the request.
class THeaderList {
public:
    explicit THeaderList(const TCurlApi& api) : api_(api) {}
    ~THeaderList() { api_.slist_free_all(list_); }
    THeaderList(const THeaderList&) = delete;
    THeaderList& operator=(const THeaderList&) = delete;
    bool Add(const char* header) {
        curl_slist* longer = api_.slist_append(list_, header);
        if (!longer) {
            return false;
        }
        list_ = longer;
        return true;
    }
    curl_slist* get() const { return list_; }

private:
    const TCurlApi& api_;
    curl_slist* list_ = nullptr;
};

// The options every request carries.
void SetCommonOptions(const TCurlApi& api, CURL* easy, const std::string& url,
                      const THttpLimits& limits, TSink& sink, char* errorBuffer) {
    api.easy_setopt(easy, CURLOPT_URL, url.c_str());
    api.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
    api.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, limits.ConnectTimeoutMs));
    api.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, limits.TotalTimeoutMs));
    api.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.MaxBytes));
    api.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    api.easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    api.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    api.easy_setopt(easy, CURLOPT_HEADERDATA, &sink);
    api.easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
}

// Runs one prepared transfer to its end. Fills Status and, on failure,
// Error; leaves Ok to the caller.
void Perform(const TCurlApi& api, CURLM* multi, CURL* easy, TSink& sink, long readTimeoutMs,
             const char* errorBuffer, THttpReply& reply) {
    if (api.multi_add_handle(multi, easy) != CURLM_OK) {
        reply.Error = "the transfer could not be started";
        return;
    }
    sink.LastByte = Clock::now();
    const auto readTimeout = std::chrono::milliseconds(readTimeoutMs);
    CURLcode result = CURLE_OK;
    bool readTimedOut = false;
    for (;;) {
        int running = 0;
        if (api.multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        bool done = false;
        int queued = 0;
        while (CURLMsg* message = api.multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                done = true;
            }
        }
        if (done || running == 0) {
            break;
        }
        long waitMs = kPollMs;
        if (readTimeoutMs > 0) {
            const auto quiet = Clock::now() - sink.LastByte;
            if (quiet >= readTimeout) {
                readTimedOut = true;
                break;
            }
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(readTimeout - quiet).count();
            waitMs = std::clamp<long>(static_cast<long>(left), 1, kPollMs);
        }
        api.multi_poll(multi, nullptr, 0, static_cast<int>(waitMs), nullptr);
    }
    long status = 0;
    api.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Taking the handle out mid-transfer closes its connection, so a later
    // request never reads the rest of an abandoned reply.
    api.multi_remove_handle(multi, easy);
    reply.Status = status;
    if (readTimedOut) {
        reply.Error = "no data for " + std::to_string(readTimeoutMs) + " ms";
    } else if (sink.OverCap) {
        reply.Error = "reply larger than " + std::to_string(sink.MaxBytes) + " bytes";
    } else if (result != CURLE_OK) {
        reply.Error = errorBuffer[0] != '\0' ? std::string(errorBuffer)
                                             : std::string(api.easy_strerror(result));
    } else if (status < 200 || status > 299) {
        reply.Error = "HTTP status " + std::to_string(status);
    }
}

// An easy and a multi handle that live for one transfer.
struct TOwnHandles {
    const TCurlApi& Api;
    CURL* Easy = nullptr;
    CURLM* Multi = nullptr;
    explicit TOwnHandles(const TCurlApi& api)
        : Api(api), Easy(api.easy_init()), Multi(api.multi_init()) {}
    ~TOwnHandles() {
        if (Multi) {
            Api.multi_cleanup(Multi);
        }
        if (Easy) {
            Api.easy_cleanup(Easy);
        }
    }
    TOwnHandles(const TOwnHandles&) = delete;
    TOwnHandles& operator=(const TOwnHandles&) = delete;
};

// A GET of `url` into `sink` on a transfer of its own, following redirects.
THttpReply GetInto(const TCurlApi& api, const std::string& url, const THttpLimits& limits,
                   long readTimeoutMs, TSink& sink) {
    TOwnHandles handles(api);
    if (!handles.Easy || !handles.Multi) {
        return Failure("no transfer handle");
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SetCommonOptions(api, handles.Easy, url, limits, sink, errorBuffer);
    api.easy_setopt(handles.Easy, CURLOPT_HTTPGET, 1L);
    api.easy_setopt(handles.Easy, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(handles.Easy, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    THttpReply reply;
    Perform(api, handles.Multi, handles.Easy, sink, readTimeoutMs, errorBuffer, reply);
    reply.Ok = reply.Error.empty();
    return reply;
}

} // namespace

struct HttpClient::TState {
    THttpLimits Limits;
    TRequestRunner Runner;
    std::atomic<long> ReadTimeoutMs{0};
    // Set while a request of this client runs: a second one that arrives
    // meanwhile (from a timer while the window waits) is refused, since the
    // posts share one curl handle.
    std::atomic<bool> Busy{false};
    // The posts' handles, made on the first post: the easy handle keeps the
    // cookies, the multi handle the open connections.
    const TCurlApi* Api = nullptr;
    CURL* Session = nullptr;
    CURLM* SessionMulti = nullptr;

    ~TState() {
        if (SessionMulti) {
            Api->multi_cleanup(SessionMulti);
        }
        if (Session) {
            Api->easy_cleanup(Session);
        }
    }

    // Runs `transfer` through the runner, one request at a time.
    THttpReply Run(const std::function<THttpReply()>& transfer) {
        if (Busy.exchange(true)) {
            return Failure("another request of this client is running");
        }
        struct TRelease {
            std::atomic<bool>& Flag;
            ~TRelease() { Flag = false; }
        } release{Busy};
        try {
            return Runner ? Runner(transfer) : transfer();
        } catch (const std::exception& error) {
            // Nothing leaves a request, not even a runner's failure.
            return Failure(error.what());
        }
    }

    THttpReply Post(const std::string& url, std::string body);
};

THttpReply HttpClient::TState::Post(const std::string& url, std::string body) {
    if (!IsHttpUrl(url)) {
        return Failure("not an http or https address");
    }
    const TCurlApi* library = CurlLibrary();
    if (!library) {
        return Failure("libcurl is not available");
    }
    const long readTimeoutMs = ReadTimeoutMs;
    return Run([this, library, &url, &body, readTimeoutMs]() -> THttpReply {
        Api = library;
        const TCurlApi& api = *Api;
        if (!Session) {
            Session = api.easy_init();
            if (Session) {
                // The cookie engine, in memory only; the handle keeps the
                // cookies from one post to the next.
                api.easy_setopt(Session, CURLOPT_COOKIEFILE, "");
            }
        }
        if (!SessionMulti) {
            SessionMulti = api.multi_init();
        }
        if (!Session || !SessionMulti) {
            return Failure("no transfer handle");
        }
        // Every post sets the same options below, so nothing of the
        // previous one carries over.
        THeaderList headers(api);
        if (!headers.Add("Content-Type: application/x-www-form-urlencoded") ||
            !headers.Add("Accept: text/html, */*") ||
            // Sends the body at once instead of waiting for a "100 Continue".
            !headers.Add("Expect:")) {
            return Failure("out of memory");
        }
        THttpReply reply;
        TSink sink;
        sink.Body = &reply.Body;
        sink.MaxBytes = Limits.MaxReplyBytes;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        SetCommonOptions(api, Session, url, Limits, sink, errorBuffer);
        api.easy_setopt(Session, CURLOPT_USERAGENT, kUserAgent);
        api.easy_setopt(Session, CURLOPT_HTTPHEADER, headers.get());
        api.easy_setopt(Session, CURLOPT_FOLLOWLOCATION, 0L);
        api.easy_setopt(Session, CURLOPT_POST, 1L);
        api.easy_setopt(Session, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        api.easy_setopt(Session, CURLOPT_POSTFIELDS, body.data());
        Perform(api, SessionMulti, Session, sink, readTimeoutMs, errorBuffer, reply);
        // The handle must not point at this call's header list and buffer.
        api.easy_setopt(Session, CURLOPT_HTTPHEADER, nullptr);
        api.easy_setopt(Session, CURLOPT_ERRORBUFFER, nullptr);
        reply.Ok = reply.Error.empty();
        if (!reply.Ok) {
            reply.Body.clear();
        }
        return reply;
    });
}

HttpClient::HttpClient(THttpLimits limits) : state_(std::make_unique<TState>()) {
    state_->Limits = limits;
}

HttpClient::~HttpClient() = default;

void HttpClient::SetRunner(TRequestRunner runner) {
    state_->Runner = std::move(runner);
}

void HttpClient::SetReadTimeout(long milliseconds) {
    state_->ReadTimeoutMs = std::max(0L, milliseconds);
}

long HttpClient::ReadTimeout() const {
    return state_->ReadTimeoutMs;
}

const THttpLimits& HttpClient::Limits() const {
    return state_->Limits;
}

THttpReply HttpClient::PostRaw(const std::string& url, std::string_view body) {
    return state_->Post(url, std::string(body));
}

THttpReply HttpClient::PostFields(const std::string& url, std::string_view fieldText) {
    return state_->Post(url, FieldsBody(fieldText));
}

THttpReply HttpClient::Get(const std::string& url) {
    if (!IsHttpUrl(url)) {
        return Failure("not an http or https address");
    }
    const TCurlApi* api = CurlLibrary();
    if (!api) {
        return Failure("libcurl is not available");
    }
    const long readTimeoutMs = state_->ReadTimeoutMs;
    return state_->Run([this, api, &url, readTimeoutMs] {
        std::string body;
        TSink sink;
        sink.Body = &body;
        sink.MaxBytes = state_->Limits.MaxReplyBytes;
        THttpReply reply = GetInto(*api, url, state_->Limits, readTimeoutMs, sink);
        if (reply.Ok) {
            reply.Body = std::move(body);
        }
        return reply;
    });
}

bool HttpClient::DownloadToFile(const std::string& url, const std::filesystem::path& target,
                                std::size_t maxBytes) {
    if (!IsHttpUrl(url) || target.empty()) {
        return false;
    }
    const TCurlApi* api = CurlLibrary();
    if (!api) {
        return false;
    }
    const long readTimeoutMs = state_->ReadTimeoutMs;
    // The bytes go to a temporary file of this transfer's own beside the
    // target: another transfer to the same target (a second copy of the
    // program, say) writes to its own, and the last whole one wins.
    std::string temporary;
    const THttpReply reply = state_->Run([&]() -> THttpReply {
        std::string name = target.string() + ".part.XXXXXX";
        const int descriptor = ::mkstemp(name.data());
        if (descriptor < 0) {
            return Failure("the temporary file cannot be written");
        }
        temporary = name;
        std::FILE* file = ::fchmod(descriptor, 0644) == 0 ? ::fdopen(descriptor, "wb") : nullptr;
        if (!file) {
            ::close(descriptor);
            return Failure("the temporary file cannot be written");
        }
        TSink sink;
        sink.File = file;
        sink.MaxBytes = maxBytes;
        THttpReply result = GetInto(*api, url, state_->Limits, readTimeoutMs, sink);
        // On disk before it takes the target's name, so a crash cannot leave
        // a cut download under it.
        const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
        const bool closed = (std::fclose(file) == 0) && flushed;
        if (result.Ok && !closed) {
            result = Failure("the temporary file cannot be written");
        } else if (result.Ok && sink.Received == 0) {
            result = Failure("empty reply");
        }
        return result;
    });
    std::error_code ec;
    bool ok = reply.Ok;
    if (ok) {
        std::filesystem::rename(temporary, target, ec);
        ok = !ec;
    }
    if (!ok && !temporary.empty()) {
        std::filesystem::remove(temporary, ec);
    }
    return ok;
}

bool HttpTransportAvailable() {
    return CurlLibrary() != nullptr;
}

} // namespace viz::online::http
