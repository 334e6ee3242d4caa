// Feeds a peer's bytes to the tournament link reader in reads cut where the
// input says, then every unit to both unit parsers. Checks that the units do
// not depend on where the reads were cut, that the kept bytes stay bounded,
// and that every unit built again from what was read reads the same.

#include "chunked_input.h"
#include "net/tour/tour_reader.h"
#include "net/tour/tour_units.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace viz::net;
using namespace viz::net::tour;

// Stops the run with a trap when a promise fails, so the fuzzer keeps the input.
void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Rebuilds a read server unit with the writer for its kind and reads it back. Every field must
// match, including fields that kind does not carry.
void CheckServerUnit(const std::string& unit) {
    const auto parsed = ParseServerUnit(unit);
    if (!parsed) {
        return;
    }
    std::string built;
    switch (parsed->Type) {
    case TServerUnit::Kind::Chat:
        built = ChatUnit(parsed->Text, parsed->Seat);
        break;
    case TServerUnit::Kind::Deal:
        built = DealUnit(parsed->Deck);
        break;
    case TServerUnit::Kind::Game:
        built = GameUnit(parsed->Game);
        break;
    case TServerUnit::Kind::GameOver:
        built = GameOverUnit();
        break;
    case TServerUnit::Kind::Left:
        built = LeftUnit(parsed->Seat);
        break;
    case TServerUnit::Kind::TimeOut:
        built = TimedOutUnit(parsed->Seat);
        break;
    }
    const auto again = ParseServerUnit(built);
    Check(again && again->Type == parsed->Type && again->Seat == parsed->Seat &&
          again->Text == parsed->Text && again->Deck == parsed->Deck &&
          again->Game == parsed->Game);
}

// A read client unit must name seat 1 to 3. Rebuilt by its kind's writer, it must be exactly
// kUnitLength long and read back with the same fields.
void CheckClientUnit(const std::string& unit) {
    const auto parsed = ParseClientUnit(unit);
    if (!parsed) {
        return;
    }
    Check(parsed->Seat >= 1 && parsed->Seat <= 3);
    std::string built;
    switch (parsed->Type) {
    case TClientUnit::Kind::Connect:
        built = ConnectUnit(parsed->Seat);
        break;
    case TClientUnit::Kind::Leave:
        built = LeaveUnit(parsed->Seat);
        break;
    case TClientUnit::Kind::Chat:
        built = ChatUnit(parsed->Text, parsed->Seat);
        break;
    case TClientUnit::Kind::Game:
        built = GameUnit(parsed->Game);
        break;
    case TClientUnit::Kind::NextDeal:
        built = NextDealUnit(parsed->Seat);
        break;
    case TClientUnit::Kind::Result:
        built = ResultUnit(parsed->Results, parsed->Seat);
        break;
    case TClientUnit::Kind::TimeOut:
        built = TimeOutUnit(parsed->Seat);
        break;
    }
    Check(built.size() == kUnitLength);
    const auto again = ParseClientUnit(built);
    Check(again && again->Type == parsed->Type && again->Seat == parsed->Seat &&
          again->Text == parsed->Text && again->Game == parsed->Game &&
          again->Results == parsed->Results);
}

} // namespace

// SplitIntoReads gives the reads, all sent bytes and flags. Flag bit 0 decides whether the reader
// takes the server's side.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) {
        return 0;
    }
    const viz::fuzz::ChunkedInput input = viz::fuzz::SplitIntoReads(data, size);
    const bool fromServer = (input.Flags & 1) != 0;
    TTourReader reader(fromServer);
    std::vector<std::string> units;
    for (const std::string_view read : input.Reads) {
        for (std::string& unit : reader.Feed(read)) {
            // Only a server unit starting with 'b' may be kDealUnitLength long; every other unit
            // is kUnitLength long.
            Check(unit.size() == kUnitLength ||
                  (fromServer && unit.front() == 'b' && unit.size() == kDealUnitLength));
            // Each unit goes to both parsers, so each parser also meets units meant for the other
            // side.
            CheckServerUnit(unit);
            CheckClientUnit(unit);
            units.push_back(std::move(unit));
        }
        // After every read the reader keeps fewer bytes than one deal unit, so kept bytes stay
        // bounded however the input is cut.
        Check(reader.Pending() < kDealUnitLength);
    }
    // The same bytes in one read give the same units.
    TTourReader whole(fromServer);
    Check(whole.Feed(input.Sent) == units);
    // Both readers must also be left holding the same number of unfinished bytes.
    Check(whole.Pending() == reader.Pending());
    return 0;
}
