#pragma once
// The tournament table service's records as the program keeps them: one
// player of the tournament, one three-seat table, the server's state, and
// the player's own standing. Texts are Windows-1251 bytes.

#include <array>
#include <cstdint>
#include <string>

namespace viz::online::tournament {

inline constexpr int kTableCount = 10;
inline constexpr int kSeatsPerTable = 3;

// One tournament player. A record whose Nick is "X" stands for an empty
// seat.
struct TWxlClient {
    std::string Nick = "X";
    std::int32_t Score = 0; // tournament score
    std::int32_t Kon = 0;   // tournament games played
    std::int32_t Rating = 0;
    std::string Country = "X"; // the account's country token
    std::string City = "X";
    char Sex = 'M';
    std::string IP = "X"; // public IPv4 address

    bool Empty() const { return Nick == "X"; }
    bool operator==(const TWxlClient&) const = default;
};

// The record that releases a seat: "X" texts, zero numbers, Sex 'X' when the
// player leaves in the lobby or 'M' after a connection error.
TWxlClient EmptyClient(char sex);

// One three-seat table.
struct TWxlTable3 {
    std::string IP = "0.0.0.0"; // the tournament server hosting the table
    std::int32_t Port = 0;      // the table's TCP port on it
    std::string Free = "X";     // reported, not used
    std::int32_t R1 = 0;        // reported, not used
    std::string R2 = "X";       // reported, not used
    std::array<TWxlClient, kSeatsPerTable> Seats{};

    bool operator==(const TWxlTable3&) const = default;
};

using TTables = std::array<TWxlTable3, kTableCount>;

// The server information: 'Y' when the tournament server is on; the text
// with "_" where the service wrote blanks.
struct TServerInfo {
    char State = 'X';
    std::string Text;

    bool On() const { return State == 'Y'; }
    bool operator==(const TServerInfo&) const = default;
};

// The player's tournament standing ("readrating"); Score is -1 when the
// reply held none, and HasScore says so: a score may well be negative (every
// game's results sum to zero). A reply may stop before the games or the
// rating: it then clears HasKon or HasRating, and the player's own figures
// stand there.
struct TStanding {
    std::int32_t Score = -1;
    std::int32_t Kon = 0;
    std::int32_t Rating = 0;
    bool HasKon = true;
    bool HasRating = true;
    bool HasScore = true;

    bool operator==(const TStanding&) const = default;
};

// What a seat request answers: 0 done, 2 refused ("is"), 1 anything else.
enum class SeatResult { Done = 0, Refused = 1, Taken = 2 };

// The "can" values of a seat request: 1 take the seat, 2 the player leaves
// it, 0 a seat released on the player's behalf.
enum class SeatAction { Release = 0, Take = 1, Leave = 2 };

// The rules of a table: tables 1-3 plain, 4-5 without jokers, 6-8 quick
// game, 9-10 both; every table plays duration 3.
struct TTableRules {
    int Duration = 3;
    bool QuickGame = false;
    bool NoJokers = false;

    bool operator==(const TTableRules&) const = default;
};
TTableRules RulesOfTable(int table);

} // namespace viz::online::tournament
