/*
 * Finds the bounding box of the pixels that changed between two frames, scanning row by row.
 */
#include "app/gif/gif_frame.h"

#include <algorithm>

namespace viz::gif {

TGifRect ChangedArea(const TGifFrame& previous, const TGifFrame& next) {
    if (previous.Width != next.Width || previous.Height != next.Height ||
        previous.Pixels.size() != next.Pixels.size()) {
        return {0, 0, next.Width, next.Height};
    }
    // left and top start past the far edges and right and bottom at -1, so the first changed row
    // sets all four; bottom stays -1 when no row differs.
    int left = next.Width, right = -1, top = next.Height, bottom = -1;
    for (int y = 0; y < next.Height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(next.Width);
        const auto a = previous.Pixels.begin() + static_cast<std::ptrdiff_t>(row);
        const auto b = next.Pixels.begin() + static_cast<std::ptrdiff_t>(row);
        const auto end = a + next.Width;
        const auto first = std::mismatch(a, end, b);
        if (first.first == end) {
            continue;
        }
        int lastX = next.Width - 1;
        // The backward scan cannot pass the column mismatch already found, so lastX never drops
        // below it.
        while (lastX >= 0 && *(a + lastX) == *(b + lastX)) {
            --lastX;
        }
        left = std::min(left, static_cast<int>(first.first - a));
        right = std::max(right, lastX);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0) {
        return {};
    }
    // Example: changes only at (3,2) and (5,4) give left 3, right 5, top 2 and bottom 4, so the
    // rectangle is {3, 2, 3, 3}.
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace viz::gif
