/*
 * Runs a card game for a fixed number of seats over a TEngineState it holds by reference and does
 * not own, reporting every visible change to an EngineHost and drawing decks from a DeckSource. A
 * deal starts in DealRound or DealRoundFromDeck, which go through SetUpDeal and DealHands and
 * leave the deal waiting to begin. BeginDeal, from a click or from the network, runs the
 * citizen-to-Zizovi card exchange from the second deal on, and ConfirmExchange plus a returned
 * card then hand the turn to the starter. Computer ticks, the human's clicks and network moves all
 * end in ApplyMove, which passes or plays, moves Phase on and calls EndDeal to score. Phase holds
 * either the seat to move or one of the kPhase constants, and most checks here compare it against
 * both.
 */
#include "engine/game.h"

#include "engine/scoring.h"
#include "engine/zero_bytes.h"

namespace viz {
namespace {

// Delays handed to host_.Pause: after each move that does not give the turn to the human, around
// each exchanged card, and after the exchange in a network game.
constexpr int kComputerPause = 500;
constexpr int kTransferPause = 500;
constexpr int kNetworkExchangePause = 1000;

// Raise direction: the human's cards go up, the others' down.
int RaiseFor(int seat) {
    return seat == kHumanSeat ? -kRaiseOffset : kRaiseOffset;
}

} // namespace

TGame::TGame(TEngineState& state, EngineHost& host, DeckSource& decks)
    : state_(state), host_(host), decks_(decks) {}

void TGame::Configure(const TTableSetup& setup, const TGameRules& rules) {
    setup_ = setup;
    rules_ = rules;
}

// Call before DealRound(false). Both "after" values start equal to the "before" ones, and EndDeal
// later raises ScoreAfter by the game's result.
void TGame::SetPlayerRecord(std::int32_t gameNumber, std::int32_t scoreBefore,
                            double ratingBefore) {
    state_.GameNumber = gameNumber;
    state_.GamesBefore = gameNumber - 1;
    state_.ScoreBefore = scoreBefore;
    state_.ScoreAfter = scoreBefore;
    state_.RatingBefore = ratingBefore;
    state_.RatingAfter = ratingBefore;
}

// ---------------------------------------------------------------- seats

bool TGame::IsController() const {
    // The copy that may confirm the exchange and start the next deal: every local game, and seat 1
    // (the server) in a network game.
    return setup_.Mode == GameMode::Local || setup_.OwnSeat == 1;
}

// Local games put computers in table positions 1 and 2. In LAN they sit in position 2 on the
// server or position 1 on a client, and only when ComputerSeat is set. Tournaments have none.
bool TGame::IsComputerSeat(int seat) const {
    switch (setup_.Mode) {
    case GameMode::Local:
        return seat == 1 || seat == 2;
    case GameMode::Lan:
        return setup_.ComputerSeat && seat == (setup_.OwnSeat == 1 ? 2 : 1);
    case GameMode::Tournament:
        return false;
    }
    return false;
}

// Computer seats whose moves this copy computes (a LAN client only mirrors
// the server's computer seat).
bool TGame::RunsComputerSeat(int seat) const {
    // A LAN client sees the computer seat but leaves its moves to the server, which sends them as
    // network moves.
    return IsComputerSeat(seat) && (setup_.Mode == GameMode::Local || setup_.OwnSeat == 1);
}

// Gives the table position that leads the first deal of a game; later deals are led by the
// previous Zizovi, as SetUpDeal picks.
int TGame::FirstDealStarter() const {
    if (setup_.Mode == GameMode::Local) {
        // Maps GameNumber to 1..kSeats, and the double modulo also keeps a negative number in
        // range; with three seats game 4 gives 1 and game 6 gives 3.
        const int remainder = (state_.GameNumber % kSeats + kSeats) % kSeats;
        return remainder == 0 ? kSeats : remainder;
    }
    // The player in seat 2 leads: its table position on this copy.
    const int own = setup_.OwnSeat;
    // With three seats, OwnSeat 1 gives position 1, OwnSeat 2 gives 3 and OwnSeat 3 gives 2, so
    // every copy names the same player as leader.
    return ((2 - own - 1) % kSeats + kSeats) % kSeats + 1;
}

int TGame::PlayersWithCards() const {
    int n = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        n += state_.Hands[seat].Count != 0 ? 1 : 0;
    }
    return n;
}

// Used by ApplyPass to clear the table early when only two players still hold cards.
bool TGame::NextSeatIsOut(int seat) const {
    return state_.Hands[NextSeat(seat)].Count == 0;
}

// ---------------------------------------------------------------- host helpers

void TGame::Say(int seat, SayText text, char style) {
    host_.ShowSay(seat, text, style);
}
void TGame::SayName(int seat) {
    Say(seat, SayText::Name, 'y');
}

