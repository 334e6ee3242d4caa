#pragma once
// A country's flag as a few drawing steps on a 14 x 12 canvas, small enough
// to keep for every country and exact enough to paint a recognisable 14 x 12
// picture (or a larger one, scaled). Colours are letters of a small palette.

#include <array>
#include <cstdint>
#include <string_view>

namespace viz::online::profile {

inline constexpr int kFlagWidth = 14;
inline constexpr int kFlagHeight = 12;

// The background.
enum class TFlagField : std::uint8_t {
    Horizontal,   // stripes from top to bottom, one letter per equal share
    Vertical,     // stripes from hoist (left) to fly
    Quartered,    // four letters: top-left, top-right, bottom-left, bottom-right
    SplitRising,  // two letters: above and below the bottom-left..top-right diagonal
    SplitFalling, // two letters: above and below the top-left..bottom-right diagonal
};

enum class TEmblemKind : std::uint8_t {
    None,
    Box,          // P: x, y, width, height
    Polygon,      // P: up to 8 points (x, y); unused points repeat the last one
    Disc,         // P: centre x, y, diameter
    HalfDiscs,    // P: centre x, y, diameter; upper half Colour, lower half Colour2
    Star,         // P: centre x, y, diameter (five points)
    Crescent,     // P: centre x, y, diameter, opening angle in degrees (0: toward the fly,
                  // 90: upward); Colour2 is the colour under the crescent's hollow
    CrescentStar, // as Crescent, with a star in the hollow
    Cross,        // P: centre x, y, bar thickness; the bars run edge to edge
    Saltire,      // P: bar thickness; corner to corner
    NordicCross,  // the cross shifted to the hoist; Colour2: the inner cross, if any
    DiagonalBand, // P: thickness, border thickness, rising (1) or falling (0); Colour2 border
    Union,        // the Union Flag in P: x, y, width, height
    Frame,        // a one-pixel border
};

struct TEmblem {
    TEmblemKind Kind = TEmblemKind::None;
    char Colour = 0;
    char Colour2 = 0;
    std::array<float, 16> P{};
};

inline constexpr int kMaxEmblems = 6;

struct TFlag {
    TFlagField Field = TFlagField::Horizontal;
    std::string_view Stripes; // palette letters; repeating a letter widens its stripe
    std::array<TEmblem, kMaxEmblems> Emblems{};
};

// The palette: 0x00RRGGBB of a colour letter, or -1 for a letter outside it.
std::int32_t FlagColour(char letter);
// The letters of the palette.
std::string_view FlagPaletteLetters();

} // namespace viz::online::profile
