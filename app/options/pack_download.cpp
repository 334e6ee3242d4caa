// The pack download through libcurl: one synchronous transfer into a
// temporary file, renamed over the target on success. libcurl (with its TLS
// and other libraries) is loaded on the first download, not when the
// program starts.

#include "app/options/pack_files.h"

#include <cstdio>
#include <curl/curl.h>
#include <dlfcn.h>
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

// The libcurl calls the download makes.
struct TCurlApi {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
};

template <typename F> bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// libcurl, loaded and set up once; null when it is missing or fails.
const TCurlApi* Curl() {
    static const TCurlApi* const api = []() -> const TCurlApi* {
        static TCurlApi loaded;
        void* library = nullptr;
        for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}) {
            library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (library) {
                break;
            }
        }
        if (!library || !Resolve(library, "curl_global_init", loaded.global_init) ||
            !Resolve(library, "curl_easy_init", loaded.easy_init) ||
            !Resolve(library, "curl_easy_setopt", loaded.easy_setopt) ||
            !Resolve(library, "curl_easy_perform", loaded.easy_perform) ||
            !Resolve(library, "curl_easy_cleanup", loaded.easy_cleanup) ||
            loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            return nullptr;
        }
        return &loaded;
    }();
    return api;
}

} // namespace

bool DownloadFile(const std::string& url, const std::filesystem::path& target) {
    const TCurlApi* api = Curl();
    if (!(url.starts_with("http://") || url.starts_with("https://")) || !api) {
        return false;
    }
    std::filesystem::path temporary = target;
    temporary += ".part";
    Sink sink;
    sink.File = std::fopen(temporary.c_str(), "wb");
    if (sink.File == nullptr) {
        return false;
    }
    CURL* curl = api->easy_init();
    bool ok = false;
    if (curl != nullptr) {
        api->easy_setopt(curl, CURLOPT_URL, url.c_str());
        api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        api->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        api->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        api->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        api->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
        api->easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 16L);
        api->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
        api->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, kMaxBytes);
        api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBytes);
        api->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        ok = api->easy_perform(curl) == CURLE_OK;
        api->easy_cleanup(curl);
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