// Skips at most one empty-handed seat. With one seat out this reaches the player who acted before
// `seat` among those still holding cards.
void TGame::SayPreviousName(int seat) {
    int previous = PreviousSeat(seat);
    if (state_.Hands[previous].Count == 0) {
        previous = PreviousSeat(previous);
    }
    SayName(previous);
}

void TGame::ShowAllNames() {
    for (int seat = 1; seat <= kSeats; ++seat) {
        SayName(seat);
    }
}

void TGame::ClearSelection() {
    state_.SelectionCount = 0;
    state_.Selection.fill(0);
}

void TGame::Emit(const TGameEvent& event) {
    host_.OnEvent(event);
}
void TGame::Controls() {
    host_.ControlsChanged();
}

// ---------------------------------------------------------------- dealing

bool TGame::DealRound(bool continuation) {
    // On failure the state is left untouched. Jokers are replaced before the deck is stored, so
    // every later reader sees the replaced deck.
    TDeck deck{};
    if (!decks_.NextDeck(deck)) {
        return false;
    }
    if (rules_.NoJokers) {
        ReplaceJokers(deck);
    }
    state_.Deck = deck;
    SetUpDeal(continuation, true);
    return true;
}

// The received rules overwrite this copy's own rules. The deal is counted when the copy awaits a
// first deal or is in a running deal. Otherwise SetUpDeal counts it only when DealNumber is still
// 0.
void TGame::DealRoundFromDeck(bool continuation, const TDeck& deck, const TGameRules& rules,
                              bool awaitingFirstDeal) {
    rules_ = rules;
    state_.Deck = deck;
    SetUpDeal(continuation, awaitingFirstDeal || state_.DealState == kDealRunning);
}

void TGame::DealHands() {
    // With jokers, 3 × 18 = 54 cards are dealt. Without jokers, 3 × 17 = 51 cards are dealt from
    // Deck[1..51], and Deck[52] goes to the starter below as an 18th card.
    const int perSeat = rules_.NoJokers ? 17 : 18;
    for (int seat = 1; seat <= kSeats; ++seat) {
        THand& hand = state_.Hands[seat];
        hand = THand{};
        // The deck is cut in three by server seat: seat 2, seat 3, seat 1.
        const int segment = (setup_.OwnSeat + seat + 1) % kSeats;
        for (int i = 1; i <= perSeat; ++i) {
            hand[i] = state_.Deck[segment * perSeat + i];
        }
        ZeroBytes(state_.Raise[seat]);
    }
    if (rules_.NoJokers) {
        // Relies on SetUpDeal having set Starter before calling DealHands.
        state_.Hands[state_.Starter][18] = state_.Deck[52];
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        SortHand(state_.Hands[seat]);
    }
    ClearUnplayableMarks(state_);
}

// `continuation` false starts a new game, so totals, result and deal number are reset. `countDeal`
// false keeps DealNumber unless it is still 0.
void TGame::SetUpDeal(bool continuation, bool countDeal) {
    host_.DealStarting();
    if (!continuation) {
        state_.GameTotals.fill(0);
        state_.GameResult = 0;
        state_.DealNumber = 0;
    }
    if (countDeal || state_.DealNumber == 0) {
        ++state_.DealNumber;
    }
    const bool firstDeal = state_.DealNumber == 1;

    state_.TableRank = 0;
    state_.TableCount = 0;
    ClearSelection();
    state_.TopCards.fill(kEmptyCard);
    state_.UnderCards.fill(kEmptyCard);
    ZeroBytes(state_.PassHistory);
    state_.MoveIndex = 1;
    state_.Place.fill(0);
    state_.DealPoints.fill(0);
    state_.GameOver = false;
    state_.ResultPanelShown = false;
    state_.AwaitingReturnCard = false;
    // Titles are cleared on a game's first deal. With the deal number at 1, BeginDeal skips the
    // exchange.
    if (firstDeal) {
        state_.ZandarSeat = 0;
        state_.ViceSeat = 0;
        state_.CitizenSeat = 0;
    }

    // The previous deal's Zizovi leads; if no Zizovi is known, FirstDealStarter picks the leader.
    state_.Starter = static_cast<std::uint8_t>(
        firstDeal || state_.ZandarSeat == 0 ? FirstDealStarter() : state_.ZandarSeat);
    // Phase starts at the starter's seat. BeginDeal reads a Phase of at most kSeats as "play has
    // not moved into an exchange phase".
    state_.Phase = state_.Starter;

    DealHands();

    state_.DealState = kDealWaitingToBegin;
    state_.InGame = true;
    if (firstDeal) {
        ShowAllNames();
    } else {
        // The titles won in the last deal are shown instead of names, since they decide the
        // exchange that follows.
        Say(state_.ZandarSeat, SayText::Zizovi, 'r');
        Say(state_.ViceSeat, SayText::ViceZizovi, 'b');
        Say(state_.CitizenSeat, SayText::Citizen, 'g');
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        host_.RedrawHand(seat, seat == kHumanSeat);
        host_.RedrawScoreTab(seat);
    }
    host_.RedrawTable();
    host_.PlaySound("WTasoKo");

    // Only the copy in seat 1 of a LAN or tournament game begins a deal.
    const bool netFollower = setup_.Mode != GameMode::Local && setup_.OwnSeat != 1;
    // Button7 begins the deal on the copies that may begin it. The timer is set up but stays
    // stopped until BeginDeal.
    state_.Button7 = {firstDeal ? ButtonCaption::ToBegin : ButtonCaption::ToBeginOfRound,
                      !netFollower};
    state_.Button8 = {ButtonCaption::ExitToMenu, false};
    state_.Timer1Interval = 200;
    state_.Timer1Running = false;
    Controls();

    TGameEvent event;
    event.Type = TGameEvent::Kind::DealSetUp;
    event.Seat = state_.Starter;
    Emit(event);
}

