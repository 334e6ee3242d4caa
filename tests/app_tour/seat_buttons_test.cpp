// What the seat buttons show for the occupancy of a table and the seat the
// player holds, and the address check.

#include "app/tour/seat_buttons.h"

#include <gtest/gtest.h>

namespace viz::tour {
namespace {

using online::tournament::TWxlTable3;
using C = TSeatCaption;

// Taken seats get nicks "P1" to "P3" and scores 10, 20 and 30 by seat number; untaken seats keep
// their defaults.
TWxlTable3 Table(bool seat1, bool seat2, bool seat3) {
    TWxlTable3 table;
    const bool taken[] = {seat1, seat2, seat3};
    for (int s = 0; s < 3; ++s) {
        if (taken[s]) {
            table.Seats[static_cast<std::size_t>(s)].Nick = "P" + std::to_string(s + 1);
            table.Seats[static_cast<std::size_t>(s)].Score = 10 * (s + 1);
        }
    }
    return table;
}

struct TCase {
    const char* Name;
    bool Taken[3];
    // A LobbyTable and LobbySeat of 0 mean the player holds no seat anywhere.
    int LobbyTable; // the table under test is 4
    int LobbySeat;
    TSeatButton Expected[3];
};

TSeatButton Occupied(const char* nick, int score) {
    return {C::Occupied, nick, score, false};
}

// The cases follow these rules. Seat 1 or a free seat right after an occupied one offers Take, and
// a free seat after another free seat shows Free. The held seat at this table shows LogOff, and
// its Take buttons lose the last flag. Seat 3 held here shows as occupied. A seat held at another
// table also clears the last flag on Take.
TEST(SeatButtons, FollowTheOccupancyAndTheHeldSeat) {
    const TCase cases[] = {
        {"empty table, nothing held",
         {false, false, false},
         0,
         0,
         {{C::Take, "", 0, true}, {C::Free, "", 0, false}, {C::Free, "", 0, false}}},
        {"seat 1 taken by another",
         {true, false, false},
         0,
         0,
         {Occupied("P1", 10), {C::Take, "", 0, true}, {C::Free, "", 0, false}}},
        {"seats 1 and 2 taken",
         {true, true, false},
         0,
         0,
         {Occupied("P1", 10), Occupied("P2", 20), {C::Take, "", 0, true}}},
        {"full table",
         {true, true, true},
         0,
         0,
         {Occupied("P1", 10), Occupied("P2", 20), Occupied("P3", 30)}},
        {"own seat 1 here",
         {true, false, false},
         4,
         1,
         {{C::LogOff, "", 0, true}, {C::Take, "", 0, false}, {C::Free, "", 0, false}}},
        {"own seat 2 here",
         {true, true, false},
         4,
         2,
         {Occupied("P1", 10), {C::LogOff, "", 0, true}, {C::Take, "", 0, false}}},
        {"own seat 3 is shown like any player's",
         {true, true, true},
         4,
         3,
         {Occupied("P1", 10), Occupied("P2", 20), Occupied("P3", 30)}},
        {"a seat held at another table closes this one",
         {true, false, false},
         7,
         1,
         {Occupied("P1", 10), {C::Take, "", 0, false}, {C::Free, "", 0, false}}},
        {"a gap leaves the next seat free",
         {false, true, false},
         0,
         0,
         {{C::Take, "", 0, true}, Occupied("P2", 20), {C::Take, "", 0, true}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TWxlTable3 table = Table(c.Taken[0], c.Taken[1], c.Taken[2]);
        for (int seat = 1; seat <= 3; ++seat) {
            SCOPED_TRACE(seat);
            // Table 4 is always the table under test, so only a LobbyTable of 4 counts as holding
            // a seat here.
            EXPECT_EQ(SeatButton(table, 4, seat, c.LobbyTable, c.LobbySeat), c.Expected[seat - 1]);
        }
    }
}

TEST(SeatButtons, AnUnknownAddressMatchesNothing) {
    EXPECT_TRUE(SameAddress("203.0.113.5", "203.0.113.5"));
    EXPECT_FALSE(SameAddress("203.0.113.5", "203.0.113.6"));
    // Equal strings are not enough: the hidden address "X" and two empty strings never match.
    EXPECT_FALSE(SameAddress("X", "X")) << "the service hides addresses as X";
    EXPECT_FALSE(SameAddress("", ""));
}

} // namespace
} // namespace viz::tour
