#pragma once
// Reduces a part of a frame to at most 256 colours for one GIF image: the
// exact colours when there are few enough, else a median-cut palette over a
// 15-bit colour histogram.

#include "app/gif/gif_frame.h"

#include <cstdint>
#include <vector>

namespace viz::gif {

struct TIndexedImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Palette; // 0x00RRGGBB, 1..256 entries
    std::vector<std::uint8_t> Indices;  // Width * Height
};

// `area` must lie inside the frame.
TIndexedImage QuantizeArea(const TGifFrame& frame, const TGifRect& area);

} // namespace viz::gif
