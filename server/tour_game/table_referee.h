#pragma once
// The tournament game server's own copy of one table's game, plain C++.
//
// The server keeps one engine copy per seat, each set up exactly as that
// seat's player copy is (own seat on position 3, hands placed by the seat
// table). A decision from seat s is checked and applied on the two copies
// where s is an opponent, through the entry points a networked copy uses for
// received decisions, and on s's own copy as its own click would apply it.
// So every decision is judged by the rules on the server's state, never on
// the sender's word, and the results are the server's.

#include "engine/deck.h"
#include "engine/engine_host.h"
#include "engine/engine_state.h"
#include "engine/game.h"
#include "net/lan_messages.h"

#include <array>
#include <memory>
#include <optional>

namespace viz::server::tour_game {

inline constexpr int kTableSeats = 3;

class TTableReferee {
public:
    explicit TTableReferee(const TGameRules& rules);
    ~TTableReferee();
    TTableReferee(const TTableReferee&) = delete;
    TTableReferee& operator=(const TTableReferee&) = delete;

    // Starts a deal from the deck the players receive (both jokers in it;
    // under "No Jokers" each copy replaces them, as the players' copies do).
    void Deal(const TDeck& deck, bool firstDeal);

    // Checks and applies a decision of `seat`. False, with nothing applied,
    // when it is not that seat's decision to make now or breaks the rules.
    bool Apply(int seat, const net::GameMessage& message);

    // The seat whose decision is due: the move, the Zizovi's returned card,
    // seat 1's start of a deal, its exchange confirmation and its "next
    // deal"; 0 when none is (no game, or the game is over).
    int DueSeat() const;
    // The last deal ended and another is to come ("bnext" from seat 1).
    bool AwaitsNextDeal() const;
    // The last deal of the game has been scored.
    bool GameOver() const;
    int DealNumber() const;

    // The game's results by seat (2 x own total - the other totals), seat 1
    // first. They add up to zero.
    std::array<int, kTableSeats> Results() const;
    // The totals by seat, as seat s's copy counts them.
    std::array<int, kTableSeats> Totals(int copySeat) const;

    // The decision a computer player in `seat` makes now (the strategy of
    // the single-player game), when its decision is due; not applied.
    std::optional<net::GameMessage> ComputerDecision(int seat);

private:
    struct TCopy;
    TCopy& CopyOf(int seat) const { return *copies_[seat - 1]; }
    bool ApplyOwn(int seat, const net::GameMessage& message);

    TGameRules rules_;
    std::array<std::unique_ptr<TCopy>, kTableSeats> copies_;
};

} // namespace viz::server::tour_game