// ---------------------------------------------------------------- beginning and exchange

void TGame::BeginDeal(bool clickedHere) {
    // Starts ticks. Both buttons stay disabled until a turn or an exchange step enables them.
    state_.DealState = kDealRunning;
    state_.Timer1Running = true;
    state_.Button7 = {ButtonCaption::Ok, false};
    state_.Button8 = {ButtonCaption::Pass, false};
    Controls();
    // Only the copy where the click happened announces it; BeginFromNetwork passes false so the
    // action is not sent back.
    if (clickedHere) {
        host_.Send(TNetAction{TNetAction::Kind::Begin});
    }
    const int citizen = state_.CitizenSeat;
    const int zandar = state_.ZandarSeat;
    // The exchange needs a second or later deal, known titles, play not yet in an exchange phase,
    // and a citizen with cards. Otherwise play starts at once with Phase still at the starter.
    if (state_.DealNumber > 1 && state_.Phase <= kSeats && citizen != 0 && zandar != 0 &&
        state_.Hands[citizen].Count > 0) {
        state_.Phase = kPhaseExchangeGiving;
        // The citizen gives up the card in its last slot, raised first so the move can be seen.
        TransferCard(citizen, zandar, state_.Hands[citizen].Count, true, false);
        state_.Phase = kPhaseExchangeWaiting;
        if (setup_.Mode != GameMode::Local) {
            host_.Pause(kNetworkExchangePause);
        }
        // Only the controller may confirm the exchange; other copies wait for
        // ExchangeConfirmFromNetwork.
        state_.Button7.Enabled = IsController();
        Controls();
    }
}

// The Zizovi must give one card back, and three cases decide how. A computer Zizovi returns it at
// once and play begins. A human Zizovi on this copy enters the returning phase to pick it. A
// Zizovi on another copy makes this copy wait in kPhaseExchangeWaiting for ReturnCardFromNetwork.
void TGame::ConfirmExchange(bool clickedHere) {
    const int zandar = state_.ZandarSeat;
    const int citizen = state_.CitizenSeat;
    if (clickedHere) {
        host_.Send(TNetAction{TNetAction::Kind::ExchangeConfirm});
    }
    state_.Button7.Enabled = false;
    // Lowers the card the Zizovi received in BeginDeal.
    ZeroBytes(state_.Raise[zandar]);
    host_.RedrawHand(zandar, zandar == kHumanSeat);
    host_.RedrawHand(citizen, citizen == kHumanSeat);
    if (IsComputerSeat(zandar)) {
        const int slot = ChooseReturnCard(state_.Hands[zandar]);
        TransferCard(zandar, citizen, slot, true, true);
        state_.Phase = state_.Starter;
    } else if (zandar == kHumanSeat) {
        ClearSelection();
        state_.Phase = kPhaseExchangeReturning;
    } else {
        state_.AwaitingReturnCard = true;
    }
    ShowAllNames();
    for (int seat = 1; seat <= kSeats; ++seat) {
        host_.RedrawScoreTab(seat);
    }
    Controls();
}

// ClickCard allows the return only with exactly one chosen card. Its slot is sent before
// TransferCard removes it, and the other copy applies that slot to its own copy of this hand.
void TGame::ReturnChosenCard() {
    const int slot = state_.Selection[1];
    state_.Button7.Enabled = false;
    TNetAction action{TNetAction::Kind::ReturnSlot};
    action.Slot = slot;
    host_.Send(action);
    TransferCard(kHumanSeat, state_.CitizenSeat, slot, false, true);
    FinishReturn();
}

// Ends the exchange on every path that returns a card; play then begins at the starter.
void TGame::FinishReturn() {
    state_.AwaitingReturnCard = false;
    state_.Phase = state_.Starter;
    ShowAllNames();
    for (int seat = 1; seat <= kSeats; ++seat) {
        host_.RedrawScoreTab(seat);
    }
    Controls();
}

