// Feeds a peer's bytes to the LAN stream in reads cut where the input says,
// then every text that comes out to every message parser. Checks that no byte
// is lost or doubled by the reassembly, that the kept bytes stay bounded, and
// that every message read back from its own building is the same message.
// With flag 2 the input also scripts a conversation of valid messages and
// chat lines, sent in reads cut the same way: every message must come out
// whole and in order, and every chat byte as chat of its seat.

#include "chunked_input.h"
#include "net/lan_game.h"
#include "net/lan_messages.h"
#include "net/lan_stream.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace viz::net;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void ParseEveryWay(const std::string& text) {
    if (const auto message = ParseGameMessage(text)) {
        const std::string built = BuildGameMessage(*message);
        Check(built.size() == kGameMessageLength);
        Check(ParseGameMessage(built) == message);
    }
    if (const auto name = ParseHandshake(text)) {
        Check(name->size() == kWireNameLength);
        Check(ParseHandshake(BuildHandshake(*name)) == name);
    }
    if (const auto grant = ParseSeatGrant(text)) {
        const std::string built = BuildSeatGrant(*grant);
        Check(built.size() == kSeatGrantLength);
        const auto again = ParseSeatGrant(built);
        Check(again && again->Seat == grant->Seat && again->NamesBySeat == grant->NamesBySeat);
    }
    if (const auto roster = ParseRosterUpdate(text)) {
        const std::string built = BuildRosterUpdate(*roster);
        Check(built.size() == kRosterUpdateLength);
        Check(ParseRosterUpdate(built) == roster);
    }
    if (const auto chat = ParseChat(text)) {
        const auto again = ParseChat(BuildChat(chat->Seat, chat->Text));
        Check(again && again->Seat == chat->Seat && again->Text == chat->Text);
    }
    if (const auto deal = ParseDeal(text)) {
        const std::string built = BuildDeal(deal->Deck, deal->Rules);
        Check(built.size() == kDealMessageLength);
        const auto again = ParseDeal(built);
        Check(again && again->Deck == deal->Deck && again->Rules.Duration == deal->Rules.Duration &&
              again->Rules.NoJokers == deal->Rules.NoJokers &&
              again->Rules.QuickGame == deal->Rules.QuickGame);
    }
}

// Every text of the reads, and the peer's bytes in them (without the bytes
// that came out before).
struct Taken {
    std::vector<std::string> Texts;
    std::string Bytes;
};

Taken TakeAll(LanStream& stream, const std::vector<std::string_view>& reads) {
    Taken taken;
    for (const std::string_view read : reads) {
        const std::vector<std::string> texts = stream.TakeTexts(read);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            Check(!text.empty());
            const std::size_t repeated = i == 0 ? stream.RepeatedBytes() : 0;
            Check(repeated <= text.size());
            taken.Bytes.append(text, repeated);
            taken.Texts.push_back(text);
            ParseEveryWay(text);
        }
        Check(stream.Pending() < kDealMessageLength);
    }
    return taken;
}

// A conversation scripted by `script`, cut into reads of the sizes of `cuts`.
void CheckConversation(std::string_view script, const std::vector<std::string_view>& cuts,
                       bool fromServer) {
    // Typed text without the first letters of any message.
    constexpr std::string_view kLetters = "xyz .,!?0123456789\xC0\xE0\xFF";
    const int seat = fromServer ? 1 : 2;
    std::string sent;
    std::vector<std::string> messages; // every text but chat, in order
    for (std::size_t at = 0; at + 1 < script.size() && sent.size() < 1024; at += 2) {
        const auto kind = static_cast<std::uint8_t>(script[at]);
        const auto value = static_cast<std::uint8_t>(script[at + 1]);
        std::string text;
        GameMessage message;
        message.SenderSeat = 1 + value % 3;
        switch (kind % 5) {
        case 0:
        case 1: {
            std::string typed;
            for (std::size_t i = 0; i <= value % 64; ++i) {
                typed.push_back(kLetters[(value + i * 7) % kLetters.size()]);
            }
            sent += BuildChat(seat, typed);
            continue;
        }
        case 2:
            message.Type = GameMessage::Kind::Move; // a pass
            text = BuildGameMessage(message);
            break;
        case 3:
            message.Type = GameMessage::Kind::ReturnSlot;
            message.Slot = 1 + value % viz::kHandSlots;
            text = BuildGameMessage(message);
            break;
        default:
            text = std::string(kAbortMessage);
            break;
        }
        sent += text;
        messages.push_back(text);
    }
    std::vector<std::string_view> reads;
    std::string_view rest = sent;
    for (std::size_t next = 0; !rest.empty(); next = (next + 1) % cuts.size()) {
        const std::size_t take = std::min(rest.size(), cuts[next].size());
        reads.push_back(rest.substr(0, take));
        rest.remove_prefix(take);
    }
    LanStream stream(fromServer);
    const Taken taken = TakeAll(stream, reads);
    Check(taken.Bytes == sent);
    Check(stream.Pending() == 0);
    std::vector<std::string> others;
    for (const std::string& text : taken.Texts) {
        if (text.front() == 's') {
            Check(text.size() >= 3 && text[1] == static_cast<char>('0' + seat));
        } else {
            others.push_back(text);
        }
    }
    Check(others == messages);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) {
        return 0;
    }
    const viz::fuzz::ChunkedInput input = viz::fuzz::SplitIntoReads(data, size);
    LanStream stream((input.Flags & 1) != 0);
    const Taken taken = TakeAll(stream, input.Reads);
    // Every byte sent is in a text or still waits for the rest of its text.
    Check(taken.Bytes.size() + stream.Pending() == input.Sent.size());
    Check(input.Sent.substr(0, taken.Bytes.size()) == taken.Bytes);
    if ((input.Flags & 2) != 0 && !input.Reads.empty()) {
        CheckConversation(input.Sent, input.Reads, (input.Flags & 1) != 0);
    }
    return 0;
}
