#pragma once
// What the table drawing needs from the picture stores: named pictures of
// the program and the card primitives.

#include "table/layout/geometry.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string_view>

namespace viz::table {

class TPictureSource {
public:
    virtual ~TPictureSource() = default;
    // A PNG picture of the program by resource name; a null image when absent.
    virtual QImage Png(std::string_view name) const = 0;
};

class TCardArt {
public:
    virtual ~TCardArt() = default;
    // Draws a card code or mark ("##", "No", "Fr", "X" + colour letter ...)
    // with its top-left corner at (x, y) in the current card cell.
    virtual void DrawCard(int x, int y, std::string_view code, QImage& target) = 0;
    virtual void DrawCardBack(int x, int y, QImage& target) = 0;
};

// A Windows colour value 0x00BBGGRR.
inline QColor ColorRef(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace viz::table