// Silently does nothing when the slot is not valid or the target hand is already full.
void TGame::TransferCard(int from, int to, int slot, bool raiseFirst, bool raiseAfter) {
    THand& source = state_.Hands[from];
    THand& target = state_.Hands[to];
    if (!source.IsValidSlot(slot) || target.Count >= kHandSlots) {
        return;
    }
    if (raiseFirst) {
        state_.Raise[from][slot] = RaiseFor(from);
        host_.RedrawHand(from, from == kHumanSeat);
        host_.Pause(kTransferPause);
    }
    // The card and the old count are read before RemoveCard shifts the source hand; the flight
    // animation needs both.
    const TCard card = source[slot];
    const int countBefore = source.Count;
    RemoveCard(source, slot);
    ZeroBytes(state_.Raise[from]);
    host_.RedrawHand(from, from == kHumanSeat);

    target[target.Count + 1] = card;
    SortHand(target);
    // Sorting may move the new card, so its slot is looked up again before it is raised.
    const int newSlot = FindCardSlot(target, card);
    state_.Raise[to][newSlot] = RaiseFor(to);
    if (setup_.CardFlight) {
        host_.FlyCard(TFlight{card, from, slot, countBefore, to, newSlot});
    }
    host_.PlaySound("WHodsDo");
    host_.RedrawHand(to, to == kHumanSeat);
    if (raiseAfter) {
        host_.Pause(kTransferPause);
        ZeroBytes(state_.Raise[to]);
        host_.RedrawHand(to, to == kHumanSeat);
    }
    ClearSelection();

    TGameEvent event;
    event.Type = TGameEvent::Kind::Exchange;
    event.Seat = from;
    event.OtherSeat = to;
    event.Count = 1;
    event.Cards[0] = card;
    Emit(event);
}

// ---------------------------------------------------------------- the tick

void TGame::Timer1Timer() {
    // Acts only in a running deal and makes at most one computer move per tick. Position 1 is a
    // computer here only in a local game; position 2 only when this copy runs that seat.
    if (!state_.InGame || state_.DealState != kDealRunning) {
        return;
    }
    const int seat = state_.Phase;
    if (seat == 1 && setup_.Mode == GameMode::Local) {
        PlayComputer(1, false);
    } else if (seat == 2 && RunsComputerSeat(2)) {
        PlayComputer(2, true);
    }
}

// An empty hand makes no move. ApplyMove applies Selection/SelectionCount as ChooseComputerMove
// leaves them. A rule of Error beeps before and after but the move is still applied, and broadcast
// is set for the seat other copies must mirror.
void TGame::PlayComputer(int seat, bool broadcast) {
    if (state_.Hands[seat].Count == 0) {
        return;
    }
    const StrategyRule rule = ChooseComputerMove(state_, seat);
    if (rule == StrategyRule::Error) {
        host_.Beep();
    }
    ApplyMove(seat, broadcast);
    if (rule == StrategyRule::Error) {
        host_.Beep();
    }
}

// ---------------------------------------------------------------- the human

ClickResult TGame::ClickCard(int slot) {
    // Has two modes: in kPhaseExchangeReturning it picks exactly one card to give back; on the
    // human's own turn it toggles cards into a combination.
    THand& hand = state_.Hands[kHumanSeat];
    if (!state_.InGame || !hand.IsValidSlot(slot)) {
        return ClickResult::Ignored;
    }
    auto& raise = state_.Raise[kHumanSeat];
    if (state_.Phase == kPhaseExchangeReturning) {
        ClickResult result;
        // Clicking the chosen card again unchooses it; clicking another replaces the choice, so at
        // most one card is ever raised.
        if (state_.SelectionCount == 1 && state_.Selection[1] == slot) {
            ClearSelection();
            raise[slot] = 0;
            host_.PlaySound("SDing0N");
            result = ClickResult::Unchosen;
        } else {
            ZeroBytes(raise);
            ClearSelection();
            state_.Selection[1] = static_cast<std::uint8_t>(slot);
            state_.SelectionCount = 1;
            raise[slot] = RaiseFor(kHumanSeat);
            host_.PlaySound("SDing00");
            result = ClickResult::Chosen;
        }
        host_.RedrawHand(kHumanSeat, true);
        // OK returns the card only when exactly one is chosen, and passing is not possible in this
        // phase.
        state_.Button7.Enabled = state_.SelectionCount == 1;
        state_.Button8.Enabled = false;
        Controls();
        return result;
    }
    if (state_.Phase != kHumanSeat || state_.DealState != kDealRunning) {
        return ClickResult::Ignored;
    }
    // Cards that CanSelectCard refuses are not chosen, and the selection and buttons stay as they
    // were.
    if (!CanSelectCard(state_, slot)) {
        host_.PlaySound("WWrongs");
        return ClickResult::Refused;
    }
    ClickResult result = ClickResult::Chosen;
    int position = 0;
    for (int i = 1; i <= state_.SelectionCount; ++i) {
        if (state_.Selection[i] == slot) {
            position = i;
        }
    }
    if (position != 0) {
        // Closes the gap so Selection stays packed in 1..SelectionCount: choosing slots 4, 7, 9
        // and clicking 7 leaves 4, 9.
        for (int i = position; i < state_.SelectionCount; ++i) {
            state_.Selection[i] = state_.Selection[i + 1];
        }
        state_.Selection[state_.SelectionCount] = 0;
        --state_.SelectionCount;
        raise[slot] = 0;
        host_.PlaySound("SDing0N");
        result = ClickResult::Unchosen;
    } else {
        ++state_.SelectionCount;
        state_.Selection[state_.SelectionCount] = static_cast<std::uint8_t>(slot);
        raise[slot] = RaiseFor(kHumanSeat);
        host_.PlaySound("SDing00");
    }
    host_.RedrawHand(kHumanSeat, true);
    state_.Button7.Enabled = OkEnabledForSelection(state_);
    state_.Button8.Enabled = PassEnabledForSelection(state_);
    Controls();
    return result;
}

