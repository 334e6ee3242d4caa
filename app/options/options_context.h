#pragma once
// What the Options window needs from the main window: the records it edits
// and the callbacks through which the main window follows a change. Every
// callback may be left empty.

#include "i18n/language.h"
#include "storage/settings.h"
#include "table/resource_access.h"
#include "table/table_assets.h"

#include <QSize>
#include <functional>
#include <string>
#include <string_view>

namespace viz::options {

// Pictures of the main window to load again after a change.
enum class TPictureSet {
    Cards,      // faces and backs (CardPack, Deck)
    Background, // the table background, then a full repaint of the menu
    MenuDesign, // the main menu's graphics for MenuDesign, then a redraw
};

// Changes the main window acts on besides storing the field.
enum class TOptionsEffect {
    NetGame,      // title picture and club panel ("Vizovu3.net" / "Vizovu3.clb")
    Music,        // start or stop the music
    GifAnimation, // start or stop the animated pictures of the game table
    Cursors,      // re-apply the red cursors (OwnCursor)
    Buttons,      // restyle every owner-drawn button (NewButtons)
    Fonts,        // re-apply the four font families
    TableDesign,  // the game table's design
    DialogDesign, // the auxiliary windows' design
    RadioList,    // reload the radio station list
};

struct TOptionsContext {
    storage::TSettings& Settings;
    const table::TResources& Resources;
    table::TTableAssets& Assets;
    // The main window's current language; the language list sets it.
    i18n::Language& Language;

    // Base address of the pack download service ("https://host"); empty:
    // no service, a download click fails at once.
    std::string DownloadBase{};
    // The screen the size list is offered for; empty: the window's screen.
    QSize ScreenSize{};

    // Re-labels the main window (its caption, menu buttons and panels) and
    // reloads the pictures with words drawn into them.
    std::function<void()> ApplyLanguage{};
    // Applies WindowSize to the main window (geometry, pictures, layout).
    std::function<void()> ApplyWindowSize{};
    std::function<void(TPictureSet)> ReloadPictures{};
    std::function<void(TOptionsEffect)> Effect{};
    // A sound resource of the program ("WWrongs", "WToMenK"); the Options
    // window asks only while Sound is on.
    std::function<void(std::string_view name)> PlaySound{};
    // The click effect of a button (the Options window checks SaluteButtons).
    std::function<void()> TouchEffect{};
    // The missing-file message for a pack; empty: the "Attention" box.
    std::function<void(const std::string& packFile)> MissingFile{};
    // Opens the passport window; empty: the "Passport" button is disabled.
    std::function<void()> ShowPassport{};
};

} // namespace viz::options
