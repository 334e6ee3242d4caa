#pragma once
// Pure pixel functions: the button colour styles and highlight, the caption
// recolouring kinds, and the bilinear resize used for frames, plates and
// titles. Rounding is to the nearest integer, ties to even.

#include <cstdint>
#include <vector>

namespace viz::table {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Windows colour value 0x00BBGGRR.
inline Rgb FromColorRef(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}
inline std::uint32_t ToColorRef(Rgb c) {
    return c.r | (c.g << 8) | (std::uint32_t{c.b} << 16);
}

// The button colour styles (TColorSB).
enum class ColourStyle {
    WxlRed,
    WxlGreen,
    WxlBlue,
    WxlNavy,
    WxlYellow,
    WxlViolet,
    WxlOrang,
    DadEdivo
};

Rgb ApplyColourStyle(Rgb c, ColourStyle style);
// Lightens towards white by `percent`.
Rgb ApplyHighlight(Rgb c, int percent);
// A pixel of a skin picture: style, then highlight; with the alternative
// skins (`nata`) the distance of the stored colour from pure red limits
// where DadEdivo and the highlight apply.
Rgb TransformSkinPixel(Rgb stored, ColourStyle style, int highlight, bool nata);

// Caption recolouring: source family 1 (red), 2 (green) or 3 (blue) pictures
// to target kind 1..8. Combinations without a rule leave the pixel as it is.
Rgb RecolourPixel(Rgb c, int family, int kind);

// Bilinear resize of 0xAARRGGBB pixels with the source step
// (source size - 1) / target size. Returns the source unchanged when either
// size is 1 or less.
std::vector<std::uint32_t> ResizeBilinear(const std::vector<std::uint32_t>& source, int sourceWidth,
                                          int sourceHeight, int targetWidth, int targetHeight);

} // namespace viz::table

namespace viz::table {

// Inverts the colour (not the alpha) of the pixels inside the ellipse
// inscribed in (left, top)-(right, bottom), right and bottom exclusive, as a
// GDI ellipse drawn with pen and brush in the NOT raster mode does.
void InvertEllipse(std::vector<std::uint32_t>& pixels, int width, int height, int left, int top,
                   int right, int bottom);

// The rounded-rectangle mask (0, 0)-(width, height) with a corner ellipse of
// `corner` x `corner`: true where the card shows, false in the four cut-off
// corners.
std::vector<bool> RoundRectMask(int width, int height, int corner);

} // namespace viz::table
