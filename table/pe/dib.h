#pragma once
// RT_BITMAP resources hold a device-independent bitmap without the 14-byte
// file header of a .bmp file. These helpers add and remove that header.

#include <cstdint>
#include <span>
#include <vector>

namespace viz::pe {

// A .bmp file for a DIB resource; empty when the DIB header is malformed.
std::vector<std::uint8_t> BmpFileFromDib(std::span<const std::uint8_t> dib);
// The DIB inside a .bmp file; empty when it is not a .bmp file.
std::vector<std::uint8_t> DibFromBmpFile(std::span<const std::uint8_t> bmp);

} // namespace viz::pe
