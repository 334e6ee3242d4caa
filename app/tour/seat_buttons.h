#pragma once
// What the lobby's seat buttons show: for each seat of a table, its caption
// and whether it can be clicked, from the table's record and the seat the
// player holds. Seats fill in order: seat 2 can be taken once seat 1 is
// occupied, seat 3 once seat 2 is.

#include "online/tournament/tournament_records.h"

#include <cstdint>
#include <string>

namespace viz::tour {

enum class TSeatCaption {
    LogOff,    // the player's own seat: "Log off"
    Occupied,  // another player: nick + " : " + score
    Take,      // "Take the place of"
    Free,      // "Free": not yet open to take
    ServerOff, // the tables could not be read or the server is off
};

struct TSeatButton {
    TSeatCaption Caption = TSeatCaption::ServerOff;
    std::string Nick; // Windows-1251; for Occupied
    std::int32_t Score = 0;
    bool Enabled = false;

    bool operator==(const TSeatButton&) const = default;
};

// The button of seat `seat` (1..3) of table `tableNumber` (1..10), whose
// record is `table`, while the player holds seat `lobbySeat` of table
// `lobbyTable` (0: none).
TSeatButton SeatButton(const online::tournament::TWxlTable3& table, int tableNumber, int seat,
                       int lobbyTable, int lobbySeat);

// The button of every seat while the server is off.
TSeatButton ServerOffSeat();

// Same public address, for the check that keeps one address off two seats
// of a table. An address that is not known ("X" or empty) matches nothing.
bool SameAddress(const std::string& a, const std::string& b);

} // namespace viz::tour
