/*
 * Window-independent rules of the Options window: the number of offered window sizes, how back
 * designs force the random choice, the two-way mapping between the dialog-design list and
 * DialogDesign with PurpleDialogs, the window height per design, and restoring the four fonts from
 * a default-constructed settings record.
 */
#include "app/options/options_rules.h"

#include <algorithm>

namespace viz::options {

int OfferedWindowSizes(int screenWidth, int screenHeight, int currentSize) {
    struct Need {
        int Width, Height;
    };
    // A 1366 x 768 screen passes the first need, fails the second and gets count 3; the loop stops
    // at the first failure.
    static constexpr Need kNeeds[] = {{990, 670}, {1290, 870}, {1520, 1020}};
    int count = 2;
    for (const Need& need : kNeeds) {
        if (screenWidth < need.Width || screenHeight < need.Height) {
            break;
        }
        ++count;
    }
    // A current size above the screen's count stays offered: size 5 on a small screen keeps all
    // five items.
    return std::clamp(std::max(count, currentSize), 2, kWindowSizeCount);
}

bool BackForcesRandom(int deck) {
    return deck >= 8 && deck <= 11;
}

int ModificationItem(int deck, bool deckFixed) {
    if (BackForcesRandom(deck)) {
        return kRandom;
    }
    return deckFixed ? kAlwaysOne : kChangeDecks;
}

int DialogDesignItem(const storage::TSettings& settings) {
    if (settings.PurpleDialogs) {
        return 3;
    }
    switch (settings.DialogDesign) {
    case 1:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

void SetDialogDesignItem(storage::TSettings& settings, int item) {
    switch (item) {
    case 0:
        settings.DialogDesign = 2;
        settings.PurpleDialogs = false;
        break;
    case 1:
        settings.DialogDesign = 1;
        settings.PurpleDialogs = false;
        break;
    case 2:
        settings.DialogDesign = 3;
        settings.PurpleDialogs = false;
        break;
    // Item 3 keeps DialogDesign as it was, so turning purple off later restores the previous grey
    // design; unknown items change nothing.
    case 3:
        settings.PurpleDialogs = true;
        break;
    default:
        break;
    }
}

bool DialogDesignNeedsArtwork(int item) {
    return item >= 1 && item <= 3;
}

int DesignInForce(const storage::TSettings& settings) {
    if (settings.PurpleDialogs) {
        return 0;
    }
    // A DialogDesign outside 1 to 3 counts as design 2.
    return settings.DialogDesign >= 1 && settings.DialogDesign <= 3 ? settings.DialogDesign : 2;
}

int OptionsClientHeight(int designInForce) {
    switch (designInForce) {
    case 0:
        return 400;
    case 1:
        return 360;
    case 3:
        return 410;
    default:
        return 375;
    }
}

// Only the four faces and their scales are copied from the defaults; every other setting is left
// alone.
void ResetFonts(storage::TSettings& settings) {
    const storage::TSettings defaults;
    settings.FontLarge = defaults.FontLarge;
    settings.FontSmall = defaults.FontSmall;
    settings.FontSpecial1 = defaults.FontSpecial1;
    settings.FontSpecial2 = defaults.FontSpecial2;
    settings.ScaleLarge = defaults.ScaleLarge;
    settings.ScaleSmall = defaults.ScaleSmall;
    settings.ScaleSpecial1 = defaults.ScaleSpecial1;
    settings.ScaleSpecial2 = defaults.ScaleSpecial2;
}

} // namespace viz::options
