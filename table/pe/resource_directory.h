#pragma once
// Reader of the resource directory of a PE image (32-bit, 64-bit images are
// accepted too). The image is untrusted: every read is bounds-checked, every
// directory may be visited once, and a malformed or truncated image is
// refused with a message that says what is wrong.

#include "table/pe/resource_id.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace viz::pe {

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::uint32_t fileOffset = 0; // where the data starts in the image
    std::uint32_t size = 0;
};

struct ResourceDirectoryResult {
    std::vector<ResourceEntry> entries; // in directory order
    std::string error;                  // empty when the image was read
    bool ok() const { return error.empty(); }
};

ResourceDirectoryResult ReadResourceDirectory(std::span<const std::uint8_t> image);

} // namespace viz::pe
