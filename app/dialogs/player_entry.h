#pragma once
// The checks of the welcome dialog, without any widget: what the player typed
// is checked against the club file, and a confirmed entry says who plays.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace viz::app {

// Field limits of the welcome dialog, in characters.
inline constexpr int kNameLimit = 20;
inline constexpr int kLanNameLimit = 6;
inline constexpr int kPasswordLimit = 5;
inline constexpr int kAddressLimit = 20;
inline constexpr int kPortLimit = 5;

// The player slot of a new player; 1..5 are the club rows.
inline constexpr std::uint8_t kNewPlayerSlot = 6;

// What the player typed (UTF-8, as the fields hold it).
struct TPlayerEntry {
    std::string Name;
    std::string Password;
    std::string Repeat;
};

enum class EntryProblem {
    None,
    IncorrectName,      // "Incorrect name!"
    PasswordsDiffer,    // "The passwords do not coincide!"
    IncorrectPassword,  // "The incorrect password!"
    ClubFileUnreadable, // the club row could not be read
};

enum class EntryField { Name, Password, Repeat, Address, Port };

// Who plays, as the game start needs it. Texts are single-byte (Windows-1251)
// as the club file holds them.
struct TConfirmedPlayer {
    std::uint8_t Slot = 0;  // 1..5 a club row, 6 a new player
    std::string Name;       // 20 characters, padded with blanks
    std::string Password;   // 5 characters, padded with blanks
    std::string GamesField; // the games field of the club line; "  0" for a new player
    std::string ScoreField; // the score field of the club line; "     0" for a new player
    long long Games = 0;
    long long Score = 0;
    double Rating = 0.0;
    std::string MemberLine; // the member's club line as read; empty for a new player
};

struct TEntryVerdict {
    EntryProblem Problem = EntryProblem::None;
    EntryField Focus = EntryField::Name; // the field at fault
    TConfirmedPlayer Player;             // set when Problem is None
};

// The Ok checks for `slot` (1..6). A club row's password is compared with
// the one stored in `clubPath`, and its games, score and rating are read from
// there. A new player's name must hold something besides blanks; the two
// passwords must be equal.
TEntryVerdict CheckPlayerEntry(int slot, const TPlayerEntry& entry,
                               const std::filesystem::path& clubPath);

// The name a new player's field starts with (UTF-8): `mrX` (the word-table
// default), replaced by the last typed name when that has at most `limit`
// characters, trimmed of blanks; during a game the current player's name
// (single-byte, trailing blanks dropped) instead.
std::string NewPlayerStartName(std::string_view lastTypedName, int limit, bool gameRunning,
                               std::string_view currentName, std::string_view mrX);

// A club row's name for the name field (UTF-8): the first 20 characters of
// the member line.
std::string MemberNameForField(std::string_view memberLine);

// Number of characters of a UTF-8 text as the single-byte files count them.
int SingleByteLength(std::string_view utf8);

// True when every character of a UTF-8 text has a place in Windows-1251 and
// none is a control character, so it is stored as typed.
bool FitsSingleByte(std::string_view utf8);

// The server address check: exactly three ".", each of the four groups 1 to 3
// characters long, not ending with ".".
bool IsValidServerAddress(std::string_view address);

// Only decimal digits and "." (the address field), only digits (the port).
bool IsAddressText(std::string_view text);
bool IsPortText(std::string_view text);

} // namespace viz::app
