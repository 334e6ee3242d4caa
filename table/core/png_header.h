#pragma once
// The header of a PNG picture found in a pack, read before anything decodes
// it. Packs are untrusted: a picture whose header is malformed, or whose size
// would take hundreds of megabytes to decode, is refused up front.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace viz::table {

// Far beyond any picture of the program (the largest is 770 x 500): a side
// of at most 8192 pixels and at most 16 Mi pixels in all (64 MB decoded).
inline constexpr std::uint32_t kMaxPngSide = 8192;
inline constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 24;
// The decoder takes the byte count as an int.
inline constexpr std::size_t kMaxPngBytes = 256 * 1024 * 1024;

struct PngHeader {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    int BitDepth = 0;
    int ColourType = 0; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
};

// The IHDR fields when `bytes` start with the PNG signature and a
// well-formed IHDR chunk (length 13, a bit depth allowed for the colour type,
// known compression, filter and interlace methods) of a picture within the
// limits above; nullopt otherwise.
std::optional<PngHeader> ReadPngHeader(std::span<const std::uint8_t> bytes);

} // namespace viz::table
