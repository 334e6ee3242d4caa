#pragma once
// Opening the tournament lobby from the main window's tournament picture.

#include "app/tour/tour_context.h"

class QWidget;

namespace viz::tour {

// Plays "WOpenFo"; without a signed-in account shows "Log in to your
// account!" and stops; otherwise shows the lobby modally. Returns whether
// the lobby was shown.
bool OpenTournamentLobby(QWidget* parent, TTourContext& context, bool signedIn);

} // namespace viz::tour
