/*
 * Adapts one TGame to the LanTable interface that the LAN session uses. MayTake compares the
 * engine state with the message kind and the sender's table position, and Apply then hands the
 * step to the engine's matching network entry point. A client checks AwaitsDeal before StartDeal,
 * which sets the engine up for LAN play and deals the server's deck.
 */
#include "net/lan_table.h"

#include <span>

namespace viz::net {

bool GameLanTable::MayTake(const GameMessage& message, int position) const {
    const TEngineState& state = game_.State();
    // Nothing is taken outside a game or in local mode, whatever the message.
    if (!state.InGame || game_.Setup().Mode == GameMode::Local) {
        return false;
    }
    switch (message.Type) {
    case GameMessage::Kind::Begin:
        return state.DealState == kDealWaitingToBegin;
    case GameMessage::Kind::ExchangeConfirm:
        return state.Phase == kPhaseExchangeWaiting && !state.AwaitingReturnCard;
    case GameMessage::Kind::ReturnSlot:
        return state.Phase == kPhaseExchangeWaiting && state.AwaitingReturnCard &&
               state.ZandarSeat == position;
    case GameMessage::Kind::Move:
        // While a deal runs, Phase holds the position to move, so a move counts only from that
        // position.
        return state.DealState == kDealRunning && state.Phase == position;
    }
    return false;
}

bool GameLanTable::Apply(const GameMessage& message) {
    switch (message.Type) {
    case GameMessage::Kind::Begin:
        return game_.BeginFromNetwork();
    case GameMessage::Kind::ExchangeConfirm:
        return game_.ExchangeConfirmFromNetwork();
    case GameMessage::Kind::ReturnSlot:
        return game_.ReturnCardFromNetwork(message.Slot);
    case GameMessage::Kind::Move:
        // Only the first Count cards make up the move, and any MoveError other than None is a
        // refusal.
        return game_.MoveFromNetwork(
                   std::span(message.Cards.data(), static_cast<std::size_t>(message.Count))) ==
               MoveError::None;
    }
    return false;
}

bool GameLanTable::AwaitsDeal(bool firstDeal) const {
    const TEngineState& state = game_.State();
    return firstDeal || (state.InGame && state.Phase == kPhaseDealOver);
}

void GameLanTable::StartDeal(const DealMessage& deal, int ownSeat, bool computerSeat,
                             bool firstDeal) {
    // The current setup is copied so its other fields stay, and Configure runs before the deal so
    // the deal uses these rules.
    TTableSetup setup = game_.Setup();
    setup.Mode = GameMode::Lan;
    setup.OwnSeat = ownSeat;
    setup.ComputerSeat = computerSeat;
    game_.Configure(setup, deal.Rules);
    game_.DealRoundFromDeck(!firstDeal, deal.Deck, deal.Rules, firstDeal);
}

bool GameLanTable::GameOver() const {
    return game_.State().GameOver;
}

void SetEngineSeatNames(const LanGame& lan, TEngineState& state) {
    for (int position = 1; position <= kSeats; ++position) {
        state.SeatNames[position] = WireNameToUtf8(lan.SeatNames[position - 1]);
    }
}

} // namespace viz::net
