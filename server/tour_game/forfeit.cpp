/*
 * Turns a stopped game's results into forfeit results: the forfeiter swaps results with the lowest
 * seat and then drops to at least -kForfeitLoss, and the other two share the difference.
 */
#include "server/tour_game/forfeit.h"

#include <algorithm>

namespace viz::server::tour_game {

std::array<int, 3> ForfeitResults(const std::array<int, 3>& asItStands, int forfeiter) {
    std::array<int, 3> results = asItStands;
    const std::size_t own = static_cast<std::size_t>(std::clamp(forfeiter, 1, 3) - 1);
    const auto worst = std::min_element(results.begin(), results.end());
    std::iter_swap(results.begin() + static_cast<std::ptrdiff_t>(own), worst);
    if (results[own] > -kForfeitLoss) {
        // The two others share the extra loss, the lower seat taking the odd
        // point.
        const int extra = results[own] + kForfeitLoss;
        results[own] = -kForfeitLoss;
        // From {1, 0, -1} with forfeiter 2, the swap gives {1, -1, 0} and extra is 1. Seat 2 goes
        // to -2, seat 1 takes 1 and seat 3 takes 0, giving {2, -2, 0}.
        int share = extra - extra / 2;
        for (std::size_t seat = 0; seat < results.size(); ++seat) {
            if (seat != own) {
                results[seat] += share;
                share = extra / 2;
            }
        }
    }
    return results;
}

} // namespace viz::server::tour_game
