/*
 * Builds and parses the text messages of the LAN game. Game messages carry a name, a fixed-width
 * body and a final sender-seat digit. The handshake carries the game code and the joining player's
 * name. Seat grants and roster updates carry three six-byte names, chat is "s", a seat digit and
 * the text, and a deal lists every deck position with its value and the rules. Each parser returns
 * nullopt for input that does not match its layout. Names pass through CleanWireName on both
 * sides, so each name field is exactly six bytes.
 */
#include "net/lan_messages.h"

#include "net/lan_game.h"

#include <bitset>

namespace viz::net {
namespace {

// Fixed filler after the name of the messages without fields.
constexpr std::string_view kPlainFiller = " ### ######### ######### #####";
// Fixed filler after the slot of "hobm02".
constexpr std::string_view kSlotFiller = " # ######### ######### #####";
constexpr std::size_t kCardFieldLength = 25;

constexpr std::string_view kHandshakeHead = "wxl";
constexpr std::string_view kHandshakeConstant = "25";
constexpr std::string_view kHandshakeWord = "connect1";
constexpr std::string_view kSeatGrantHead = "connect2+";
constexpr std::string_view kRosterHead = "connect3+";

// Writes the last two decimal digits of a value from 0 to 99: 91 gives "91" and 7 gives "07".
std::string TwoDigits(int value) {
    return std::string{static_cast<char>('0' + value / 10 % 10),
                       static_cast<char>('0' + value % 10)};
}

// Accepts exactly two ASCII digits, so "07" gives 7. A piece cut short at the end of the text is
// rejected.
std::optional<int> ParseTwoDigits(std::string_view text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') {
        return std::nullopt;
    }
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Only seats 1 to 3 are valid on the wire.
std::optional<int> ParseSeatDigit(char c) {
    if (c < '1' || c > '3') {
        return std::nullopt;
    }
    return c - '0';
}

char SeatDigit(int seat) {
    return static_cast<char>('0' + seat);
}

std::string NameField(std::string_view name) {
    return CleanWireName(name);
}

// Reads three consecutive six-byte fields, and CleanWireName pads any short piece with blanks.
std::array<std::string, 3> ParseNames(std::string_view text) {
    std::array<std::string, 3> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = CleanWireName(text.substr(i * kWireNameLength, kWireNameLength));
    }
    return names;
}

// Because substr clamps, a text shorter than `head` simply compares unequal.
bool StartsWith(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}

} // namespace

// ---------------------------------------------------------------- game messages

std::string BuildGameMessage(const GameMessage& message) {
    std::string text;
    text.reserve(kGameMessageLength);
    // Each kind appends its name and then a body of fixed width, and the sender's seat digit
    // always comes last.
    switch (message.Type) {
    case GameMessage::Kind::Begin:
        text.append(kBeginName).append(kPlainFiller);
        break;
    case GameMessage::Kind::ExchangeConfirm:
        text.append(kExchangeConfirmName).append(kPlainFiller);
        break;
    case GameMessage::Kind::ReturnSlot:
        // The slot is written with two digits, so slot 5 gives "05".
        text.append(kReturnSlotName).append(TwoDigits(message.Slot)).append(kSlotFiller);
        break;
    case GameMessage::Kind::Move: {
        text.append(kMoveName).append(TwoDigits(message.Count));
        // The card field starts as all '#', and each card fills one rank-suit pair from the left.
        // With Count 2, the first four characters are two codes and the rest stay '#'. The loop
        // also stops at kMaxCombination, so the field is never written past those pairs.
        std::string field(kCardFieldLength, '#');
        for (int i = 0; i < message.Count && i < kMaxCombination; ++i) {
            field[2 * i] = message.Cards[i].Rank;
            field[2 * i + 1] = message.Cards[i].Suit;
        }
        text.append(field);
        break;
    }
    }
    text.push_back(SeatDigit(message.SenderSeat));
    return text;
}

