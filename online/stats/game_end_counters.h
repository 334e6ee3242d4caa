#pragma once
// The counters one game end adds to the world statistics.

#include "online/stats/statistics_records.h"

namespace viz::online {

enum class EndedGameKind { Computer, Lan, Tournament };

// What the statistics need to know about a game that just ended.
struct TEndedGame {
    EndedGameKind Kind = EndedGameKind::Computer;
    bool CycleComplete = false; // the game completed a cycle of 20 deals
    int Score = 0;              // the player's score of the game
    int Seat = 1;               // LAN: this copy's seat (1 = the server); tournament seat
};

// R1 one game against the computer, R2 a completed cycle of it, R3/R4 its
// positive score / minus its negative score, R5 one LAN game counted by the
// LAN server only, R6 one tournament game counted by seat 1 only (so a game
// played on several machines counts once). R7..R12 stay 0.
TGameEndCounters CountersForGameEnd(const TEndedGame& game);

} // namespace viz::online
