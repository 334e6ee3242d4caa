// Finding and setting up libcurl at run time.

#include "online/http/curl_library.h"

#include <dlfcn.h>
#include <initializer_list>

namespace viz::online::http {
namespace {

template <typename F> bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

const TCurlApi* Load() {
    static TCurlApi api;
    void* library = nullptr;
    // The OpenSSL build first, then the GnuTLS one; the unversioned name
    // only exists where the development files are installed.
    for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}) {
        library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (library) {
            break;
        }
    }
    if (!library) {
        return nullptr;
    }
    decltype(&::curl_global_init) globalInit = nullptr;
    const bool resolved = Resolve(library, "curl_global_init", globalInit) &&
                          Resolve(library, "curl_easy_init", api.easy_init) &&
                          Resolve(library, "curl_easy_cleanup", api.easy_cleanup) &&
                          Resolve(library, "curl_easy_setopt", api.easy_setopt) &&
                          Resolve(library, "curl_easy_getinfo", api.easy_getinfo) &&
                          Resolve(library, "curl_easy_strerror", api.easy_strerror) &&
                          Resolve(library, "curl_multi_init", api.multi_init) &&
                          Resolve(library, "curl_multi_cleanup", api.multi_cleanup) &&
                          Resolve(library, "curl_multi_add_handle", api.multi_add_handle) &&
                          Resolve(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
                          Resolve(library, "curl_multi_perform", api.multi_perform) &&
                          Resolve(library, "curl_multi_poll", api.multi_poll) &&
                          Resolve(library, "curl_multi_info_read", api.multi_info_read) &&
                          Resolve(library, "curl_slist_append", api.slist_append) &&
                          Resolve(library, "curl_slist_free_all", api.slist_free_all);
    // The library stays loaded for the rest of the run: curl keeps global
    // state (TLS set-up) that must not be unmapped under later transfers.
    if (!resolved || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        dlclose(library);
        return nullptr;
    }
    return &api;
}

} // namespace

const TCurlApi* CurlLibrary() {
    // A function-local static: loaded once, and other threads asking at the
    // same moment wait for that one load.
    static const TCurlApi* const api = Load();
    return api;
}

} // namespace viz::online::http
