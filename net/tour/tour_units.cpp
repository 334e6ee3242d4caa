/*
 * Builds and reads the tournament link's units. Every builder here except DealUnit and
 * GameOverUnit ends in FrameUnit, which pads to 50 with "#" and writes the seat digit last. The
 * deal is cut from the LAN deal text instead. Game units reuse the LAN message code in both
 * directions: GameUnit keeps only the body prefix of BuildGameMessage's text, and GameOf rebuilds
 * a LAN message for ParseGameMessage from that prefix plus the seat digit. The two parsers choose
 * the kind by the unit's opening characters and return nullopt when a length, seat digit or field
 * they check does not fit.
 */
#include "net/tour/tour_units.h"

#include <charconv>
#include <vector>

namespace viz::net::tour {
namespace {

// Index 49, the 50th character, where every framed unit carries its seat digit.
constexpr std::size_t kSeatAt = kUnitLength - 1;
// "abort" is five characters long, so the seat that left sits right after it at index 5.
constexpr std::size_t kLeftSeatAt = 5; // "abort" + seat digit
constexpr std::size_t kResultWidth = 5;

constexpr std::string_view kConnect = "connect";
constexpr std::string_view kLeave = "disA";
constexpr std::string_view kNextDeal = "bnext";
constexpr std::string_view kTimeOut = "TOut";
constexpr std::string_view kLeft = "abort";

// The rule characters a LAN deal ends with: three deals, jokers in, no quick
// game. A tournament deal holds the whole deck; its table sets the rules.
constexpr std::string_view kFullDeckRules = "300";

// Only the last decimal digit is kept, so seat 12 would be written as '2'; the parsers accept only
// '1' to '3'.
char SeatDigit(int seat) {
    return static_cast<char>('0' + seat % 10);
}

std::optional<int> SeatOf(char digit) {
    if (digit < '1' || digit > '3') {
        return std::nullopt;
    }
    return digit - '0';
}

bool StartsWith(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}

// The text of a chat unit: after the "s", up to the first "#".
std::string ChatText(std::string_view unit) {
    // Characters 2 to 49 lie between the "s" and the seat digit; a text without "#" keeps all 48
    // of them.
    const std::string_view text = unit.substr(1, kSeatAt - 1);
    return std::string(text.substr(0, text.find('#')));
}

// The LAN body of a game message as far as the tournament sends it: the name,
// and the slot or the count and card field.
std::size_t GameBodyLength(GameMessage::Kind kind) {
    // The lengths match the names: "hbegin" and "hobm01" are 6 characters, and "hobm02" plus a
    // two-digit slot is 8. A move takes the full kGameBodyLength. The return after the switch
    // covers a value outside the enum.
    switch (kind) {
    case GameMessage::Kind::Begin:
    case GameMessage::Kind::ExchangeConfirm:
        return 6;
    case GameMessage::Kind::ReturnSlot:
        return 8;
    case GameMessage::Kind::Move:
        return kGameBodyLength;
    }
    return kGameBodyLength;
}

// A game unit read as the LAN message it carries: its first 36 characters and
// the seat digit. The LAN parser checks the name and the fields it reads and
// ignores the filler, which here is "#".
std::optional<GameMessage> GameOf(std::string_view unit) {
    // Indexing at kSeatAt needs a 50-character unit; both parsers check the length before calling
    // this.
    std::string lan(unit.substr(0, kGameBodyLength));
    lan.push_back(unit[kSeatAt]);
    return ParseGameMessage(lan);
}

std::optional<int> Integer(std::string_view text) {
    // from_chars takes no leading blank or "+", and stop must reach the end, so "12x" or " 5" are
    // refused.
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string_view TrimBlanks(std::string_view text) {
    // An all-blank field gives an empty view, which Integer refuses, so the fixed-width reading
    // fails over to the word split.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Three results in 5-character fields; when one was longer than its field the
// three are told apart by the blanks between them.
std::optional<std::array<int, 3>> ResultsOf(std::string_view unit) {
    std::string_view body = unit.substr(1, kSeatAt - 1);
    body = body.substr(0, body.find('#'));
    std::array<int, 3> results{};
    // Fixed-width reading: "   12  -40  100" gives 12, -40 and 100. An overflowed ResultUnit body
    // is always at least 16 characters long, so it never takes this path.
    if (body.size() == 3 * kResultWidth) {
        bool ok = true;
        for (std::size_t i = 0; i < results.size() && ok; ++i) {
            const auto value = Integer(TrimBlanks(body.substr(i * kResultWidth, kResultWidth)));
            ok = value.has_value();
            results[i] = value.value_or(0);
        }
        if (ok) {
            return results;
        }
    }
    // Word split: "123456    7    8" gives three words. Any other count of words is refused.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = body.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = body.find(' ', at);
        // At the last word, end is npos and substr takes the rest; the next find_first_not_of from
        // npos then ends the loop.
        words.push_back(body.substr(at, end == std::string_view::npos ? end : end - at));
        at = end;
    }
    if (words.size() != results.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto value = Integer(words[i]);
        if (!value) {
            return std::nullopt;
        }
        results[i] = *value;
    }
    return results;
}

} // namespace

std::string FrameUnit(std::string_view text, int seat) {
    std::string unit(text.substr(0, kUnitLength));
    unit.resize(kUnitLength, '#');
    unit[kSeatAt] = SeatDigit(seat);
    return unit;
}

// For seat 2 this gives "connect2", 41 "#" and then "2". ParseClientUnit requires the digit at
// index 7 to equal the one at index 49.
std::string ConnectUnit(int seat) {
    std::string text(kConnect);
    text.push_back(SeatDigit(seat));
    return FrameUnit(text, seat);
}

std::string LeaveUnit(int seat) {
    return FrameUnit(kLeave, seat);
}

std::string ChatUnit(std::string_view text, int seat) {
    std::string unit("s");
    unit.append(text.substr(0, kMaxChatText));
    return FrameUnit(unit, seat);
}

std::string GameUnit(const GameMessage& message) {
    const std::string lan = BuildGameMessage(message);
    // Whatever BuildGameMessage writes past the body is dropped. The seat digit comes from
    // SenderSeat through FrameUnit, and GameOf reads it back from there.
    return FrameUnit(std::string_view(lan).substr(0, GameBodyLength(message.Type)),
                     message.SenderSeat);
}

std::string NextDealUnit(int seat) {
    return FrameUnit(kNextDeal, seat);
}

std::string ResultUnit(const std::array<int, 3>& results, int seat) {
    std::array<std::string, 3> numbers;
    bool overflow = false;
    // Any number longer than 5 characters switches every later field to the blank-separated
    // layout.
    for (std::size_t i = 0; i < results.size(); ++i) {
        numbers[i] = std::to_string(results[i]);
        overflow = overflow || numbers[i].size() > kResultWidth;
    }
    std::string text("o");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string& number = numbers[i];
        // For example, {5, -12, 300} gives "o", "    5", "  -12", "  300": a body of exactly 15
        // characters.
        std::size_t blanks = number.size() < kResultWidth ? kResultWidth - number.size() : 0;
        // Once a number is longer than its field the reader tells the three
        // apart by the blanks between them, so none may run into the last.
        if (overflow && i > 0 && blanks == 0) {
            blanks = 1;
        }
        text.append(blanks, ' ');
        text.append(number);
    }
    return FrameUnit(text, seat);
}

std::string TimeOutUnit(int seat) {
    return FrameUnit(kTimeOut, seat);
}

std::string DealUnit(const TDeck& deck) {
    // The cut to 217 drops the rule characters the LAN deal text ends with; ParseServerUnit
    // appends kFullDeckRules in their place.
    return BuildDeal(deck, TGameRules{}).substr(0, kDealUnitLength);
}

std::string GameOverUnit() {
    // This unit carries no seat digit: all 49 characters after "o" are "#". A client "o" unit, by
    // contrast, carries results and is read only by ParseClientUnit.
    std::string unit("o");
    unit.resize(kUnitLength, '#');
    return unit;
}

std::string LeftUnit(int seat) {
    std::string text(kLeft);
    text.push_back(SeatDigit(seat));
    return FrameUnit(text, seat);
}

std::string TimedOutUnit(int seat) {
    // The relayed unit is identical to the sender's own "TOut", seat digit included.
    return TimeOutUnit(seat);
}

std::optional<TServerUnit> ParseServerUnit(std::string_view unit) {
    if (unit.empty()) {
        return std::nullopt;
    }
    TServerUnit parsed;
    // The deal is recognised before the 50-character check because it is 217 characters long.
    if (unit.front() == 'b') {
        if (unit.size() != kDealUnitLength) {
            return std::nullopt;
        }
        std::string lan(unit);
        lan.append(kFullDeckRules);
        const auto deal = ParseDeal(lan);
        if (!deal) {
            return std::nullopt;
        }
        parsed.Type = TServerUnit::Kind::Deal;
        parsed.Deck = deal->Deck;
        return parsed;
    }
    if (unit.size() != kUnitLength) {
        return std::nullopt;
    }
    // Only the first character picks the kind. "a" and "T" are not checked for "abort" or "TOut",
    // and "o" is accepted without a seat check.
    switch (unit.front()) {
    case 's': {
        const auto seat = SeatOf(unit[kSeatAt]);
        if (!seat) {
            return std::nullopt;
        }
        parsed.Type = TServerUnit::Kind::Chat;
        parsed.Seat = *seat;
        parsed.Text = ChatText(unit);
        return parsed;
    }
    case 'h': {
        const auto game = GameOf(unit);
        if (!game) {
            return std::nullopt;
        }
        parsed.Type = TServerUnit::Kind::Game;
        // The seat is whatever ParseGameMessage read from the carried seat digit, not checked
        // against 1 to 3 here.
        parsed.Seat = game->SenderSeat;
        parsed.Game = *game;
        return parsed;
    }
    case 'o':
        parsed.Type = TServerUnit::Kind::GameOver;
        return parsed;
    case 'a':
    case 'T': {
        const auto seat = SeatOf(unit[unit.front() == 'a' ? kLeftSeatAt : kSeatAt]);
        if (!seat) {
            return std::nullopt;
        }
        parsed.Type = unit.front() == 'a' ? TServerUnit::Kind::Left : TServerUnit::Kind::TimeOut;
        parsed.Seat = *seat;
        return parsed;
    }
    default:
        return std::nullopt;
    }
}

std::optional<TClientUnit> ParseClientUnit(std::string_view unit) {
    if (unit.size() != kUnitLength) {
        return std::nullopt;
    }
    // Every client unit must end in a seat digit from 1 to 3, whatever its kind.
    const auto seat = SeatOf(unit[kSeatAt]);
    if (!seat) {
        return std::nullopt;
    }
    TClientUnit parsed;
    parsed.Seat = *seat;
    // "connect", "disA", "bnext" and "TOut" are matched as whole prefixes; "s", "h" and "o" by
    // their first character only.
    if (StartsWith(unit, kConnect)) {
        if (unit[kConnect.size()] != unit[kSeatAt]) {
            return std::nullopt;
        }
        parsed.Type = TClientUnit::Kind::Connect;
    } else if (StartsWith(unit, kLeave)) {
        parsed.Type = TClientUnit::Kind::Leave;
    } else if (unit.front() == 's') {
        parsed.Type = TClientUnit::Kind::Chat;
        parsed.Text = ChatText(unit);
    } else if (unit.front() == 'h') {
        const auto game = GameOf(unit);
        if (!game) {
            return std::nullopt;
        }
        parsed.Type = TClientUnit::Kind::Game;
        parsed.Game = *game;
    } else if (StartsWith(unit, kNextDeal)) {
        parsed.Type = TClientUnit::Kind::NextDeal;
    } else if (unit.front() == 'o') {
        const auto results = ResultsOf(unit);
        if (!results) {
            return std::nullopt;
        }
        parsed.Type = TClientUnit::Kind::Result;
        parsed.Results = *results;
    } else if (StartsWith(unit, kTimeOut)) {
        parsed.Type = TClientUnit::Kind::TimeOut;
    } else {
        return std::nullopt;
    }
    return parsed;
}

} // namespace viz::net::tour
