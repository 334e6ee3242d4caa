/*
 * Checks a PNG's signature and IHDR chunk in raw bytes and returns the width, height, bit depth
 * and colour type only when every test passes. BigEndian32 reads the chunk length and the two
 * sizes, and DepthAllowed matches the bit depth to the colour type.
 */
#include "table/core/png_header.h"

#include <cstring>

namespace viz::table {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Colour types 1, 5 and anything above 6 reach the default and are refused whatever the depth.
bool DepthAllowed(int colourType, int depth) {
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

} // namespace

std::optional<PngHeader> ReadPngHeader(std::span<const std::uint8_t> bytes) {
    // Every read below stops at byte 28, inside the 33 bytes the size test demands.
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, IHDR length and type, 13 bytes of fields, CRC.
    if (bytes.size() < 33 || bytes.size() > kMaxPngBytes ||
        std::memcmp(bytes.data(), signature, 8) != 0 || BigEndian32(bytes.data() + 8) != 13 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    PngHeader header;
    header.Width = BigEndian32(bytes.data() + 16);
    header.Height = BigEndian32(bytes.data() + 20);
    header.BitDepth = bytes[24];
    header.ColourType = bytes[25];
    // Bytes 26, 27 and 28 are the compression, filter and interlace methods: the first two must be
    // 0, interlace 0 (none) or 1 (Adam7).
    const bool methodsKnown = bytes[26] == 0 && bytes[27] == 0 && bytes[28] <= 1;
    // The pixel count is multiplied in 64 bits; 8192 x 8192 passes both side limits, but its
    // 67,108,864 pixels exceed 2^24 = 16,777,216, so it is refused.
    if (header.Width == 0 || header.Height == 0 || header.Width > kMaxPngSide ||
        header.Height > kMaxPngSide ||
        std::uint64_t{header.Width} * header.Height > kMaxPngPixels || !methodsKnown ||
        !DepthAllowed(header.ColourType, header.BitDepth))
        return std::nullopt;
    return header;
}

} // namespace viz::table
