/*
 * Looks up one value in the service directory text. It finds the first occurrence of the key,
 * skips one separator character and returns the text up to the next "#" or the end.
 */
#include "service_directory.h"

namespace viz::storage {

std::optional<std::string> DirectoryValue(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = at + key.size() + 1; // skip the separator
    // A key that ends the text has no separator after it, so the value is empty rather than out of
    // range.
    if (start > text.size()) {
        return std::string{};
    }
    const std::size_t end = text.find('#', start);
    return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

} // namespace viz::storage
