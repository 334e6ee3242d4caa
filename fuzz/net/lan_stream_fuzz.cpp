// Feeds a peer's bytes to the LAN stream in reads cut where the input says,
// then every text that comes out to every message parser. Checks that no byte
// is lost or doubled by the reassembly, that the kept bytes stay bounded, and
// that every message read back from its own building is the same message.

#include "chunked_input.h"
#include "net/lan_game.h"
#include "net/lan_messages.h"
#include "net/lan_stream.h"

#include <cstdint>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) {
        return 0;
    }
    const viz::fuzz::ChunkedInput input = viz::fuzz::SplitIntoReads(data, size);
    LanStream stream((input.Flags & 1) != 0);
    std::string delivered;
    for (const std::string_view read : input.Reads) {
        for (const std::string& text : stream.TakeTexts(read)) {
            Check(!text.empty());
            delivered += text;
            ParseEveryWay(text);
        }
        Check(stream.Pending() < kDealMessageLength);
    }
    // Every byte sent is in a text or still waits for the rest of its text.
    Check(delivered.size() + stream.Pending() == input.Sent.size());
    Check(input.Sent.substr(0, delivered.size()) == delivered);
    return 0;
}
