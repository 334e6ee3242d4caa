/*
 * Keeps three engine copies of one game, one for each seat as that seat's client would run it, and
 * accepts a decision only when the copies take it. Deal gives each copy the same cards. Apply
 * checks a decision against the two other seats' copies, applies it there, and then replays it in
 * the sender's own copy through ApplyOwn. DueSeat, AwaitsNextDeal, GameOver, DealNumber and
 * Results read seat 1's copy. ComputerDecision plays a seat from its own copy without applying the
 * decision.
 */
#include "server/tour_game/table_referee.h"

#include "engine/hand.h"
#include "engine/scoring.h"
#include "engine/strategy.h"
#include "net/lan_game.h"
#include "net/lan_table.h"

#include <span>

namespace viz::server::tour_game {
namespace {

// The server's copies never draw a deck: every deal comes from Deal().
class TNoDecks final : public DeckSource {
public:
    bool NextDeck(TDeck&) override { return false; }
};

} // namespace

// Declaration order matters: Game is built from State, Host and Decks, and Table from Game, so
// those must exist first.
struct TTableReferee::TCopy {
    TEngineState State;
    NullEngineHost Host;
    TNoDecks Decks;
    TGame Game{State, Host, Decks};
    net::GameLanTable Table{Game};
};

TTableReferee::TTableReferee(const TGameRules& rules) : rules_(rules) {
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        copies_[seat - 1] = std::make_unique<TCopy>();
        TTableSetup setup;
        setup.Mode = GameMode::Tournament;
        // Each copy treats its seat as its own, so positions inside a copy are relative to that
        // seat.
        setup.OwnSeat = seat;
        setup.CardFlight = false;
        CopyOf(seat).Game.Configure(setup, rules_);
    }
}

TTableReferee::~TTableReferee() = default;

void TTableReferee::Deal(const TDeck& deck, bool firstDeal) {
    TDeck dealt = deck;
    if (rules_.NoJokers) {
        // Jokers are replaced once, before the copies deal, so all three get the same cards.
        ReplaceJokers(dealt);
    }
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        CopyOf(seat).Game.DealRoundFromDeck(!firstDeal, dealt, rules_, firstDeal);
    }
}

bool TTableReferee::Apply(int seat, const net::GameMessage& message) {
    if (seat < 1 || seat > kTableSeats || message.SenderSeat != seat || GameOver()) {
        return false;
    }
    // Only seat 1 starts a deal and confirms the exchange.
    if ((message.Type == net::GameMessage::Kind::Begin ||
         message.Type == net::GameMessage::Kind::ExchangeConfirm) &&
        seat != 1) {
        return false;
    }
    // The two other seats in order; for seat 2 they are {1, 3}.
    std::array<int, 2> others{};
    int n = 0;
    for (int other = 1; other <= kTableSeats; ++other) {
        if (other != seat) {
            others[n++] = other;
        }
    }
    for (const int other : others) {
        // Both copies are asked, each with the sender's position as seen from its own seat, before
        // either applies anything, so a refusal leaves every copy as it was.
        if (!CopyOf(other).Table.MayTake(message, net::PositionOfSeat(other, seat))) {
            return false;
        }
    }
    // The first copy judges the rules; a refusal there changes nothing.
    if (!CopyOf(others[0]).Table.Apply(message)) {
        return false;
    }
    // The copies hold the same game, so the others take it too.
    const bool second = CopyOf(others[1]).Table.Apply(message);
    // The sender's copy replays the decision as its own steps, and both results must hold.
    const bool own = ApplyOwn(seat, message);
    return second && own;
}

