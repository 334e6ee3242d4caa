/*
 * Keeps every table's seats in a fixed array. Each public operation checks the table and seat,
 * expires unconnected holds that are due, and then acts. FreeFrom is the only place a held seat
 * becomes empty. It frees the given seat and every higher one, calling the freed-seat handler once
 * for each seat it empties, so held seats stay contiguous from seat 1. Addresses are compared as
 * parsed IP values, so matches hold across the two written forms.
 */
#include "server/tournament/tournament_tables.h"

#include "server/core/ip_address.h"
#include "server/core/nick.h"

namespace viz::server::tournament {
namespace {

// Two addresses as the front and the game server write them ("1.2.3.4" and
// "::ffff:1.2.3.4" are one address).
bool SameAddress(std::string_view a, std::string_view b) {
    const auto left = TIpAddress::Parse(a);
    const auto right = TIpAddress::Parse(b);
    // When either side fails to parse, the raw texts are compared instead.
    return left && right ? *left == *right : a == b;
}

bool IsLocalAddress(std::string_view address) {
    const auto parsed = TIpAddress::Parse(address);
    // An unparsable address never counts as local.
    return parsed && parsed->IsLocalNetwork();
}

} // namespace

TTableRules RulesOfTable(int table) {
    TTableRules rules;
    // Tables 4, 5, 9 and 10 have no jokers and 6 to 10 are quick, so table 9 has both. Duration
    // keeps its default of 3.
    rules.NoJokers = table == 4 || table == 5 || table == 9 || table == 10;
    rules.QuickGame = table >= 6 && table <= 10;
    return rules;
}

TTournamentTables::TTournamentTables(TNow now) : now_(std::move(now)) {
    // An empty clock function is replaced by the steady clock, so now_ is always callable.
    if (!now_) {
        now_ = [] { return TClock::now(); };
    }
}

bool TTournamentTables::Valid(int table, int seat) {
    return table >= 1 && table <= kTableCount && seat >= 1 && seat <= kSeatCount;
}

void TTournamentTables::ExpireHolds() {
    const TClock::time_point now = now_();
    for (int table = 1; table <= kTableCount; ++table) {
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            const TSeat& held = SeatOf(table, seat);
            // A hold expires once 30 seconds or more have passed since TakenAt, and only while no
            // link has connected.
            if (held.Holder && !held.Connected && now - held.TakenAt >= kUnconnectedHold) {
                FreeFrom(table, seat);
                // FreeFrom has already emptied this seat and the higher ones, so the scan moves on
                // to the next table.
                break;
            }
        }
    }
}

void TTournamentTables::FreeFrom(int table, int seat) {
    for (int s = seat; s <= kSeatCount; ++s) {
        TSeat& freed = SeatOf(table, s);
        if (!freed.Holder) {
            continue;
        }
        // The holder is moved out and the seat reset before the handler runs, so the handler
        // already sees the seat empty.
        const TSeatHolder holder = std::move(*freed.Holder);
        freed = TSeat{};
        if (seatFreed_) {
            seatFreed_(table, s, holder);
        }
    }
}

