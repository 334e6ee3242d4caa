// Feeds arbitrary bytes to the PNG check and decoding every picture from a
// pack passes, and to the resizing and recolouring the table does with it:
// nothing may crash or hang, a picture is decoded only when its header is
// sound, and what decodes has the size and colour type its header names.

#include "table/core/png_header.h"
#include "table/png_image.h"

#include <cstdint>
#include <span>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// Decoding stays cheap per input: pictures of up to 256 x 256 pixels are
// decoded here; the header check alone runs on every input.
constexpr std::uint64_t kDecodedPixels = 1 << 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, data ? size : 0);
    const auto header = viz::table::ReadPngHeader(bytes);
    if (!header) {
        Check(!viz::table::DecodePng(bytes));
        return 0;
    }
    Check(header->Width >= 1 && header->Height >= 1 && header->Width <= viz::table::kMaxPngSide &&
          header->Height <= viz::table::kMaxPngSide);
    if (std::uint64_t{header->Width} * header->Height > kDecodedPixels)
        return 0;
    auto png = viz::table::DecodePng(bytes);
    if (!png)
        return 0;
    Check(!png->isNull() && png->width() == static_cast<int>(header->Width) &&
          png->height() == static_cast<int>(header->Height) &&
          png->ColourType == header->ColourType && png->Image.format() == QImage::Format_ARGB32);

    viz::table::RecolourPng(*png, static_cast<int>(size % 3), static_cast<int>(size % 5));
    const bool resizable = png->ColourType == viz::table::kPngColourRgb ||
                           png->ColourType == viz::table::kPngColourRgbAlpha;
    const bool tiny = png->width() <= 1 || png->height() <= 1;
    const std::string error = viz::table::ResizePng(*png, 17, 11);
    if (tiny) {
        Check(error.empty());
    } else if (resizable) {
        Check(error.empty() && png->width() == 17 && png->height() == 11 &&
              png->ColourType == viz::table::kPngColourRgbAlpha);
    } else {
        Check(error == viz::table::kResizePngError);
    }
    return 0;
}
