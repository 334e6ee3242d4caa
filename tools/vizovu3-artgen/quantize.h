#pragma once
// Median-cut colour reduction to at most 256 colours (for 8-bit bitmaps and
// GIF frames). Deterministic.

#include <QImage>
#include <cstdint>
#include <vector>

namespace artgen {

struct Palettized {
    std::vector<QRgb> palette;         // up to 256 opaque colours
    std::vector<std::uint8_t> indices; // width x height, row-major, top row first
};

std::vector<QRgb> MedianCutPalette(const std::vector<QImage>& images, int maxColours);
Palettized MapToPalette(const QImage& image, const std::vector<QRgb>& palette);

} // namespace artgen
