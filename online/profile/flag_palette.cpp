#include "online/profile/flag_description.h"

namespace viz::online::profile {
namespace {

struct TPaletteEntry {
    char Letter;
    std::int32_t Rgb;
};

constexpr TPaletteEntry kPalette[] = {
    {'R', 0xCE1126}, // red
    {'W', 0xFFFFFF}, // white
    {'B', 0x0038A8}, // blue
    {'N', 0x00247D}, // navy
    {'L', 0x6CACE4}, // light blue
    {'A', 0x00A6D6}, // azure
    {'T', 0x00778B}, // aquamarine
    {'G', 0x008C45}, // green
    {'D', 0x006233}, // dark green
    {'Y', 0xFCD116}, // yellow
    {'O', 0xFF8200}, // orange
    {'K', 0x000000}, // black
    {'M', 0x801030}, // maroon
    {'H', 0x8B5A2B}, // brown
    {'E', 0xCDCDCD}, // light grey
    {'F', 0x808080}, // grey
};

} // namespace

std::int32_t FlagColour(char letter) {
    for (const TPaletteEntry& entry : kPalette) {
        if (entry.Letter == letter) {
            return entry.Rgb;
        }
    }
    return -1;
}

std::string_view FlagPaletteLetters() {
    return "RWBNLATGDYOKMHEF";
}

} // namespace viz::online::profile
