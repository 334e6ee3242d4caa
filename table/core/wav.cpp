/*
 * Walks the RIFF chunks that follow the 12-byte header, takes the format from "fmt " and stops at
 * the first "data" chunk. The result is returned only for PCM with one or two channels, 8 or 16
 * bits and 1000..192000 Hz. The samples span points into `bytes`, so that buffer must outlive the
 * returned value.
 */
#include "table/core/wav.h"

#include <cstring>

namespace viz::table {

namespace {
// Little-endian; the top byte is widened first, because a promoted int shifted left by 24 could
// not hold 0xFF.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
} // namespace

std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    // A chunk header needs 8 bytes: the four-letter id, then the little-endian body size.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            // The fields read go up to body + 15, so a body shorter than 16 bytes is refused.
            if (size < 16 || size > available)
                return std::nullopt;
            if (U16(bytes, body) != 1)
                return std::nullopt; // not PCM
            info.channels = U16(bytes, body + 2);
            info.sampleRate = static_cast<int>(U32(bytes, body + 4));
            info.bitsPerSample = U16(bytes, body + 14);
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // A data chunk that claims more than the file holds is cut short.
            info.samples = bytes.subspan(body, size < available ? size : available);
            haveData = true;
            break;
        }
        // Any other chunk that claims more than remains refuses the whole file.
        if (size > available)
            return std::nullopt;
        // Bodies are padded to an even size: a 7-byte chunk at 12 puts the next one at 12 + 8 + 7
        // + 1 = 28.
        at = body + size + (size & 1);
    }
    // A "fmt " chunk placed after "data" is never reached because of the break, so such a file is
    // refused here.
    if (!haveFormat || !haveData || info.channels < 1 || info.channels > 2 ||
        (info.bitsPerSample != 8 && info.bitsPerSample != 16) || info.sampleRate < 1000 ||
        info.sampleRate > 192000)
        return std::nullopt;
    return info;
}

} // namespace viz::table
