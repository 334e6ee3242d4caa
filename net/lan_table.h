#pragma once
// What the LAN session asks of the game engine, and the adapter over TGame.

#include "engine/game.h"
#include "net/lan_game.h"
#include "net/lan_messages.h"

namespace viz::net {

class LanTable {
public:
    virtual ~LanTable() = default;

    // Whether the player at table position `position` may take the step of
    // `message` now (its turn to move, the Zizovi returning a card, a deal
    // waiting to begin...). Checked before a message is forwarded or applied.
    virtual bool MayTake(const GameMessage& message, int position) const = 0;
    // Applies a received step; false when the engine refused it.
    virtual bool Apply(const GameMessage& message) = 0;
    // Client: whether a deal can start now (the first of the game, or the
    // previous deal is over).
    virtual bool AwaitsDeal(bool firstDeal) const = 0;
    // Client: starts a deal from the server's deck and rules, without shuffling.
    virtual void StartDeal(const DealMessage& deal, int ownSeat, bool computerSeat,
                           bool firstDeal) = 0;
    // The last deal of the game has been scored.
    virtual bool GameOver() const = 0;
};

// The session's engine: one copy's TGame.
class GameLanTable final : public LanTable {
public:
    explicit GameLanTable(TGame& game) : game_(game) {}

    bool MayTake(const GameMessage& message, int position) const override;
    bool Apply(const GameMessage& message) override;
    bool AwaitsDeal(bool firstDeal) const override;
    void StartDeal(const DealMessage& deal, int ownSeat, bool computerSeat,
                   bool firstDeal) override;
    bool GameOver() const override;

private:
    TGame& game_;
};

// The names on the speech labels of a LAN game: the LAN names by table
// position, as UTF-8 without trailing blanks.
void SetEngineSeatNames(const LanGame& lan, TEngineState& state);

} // namespace viz::net
