#pragma once
// The rules of the Options window that do not need a window: which window
// sizes are offered, how the back design steers the "Modification" choice,
// how the auxiliary-window design list maps onto the settings, and the
// window's height in each design.

#include "storage/settings.h"

namespace viz::options {

inline constexpr int kWindowSizeCount = 5;

// Items of the size list for a screen: "Small window" and "Full screen"
// always; "Average window 1", "Average window 2" and "Large window" only on
// screens of at least 990 x 670, 1290 x 870 and 1520 x 1020. A size already
// chosen stays listed, so the list can show it.
int OfferedWindowSizes(int screenWidth, int screenHeight, int currentSize);

// Items of RadioGroup2 "Modification".
enum TModification : int {
    kChangeDecks = 0,
    kAlwaysOne = 1,
    kRandom = 2,
};

// Back designs 8..11 ("Animals", "Flowers", "Places", "Other") hold ten
// backs and always show a random one.
bool BackForcesRandom(int deck);
// The item the group shows for a back design and the DeckFixed setting.
int ModificationItem(int deck, bool deckFixed);

// Items of ComboBoxD3: "Gray aristocratic", "Gray concise",
// "Gray with red ribbons", "Purple".
int DialogDesignItem(const storage::TSettings& settings);
void SetDialogDesignItem(storage::TSettings& settings, int item);
// After choosing an item: does the window artwork pack have to be there?
// (purple and grey designs 1 and 3 draw pictures of it)
bool DialogDesignNeedsArtwork(int item);

// The dialog design in force: 0 purple, else DialogDesign 1..3.
int DesignInForce(const storage::TSettings& settings);
// Client height of the Options window: 360, 375, 410 for the grey designs
// 1..3, 400 purple. The width is always 500.
inline constexpr int kOptionsWidth = 500;
int OptionsClientHeight(int designInForce);

// The four fonts and their scales as the defaults give them.
void ResetFonts(storage::TSettings& settings);

} // namespace viz::options
