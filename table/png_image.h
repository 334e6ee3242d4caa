#pragma once
// A PNG picture as the drawing code uses it: the decoded image together with
// the colour type stored in the file, which ResizePng checks.

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace viz::table {

inline constexpr int kPngColourRgb = 2;
inline constexpr int kPngColourRgbAlpha = 6;

struct TPngImage {
    QImage Image; // ARGB32 (not premultiplied)
    int ColourType = kPngColourRgbAlpha;
    bool isNull() const { return Image.isNull(); }
    int width() const { return Image.width(); }
    int height() const { return Image.height(); }
};

// Decodes PNG bytes; nullopt when they are no readable PNG.
std::optional<TPngImage> DecodePng(std::span<const std::uint8_t> bytes);

inline constexpr const char* kResizePngError =
    "Only COLOR_RGBALPHA and COLOR_RGB formats are supported";

// Resizes in place with the bilinear rule; nothing happens when a size is 1
// or less. Returns kResizePngError for other colour types, "" otherwise.
std::string ResizePng(TPngImage& png, int width, int height);

// Caption recolouring of every pixel (alpha untouched).
void RecolourPng(TPngImage& png, int sourceFamily, int targetKind);

} // namespace viz::table