std::optional<GameMessage> ParseGameMessage(std::string_view text) {
    // Checking the length first keeps every later substr inside the text.
    if (text.size() != kGameMessageLength) {
        return std::nullopt;
    }
    const auto seat = ParseSeatDigit(text.back());
    if (!seat) {
        return std::nullopt;
    }
    GameMessage message;
    message.SenderSeat = *seat;
    // Names are tried in this order, and the first prefix that matches decides the kind.
    if (StartsWith(text, kBeginName)) {
        message.Type = GameMessage::Kind::Begin;
    } else if (StartsWith(text, kExchangeConfirmName)) {
        message.Type = GameMessage::Kind::ExchangeConfirm;
    } else if (StartsWith(text, kReturnSlotName)) {
        const auto slot = ParseTwoDigits(text.substr(kReturnSlotName.size(), 2));
        // Slot 0 ("00") and slots above kHandSlots are rejected.
        if (!slot || *slot < 1 || *slot > kHandSlots) {
            return std::nullopt;
        }
        message.Type = GameMessage::Kind::ReturnSlot;
        message.Slot = *slot;
    } else if (StartsWith(text, kMoveName)) {
        const auto count = ParseTwoDigits(text.substr(kMoveName.size(), 2));
        // ParseTwoDigits never yields a negative number, so counts from 0 to kMaxCombination pass.
        if (!count || *count > kMaxCombination) {
            return std::nullopt;
        }
        message.Type = GameMessage::Kind::Move;
        message.Count = *count;
        const std::string_view field = text.substr(kMoveName.size() + 2, 2 * kMaxCombination);
        // Pairs before `count` must be known card codes, and every pair after them must be "##".
        // With count 1, one code is followed only by "##" pairs.
        for (int i = 0; i < kMaxCombination; ++i) {
            const std::string_view code = field.substr(2 * i, 2);
            if (i < *count) {
                const auto card = CardFromCode(code);
                if (!card) {
                    return std::nullopt;
                }
                message.Cards[i] = *card;
            } else if (code != "##") {
                return std::nullopt;
            }
        }
    } else {
        return std::nullopt;
    }
    return message;
}

// A NextDeal action has no game message. Out-of-range slots and counts are rejected before the
// copy loop, so it stays inside `Cards`.
std::optional<GameMessage> GameMessageFromAction(const TNetAction& action, int seat) {
    GameMessage message;
    message.SenderSeat = seat;
    switch (action.Type) {
    case TNetAction::Kind::Begin:
        message.Type = GameMessage::Kind::Begin;
        return message;
    case TNetAction::Kind::ExchangeConfirm:
        message.Type = GameMessage::Kind::ExchangeConfirm;
        return message;
    case TNetAction::Kind::ReturnSlot:
        if (action.Slot < 1 || action.Slot > kHandSlots) {
            return std::nullopt;
        }
        message.Type = GameMessage::Kind::ReturnSlot;
        message.Slot = action.Slot;
        return message;
    case TNetAction::Kind::Move:
        if (action.Count < 0 || action.Count > kMaxCombination) {
            return std::nullopt;
        }
        message.Type = GameMessage::Kind::Move;
        message.Count = action.Count;
        for (int i = 0; i < action.Count; ++i) {
            message.Cards[i] = action.Cards[i];
        }
        return message;
    case TNetAction::Kind::NextDeal:
        return std::nullopt;
    }
    // Reached only for a kind value outside the listed cases.
    return std::nullopt;
}

// ---------------------------------------------------------------- handshake and seats

std::string BuildHandshake(std::string_view wireName) {
    std::string text;
    // The layout is "wxl", the game code as two digits, "25", "connect1" and the six-byte name
    // field.
    text.append(kHandshakeHead).append(TwoDigits(kGameCode)).append(kHandshakeConstant);
    text.append(kHandshakeWord).append(NameField(wireName));
    return text;
}

std::optional<std::string> ParseHandshake(std::string_view text) {
    // These sizes give 3 + 2 + 2 + 8 = 15, and the fixed offsets 3, 5 and 7 below follow the same
    // layout.
    const std::size_t nameAt =
        kHandshakeHead.size() + 2 + kHandshakeConstant.size() + kHandshakeWord.size();
    // A missing game code parses to nullopt, which never equals kGameCode. The name may be any
    // length: an empty one becomes six blanks, and a longer one is cut to six bytes.
    if (text.size() < nameAt || !StartsWith(text, kHandshakeHead) ||
        ParseTwoDigits(text.substr(3, 2)) != kGameCode || text.substr(5, 2) != kHandshakeConstant ||
        text.substr(7, kHandshakeWord.size()) != kHandshakeWord) {
        return std::nullopt;
    }
    return CleanWireName(text.substr(nameAt));
}

std::string BuildSeatGrant(const SeatGrant& grant) {
    // The head is followed by the granted seat digit and the three names in seat order.
    std::string text(kSeatGrantHead);
    text.push_back(SeatDigit(grant.Seat));
    for (const std::string& name : grant.NamesBySeat) {
        text.append(NameField(name));
    }
    return text;
}

std::optional<SeatGrant> ParseSeatGrant(std::string_view text) {
    // Only the first eight characters of the head are compared.
    if (text.size() != kSeatGrantLength || !StartsWith(text, kSeatGrantHead.substr(0, 8))) {
        return std::nullopt;
    }
    const char digit = text[kSeatGrantHead.size()];
    // Only seats 2 and 3 can be granted.
    if (digit != '2' && digit != '3') {
        return std::nullopt;
    }
    SeatGrant grant;
    grant.Seat = digit - '0';
    grant.NamesBySeat = ParseNames(text.substr(kSeatGrantHead.size() + 1));
    return grant;
}