TTakeResult TTournamentTables::Take(int table, int seat, TSeatHolder holder) {
    if (!Valid(table, seat)) {
        return TTakeResult::NoSuchSeat;
    }
    // After expiry the checks run in order: occupied, seated elsewhere, out of order, same
    // address.
    ExpireHolds();
    const std::string key = NickKey(holder.Nick);
    TSeat& wanted = SeatOf(table, seat);
    // The occupied check comes before the seated-elsewhere check; otherwise a retry by the holder
    // would find his own seat and be told SeatedElsewhere.
    if (wanted.Holder) {
        // A repeated request of the player who holds it (a retry after a
        // lost reply) is answered as done.
        const bool his = NickKey(wanted.Holder->Nick) == key &&
                         SameAddress(wanted.Holder->Address, holder.Address);
        return his ? TTakeResult::Taken : TTakeResult::Occupied;
    }
    for (int t = 1; t <= kTableCount; ++t) {
        for (int s = 1; s <= kSeatCount; ++s) {
            const TSeat& other = SeatOf(t, s);
            // Nicks are compared through NickKey on both sides, across every table, including the
            // wanted one.
            if (other.Holder && NickKey(other.Holder->Nick) == key) {
                return TTakeResult::SeatedElsewhere;
            }
        }
    }
    // Seat 3 needs seats 1 and 2 held; seat 1 needs nothing.
    for (int s = 1; s < seat; ++s) {
        if (!SeatOf(table, s).Holder) {
            return TTakeResult::OutOfOrder;
        }
    }
    // A loopback or private address skips the same-address rule.
    if (!IsLocalAddress(holder.Address)) {
        for (int s = 1; s <= kSeatCount; ++s) {
            const TSeat& other = SeatOf(table, s);
            if (other.Holder && SameAddress(other.Holder->Address, holder.Address)) {
                return TTakeResult::SameAddress;
            }
        }
    }
    wanted.Holder = std::move(holder);
    // The 30-second clock starts now, and Connected stays false until ConnectLink.
    wanted.TakenAt = now_();
    wanted.Connected = false;
    return TTakeResult::Taken;
}

bool TTournamentTables::Release(int table, int seat, std::string_view address) {
    if (!Valid(table, seat)) {
        return false;
    }
    ExpireHolds();
    const TSeat& held = SeatOf(table, seat);
    // Only the address is checked, not the nick, and an empty seat returns false.
    if (!held.Holder || !SameAddress(held.Holder->Address, address)) {
        return false;
    }
    // Releasing seat 1 also frees seats 2 and 3 of that table.
    FreeFrom(table, seat);
    return true;
}

std::optional<TSeatHolder> TTournamentTables::Holder(int table, int seat) {
    if (!Valid(table, seat)) {
        return std::nullopt;
    }
    ExpireHolds();
    // Returns a copy of the holder, so callers never reach the stored seat.
    return SeatOf(table, seat).Holder;
}

std::array<std::string, kSeatCount> TTournamentTables::Nicks(int table) {
    std::array<std::string, kSeatCount> nicks;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        // Each Holder call runs ExpireHolds again, which is harmless once the holds that were due
        // are gone.
        if (const auto holder = Holder(table, seat)) {
            nicks[seat - 1] = holder->Nick;
        }
    }
    return nicks;
}

bool TTournamentTables::ConnectLink(int table, int seat, std::string_view address) {
    if (!Valid(table, seat)) {
        return false;
    }
    ExpireHolds();
    TSeat& held = SeatOf(table, seat);
    // A seat that already has a link refuses a second one, even from the same address.
    if (!held.Holder || held.Connected || !SameAddress(held.Holder->Address, address)) {
        return false;
    }
    held.Connected = true;
    return true;
}

void TTournamentTables::DropLink(int table, int seat) {
    if (!Valid(table, seat)) {
        return;
    }
    ExpireHolds();
    // Only a connected seat is freed here; an unconnected hold is left to expire.
    if (SeatOf(table, seat).Connected) {
        FreeFrom(table, seat);
    }
}

bool TTournamentTables::Playing(int table) {
    // With seat 1 always valid, this only checks the table's range.
    if (!Valid(table, 1)) {
        return false;
    }
    ExpireHolds();
    // Connected implies held, because FreeFrom resets a seat to an empty TSeat.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        if (!SeatOf(table, seat).Connected) {
            return false;
        }
    }
    return true;
}

void TTournamentTables::FreeTable(int table) {
    // Freeing from seat 1 empties the whole table, and the handler runs for each seat that was
    // held.
    if (Valid(table, 1)) {
        FreeFrom(table, 1);
    }
}

} // namespace viz::server::tournament
