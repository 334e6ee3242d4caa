// The pack download through libcurl: one synchronous transfer into a
// temporary file, renamed over the target on success.

#include "app/options/pack_files.h"

#include <cstdio>
#include <curl/curl.h>
#include <system_error>

namespace viz::options {
namespace {

// Packs are a few megabytes; anything far larger is no pack.
constexpr curl_off_t kMaxBytes = 256 * 1024 * 1024;

struct Sink {
    std::FILE* File = nullptr;
    curl_off_t Written = 0;
};

std::size_t WriteBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    sink->Written += static_cast<curl_off_t>(bytes);
    if (sink->Written > kMaxBytes) {
        return 0; // aborts the transfer
    }
    return std::fwrite(data, 1, bytes, sink->File);
}

bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

} // namespace

bool DownloadFile(const std::string& url, const std::filesystem::path& target) {
    if (!(url.starts_with("http://") || url.starts_with("https://")) || !CurlReady()) {
        return false;
    }
    std::filesystem::path temporary = target;
    temporary += ".part";
    Sink sink;
    sink.File = std::fopen(temporary.c_str(), "wb");
    if (sink.File == nullptr) {
        return false;
    }
    CURL* curl = curl_easy_init();
    bool ok = false;
    if (curl != nullptr) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 16L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, kMaxBytes);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBytes);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        ok = curl_easy_perform(curl) == CURLE_OK;
        curl_easy_cleanup(curl);
    }
    ok = std::fclose(sink.File) == 0 && ok && sink.Written > 0;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temporary, target, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temporary, ec);
    }
    return ok;
}

} // namespace viz::options
