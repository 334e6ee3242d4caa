#pragma once
// The results of a tournament game that a player stopped: he left, his link
// dropped, his time ran out or the server closed his link for a unit the
// rules refuse. The others were told they won, and the standings agree:
//  - the game is scored as it stands (2 x own total - the other totals);
//  - the player who stopped it takes the worst of those results (trading
//    places with whoever had it), and at least kForfeitLoss below zero;
//  - what he loses beyond the worst result goes to the other two, so the
//    results still add up to zero.
// So quitting a game one is losing never pays.

#include <array>

namespace viz::server::tour_game {

inline constexpr int kForfeitLoss = 2;

// `asItStands` by seat (seat 1 first), adding up to zero; `forfeiter` 1..3.
std::array<int, 3> ForfeitResults(const std::array<int, 3>& asItStands, int forfeiter);

} // namespace viz::server::tour_game
