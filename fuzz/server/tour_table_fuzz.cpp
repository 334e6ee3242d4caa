// Feeds units to a tournament table's game as its three seats would send
// them, through the steps the table's game link takes with each unit it
// reads (the unit parser, the seat check, the server's engine copies, the
// next deal), without the sockets around them.
//
// Input: byte 0 picks the table (its rules), bytes 1-8 seed the shuffle;
// then a list of steps:
//   byte >= 0x80  the seat whose decision is due makes it as its program
//                 would, sent as a unit (keeps the game going deep);
//   byte <  0x80  seat byte % 3 + 1 sends the next 50 bytes as one unit.
// A game that ends (played out, a seat left or timed out) is followed by a
// new one at the next step.
//
// A decision the copies refuse changes nothing; a decision made by the
// rules is never refused; every copy counts the same totals; a finished
// game's results add up to zero; the deal and a decision read back from
// their units unchanged. VIZ_FUZZ_TRACE=1 prints each finished game.

#include "engine/deck.h"
#include "net/tour/tour_units.h"
#include "server/tour_game/table_referee.h"
#include "server/tournament/tournament_tables.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace viz;
using namespace viz::server::tour_game;
using Kind = net::tour::TClientUnit::Kind;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "tour_table: %s\n", what);
        __builtin_trap();
    }
}

struct TSnapshot {
    int Due = 0;
    int Deal = 0;
    bool AwaitsNext = false;
    bool Over = false;
    std::array<std::array<int, kTableSeats>, kTableSeats> Totals{};
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot Snapshot(const TTableReferee& referee) {
    TSnapshot snapshot{
        referee.DueSeat(), referee.DealNumber(), referee.AwaitsNextDeal(), referee.GameOver(), {}};
    for (int seat = 1; seat <= kTableSeats; ++seat)
        snapshot.Totals[seat - 1] = referee.Totals(seat);
    return snapshot;
}

class TTable {
public:
    TTable(int table, std::uint64_t seed) : random_(seed) {
        const auto rules = server::tournament::RulesOfTable(table);
        rules_.Duration = rules.Duration;
        rules_.QuickGame = rules.QuickGame;
        rules_.NoJokers = rules.NoJokers;
    }

    // A unit as the link reads it from `seat`.
    void Unit(int seat, std::string_view unit) {
        StartIfIdle();
        const auto parsed = net::tour::ParseClientUnit(unit);
        if (!parsed || parsed->Seat != seat)
            return; // the link is closed as a cheat
        switch (parsed->Type) {
        case Kind::Connect:
        case Kind::Result:
            return;
        case Kind::Chat:
            Check(parsed->Text.size() <= net::tour::kMaxChatText &&
                      parsed->Text.find('#') == std::string::npos,
                  "a chat text reads past its end");
            return;
        case Kind::Leave:
        case Kind::TimeOut:
            referee_.reset(); // the game ends for everyone
            return;
        case Kind::NextDeal:
            if (seat == 1 && referee_->AwaitsNextDeal())
                Deal(false);
            return;
        case Kind::Game:
            Decide(seat, parsed->Game);
            return;
        }
    }

    // The due seat's decision as its program makes it.
    void Play() {
        StartIfIdle();
        const int due = referee_->DueSeat();
        if (due == 0)
            return;
        if (referee_->AwaitsNextDeal()) {
            const int deal = referee_->DealNumber();
            Unit(1, net::tour::NextDealUnit(1));
            Check(referee_->DealNumber() == deal + 1, "no next deal on seat 1's request");
            return;
        }
        if (const auto decision = referee_->ComputerDecision(due)) {
            Check(Send(due, *decision), "a decision made by the rules was refused");
            return;
        }
        // Seat 1's steps of the deal's flow: the start, or else the
        // confirmation of the exchange.
        net::GameMessage step;
        step.SenderSeat = due;
        step.Type = net::GameMessage::Kind::Begin;
        if (Send(due, step))
            return;
        step.Type = net::GameMessage::Kind::ExchangeConfirm;
        Check(Send(due, step), "neither a start nor a confirmation is taken");
    }

private:
    void StartIfIdle() {
        if (referee_ && !referee_->GameOver())
            return;
        referee_ = std::make_unique<TTableReferee>(rules_);
        Deal(true);
    }

    void Deal(bool first) {
        TDeck deck{};
        ShuffleDeck(deck, random_);
        const auto unit = net::tour::DealUnit(deck);
        const auto read = net::tour::ParseServerUnit(unit);
        Check(read && read->Type == net::tour::TServerUnit::Kind::Deal && read->Deck == deck,
              "the deal does not read back from its unit");
        referee_->Deal(deck, first);
    }

    // Sends a decision as its unit, as a seat's program does.
    bool Send(int seat, const net::GameMessage& decision) {
        const std::string unit = net::tour::GameUnit(decision);
        const auto parsed = net::tour::ParseClientUnit(unit);
        Check(parsed && parsed->Type == Kind::Game && parsed->Seat == seat &&
                  parsed->Game == decision,
              "a decision does not read back from its unit");
        return Decide(seat, parsed->Game);
    }

    bool Decide(int seat, const net::GameMessage& message) {
        const TSnapshot before = Snapshot(*referee_);
        const bool applied = referee_->Apply(seat, message);
        const TSnapshot after = Snapshot(*referee_);
        if (!applied)
            Check(after == before, "a refused decision changed the game");
        Check(after.Totals[0] == after.Totals[1] && after.Totals[0] == after.Totals[2],
              "the copies count different totals");
        Check(after.Due >= 0 && after.Due <= kTableSeats, "no such seat is due");
        if (after.Over) {
            Check(after.Due == 0, "a seat is due after the game");
            const auto results = referee_->Results();
            const auto& totals = after.Totals[0];
            Check(std::accumulate(results.begin(), results.end(), 0) == 0,
                  "the results do not add up to zero");
            Check(results[0] == 2 * totals[0] - totals[1] - totals[2],
                  "a result is not its totals' difference");
            if (std::getenv("VIZ_FUZZ_TRACE"))
                std::fprintf(stderr, "game over after %d deals: %d %d %d\n", after.Deal, results[0],
                             results[1], results[2]);
        }
        return applied;
    }

    TGameRules rules_;
    SeededRandom random_;
    std::unique_ptr<TTableReferee> referee_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9 || size > 1 << 16)
        return 0;
    std::uint64_t seed = 0;
    for (int i = 1; i <= 8; ++i)
        seed = seed << 8 | data[i];
    TTable table(data[0] % 10 + 1, seed);
    std::size_t at = 9;
    while (at < size) {
        const std::uint8_t step = data[at++];
        if (step >= 0x80) {
            table.Play();
            continue;
        }
        if (size - at < net::tour::kUnitLength)
            break;
        table.Unit(step % 3 + 1, std::string_view(reinterpret_cast<const char*>(data + at),
                                                  net::tour::kUnitLength));
        at += net::tour::kUnitLength;
    }
    return 0;
}