// One button with a meaning that follows the state: begin the deal, next deal, confirm the
// exchange, return the chosen card, or play the selection. States are tested in that order.
ButtonResult TGame::Button7Click() {
    if (!state_.InGame || !state_.Button7.Enabled) {
        return ButtonResult::Ignored;
    }
    if (state_.DealState == kDealWaitingToBegin) {
        BeginDeal(true);
    } else if (state_.Phase == kPhaseDealOver) {
        state_.Timer1Running = false;
        state_.Button7.Enabled = false;
        // In a tournament the next deal is asked of the server instead of being dealt here.
        if (setup_.Mode == GameMode::Tournament) {
            Controls();
            host_.Send(TNetAction{TNetAction::Kind::NextDeal});
        } else {
            DealRound(true);
        }
    } else if (state_.Phase == kPhaseExchangeWaiting && !state_.AwaitingReturnCard) {
        ConfirmExchange(true);
    } else if (state_.Phase == kPhaseExchangeReturning && state_.SelectionCount == 1) {
        ReturnChosenCard();
    } else if (state_.Phase == kHumanSeat && state_.DealState == kDealRunning &&
               PlayersWithCards() > 1 && state_.Hands[kHumanSeat].Count > 0) {
        // Copies the 1-based Selection into the 0-based span CheckMove expects.
        std::array<int, kMaxCombination> slots{};
        for (int i = 0; i < state_.SelectionCount; ++i) {
            slots[i] = state_.Selection[i + 1];
        }
        // An empty or illegal selection changes nothing. Passing goes through Button8.
        if (state_.SelectionCount == 0 ||
            CheckMove(state_, kHumanSeat, std::span(slots.data(), state_.SelectionCount)) !=
                MoveError::None) {
            return ButtonResult::Ignored;
        }
        ApplyMove(kHumanSeat, true);
    } else {
        return ButtonResult::Ignored;
    }
    return ButtonResult::Done;
}

ButtonResult TGame::Button8Click() {
    if (!state_.InGame || !state_.Button8.Enabled) {
        return ButtonResult::Ignored;
    }
    // Leaving is left to the caller through the ExitToMenu result.
    if (state_.Phase == kPhaseGameOver || state_.Phase == kPhaseTournamentHalted) {
        return ButtonResult::ExitToMenu;
    }
    // Passing is allowed only when there are cards on the table to beat; leading onto an empty
    // table cannot be passed.
    if (state_.Phase == kHumanSeat && state_.DealState == kDealRunning && PlayersWithCards() > 1 &&
        state_.TableCount > 0) {
        ClearSelection();
        ApplyMove(kHumanSeat, true);
        return ButtonResult::Done;
    }
    return ButtonResult::Ignored;
}

// ---------------------------------------------------------------- the network

bool TGame::BeginFromNetwork() {
    // Mirrors the other copy's Begin click without sending it again.
    if (!state_.InGame || state_.DealState != kDealWaitingToBegin) {
        return false;
    }
    BeginDeal(false);
    return true;
}

bool TGame::ExchangeConfirmFromNetwork() {
    if (!state_.InGame || state_.Phase != kPhaseExchangeWaiting || state_.AwaitingReturnCard) {
        return false;
    }
    ConfirmExchange(false);
    return true;
}

// The slot is taken in this copy's hand of the Zizovi, and only while this copy is waiting for a
// remote return.
bool TGame::ReturnCardFromNetwork(int slot) {
    const int zandar = state_.ZandarSeat;
    if (!state_.InGame || state_.Phase != kPhaseExchangeWaiting || !state_.AwaitingReturnCard ||
        zandar == 0 || !state_.Hands[zandar].IsValidSlot(slot)) {
        return false;
    }
    TransferCard(zandar, state_.CitizenSeat, slot, false, true);
    FinishReturn();
    return true;
}

