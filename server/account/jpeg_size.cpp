#include "server/account/jpeg_size.h"

#include <cstddef>

namespace viz::server::account {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

unsigned Word(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}

// SOF0..SOF15 are 0xC0..0xCF except DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM and RST0..RST7.
bool IsStandalone(unsigned marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace

std::optional<TJpegSize> JpegPictureSize(std::string_view bytes) {
    if (bytes.size() < 4 || Byte(bytes, 0) != kMarker || Byte(bytes, 1) != kStartOfImage ||
        Byte(bytes, bytes.size() - 2) != kMarker || Byte(bytes, bytes.size() - 1) != kEndOfImage) {
        return std::nullopt;
    }
    std::optional<TJpegSize> size;
    std::size_t at = 2;
    while (true) {
        // A marker may be preceded by fill bytes 0xFF.
        if (at >= bytes.size() || Byte(bytes, at) != kMarker) {
            return std::nullopt;
        }
        while (at < bytes.size() && Byte(bytes, at) == kMarker) {
            ++at;
        }
        if (at >= bytes.size()) {
            return std::nullopt;
        }
        const unsigned marker = Byte(bytes, at++);
        if (IsStandalone(marker)) {
            continue;
        }
        if (marker == 0x00 || marker == kStartOfImage || marker == kEndOfImage) {
            return std::nullopt; // no picture data before this point
        }
        if (at + 2 > bytes.size()) {
            return std::nullopt;
        }
        const std::size_t length = Word(bytes, at);
        if (length < 2 || at + length > bytes.size()) {
            return std::nullopt;
        }
        if (marker == kStartOfScan) {
            return size; // the frame header comes before the first scan
        }
        if (IsFrameHeader(marker)) {
            // precision, height, width, component count, 3 bytes per component
            if (size || length < 8) {
                return std::nullopt;
            }
            const unsigned precision = Byte(bytes, at + 2);
            const unsigned height = Word(bytes, at + 3);
            const unsigned width = Word(bytes, at + 5);
            const unsigned components = Byte(bytes, at + 7);
            if (precision != 8 || height == 0 || width == 0 ||
                (components != 1 && components != 3) || length != 8 + 3 * components) {
                return std::nullopt;
            }
            size = TJpegSize{static_cast<int>(width), static_cast<int>(height)};
        }
        at += length;
    }
}

} // namespace viz::server::account
