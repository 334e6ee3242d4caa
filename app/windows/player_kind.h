#pragma once
// Who played, for the pictures and texts of the results windows.

#include <cstdint>

namespace viz::windows {

enum class TPlayerKind {
    Club,       // a club game (signed in to an account or not)
    Lan,        // a LAN game (NetGame)
    Account,    // a game on the player's account
    Tournament, // an online tournament game
};

struct TPlayerInfo {
    TPlayerKind Kind = TPlayerKind::Club;
    // 1 signed out, 2 signed in, 3 playing rated games on the account.
    std::uint8_t AccountState = 1;
};

} // namespace viz::windows