// Network moves are accepted only for table positions 1 and 2, only in non-local games, and never
// for a computer seat this copy runs itself. The turn is read from Phase, not from the message.
MoveError TGame::MoveFromNetwork(std::span<const TCard> cards) {
    const int seat = state_.Phase;
    if (!state_.InGame || state_.DealState != kDealRunning || (seat != 1 && seat != 2) ||
        setup_.Mode == GameMode::Local || RunsComputerSeat(seat) || state_.Hands[seat].Count == 0) {
        return MoveError::NotInTurn;
    }
    if (cards.size() > static_cast<std::size_t>(kMaxCombination)) {
        return MoveError::TooManyCards;
    }
    std::array<int, kMaxCombination> slots{};
    // Moves arrive as cards rather than slots. Each is looked up in this copy's hand, and a card
    // that is empty or not held (slot 0) rejects the whole move.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        slots[i] = FindCardSlot(state_.Hands[seat], cards[i]);
        if (slots[i] == 0 || cards[i].IsEmpty()) {
            return MoveError::BadSlot;
        }
    }
    const auto chosen = std::span<const int>(slots.data(), cards.size());
    // Validates before any change, so a refused move leaves the state untouched.
    if (const MoveError error = CheckMove(state_, seat, chosen); error != MoveError::None) {
        return error;
    }
    ClearSelection();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        state_.Selection[i + 1] = static_cast<std::uint8_t>(chosen[i]);
    }
    state_.SelectionCount = static_cast<std::uint8_t>(chosen.size());
    // Broadcast is false because this move came from the network.
    ApplyMove(seat, false);
    return MoveError::None;
}

void TGame::HaltTournament(std::uint8_t phase) {
    if (!state_.InGame) {
        return;
    }
    state_.GameOver = true;
    state_.Phase = phase;
    state_.Timer1Running = false;
    ClearSelection();
    state_.Button7.Enabled = false;
    state_.Button8 = {ButtonCaption::ExitToMenu, true};
    Controls();
}

void TGame::EnableExitToMenu() {
    if (state_.InGame && state_.Phase == kPhaseGameOver) {
        state_.Button8 = {ButtonCaption::ExitToMenu, true};
        Controls();
    }
}

// ---------------------------------------------------------------- applying a move

void TGame::ApplyMove(int seat, bool broadcast) {
    // Out-of-range seats are ignored without any change.
    if (seat < 1 || seat > kSeats) {
        return;
    }
    // Sends the cards rather than slots, read before ApplyPass/ApplyPlay remove them from the
    // hand; the receiver resolves them in MoveFromNetwork.
    if (broadcast) {
        TNetAction action{TNetAction::Kind::Move};
        action.Count = state_.SelectionCount;
        for (int i = 1; i <= state_.SelectionCount && i <= kMaxCombination; ++i) {
            action.Cards[i - 1] = state_.Hands[seat][state_.Selection[i]];
        }
        host_.Send(action);
    }
    ZeroBytes(state_.Raise[seat]);
    state_.Button7.Enabled = false;
    state_.Button8.Enabled = false;

    if (state_.SelectionCount == 0) {
        ApplyPass(seat);
    } else {
        ApplyPlay(seat);
    }
    ClearSelection();

    // The deal ends when at most one player holds cards. In a quick game it also ends as soon as
    // the mover empties its hand.
    const bool dealOver =
        PlayersWithCards() <= 1 || (rules_.QuickGame && state_.Hands[seat].Count == 0);
    if (!dealOver) {
        state_.Phase = static_cast<std::uint8_t>(NextSeat(seat));
        // A seat without cards is skipped and logged as a pass, so ApplyPass's two-pass rule still
        // counts it. One skip is enough, since two empty hands would already have ended the deal.
        if (state_.Hands[state_.Phase].Count == 0) {
            if (state_.MoveIndex <= kPassHistorySize) {
                state_.PassHistory[state_.MoveIndex] = 1;
            }
            ++state_.MoveIndex;
            state_.Phase = static_cast<std::uint8_t>(NextSeat(state_.Phase));
        }
        // The human may pass only when there is something on the table to beat.
        if (state_.Phase == kHumanSeat && state_.Hands[kHumanSeat].Count > 0 &&
            state_.TableCount > 0) {
            state_.Button8.Enabled = true;
        }
        ClearUnplayableMarks(state_);
        host_.RedrawHand(kHumanSeat, true);
        // Marks the human's cards that cannot beat the table's rank and count, for the turn now
        // starting.
        if (state_.Phase == kHumanSeat && state_.TableCount > 0) {
            MarkUnplayable(state_, kHumanSeat, state_.TableRank, state_.TableCount);
            host_.RedrawHand(kHumanSeat, true);
        }
        for (int s = 1; s <= kSeats; ++s) {
            host_.RedrawScoreTab(s);
        }
    } else {
        EndDeal(seat);
    }
    Controls();

    TGameEvent applied;
    applied.Type = TGameEvent::Kind::MoveApplied;
    applied.Seat = seat;
    Emit(applied);

    // Gives time to follow a move; the human's turn waits for clicks instead.
    if (state_.Phase != kHumanSeat) {
        host_.Pause(kComputerPause);
    }
}

