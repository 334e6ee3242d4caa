/*
 * Turns a button height into the numbers that the painter and the size hints draw with. A height
 * picks a class (1 to 3 for the standard heights, 0 for any other) and a skin set. The set fixes
 * the design cap width and the gradient table, and the cap width scaled to the real height feeds
 * the glyph, caption and focus-mark offsets. Standard classes use fixed offsets, while free
 * heights derive theirs from the cap width.
 */
#include "table/button/button_metrics.h"

#include "table/layout/geometry.h"

#include <array>

namespace viz::button {

namespace {

constexpr std::array<std::uint32_t, 29> kGradient29 = {
    0x000080, 0x000011, 0x5B5B87, 0xADADE8, 0xA3A3DF, 0x9999D7, 0x9191CF, 0x8888C8,
    0x7F7FC2, 0x7575BC, 0x6C6CB8, 0x6363B4, 0x5959B2, 0x5050B0, 0x242498, 0x000088,
    0x000090, 0x000099, 0x0000A1, 0x0000AA, 0x0000B2, 0x0000BB, 0x0000C3, 0x0000CC,
    0x0000D4, 0x0000DD, 0x0000E5, 0x0000EE, 0x000080};

constexpr std::array<std::uint32_t, 44> kGradient44 = {
    0x000080, 0x00000B, 0x5D5D84, 0xB4B4EF, 0xAFAFE9, 0xA9A9E3, 0xA2A2DD, 0x9C9CD7, 0x9696D2,
    0x9090CE, 0x8B8BC9, 0x8585C4, 0x7F7FC1, 0x7979BD, 0x7373BA, 0x6D6DB7, 0x6767B5, 0x6161B2,
    0x5B5BB2, 0x5555B0, 0x4F4FB0, 0x4A4AAF, 0x222299, 0x000088, 0x00008D, 0x000093, 0x000099,
    0x00009E, 0x0000A4, 0x0000AA, 0x0000AF, 0x0000B5, 0x0000BB, 0x0000C0, 0x0000C6, 0x0000CC,
    0x0000D1, 0x0000D7, 0x0000DD, 0x0000E3, 0x0000E8, 0x0000EE, 0x0000F4, 0x000080};

constexpr std::array<std::uint32_t, 59> kGradient59 = {
    0x000080, 0x000009, 0x5E5E83, 0xB7B7F3, 0xB2B2ED, 0xAEAEE8, 0xA9A9E4, 0xA5A5E0, 0x9F9FDB,
    0x9C9CD6, 0x9797D2, 0x9393CE, 0x8E8ECA, 0x8A8AC7, 0x8686C4, 0x8181C1, 0x7D7DBE, 0x7878BD,
    0x7474B9, 0x6F6FB7, 0x6B6BB5, 0x6666B4, 0x6161B1, 0x5D5DB0, 0x5959AF, 0x5454AE, 0x5050AD,
    0x4B4BAC, 0x4747AC, 0x212196, 0x000084, 0x000088, 0x00008C, 0x000090, 0x000094, 0x000099,
    0x00009D, 0x0000A1, 0x0000A5, 0x0000AA, 0x0000AE, 0x0000B2, 0x0000B6, 0x0000BB, 0x0000BF,
    0x0000C3, 0x0000C8, 0x0000CC, 0x0000D0, 0x0000D4, 0x0000D9, 0x0000DD, 0x0000E1, 0x0000E5,
    0x0000EA, 0x0000EE, 0x0000F2, 0x0000F6, 0x000080};

// Picks the value for height classes 1, 2 and 3. Class 0 and any other value take `other`, the
// free-height formula.
int ByClass(int heightClass, int c1, int c2, int c3, int other) {
    switch (heightClass) {
    case 1:
        return c1;
    case 2:
        return c2;
    case 3:
        return c3;
    default:
        return other;
    }
}

} // namespace

int StandardHeight(THeightSB height) {
    switch (height) {
    case THeightSB::Wxl30:
        return 30;
    case THeightSB::Wxl45:
        return 45;
    case THeightSB::Wxl60:
        return 60;
    }
    return 30;
}

int HeightClass(int h) {
    switch (h) {
    case 30:
        return 1;
    case 45:
        return 2;
    case 60:
        return 3;
    default:
        return 0;
    }
}

int SkinSetHeight(int h) {
    if (h <= 30) {
        // A skin set of height s is drawn for a button s + 1 pixels high: 29 for 30, 44 for 45 and
        // 59 for 60.
        return 29;
    }
    return h <= 45 ? 44 : 59;
}

std::string SkinName(int setHeight, char piece, bool nata) {
    return std::string(1, nata ? 'Q' : 'R') + std::to_string(setHeight) + "_" + piece;
}

int SetCapWidth(int setHeight) {
    if (setHeight == 29) {
        return 8;
    }
    return setHeight == 44 ? 13 : 17;
}

int CapWidth(int h) {
    const int set = SkinSetHeight(h);
    // The set's cap width is scaled by h over the set's design height. At the standard heights
    // this gives the set's own width. Example: h = 38 takes set 44 and gives 13 × 38 / 45 ≈ 10.98
    // before RoundEven.
    return layout::RoundEven(static_cast<double>(SetCapWidth(set)) * h / (set + 1));
}

std::span<const std::uint32_t> GradientTable(int setHeight) {
    if (setHeight == 29) {
        return kGradient29;
    }
    // Any height other than 29 and 44 gets the 59-row table, so callers pass only SkinSetHeight
    // values.
    return setHeight == 44 ? std::span<const std::uint32_t>(kGradient44)
                           : std::span<const std::uint32_t>(kGradient59);
}

int GlyphOffset(int heightClass, int capWidth) {
    // Free heights place the glyph 1.6 cap widths from the edge, about 17.6 before rounding for an
    // 11-pixel cap.
    return ByClass(heightClass, 15, 18, 20, layout::RoundEven(1.6 * capWidth));
}

int CaptionIndent(int heightClass, int capWidth) {
    return ByClass(heightClass, 25, 28, 30, capWidth + 10);
}

TOutline FocusOutline(int w, int h, int capWidth, bool pressed) {
    // A pressed button is drawn one pixel right and down, and its focus mark moves with it.
    const int c = pressed ? 1 : 0;
    int dx = 0, dy = 0, corner = 0;
    switch (HeightClass(h)) {
    case 1:
        dx = 7, dy = 4, corner = 7;
        break;
    case 2:
        dx = 9, dy = 5, corner = 9;
        break;
    case 3:
        dx = 11, dy = 6, corner = 11;
        break;
    default: {
        // Free heights inset by a band of the height: 3 up to 20, 4 up to 30, 5 up to 60, else 6.
        // The corner is twice that inset.
        const int b = h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6;
        dx = layout::RoundEven(0.8 * capWidth);
        dy = b;
        corner = 2 * b;
    }
    }
    // Example: w = 100, h = 30, not pressed gives (7, 4)-(93, 26) with corner 7.
    return {c + dx, c + dy, w + c - dx, h + c - dy, corner};
}

std::uint32_t FocusOutlineColour(ColourStyle style) {
    switch (style) {
    case ColourStyle::WxlRed:
        return 0xC8C8FF;
    case ColourStyle::WxlGreen:
        return 0xFFC8C8;
    case ColourStyle::WxlBlue:
        return 0xC8FFC8;
    case ColourStyle::WxlNavy:
        return 0xC8FFC8;
    case ColourStyle::WxlYellow:
        return 0xC8C8FF;
    case ColourStyle::WxlViolet:
        return 0xC8FFFF;
    case ColourStyle::WxlOrang:
        return 0x4080FF;
    case ColourStyle::DadEdivo:
        return 0x32AFC8;
    }
    return 0xC8C8FF;
}

TNataDots NataDots(int w, int h, int capWidth, bool pressed) {
    const int c = pressed ? 1 : 0;
    // The dot diameter grows with the height in bands: 3 up to 20, then 4, 5 and 6 up to 30, 45
    // and 60, and 7 above.
    const int g = h <= 20 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7;
    const int offset = ByClass(HeightClass(h), 10, 13, 15, capWidth);
    // Example: h = 30, w = 100, not pressed gives g = 4, top 13, left edge 10 and right edge 100 −
    // 10 − 4 = 86. Each dot sits the same offset in from its own side.
    const int top = c + layout::RoundEven(h / 2.0 - g / 2.0);
    return {g, top, c + offset, w + c - offset - g};
}

std::uint32_t NataDotColour(ColourStyle style) {
    switch (style) {
    case ColourStyle::WxlRed:
        return 0x00FFFF;
    case ColourStyle::WxlGreen:
        return 0xFF0000;
    case ColourStyle::WxlBlue:
        return 0xFF0000;
    case ColourStyle::WxlNavy:
        return 0x00FF00;
    case ColourStyle::WxlYellow:
        return 0x0000FF;
    case ColourStyle::WxlViolet:
        return 0xFFFFFF;
    case ColourStyle::WxlOrang:
        return 0xFFFFFF;
    case ColourStyle::DadEdivo:
        return 0xFFB4DC;
    }
    return 0x00FFFF;
}

} // namespace viz::button
