#pragma once
// The LAN side of the welcome dialog: listening or connecting through the
// main window's LAN link, the waiting window until the game can begin, and
// the machine's own addresses for the address boxes.

#include "app/dialogs/password_dialog.h"
#include "app/lan/form_wait.h"
#include "storage/settings.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace viz::app {

class TForm1;

// What the LAN set-up needs besides the main window.
struct TLanSetupEnvironment {
    // The settings of the run: the player's name (the welcome dialog stores
    // the typed name before it hands the entry over), the language and the
    // dialog design, which falls back to grey design 2 when the artwork pack
    // is missing. Must outlive the hooks.
    storage::TSettings* Settings = nullptr;
    // The waiting window's background "GFormWait" of the artwork pack, shown
    // in every dialog design; a null image when the pack is missing.
    std::function<QImage()> WaitArtwork;
    // Shows the missing-file message for the artwork pack.
    std::function<void()> ArtworkMissing;
    // The click effect at the pointer (the waiting window's buttons play it
    // when SaluteButtons is on).
    std::function<void()> TouchEffect;
    // Tells the player that the port cannot be listened on; a message box
    // when not set.
    std::function<void(const QString& text)> Warn;
    // The machine's public address as the service sees it (empty when it
    // cannot tell) and the hint of its box; none asked when not set.
    std::function<std::string()> PublicAddress;
    QString PublicAddressHint;
    // Opens the guide to making a server reachable behind a router; the "?"
    // button is hidden when not set.
    std::function<void()> OpenRouterGuide;
};

// The hooks for `TPasswordContext::Lan`. StartAndWait listens (seat 1) or
// connects (seat 2) through `form.Lan()`, follows the LAN notices in the
// waiting window and returns true when the game can begin: on the server
// once its Ok is pressed, on a client once its seat is granted. It does not
// start the game: after the welcome dialog closed with success the main
// window calls `StartLanServerGame()` (server) or `ShowLanClientTable()`
// (client). Cancel in the waiting window cancels the link and returns false.
TLanHooks MakeLanHooks(TForm1& form, TLanSetupEnvironment environment);

// The waiting window's look for the settings in force: "GFormWait" as the
// background in every design. When it cannot be had and the design needs
// the artwork pack (purple, grey 1) the design falls back to grey 2 with the
// missing-file message, as the other windows do; grey 2 and 3 then show the
// plain face.
TWaitLook WaitLookFor(const TLanSetupEnvironment& environment);

// The machine's own addresses for the six boxes: the IPv4 addresses of its
// running interfaces (loop-back ones excepted), then the public address when
// there is one and it is not among them, then "127.0.0.1" with the hint
// "Loop". The local addresses give up boxes to the other two.
std::vector<TOwnAddress> OwnLanAddresses(const QString& publicAddress = {},
                                         const QString& publicHint = {});

} // namespace viz::app
