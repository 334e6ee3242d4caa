#pragma once
// The tournament's state for the whole run: the seat held in the lobby, the
// link to the tournament server, the current game's table and seat, the move
// countdown and the players' records. Owned by the main window; the lobby
// and the game link work on the same instance.

#include "online/tournament/tournament_records.h"
#include "online/tournament/tournament_top_ten.h"

#include <array>
#include <cstdint>
#include <string>

namespace viz::tour {

// TourLinkState values.
enum TTourLink : std::uint8_t {
    kLinkNone = 0,       // no link
    kLinkConnecting = 1, // a seat was taken, the connection is being opened
    kLinkConnected = 2,  // connected, "connect" sent
    kLinkGameOver = 10,  // the game ended (its end, a time-out, an opponent left)
};

struct TTournamentState {
    // A tournament game is on the table.
    bool TourGame = false;
    std::uint8_t TourLinkState = kLinkNone;
    // The seat held in the lobby; 0 = none. While LobbyTable is not 0 the
    // lobby cannot be closed.
    int LobbyTable = 0;
    int LobbySeat = 0;
    // Table 1..10 and own seat 1..3 of the current or last game.
    int TourTable = 0;
    int TourSeat = 0;
    // The tournament server, from table 1's record of the last table read:
    // table t listens on TourBasePort + t.
    std::string TourServerAddress;
    int TourBasePort = 0;
    // 'Y' when the last server-information read said the server is on.
    char TourServerOn = 'X';
    // Seconds left for the current decision, and the engine position timed.
    int MoveCountdown = 26;
    int CountdownPosition = 0;
    // The player's own record, built when the lobby opens.
    online::tournament::TWxlClient OwnClient;
    // The players by engine position in the current game (index 1..3; 3 is
    // the own player).
    std::array<online::tournament::TWxlClient, 5> PositionClients{};
    // The board the tournament top ten shows; remembered for the run.
    online::tournament::LeaderBoard TopTenBoard = online::tournament::LeaderBoard::Score;
};

} // namespace viz::tour
