#pragma once
// A player's copy for the tests: a headless engine copy in one seat that
// applies what the server sends the way a player's copy does and makes its
// own decisions with the computer strategy, over a plain loopback socket.

#include "engine/engine_host.h"
#include "engine/game.h"
#include "net/lan_table.h"
#include "net/tour/tour_reader.h"
#include "net/tour/tour_units.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace viz::test {

class TEngineClient {
public:
    TEngineClient(int port, int seat, const TGameRules& rules);
    ~TEngineClient();

    bool Connected() const { return fd_ >= 0; }
    bool Send(std::string_view bytes);
    // Reads what arrived within `wait` and applies its units; false when
    // the server closed the link.
    bool Poll(std::chrono::milliseconds wait);
    // Sends the own decision when one is due (seat 1 also starts deals,
    // confirms the exchange, asks for the next deal and sends the result).
    void Act();
    // Closes the own end.
    void Drop();

    int Seat() const { return seat_; }
    bool LinkClosed() const { return closed_; }
    int Deals() const { return deals_; }
    bool GameOverUnit() const { return gameOverUnit_; }
    bool EngineGameOver() const { return state_.GameOver; }
    std::optional<int> LeftSeat() const { return leftSeat_; }
    std::optional<int> TimedOutSeat() const { return timedOutSeat_; }
    std::vector<std::string> Chat() const { return chat_; }
    // The game totals by seat, seat 1 first, and the own result.
    std::array<int, 3> TotalsBySeat() const;
    int OwnResult() const;
    const TEngineState& State() const { return state_; }

private:
    class THost final : public NullEngineHost {
    public:
        void Send(const TNetAction& action) override { Actions.push_back(action); }
        std::vector<TNetAction> Actions;
    };
    class TNoDecks final : public DeckSource {
    public:
        bool NextDeck(TDeck&) override { return false; }
    };

    void Apply(const net::tour::TServerUnit& unit);
    void Flush();

    int fd_ = -1;
    int seat_;
    TGameRules rules_;
    TEngineState state_;
    THost host_;
    TNoDecks decks_;
    TGame game_{state_, host_, decks_};
    net::GameLanTable table_{game_};
    net::tour::TTourReader reader_{true};
    bool closed_ = false;
    int deals_ = 0;
    bool gameOverUnit_ = false;
    bool resultSent_ = false;
    std::optional<int> leftSeat_;
    std::optional<int> timedOutSeat_;
    std::vector<std::string> chat_;
};

} // namespace viz::test
