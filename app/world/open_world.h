#pragma once
// Opening the World Top Ten windows from the main window.

#include "app/world/world_context.h"

#include <optional>

class QWidget;

namespace viz::world {

// The main menu's "Top Ten" in the purple dialog design. When the World Top
// Ten is unavailable (WTAvailable off) shows "World Top Ten Tournament is
// temporarily unavailable!" and stops; otherwise shows TFormServerRead
// modally on the remembered category (2, 3 or 4; any other opens on 3).
void OpenWorldTopTen(QWidget* parent, TWorldContext& context);

// The same window opened on one category, as the tournament lobby's "Top 10"
// in the purple design does with category 5.
void OpenWorldTopTen(QWidget* parent, TWorldContext& context, int category);

// After the end-of-cycle window of a game against the computer (not a rated
// account game): shows TFormServerWrite modally with the cycle score.
// Returns the place the service answered, when the result was sent.
std::optional<int> OpenSendResult(QWidget* parent, TWorldContext& context, int gameScore);

} // namespace viz::world
