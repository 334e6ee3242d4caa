#include "table/png_image.h"

#include "table/core/pixel_transforms.h"
#include "table/core/png_header.h"

#include <cstring>

namespace viz::table {

std::optional<TPngImage> DecodePng(std::span<const std::uint8_t> bytes) {
    const auto header = ReadPngHeader(bytes);
    if (!header)
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG") ||
        image.width() != static_cast<int>(header->Width) ||
        image.height() != static_cast<int>(header->Height))
        return std::nullopt;
    TPngImage png;
    png.Image = image.convertToFormat(QImage::Format_ARGB32);
    if (png.Image.isNull())
        return std::nullopt;
    png.ColourType = header->ColourType;
    return png;
}

std::string ResizePng(TPngImage& png, int width, int height) {
    if (png.width() <= 1 || png.height() <= 1 || width <= 1 || height <= 1)
        return {};
    if (png.ColourType != kPngColourRgb && png.ColourType != kPngColourRgbAlpha)
        return kResizePngError;
    const int sw = png.width(), sh = png.height();
    std::vector<std::uint32_t> source(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh));
    for (int y = 0; y < sh; ++y)
        std::memcpy(&source[static_cast<std::size_t>(y) * sw], png.Image.constScanLine(y),
                    sizeof(std::uint32_t) * sw);
    const std::vector<std::uint32_t> target = ResizeBilinear(source, sw, sh, width, height);
    // The result is drawn on the transparent RGBA canvas "GFree".
    QImage out(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        std::memcpy(out.scanLine(y), &target[static_cast<std::size_t>(y) * width],
                    sizeof(std::uint32_t) * width);
    png.Image = out;
    png.ColourType = kPngColourRgbAlpha;
    return {};
}

void RecolourPng(TPngImage& png, int sourceFamily, int targetKind) {
    for (int y = 0; y < png.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(png.Image.scanLine(y));
        for (int x = 0; x < png.width(); ++x) {
            const QRgb p = line[x];
            const Rgb c = RecolourPixel({static_cast<std::uint8_t>(qRed(p)),
                                         static_cast<std::uint8_t>(qGreen(p)),
                                         static_cast<std::uint8_t>(qBlue(p))},
                                        sourceFamily, targetKind);
            line[x] = qRgba(c.r, c.g, c.b, qAlpha(p));
        }
    }
}

} // namespace viz::table
