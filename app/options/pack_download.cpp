// The pack download: one GET into a temporary file beside the target,
// renamed over it on success. The window keeps painting while it runs.

#include "app/http/request_wait.h"
#include "app/options/pack_files.h"
#include "online/http/http_client.h"

namespace viz::options {
namespace {

// Packs are a few megabytes; anything far larger is no pack.
constexpr std::size_t kMaxBytes = 256 * 1024 * 1024;

} // namespace

bool DownloadFile(const std::string& url, const std::filesystem::path& target) {
    online::http::THttpLimits limits;
    limits.ConnectTimeoutMs = 15000;
    // A large pack on a slow line takes minutes; a stalled one is caught by
    // the read time-out below.
    limits.TotalTimeoutMs = 30 * 60 * 1000;
    limits.MaxReplyBytes = kMaxBytes;
    online::http::HttpClient client(limits);
    client.SetReadTimeout(30000);
    client.SetRunner(&app::http::RunWaiting);
    return client.DownloadToFile(url, target, kMaxBytes);
}

} // namespace viz::options
