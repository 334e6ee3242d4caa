#include "table/core/pixel_transforms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace viz::table {

namespace {

// Rounds numerator / denominator, ties to even, computed exactly.
std::uint8_t RoundRatio(long numerator, long denominator) {
    long q = numerator / denominator;
    const long r = numerator % denominator;
    if (2 * r > denominator || (2 * r == denominator && (q % 2) != 0))
        ++q;
    return static_cast<std::uint8_t>(std::clamp(q, 0L, 255L));
}

std::uint8_t Tenths(int tenths, int value) {
    return RoundRatio(static_cast<long>(tenths) * value, 10);
}

Rgb OrangRule(Rgb c, int blueSource) {
    Rgb out = c;
    out.b = Tenths(7, blueSource);
    out.g = static_cast<std::uint8_t>(std::min(255, out.b + Tenths(4, std::abs(c.r - out.b))));
    return out;
}

} // namespace

Rgb ApplyColourStyle(Rgb c, ColourStyle style) {
    switch (style) {
    case ColourStyle::WxlRed:
        return c;
    case ColourStyle::WxlGreen:
        return {c.g, c.r, c.b};
    case ColourStyle::WxlBlue:
        return {c.b, c.r, c.r};
    case ColourStyle::WxlNavy:
        return {c.b, c.g, c.r};
    case ColourStyle::WxlYellow:
        return {c.r, c.r, c.b};
    case ColourStyle::WxlViolet:
        return {c.r, c.g, c.r};
    case ColourStyle::WxlOrang:
        return (c.g < c.r && c.b < c.r) ? OrangRule(c, c.b) : c;
    case ColourStyle::DadEdivo:
        return {Tenths(7, c.r), 0, c.r};
    }
    return c;
}

Rgb ApplyHighlight(Rgb c, int percent) {
    if (percent == 0)
        return c;
    auto lift = [percent](std::uint8_t v) {
        return RoundRatio(100L * v + (255L - v) * percent, 100);
    };
    return {lift(c.r), lift(c.g), lift(c.b)};
}

Rgb TransformSkinPixel(Rgb stored, ColourStyle style, int highlight, bool nata) {
    if (!nata)
        return ApplyHighlight(ApplyColourStyle(stored, style), highlight);
    const double d = std::sqrt(std::pow(stored.r - 255.0, 2) + std::pow(double(stored.g), 2) +
                               std::pow(double(stored.b), 2));
    const bool nearRed = d < 180;
    Rgb c = stored;
    if (style == ColourStyle::DadEdivo) {
        if (nearRed)
            c = {Tenths(6, stored.r), Tenths(7, stored.g), stored.r};
    } else {
        c = ApplyColourStyle(stored, style);
    }
    return nearRed ? ApplyHighlight(c, highlight) : c;
}

Rgb RecolourPixel(Rgb c, int family, int kind) {
    if (kind == 8) {
        const std::uint8_t grey = RoundRatio(30L * c.r + 59L * c.g + 11L * c.b, 100);
        return {grey, grey, grey};
    }
    const std::uint8_t r = c.r, g = c.g, b = c.b;
    switch (family) {
    case 1:
        switch (kind) {
        case 2:
            return (g < r && b < r) ? OrangRule(c, std::min(b, g)) : c;
        case 3:
            return {r, r, b};
        case 4:
            return {g, r, b};
        case 5:
            return {b, r, r};
        case 6:
            return {b, g, r};
        case 7:
            return {r, g, r};
        default:
            return c;
        }
    case 2:
        switch (kind) {
        case 1:
            return {g, r, b};
        case 3:
            return {g, g, b};
        case 5:
            return {r, g, g};
        case 6:
            return {r, b, g};
        case 7:
            return {g, b, g};
        default:
            return c;
        }
    case 3:
        switch (kind) {
        case 1:
            return {b, g, r};
        case 3:
            return {b, b, g};
        case 4:
            return {r, b, g};
        case 5:
            return {r, b, b};
        case 7:
            return {b, g, b};
        default:
            return c;
        }
    default:
        return c;
    }
}

std::vector<std::uint32_t> ResizeBilinear(const std::vector<std::uint32_t>& source, int sw, int sh,
                                          int tw, int th) {
    if (sw <= 1 || sh <= 1 || tw <= 1 || th <= 1 ||
        source.size() < static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh))
        return source;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th));
    const double stepX = double(sw - 1) / tw;
    const double stepY = double(sh - 1) / th;
    auto at = [&](int x, int y) { return source[static_cast<std::size_t>(y) * sw + x]; };
    for (int y = 0; y < th; ++y) {
        const double sy = y * stepY;
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, sh - 1);
        const double fy = sy - y0;
        for (int x = 0; x < tw; ++x) {
            const double sx = x * stepX;
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, sw - 1);
            const double fx = sx - x0;
            const std::uint32_t p00 = at(x0, y0), p10 = at(x1, y0), p01 = at(x0, y1),
                                p11 = at(x1, y1);
            std::uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const double top =
                    ((p00 >> shift) & 0xFF) * (1 - fx) + ((p10 >> shift) & 0xFF) * fx;
                const double bottom =
                    ((p01 >> shift) & 0xFF) * (1 - fx) + ((p11 >> shift) & 0xFF) * fx;
                const double v = top * (1 - fy) + bottom * fy;
                pixel |= static_cast<std::uint32_t>(std::clamp(std::nearbyint(v), 0.0, 255.0))
                         << shift;
            }
            out[static_cast<std::size_t>(y) * tw + x] = pixel;
        }
    }
    return out;
}

} // namespace viz::table

namespace viz::table {

namespace {
bool InsideEllipse(double px, double py, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0)
        return false;
    const double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}
} // namespace

void InvertEllipse(std::vector<std::uint32_t>& pixels, int width, int height, int left, int top,
                   int right, int bottom) {
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    for (int y = std::max(0, top); y < std::min(height, bottom); ++y) {
        for (int x = std::max(0, left); x < std::min(width, right); ++x) {
            if (!InsideEllipse(x + 0.5, y + 0.5, cx, cy, rx, ry))
                continue;
            std::uint32_t& p = pixels[static_cast<std::size_t>(y) * width + x];
            p = (p & 0xFF000000u) | (~p & 0x00FFFFFFu);
        }
    }
}

std::vector<bool> RoundRectMask(int width, int height, int corner) {
    std::vector<bool> mask(static_cast<std::size_t>(std::max(0, width)) *
                               static_cast<std::size_t>(std::max(0, height)),
                           true);
    const double r = corner / 2.0;
    if (r <= 0)
        return mask;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            double cx = -1, cy = -1;
            if (px < r)
                cx = r;
            else if (px > width - r)
                cx = width - r;
            if (py < r)
                cy = r;
            else if (py > height - r)
                cy = height - r;
            if (cx < 0 || cy < 0)
                continue;
            if (!InsideEllipse(px, py, cx, cy, r, r))
                mask[static_cast<std::size_t>(y) * width + x] = false;
        }
    }
    return mask;
}

} // namespace viz::table
