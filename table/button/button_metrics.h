#pragma once
// The numbers of the owner-drawn button: height classes, skin sets, cap
// widths, gradient tables, glyph and caption offsets, and the geometry and
// colours of the focus mark. Plain C++, shared by the painter and the tests.

#include "table/core/pixel_transforms.h"

#include <cstdint>
#include <span>
#include <string>

namespace viz::button {

using table::ColourStyle;

// Standard heights (THeightSB).
enum class THeightSB { Wxl30, Wxl45, Wxl60 };

// Glyph placement of the bitmap button.
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

int StandardHeight(THeightSB height);

// 1, 2, 3 for the standard heights 30, 45, 60; 0 for a free height.
int HeightClass(int h);

// The skin set for a button height: 29 (up to 30), 44 (31..45) or 59.
int SkinSetHeight(int h);
// "R29_L", "Q44_2" ...: piece 'L', 'R' or '2'.
std::string SkinName(int setHeight, char piece, bool nata);
// Cap width of a set at its own design: 8, 13, 17.
int SetCapWidth(int setHeight);
// round(base x h / design height) for the set of h.
int CapWidth(int h);

// The gradient table of a set: one 0x00BBGGRR colour per pixel row.
std::span<const std::uint32_t> GradientTable(int setHeight);

// x offset of a left (or right) glyph from its edge.
int GlyphOffset(int heightClass, int capWidth);
// How far a margin-aligned caption moves past the glyph (besides its width).
int CaptionIndent(int heightClass, int capWidth);

// Focus outline (without Nata): rectangle (left, top)-(right, bottom), right
// and bottom exclusive, and the corner ellipse size.
struct TOutline {
    int Left = 0, Top = 0, Right = 0, Bottom = 0, Corner = 0;
    friend bool operator==(const TOutline&, const TOutline&) = default;
};
TOutline FocusOutline(int w, int h, int capWidth, bool pressed);
std::uint32_t FocusOutlineColour(ColourStyle style);

// The two focus dots of the alternative skins: diameter, top and the left
// edges of both dots.
struct TNataDots {
    int Diameter = 0, Top = 0, LeftX = 0, RightX = 0;
    friend bool operator==(const TNataDots&, const TNataDots&) = default;
};
TNataDots NataDots(int w, int h, int capWidth, bool pressed);
std::uint32_t NataDotColour(ColourStyle style);

// The caption colour of a disabled button with GrayDis.
inline constexpr std::uint32_t kGrayDisColour = 0xC0C0C0;

} // namespace viz::button
