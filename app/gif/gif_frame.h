#pragma once
// One captured picture of a recording: 32-bit pixels 0xAARRGGBB, row by row.

#include <cstdint>
#include <vector>

namespace viz::gif {

struct TGifFrame {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // Width * Height

    bool Empty() const { return Width <= 0 || Height <= 0; }
    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
    friend bool operator==(const TGifFrame&, const TGifFrame&) = default;
};

// A rectangle of a frame.
struct TGifRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Empty() const { return Width <= 0 || Height <= 0; }
    friend bool operator==(const TGifRect&, const TGifRect&) = default;
};

// The smallest rectangle holding every pixel in which two frames of the same
// size differ; the whole frame when the sizes differ; empty when identical.
TGifRect ChangedArea(const TGifFrame& previous, const TGifFrame& next);

} // namespace viz::gif
