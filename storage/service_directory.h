#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace viz::storage {

// The maker's service directory: a plain text of entries, each a key, one
// separator character and a value running to the next "#".
class ServiceDirectory {
public:
    virtual ~ServiceDirectory() = default;

    // One request for the directory text; nullopt when the request failed.
    virtual std::optional<std::string> LookUpService() = 0;
};

// The directory of a build without online services: every request fails, as
// an unreachable server does.
class UnreachableServiceDirectory final : public ServiceDirectory {
public:
    std::optional<std::string> LookUpService() override { return std::nullopt; }
};

// The value of the first occurrence of `key` in `text`; nullopt when the key
// does not occur.
std::optional<std::string> DirectoryValue(std::string_view text, std::string_view key);

} // namespace viz::storage
