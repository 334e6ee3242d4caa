#pragma once
// The LAN game record and the mapping between network seats and table
// positions.
//
// Network seats are fixed for a whole LAN game: 1 is the server, 2 the first
// client admitted, 3 the second client (or the computer player that the server
// runs when only one client joined). Every copy draws its own player at table
// position 3; position 1 holds the seat that follows its own, position 2 the
// seat after that.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace viz::net {

inline constexpr int kDefaultLanPort = 25666;
// The game's number in the handshake, written with two digits.
inline constexpr int kGameCode = 91;
// Names travel as their first six Windows-1251 bytes, padded with blanks.
inline constexpr std::size_t kWireNameLength = 6;
// Name of seat 3 while it is the computer player ("PC" and four blanks).
inline constexpr std::string_view kComputerWireName = "PC    ";

enum class LinkState : std::uint8_t {
    Idle = 0,
    Waiting = 1, // server listening, or client connecting and waiting for its seat
    Joined = 2,  // client: the seat was granted
    Dealt = 3,   // server: a deal was sent
};

struct LanGame {
    // 0 no LAN game; 1 this copy is the server; 2 or 3 a client in that seat.
    std::uint8_t LanSeat = 0;
    LinkState LanLinkState = LinkState::Idle;
    // Server: index of the most recently admitted client (-1 none, 0 one, 1
    // two). Client: 0 when seat 3 is the computer, 1 when three humans play.
    int LanLastClient = -1;
    // Names by table position: [0] position 1, [1] position 2, [2] position 3
    // (this copy's own player). Windows-1251 bytes, six each.
    std::array<std::string, 3> SeatNames{std::string(kComputerWireName),
                                         std::string(kComputerWireName),
                                         std::string(kComputerWireName)};
    // Client: set when connecting starts, cleared when the first deal starts.
    bool AwaitingFirstDeal = false;
    // Client: no server answered; the waiting window says there are no games.
    bool NoGameNotice = false;
    // Server: a client dropped out of a running game; the window's timer stops
    // listening at its next idle tick.
    bool CloseListenerPending = false;
};

// Table position (1..3) of network seat `seat` on the copy in network seat
// `ownSeat`.
constexpr int PositionOfSeat(int ownSeat, int seat) {
    return ((seat - ownSeat + 2) % 3 + 3) % 3 + 1;
}
// Network seat at table position `position` on the copy in seat `ownSeat`.
constexpr int SeatAtPosition(int ownSeat, int position) {
    return (ownSeat + position - 1) % 3 + 1;
}

// The wire form of a player's name: the first six characters in
// Windows-1251 ("?" for characters outside it), padded with blanks.
std::string WireName(std::string_view utf8Name);
// A name field received from a peer as exactly six bytes: cut or padded with
// blanks; control bytes become "?".
std::string CleanWireName(std::string_view bytes);
// A wire name for display: UTF-8 without trailing blanks.
std::string WireNameToUtf8(std::string_view wireName);

} // namespace viz::net