void TGame::ApplyPass(int seat) {
    Say(seat, SayText::Pass, 'g');
    SayPreviousName(seat);
    host_.PlaySound("WDiPass");

    TGameEvent event;
    event.Type = TGameEvent::Kind::Pass;
    event.Seat = seat;
    Emit(event);

    // MoveIndex points at the next entry of PassHistory, where 1 is a pass and 0 a play. For
    // example, A plays (entry 1 = 0) and B passes (entry 2 = 1). C then passes at index 3, finds a
    // pass before it and clears the table.
    const int index = state_.MoveIndex;
    const bool previousWasPass =
        index >= 2 && index - 1 <= kPassHistorySize && state_.PassHistory[index - 1] == 1;
    // With two players left, one pass clears the table once the previous move was a pass or the
    // next seat is out.
    const bool clear = (index >= 3 && previousWasPass) ||
                       (PlayersWithCards() == 2 && (previousWasPass || NextSeatIsOut(seat)));
    if (clear) {
        ClearTable();
    } else {
        if (index <= kPassHistorySize) {
            state_.PassHistory[index] = 1;
        }
        ++state_.MoveIndex;
    }
}

void TGame::ClearTable() {
    // Each table position shows its top card, or the card underneath when no top card is there;
    // that card flies off the table.
    for (int i = 1; i <= state_.TableCount; ++i) {
        TCard removed = state_.TopCards[i];
        if (removed.IsEmpty()) {
            removed = state_.UnderCards[i];
        }
        state_.TopCards[i] = kEmptyCard;
        state_.UnderCards[i] = kEmptyCard;
        host_.RedrawTable();
        if (setup_.CardFlight && !removed.IsEmpty()) {
            host_.FlyCard(TFlight{removed, 0, i, 0, 0, 0});
        }
    }
    state_.MoveIndex = 1;
    ZeroBytes(state_.PassHistory);
    state_.TableRank = 0;
    state_.TableCount = 0;
    // Seats that still hold no place get their name back.
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (state_.Place[seat] == 0) {
            SayName(seat);
        }
    }
    Emit(TGameEvent{TGameEvent::Kind::TableCleared});
}

void TGame::ApplyPlay(int seat) {
    THand& hand = state_.Hands[seat];
    const int n = state_.SelectionCount;
    // The table now holds this play's count, and later plays are compared against it.
    state_.TableCount = static_cast<std::uint8_t>(n);
    Say(seat, SayText::IGo, 'b');
    SayPreviousName(seat);
    ClearUnplayableMarks(state_);

    // The codes first: slots move while cards leave the hand.
    TGameEvent event;
    event.Type = TGameEvent::Kind::Play;
    event.Seat = seat;
    event.Count = n;
    // The rank is the value of the last non-joker card placed. A play made only of jokers takes
    // kJokerValue.
    bool onlyJokers = true;
    for (int i = 1; i <= n; ++i) {
        event.Cards[i - 1] = hand[state_.Selection[i]];
        onlyJokers = onlyJokers && event.Cards[i - 1].IsJoker();
    }
    if (onlyJokers) {
        state_.TableRank = kJokerValue;
    }
    for (int i = 1; i <= n; ++i) {
        const TCard& code = event.Cards[i - 1];
        // The previous top card moves underneath, so ClearTable can still find a card where the
        // new play is shorter.
        state_.UnderCards[i] = state_.TopCards[i];
        const int slot = FindCardSlot(hand, code);
        // A card no longer found in the hand is skipped.
        if (slot == 0) {
            continue;
        }
        const TCard card = hand[slot];
        const int countBefore = hand.Count;
        state_.TopCards[i] = card;
        if (!card.IsJoker()) {
            state_.TableRank = card.Value;
        }
        RemoveCard(hand, slot);
        host_.RedrawHand(seat, seat == kHumanSeat);
        if (setup_.CardFlight) {
            host_.FlyCard(TFlight{card, seat, slot, countBefore, 0, i});
        }
        host_.RedrawTable();
        host_.PlaySound("WHodsDo");
    }
    Emit(event);

    if (state_.MoveIndex <= kPassHistorySize) {
        state_.PassHistory[state_.MoveIndex] = 0;
    }
    ++state_.MoveIndex;

    // The first hand emptied takes place 3 (Zizovi). The next takes place 2 only once a 3 has been
    // given. Remaining places are settled by FixRemainingPlaces when the deal ends.
    if (hand.Count == 0) {
        bool anyPlace = false;
        bool zizoviGiven = false;
        for (int s = 1; s <= kSeats; ++s) {
            anyPlace = anyPlace || state_.Place[s] != 0;
            zizoviGiven = zizoviGiven || state_.Place[s] == 3;
        }
        int place = 0;
        if (!anyPlace) {
            place = 3;
            Say(seat, SayText::Zizovi, 'r');
        } else if (zizoviGiven) {
            place = 2;
            Say(seat, SayText::ViceZizovi, 'b');
        }
        if (place != 0) {
            state_.Place[seat] = static_cast<std::uint8_t>(place);
            TGameEvent placed;
            placed.Type = TGameEvent::Kind::PlaceGiven;
            placed.Seat = seat;
            placed.Place = place;
            Emit(placed);
        }
    }
}

