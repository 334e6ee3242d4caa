/*
 * Turns a window-size mode into the table size, the scale factors and the card cell. Fixed modes
 * use a set client size and one uniform scale. Full screen stretches each axis to the client area
 * and takes the smaller stretch as Scale. The mapping helpers convert design units to pixels,
 * rounding ties to even.
 */
#include "table/layout/geometry.h"


namespace viz::layout {

WindowSizeMode WindowSizeModeFromNumber(int number) {
    if (number < 1 || number > 5) {
        return WindowSizeMode::Small;
    }
    // The enum values are 1..5, so the cast maps each valid number straight to its mode.
    return static_cast<WindowSizeMode>(number);
}

TGeometry GeometryFor(WindowSizeMode mode, int clientWidth, int clientHeight, bool tallDeck) {
    TGeometry g;
    g.Mode = mode;
    // Client sizes and scales of the fixed modes.
    double scale = 1.0;
    int width = kDesignWidth;
    int height = kDesignHeight;
    switch (mode) {
    case WindowSizeMode::Small:
    case WindowSizeMode::FullScreen:
        break;
    case WindowSizeMode::Average1:
        scale = 1.3;
        width = 990;
        height = 650;
        break;
    case WindowSizeMode::Average2:
        scale = 1.7;
        width = 1290;
        height = 850;
        break;
    case WindowSizeMode::Large:
        scale = 2.0;
        width = 1520;
        height = 1000;
        break;
    }
    if (mode == WindowSizeMode::FullScreen && clientWidth > 0 && clientHeight > 0) {
        g.TableWidth = clientWidth;
        g.TableHeight = clientHeight;
        // For example, a 1140 x 1000 client gives ScaleX 1.5, ScaleY 2.0 and Scale 1.5.
        g.ScaleX = static_cast<double>(clientWidth) / kDesignWidth;
        g.ScaleY = static_cast<double>(clientHeight) / kDesignHeight;
        g.Scale = g.ScaleX < g.ScaleY ? g.ScaleX : g.ScaleY;
    } else {
        if (mode == WindowSizeMode::FullScreen) {
            // With no client area known, the returned Mode is Small rather than the FullScreen
            // that was asked for.
            g.Mode = WindowSizeMode::Small; // no client area known: the small window
        }
        g.TableWidth = width;
        g.TableHeight = height;
        g.ScaleX = g.ScaleY = g.Scale = scale;
    }

    // The cell size and class depend only on the uniform Scale and the tall flag, not on ScaleX or
    // ScaleY.
    const table::CardCell cell = table::CardCellFor(g.Scale, tallDeck);
    g.CellWidth = cell.width;
    g.CellHeight = cell.height;
    g.Cells = cell.sizeClass == table::CardSizeClass::Big      ? CardClass::Big
              : cell.sizeClass == table::CardSizeClass::Scaled ? CardClass::Scaled
                                                               : CardClass::Small;
    return g;
}

int ScaleValue(const TGeometry& g, double v) {
    return RoundEven(v * g.Scale);
}

int ScaleX(const TGeometry& g, double a, double b) {
    // The first term is the stretched position. The second shifts the element by half the width it
    // loses by being sized with Scale instead of ScaleX. For example, with ScaleX 2.0, Scale 1.5,
    // a 100 and b 60, this gives 200 + 15 = 215; the width is 90, so the centre stays at 260,
    // which is 130 x 2.
    return RoundEven(g.ScaleX * a) + RoundEven((g.ScaleX - g.Scale) * b / 2);
}

int ScaleY(const TGeometry& g, double a, double b) {
    return RoundEven(g.ScaleY * a) + RoundEven((g.ScaleY - g.Scale) * b / 2);
}

int FixedX(const TGeometry& g, double a, double b) {
    // For example, with ScaleX 2.0, a 100 and b 60, this gives 200 + 30 = 230. The element keeps
    // its 60 pixels, so its centre is again 260.
    return RoundEven(g.ScaleX * a) + RoundEven((g.ScaleX - 1.0) * b / 2);
}

int FixedY(const TGeometry& g, double a, double b) {
    return RoundEven(g.ScaleY * a) + RoundEven((g.ScaleY - 1.0) * b / 2);
}

// For example, size 10 at 125 percent is 12.5, which rounds to 12.
int FontSize(double size, int percentage) {
    return RoundEven(size * percentage / 100.0);
}

} // namespace viz::layout
