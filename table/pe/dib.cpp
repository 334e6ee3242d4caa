/*
 * Converts between RT_BITMAP resource data and .bmp files. BmpFileFromDib reads the DIB header to
 * find how many palette and colour-mask bytes follow it. From that it computes the pixel-data
 * offset and writes a 14-byte "BM" file header in front of the unchanged DIB bytes. DibFromBmpFile
 * only strips those 14 bytes.
 */
#include "table/pe/dib.h"

namespace viz::pe {

namespace {
// Little-endian reads with no bounds check. The earlier size checks keep every read in range:
// offset 0 is covered by at least 12 bytes, and offsets 14, 16 and 32 by a header of at least 40
// bytes.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
} // namespace

std::vector<std::uint8_t> BmpFileFromDib(std::span<const std::uint8_t> dib) {
    if (dib.size() < 12)
        return {};
    // The first field is the header size: 12 for the core header and 40 or more for the info
    // headers.
    const std::uint32_t headerSize = U32(dib, 0);
    if (headerSize < 12 || headerSize > dib.size() || headerSize > 256)
        return {};
    std::uint64_t paletteBytes = 0;
    if (headerSize == 12) { // BITMAPCOREHEADER
        const std::uint16_t bits = U16(dib, 10);
        if (bits <= 8)
            paletteBytes = 3ull << bits;
    } else {
        if (headerSize < 40)
            return {};
        const std::uint16_t bits = U16(dib, 14);
        const std::uint32_t compression = U32(dib, 16);
        const std::uint32_t used = U32(dib, 32);
        if (bits <= 8)
            paletteBytes = 4ull * (used ? used : (1u << bits));
        else if (used)
            paletteBytes = 4ull * used;
        if (headerSize == 40 && (compression == 3 || compression == 6))
            paletteBytes += compression == 3 ? 12 : 16; // colour masks follow the header
    }
    // For example, a 40-byte header at 8 bits with no used count gives 14 + 40 + 1024 = 1078.
    const std::uint64_t pixelOffset = 14 + std::uint64_t{headerSize} + paletteBytes;
    if (pixelOffset > 14 + std::uint64_t{dib.size()})
        return {};
    const std::uint64_t fileSize = 14 + std::uint64_t{dib.size()};
    // The file-size field in the header has only 32 bits.
    if (fileSize > 0xFFFFFFFFull)
        return {};
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(fileSize));
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    out.push_back('B');
    out.push_back('M');
    put32(static_cast<std::uint32_t>(fileSize));
    put32(0);
    put32(static_cast<std::uint32_t>(pixelOffset));
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

std::vector<std::uint8_t> DibFromBmpFile(std::span<const std::uint8_t> bmp) {
    if (bmp.size() < 14 + 12 || bmp[0] != 'B' || bmp[1] != 'M')
        return {};
    // At least 26 bytes are required: the file header plus the smallest DIB header. Nothing beyond
    // the "BM" mark is checked.
    return {bmp.begin() + 14, bmp.end()};
}

} // namespace viz::pe
