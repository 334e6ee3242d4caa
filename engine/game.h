#pragma once
// The game state machine: sets deals up, runs the exchange, takes moves from
// the computer players, the human's clicks and the network, detects the end
// of a deal and of a game, and scores.

#include "engine/deck.h"
#include "engine/engine_host.h"
#include "engine/engine_state.h"
#include "engine/rules.h"
#include "engine/strategy.h"

#include <span>

namespace viz {

enum class GameMode : std::uint8_t { Local, Lan, Tournament };

// The rule options of a game ("Duration", "Quick game", "No Jokers").
struct TGameRules {
    int Duration = 3;
    bool QuickGame = false;
    bool NoJokers = false;
};

// Who sits where.
struct TTableSetup {
    GameMode Mode = GameMode::Local;
    // LAN: this copy's seat (1 = the server); tournament: the tournament seat.
    int OwnSeat = 1;
    // LAN game with one client: the third seat is a computer player run by the
    // server (table position 2 on the server, position 1 on the client).
    bool ComputerSeat = false;
    // Animate card flights.
    bool CardFlight = true;
};

enum class ClickResult : std::uint8_t { Ignored, Refused, Chosen, Unchosen };
enum class ButtonResult : std::uint8_t { Ignored, Done, ExitToMenu };

class TGame {
public:
    TGame(TEngineState& state, EngineHost& host, DeckSource& decks);

    void Configure(const TTableSetup& setup, const TGameRules& rules);
    const TTableSetup& Setup() const { return setup_; }
    const TGameRules& Rules() const { return rules_; }
    const TEngineState& State() const { return state_; }

    // The player's standing before a new game (set before DealRound(false)).
    void SetPlayerRecord(std::int32_t gameNumber, std::int32_t scoreBefore, double ratingBefore);

    // Deals a deal from the next deck of the deck source: false starts a new
    // game, true deals the next deal of the running game. False when no deck
    // could be had.
    bool DealRound(bool continuation);
    // Starts a deal from a deck dealt elsewhere (a LAN client gets the
    // server's deck, already with any joker replacement, and its rules).
    void DealRoundFromDeck(bool continuation, const TDeck& deck, const TGameRules& rules,
                           bool awaitingFirstDeal);

    // The engine tick: at most one computer move.
    void Timer1Timer();

    // The human's actions.
    ClickResult ClickCard(int slot);
    ButtonResult Button7Click();
    ButtonResult Button8Click();

    // Decisions that arrived from another copy. Each refuses input that does
    // not fit the current state, changing nothing.
    bool BeginFromNetwork();
    bool ExchangeConfirmFromNetwork();
    bool ReturnCardFromNetwork(int slot);
    MoveError MoveFromNetwork(std::span<const TCard> cards);
    // A tournament copy other than seat 1 may leave once the result arrived.
    void EnableExitToMenu();
    // A tournament game stopped before its end (a time-out, an opponent
    // gone, the link lost): the game is over at `phase` (kPhaseTournamentHalted
    // or kPhaseGameOver) and only "Exit to menu" is left.
    void HaltTournament(std::uint8_t phase);

    // Applies the move in Selection/SelectionCount for `seat` (count 0 = pass).
    void ApplyMove(int seat, bool broadcast);
    // Moves one card between hands (the exchange).
    void TransferCard(int from, int to, int slot, bool raiseFirst, bool raiseAfter);

    int PlayersWithCards() const;
    bool NextSeatIsOut(int seat) const;
    bool IsComputerSeat(int seat) const;

    // Leaves the game (end of game or abandoned): no game on the table any more.
    void LeaveGame();

private:
    bool IsController() const;
    bool RunsComputerSeat(int seat) const;
    int FirstDealStarter() const;
    void SetUpDeal(bool continuation, bool countDeal);
    void DealHands();
    void BeginDeal(bool clickedHere);
    void ConfirmExchange(bool clickedHere);
    void ReturnChosenCard();
    void FinishReturn();
    void PlayComputer(int seat, bool broadcast);
    void ApplyPass(int seat);
    void ApplyPlay(int seat);
    void ClearTable();
    void EndDeal(int lastSeat);
    void FixRemainingPlaces(int lastSeat);
    void Say(int seat, SayText text, char style);
    void SayName(int seat);
    void SayPreviousName(int seat);
    void ShowAllNames();
    void ClearSelection();
    void Emit(const TGameEvent& event);
    void Controls();

    TEngineState& state_;
    EngineHost& host_;
    DeckSource& decks_;
    TTableSetup setup_;
    TGameRules rules_;
};

} // namespace viz