std::string BuildRosterUpdate(const std::array<std::string, 3>& namesBySeat) {
    // The head is followed by the three names, with no seat digit.
    std::string text(kRosterHead);
    for (const std::string& name : namesBySeat) {
        text.append(NameField(name));
    }
    return text;
}

std::optional<std::array<std::string, 3>> ParseRosterUpdate(std::string_view text) {
    if (text.size() != kRosterUpdateLength || !StartsWith(text, kRosterHead.substr(0, 8))) {
        return std::nullopt;
    }
    return ParseNames(text.substr(kRosterHead.size()));
}

// ---------------------------------------------------------------- chat

std::string BuildChat(int seat, std::string_view text) {
    // The text is appended as given, without any length limit or byte cleaning.
    std::string message{'s', SeatDigit(seat)};
    message.append(text);
    return message;
}

std::optional<ChatMessage> ParseChat(std::string_view text) {
    // Three characters is the minimum, so a chat must carry at least one character of text.
    if (text.size() < 3 || text[0] != 's') {
        return std::nullopt;
    }
    const auto seat = ParseSeatDigit(text[1]);
    if (!seat) {
        return std::nullopt;
    }
    return ChatMessage{*seat, std::string(text.substr(2))};
}

// ---------------------------------------------------------------- deal

std::string BuildDeal(const TDeck& deck, const TGameRules& rules) {
    // The deck is read from index 1. The message is 'b', then a rank-suit pair for each position,
    // then each position's value in two digits, then one duration digit and the jokers and
    // quick-game flags as '1' or '0'.
    std::string text;
    text.reserve(kDealMessageLength);
    text.push_back('b');
    for (int i = 1; i <= kCardsInDeck; ++i) {
        text.push_back(deck[i].Rank);
        text.push_back(deck[i].Suit);
    }
    for (int i = 1; i <= kCardsInDeck; ++i) {
        text.append(TwoDigits(deck[i].Value));
    }
    // Only the last digit of the duration is sent, and the parser accepts only 3 to 5.
    text.push_back(static_cast<char>('0' + rules.Duration % 10));
    text.push_back(rules.NoJokers ? '1' : '0');
    text.push_back(rules.QuickGame ? '1' : '0');
    return text;
}

std::optional<DealMessage> ParseDeal(std::string_view text) {
    if (text.size() != kDealMessageLength || text[0] != 'b') {
        return std::nullopt;
    }
    constexpr std::size_t kValuesAt = 1 + 2 * kCardsInDeck;
    constexpr std::size_t kRulesAt = kValuesAt + 2 * kCardsInDeck;
    DealMessage deal;
    const char duration = text[kRulesAt];
    if (duration < '3' || duration > '5') {
        return std::nullopt;
    }
    deal.Rules.Duration = duration - '0';
    // Any character other than '1' reads as false.
    deal.Rules.NoJokers = text[kRulesAt + 1] == '1';
    deal.Rules.QuickGame = text[kRulesAt + 2] == '1';

    // Positions dealt into the hands: all of them, or 1..52 without jokers.
    const int dealt = deal.Rules.NoJokers ? kCardsInDeck - 2 : kCardsInDeck;
    std::bitset<kCardsInDeck + 1> seen;
    for (int i = 1; i <= kCardsInDeck; ++i) {
        const std::string_view code = text.substr(1 + 2 * (i - 1), 2);
        const auto value = ParseTwoDigits(text.substr(kValuesAt + 2 * (i - 1), 2));
        TCard card = kEmptyCard;
        // "##" stands for the empty card, and its value field must equal kEmptyCard's value.
        if (code != "##") {
            const auto known = CardFromCode(code);
            if (!known) {
                return std::nullopt;
            }
            card = *known;
        }
        // A value field that is not two digits parses to nullopt, never equals the card's value,
        // and rejects the message.
        if (value != card.Value) {
            return std::nullopt;
        }
        if (i <= dealt) {
            if (card.IsEmpty() || (deal.Rules.NoJokers && card.IsJoker())) {
                return std::nullopt;
            }
            int number = 0;
            // Finds the card's number by scanning CardByNumber. The bitset then rejects the same
            // card appearing twice among the dealt positions.
            for (int n = 1; n <= kCardsInDeck; ++n) {
                if (CardByNumber(n).SameCode(card)) {
                    number = n;
                    break;
                }
            }
            if (number == 0 || seen.test(number)) {
                return std::nullopt;
            }
            seen.set(number);
        }
        // Undealt positions are stored as well, including empty cards.
        deal.Deck[i] = card;
    }
    return deal;
}

} // namespace viz::net