bool TTableReferee::ApplyOwn(int seat, const net::GameMessage& message) {
    TCopy& copy = CopyOf(seat);
    TEngineState& state = copy.State;
    switch (message.Type) {
    case net::GameMessage::Kind::Begin:
    case net::GameMessage::Kind::ExchangeConfirm:
        // Begin and the exchange confirm are both the button press in seat 1's own copy.
        return copy.Game.Button7Click() == ButtonResult::Done;
    case net::GameMessage::Kind::ReturnSlot:
        // A returned card is a click on its slot followed by the button, and only while the copy
        // waits for the return.
        if (state.Phase != kPhaseExchangeReturning ||
            copy.Game.ClickCard(message.Slot) != ClickResult::Chosen) {
            return false;
        }
        return copy.Game.Button7Click() == ButtonResult::Done;
    case net::GameMessage::Kind::Move: {
        // In its own copy a seat is always kHumanSeat, so a move is taken only on that seat's turn
        // in a running deal.
        if (state.Phase != kHumanSeat || state.DealState != kDealRunning) {
            return false;
        }
        state.SelectionCount = 0;
        state.Selection.fill(0);
        for (int i = 0; i < message.Count; ++i) {
            // Each card becomes its slot in the own hand, and Selection is 1-based, so card i goes
            // to Selection[i + 1]. A card not in the hand gives slot 0 and refuses the move.
            const int slot = FindCardSlot(state.Hands[kHumanSeat], message.Cards[i]);
            if (slot == 0) {
                return false;
            }
            state.Selection[i + 1] = static_cast<std::uint8_t>(slot);
        }
        state.SelectionCount = static_cast<std::uint8_t>(message.Count);
        copy.Game.ApplyMove(kHumanSeat, false);
        return true;
    }
    }
    return false;
}

int TTableReferee::DueSeat() const {
    const TEngineState& state = CopyOf(1).State;
    if (!state.InGame || state.GameOver) {
        return 0;
    }
    // Positions in seat 1's copy become seats through SeatAtPosition(1, ...). Beginning, the
    // deal's end and the exchange belong to seat 1, except for a return card awaited from
    // ZandarSeat; 0 means nobody is due.
    if (state.DealState == kDealWaitingToBegin || state.Phase == kPhaseDealOver ||
        state.Phase == kPhaseExchangeReturning) {
        return 1;
    }
    if (state.Phase == kPhaseExchangeWaiting) {
        return state.AwaitingReturnCard ? net::SeatAtPosition(1, state.ZandarSeat) : 1;
    }
    if (state.DealState == kDealRunning && state.Phase >= 1 && state.Phase <= kSeats) {
        return net::SeatAtPosition(1, state.Phase);
    }
    return 0;
}

bool TTableReferee::AwaitsNextDeal() const {
    const TEngineState& state = CopyOf(1).State;
    return state.InGame && !state.GameOver && state.Phase == kPhaseDealOver;
}

bool TTableReferee::GameOver() const {
    const TEngineState& state = CopyOf(1).State;
    return state.InGame && state.GameOver && state.Phase == kPhaseGameOver;
}

int TTableReferee::DealNumber() const {
    return CopyOf(1).State.DealNumber;
}

std::array<int, kTableSeats> TTableReferee::Totals(int copySeat) const {
    const TEngineState& state = CopyOf(copySeat).State;
    std::array<int, kTableSeats> totals{};
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        // Reorders the copy's position-indexed totals by seat, whichever copy is read.
        totals[seat - 1] = state.GameTotals[net::PositionOfSeat(copySeat, seat)];
    }
    return totals;
}

std::array<int, kTableSeats> TTableReferee::Results() const {
    const TEngineState& state = CopyOf(1).State;
    std::array<int, kTableSeats> results{};
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        results[seat - 1] = ResultOfSeat(state.GameTotals, net::PositionOfSeat(1, seat));
    }
    return results;
}

std::optional<net::GameMessage> TTableReferee::ComputerDecision(int seat) {
    if (seat < 1 || seat > kTableSeats || DueSeat() != seat) {
        return std::nullopt;
    }
    TEngineState& state = CopyOf(seat).State;
    net::GameMessage message;
    message.SenderSeat = seat;
    // The decision is chosen in the seat's own copy, where that seat sits at kHumanSeat; the
    // caller passes it to Apply.
    if (state.Phase == kPhaseExchangeReturning) {
        message.Type = net::GameMessage::Kind::ReturnSlot;
        message.Slot = ChooseReturnCard(state.Hands[kHumanSeat]);
        return message.Slot > 0 ? std::optional(message) : std::nullopt;
    }
    if (state.DealState != kDealRunning || state.Phase != kHumanSeat) {
        return std::nullopt; // seat 1's steps are never a computer's
    }
    // ChooseComputerMove leaves its choice in the copy's selection. The cards are read out and the
    // selection cleared, so ApplyOwn fills it again from the message.
    ChooseComputerMove(state, kHumanSeat);
    message.Type = net::GameMessage::Kind::Move;
    message.Count = state.SelectionCount;
    for (int i = 0; i < message.Count; ++i) {
        message.Cards[i] = state.Hands[kHumanSeat][state.Selection[i + 1]];
    }
    state.SelectionCount = 0;
    state.Selection.fill(0);
    return message;
}

} // namespace viz::server::tour_game
