#pragma once
// The LAN game's wire messages: building and parsing every layout.
//
// Messages are single-byte (Windows-1251) texts without terminator or length
// prefix. The four game messages are 36 characters of body and the sender's
// seat digit; the deal is 220 characters. Parsers take exactly one message
// and refuse anything that does not fit its layout (nullopt).

#include "engine/deck.h"
#include "engine/engine_host.h"
#include "engine/game.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace viz::net {

inline constexpr std::size_t kGameBodyLength = 36;
inline constexpr std::size_t kGameMessageLength = 37;
inline constexpr std::size_t kDealMessageLength = 220;
inline constexpr std::size_t kHandshakeLength = 21;
inline constexpr std::size_t kSeatGrantLength = 28;
inline constexpr std::size_t kRosterUpdateLength = 27;
inline constexpr std::string_view kAbortMessage = "abort";

inline constexpr std::string_view kBeginName = "hbegin";
inline constexpr std::string_view kExchangeConfirmName = "hobm01";
inline constexpr std::string_view kReturnSlotName = "hobm02";
inline constexpr std::string_view kMoveName = "hputsstol";

// One of the four game messages.
struct GameMessage {
    enum class Kind : std::uint8_t { Begin, ExchangeConfirm, ReturnSlot, Move };
    Kind Type = Kind::Move;
    int Slot = 0;  // ReturnSlot: the Zizovi's hand slot, 1..20
    int Count = 0; // Move: cards played, 0 (a pass) to 4
    std::array<TCard, kMaxCombination> Cards{};
    int SenderSeat = 1; // network seat of the copy that made the decision

    friend bool operator==(const GameMessage&, const GameMessage&) = default;
};

// The 37-character text. The message must be valid (slot 1..99, count 0..4,
// seat 1..3).
std::string BuildGameMessage(const GameMessage& message);
// Exactly 37 characters: known name, fields in range, seat digit 1..3, the
// played cards as valid codes followed by "##" pairs.
std::optional<GameMessage> ParseGameMessage(std::string_view text);
// The message for an engine decision made on the copy in `seat`; nullopt for
// decisions that do not travel in a LAN game.
std::optional<GameMessage> GameMessageFromAction(const TNetAction& action, int seat);

// Handshake "wxl" + "91" + "25" + "connect1" + name (client to server).
std::string BuildHandshake(std::string_view wireName);
// The name of a handshake (characters 16 to the end, made six bytes long).
std::optional<std::string> ParseHandshake(std::string_view text);

// Seat grant "connect2+" + seat digit + names of seats 1, 2, 3.
struct SeatGrant {
    int Seat = 2;                           // 2 or 3
    std::array<std::string, 3> NamesBySeat; // [0] seat 1, [1] seat 2, [2] seat 3
};
std::string BuildSeatGrant(const SeatGrant& grant);
std::optional<SeatGrant> ParseSeatGrant(std::string_view text);

// Roster update "connect3+" + names of seats 1, 2, 3 (to the first client
// when the second one is admitted).
std::string BuildRosterUpdate(const std::array<std::string, 3>& namesBySeat);
std::optional<std::array<std::string, 3>> ParseRosterUpdate(std::string_view text);

// Chat "s" + seat digit + text (Windows-1251 bytes). Longer texts are cut to
// kMaxChatBytes.
inline constexpr std::size_t kMaxChatBytes = 255;
struct ChatMessage {
    int Seat = 1;
    std::string Text;
};
std::string BuildChat(int seat, std::string_view text);
// A chat text: "s", a seat digit 1..3 and at least one character.
std::optional<ChatMessage> ParseChat(std::string_view text);

// Deal "b" + 54 card codes + 54 values (two digits) + the rule value digit
// (the game's duration, 3..5) + the "No Jokers" and "Quick game" flags.
struct DealMessage {
    TDeck Deck{};
    TGameRules Rules;
};
std::string BuildDeal(const TDeck& deck, const TGameRules& rules);
// Refuses unknown codes, values that are not the card's value, a duration
// outside 3..5, and a deck whose dealt positions do not hold every card once
// (all 54 positions; positions 1..52 and no joker under "No Jokers").
std::optional<DealMessage> ParseDeal(std::string_view text);

} // namespace viz::net
