#pragma once
// The tournament link's units: every text on the link is a 50-character unit
// whose last character is the sender's seat digit, except the deal, which is
// "b", 54 card codes and 54 two-digit values, 217 characters in all. The game
// messages carry the LAN game's bodies. Texts are Windows-1251 bytes.
//
// Parsers take exactly one unit as the reader cut it and refuse anything that
// does not fit its layout (nullopt); the caller ignores what they refuse.

#include "engine/deck.h"
#include "net/lan_messages.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace viz::net::tour {

inline constexpr std::size_t kUnitLength = 50;
inline constexpr std::size_t kDealUnitLength = 1 + 4 * kCardsInDeck; // 217
// The longest chat text that fits a unit: "s", the text, the seat digit.
inline constexpr std::size_t kMaxChatText = kUnitLength - 2;

// The text padded with "#" to 50 characters and its 50th character replaced
// by the seat digit. A longer text is cut to 50, since the far end reads 50 at
// a time and the rest would be taken for the next unit.
std::string FrameUnit(std::string_view text, int seat);

// ---------------------------------------------------------------- to the server

// "connect" + seat digit: the first unit on a new connection.
std::string ConnectUnit(int seat);
// "disA": the player left his seat in the lobby.
std::string LeaveUnit(int seat);
// "s" + chat text, cut to kMaxChatText bytes. A "#" in the text ends it for
// the readers.
std::string ChatUnit(std::string_view text, int seat);
// "hbegin", "hobm01", "hobm02" + slot (2 digits) or "hputsstol" + count (2
// digits) + card field (25), framed with the message's sender seat.
std::string GameUnit(const GameMessage& message);
// "bnext": the next deal, please.
std::string NextDealUnit(int seat);
// "o" + the results of seats 1, 2, 3, each right-aligned in 5 characters
// (a longer number is written whole, and then every number after the first
// has at least one blank before it).
std::string ResultUnit(const std::array<int, 3>& results, int seat);
// "TOut": the own move time ran out.
std::string TimeOutUnit(int seat);

// ---------------------------------------------------------------- to the clients

// "b" + 54 card codes + 54 values (two digits each).
std::string DealUnit(const TDeck& deck);
// "o": the game is over.
std::string GameOverUnit();
// "abort" + the seat that left (character 6), the seat again at 50.
std::string LeftUnit(int seat);
// A player's move time ran out: that player's "TOut" unit, as relayed.
std::string TimedOutUnit(int seat);
// Chat and game units are relayed to the other seats unchanged.

// ---------------------------------------------------------------- what the client reads

struct TServerUnit {
    enum class Kind : std::uint8_t { Chat, Deal, Game, GameOver, Left, TimeOut };
    Kind Type = Kind::GameOver;
    int Seat = 0;     // Chat: the writer; Game: the sender; Left, TimeOut: that seat
    std::string Text; // Chat: up to the first "#"
    TDeck Deck{};     // Deal: positions 1..54, both jokers included
    GameMessage Game; // Game
};
// A 50-character unit ("s", "h", "o", "a", "T") or a 217-character deal
// holding every card of the deck once with its value.
std::optional<TServerUnit> ParseServerUnit(std::string_view unit);

// ---------------------------------------------------------------- what the server reads

struct TClientUnit {
    enum class Kind : std::uint8_t { Connect, Leave, Chat, Game, NextDeal, Result, TimeOut };
    Kind Type = Kind::Connect;
    int Seat = 0;                 // the sender's seat (character 50)
    std::string Text;             // Chat: up to the first "#"
    GameMessage Game;             // Game
    std::array<int, 3> Results{}; // Result: seats 1, 2, 3
};
// A 50-character unit from a seat: "connect" (its digit the same seat),
// "disA", "s", "h...", "bnext", "o" + results, "TOut".
std::optional<TClientUnit> ParseClientUnit(std::string_view unit);

} // namespace viz::net::tour
