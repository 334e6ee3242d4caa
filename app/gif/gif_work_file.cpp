#include "app/gif/gif_work_file.h"

#include <cerrno>
#include <optional>
#include <signal.h>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace viz::gif {
namespace {

constexpr std::string_view kPrefix = "vizovu3-";
constexpr std::string_view kSuffix = ".gif.part";

bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 9 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process of a working file's name, or nullopt when the name is not one.
std::optional<pid_t> Owner(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    name.remove_prefix(kPrefix.size());
    name.remove_suffix(kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash)) ||
        !AllDigits(name.substr(dash + 1))) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

} // namespace

std::filesystem::path GifWorkFilePath(const std::filesystem::path& folder, long long pid,
                                      int number) {
    return folder / (std::string(kPrefix) + std::to_string(pid) + "-" + std::to_string(number) +
                     std::string(kSuffix));
}

std::vector<std::filesystem::path> StaleGifWorkFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> stale;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> owner = Owner(it->path().filename().string());
        // Only a process that is gone: another copy of the game may be
        // recording right now.
        if (!owner || *owner <= 0 || *owner == ::getpid() || ::kill(*owner, 0) == 0 ||
            errno != ESRCH) {
            continue;
        }
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            stale.push_back(it->path());
        }
    }
    return stale;
}

} // namespace viz::gif
