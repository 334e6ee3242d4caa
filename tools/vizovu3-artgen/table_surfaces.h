#pragma once
// The ten table surfaces the game offers as backgrounds ("Sun", "Felt",
// "Gradient", "Cloth", "Carpet", "Tree", "Casino", "Pattern", "Silk",
// "Ornament"), each in the seven cloth colours (green, red, orange, yellow,
// light blue, dark blue, violet).
//
// A surface is painted once per size as a colour-free field (the shade of the
// cloth, gilt lines, a leather rail) and then coloured seven times, which
// keeps the whole set fast to make. Everything is deterministic.

#include <QImage>
#include <QSize>
#include <vector>

namespace artgen {

inline constexpr int kSurfacePictures = 10; // pictures 1..10
inline constexpr int kSurfaceColours = 7;   // colours 0..6

struct SurfaceField {
    QSize size;
    // 0 deep shadow, 0.5 the cloth colour itself, 1 highlight.
    std::vector<float> tone;
    // Gilt lines (empty when the surface has none): coverage 0..1 and
    // brightness 0..1.
    std::vector<float> gilt, giltShade;
    // A dark leather rail (empty when none): coverage and brightness.
    std::vector<float> rail, railTone;
};

// The surface of picture 1..10 at `size` (design height 500 maps to the
// image height, so the big pictures have the same look at a finer grain).
SurfaceField PaintSurfaceField(int picture, QSize size);
// The field in cloth colour 0..6, opaque RGB32.
QImage ColourSurface(const SurfaceField& field, int colour);
// Both steps at once.
QImage TableSurface(int picture, int colour, QSize size);

// English names for contact sheets.
const char* SurfaceName(int picture);
const char* SurfaceColourName(int colour);

} // namespace artgen
