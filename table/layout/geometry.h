#pragma once
// The main window's geometry: the 760 x 500 design canvas scaled to the
// chosen window size, the card cell, and the design-to-pixel mappings.

#include "table/core/card_resources.h"

#include <cstdint>

namespace viz::layout {

inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;

// Window-size modes of the settings ("Small window" .. "Large window").
enum class WindowSizeMode : std::uint8_t {
    Small = 1,
    FullScreen = 2,
    Average1 = 3,
    Average2 = 4,
    Large = 5,
};

// How card pictures are drawn at the current cell size.
enum class CardClass : std::uint8_t {
    Small,  // 69 x 94 bitmaps in a one-pixel outline
    Scaled, // big faces resampled to the cell
    Big,    // big faces 1:1
};

struct TGeometry {
    WindowSizeMode Mode = WindowSizeMode::Small;
    int TableWidth = kDesignWidth;
    int TableHeight = kDesignHeight;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    double Scale = 1.0;
    int CellWidth = 71;
    int CellHeight = 96;
    CardClass Cells = CardClass::Small;
};

// Rounds to the nearest integer, ties to even.
using table::RoundEven;

// The geometry of a window-size mode. `clientWidth`/`clientHeight` are the
// maximised client area, used by the full-screen mode only. `tallDeck` is
// the tall flag of the current deck.
TGeometry GeometryFor(WindowSizeMode mode, int clientWidth, int clientHeight, bool tallDeck);

// A mode number from the settings; anything outside 1..5 reads as Small.
WindowSizeMode WindowSizeModeFromNumber(int number);

// round(v x scale).
int ScaleValue(const TGeometry& g, double v);
// Design position a of an element of design extent b, keeping the element's
// centre where the stretched design would put it.
int ScaleX(const TGeometry& g, double a, double b);
int ScaleY(const TGeometry& g, double a, double b);
// The same for elements that keep their natural pixel size.
int FixedX(const TGeometry& g, double a, double b);
int FixedY(const TGeometry& g, double a, double b);

// Text height of a font family: round(size x percentage / 100).
int FontSize(double size, int percentage);

} // namespace viz::layout