// ---------------------------------------------------------------- end of a deal

void TGame::FixRemainingPlaces(int lastSeat) {
    auto give = [&](int seat, int place) {
        state_.Place[seat] = static_cast<std::uint8_t>(place);
        if (place == 2) {
            Say(seat, SayText::ViceZizovi, 'b');
        } else {
            Say(seat, SayText::Citizen, 'g');
        }
        TGameEvent placed;
        placed.Type = TGameEvent::Kind::PlaceGiven;
        placed.Seat = seat;
        placed.Place = place;
        Emit(placed);
    };
    // A quick game ends on the first empty hand, so the two others are ranked here by the cards
    // they still hold.
    if (rules_.QuickGame && state_.Place[lastSeat] == 3) {
        // The two others: fewer cards is Vice-Zizovi; on a tie the seat after
        // the winner.
        const int first = NextSeat(lastSeat);
        const int second = NextSeat(first);
        const bool firstIsVice = state_.Hands[first].Count <= state_.Hands[second].Count;
        give(firstIsVice ? first : second, 2);
        give(firstIsVice ? second : first, 1);
        return;
    }
    // A normal deal makes every seat without a place a citizen (place 1).
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (state_.Place[seat] == 0) {
            give(seat, 1);
        }
    }
}

void TGame::EndDeal(int lastSeat) {
    FixRemainingPlaces(lastSeat);

    for (int seat = 1; seat <= kSeats; ++seat) {
        // Quick game: the winner scores 0 and the others lose one point per card left, so 5 cards
        // left gives -5. A normal deal scores by place through NormalDealPoints.
        state_.DealPoints[seat] = rules_.QuickGame
                                      ? (state_.Place[seat] == 3 ? 0 : -state_.Hands[seat].Count)
                                      : NormalDealPoints(state_.Place[seat]);
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        state_.GameTotals[seat] += state_.DealPoints[seat];
        host_.RedrawScoreTab(seat);
        if (state_.Hands[seat].Count > 0) {
            host_.RedrawHand(seat, true);
        }
    }
    // These titles are read by SetUpDeal and BeginDeal for the next deal's leader and exchange.
    // Any place other than 3 or 2 counts as citizen.
    for (int seat = 1; seat <= kSeats; ++seat) {
        switch (state_.Place[seat]) {
        case 3:
            state_.ZandarSeat = static_cast<std::uint8_t>(seat);
            break;
        case 2:
            state_.ViceSeat = static_cast<std::uint8_t>(seat);
            break;
        default:
            state_.CitizenSeat = static_cast<std::uint8_t>(seat);
            break;
        }
    }
    switch (state_.Place[kHumanSeat]) {
    case 3:
        host_.PlaySound("WKoGutX");
        break;
    case 2:
        host_.PlaySound("WNichya");
        break;
    default:
        host_.PlaySound("WKoBadX");
        break;
    }
    state_.GameResult = ResultOfSeat(state_.GameTotals, kHumanSeat);
    Emit(TGameEvent{TGameEvent::Kind::DealScored});

    const bool controller = IsController();
    // The game ends once DealNumber reaches Duration, for example after three deals by default.
    // Only then is the result added to ScoreAfter.
    if (state_.DealNumber >= rules_.Duration) {
        state_.ScoreAfter = state_.ScoreBefore + state_.GameResult;
        state_.ResultPanelShown = true;
        host_.ShowResultPanel(state_.GameResult);
        state_.Button7.Enabled = false;
        // Every copy of a LAN game may leave. A tournament game is over when
        // the server has counted it and says so: no copy leaves (and reads
        // its new standing) before that.
        const bool mayLeave = setup_.Mode != GameMode::Tournament;
        state_.Button8 = {ButtonCaption::ExitToMenu, mayLeave};
        state_.GameOver = true;
        state_.Phase = kPhaseGameOver;
        Emit(TGameEvent{TGameEvent::Kind::GameOver});
    } else {
        // Only the controller may start the next deal; other copies wait for it.
        state_.Button7 = {ButtonCaption::NextRound, controller};
        state_.Phase = kPhaseDealOver;
    }
}

// Clears the playing state so every handler here ignores further input until a new deal is set up.
void TGame::LeaveGame() {
    state_.InGame = false;
    state_.DealState = 0;
    state_.Phase = 0;
    state_.Timer1Running = false;
    state_.Timer1Interval = 20;
    state_.Button7 = {};
    state_.Button8 = {};
    Controls();
}

} // namespace viz
