#pragma once
// Builds a 32-bit resource-only PE library (a "pack") from a list of
// resources. The output is deterministic: no time stamps, sorted directories.

#include "table/pe/resource_id.h"

#include <cstdint>
#include <string>
#include <vector>

namespace viz::pe {

struct PackResource {
    ResourceId type;
    ResourceId name;
    std::vector<std::uint8_t> data;
};

struct PackBuildResult {
    std::vector<std::uint8_t> image;
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
};

// Names are stored upper-case, as resource compilers do. Two resources with
// the same type and name (ignoring case) are refused.
PackBuildResult BuildResourcePack(std::vector<PackResource> resources);

} // namespace viz::pe
