/*
 * Plays one seat of a tournament game as a test client over a loopback TCP connection. Poll reads
 * what the server sent, reader_ splits it into units, and Apply takes each parsed unit to deal
 * cards, apply moves, or note chat, game-over, leave and time-out notices. Act then makes this
 * seat's move with the engine's strategy, and Flush sends the actions gathered in host_ back as
 * units. Seat 1 also presses Button7 when it is enabled and reports the final results.
 */
#include "engine_client.h"

#include "engine/hand.h"
#include "engine/scoring.h"
#include "engine/strategy.h"
#include "net/lan_game.h"
#include "raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::test {

// The game is configured before connecting; Send and Poll treat a negative fd_ as no connection.
TEngineClient::TEngineClient(int port, int seat, const TGameRules& rules)
    : seat_(seat), rules_(rules) {
    TTableSetup setup;
    setup.Mode = GameMode::Tournament;
    setup.OwnSeat = seat;
    setup.CardFlight = false;
    game_.Configure(setup, rules_);
    fd_ = viz::test::ConnectToLoopback(port);
}

TEngineClient::~TEngineClient() {
    Drop();
}

// Resets fd_ to -1, so a second call, such as the destructor's, closes nothing.
void TEngineClient::Drop() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

// Success means the whole buffer went out in one call; MSG_NOSIGNAL turns a write to a closed peer
// into an error instead of SIGPIPE.
bool TEngineClient::Send(std::string_view bytes) {
    return fd_ >= 0 && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                           static_cast<ssize_t>(bytes.size());
}

// Returns false only when there is no socket or the peer has closed; a timeout returns true with
// nothing read.
bool TEngineClient::Poll(std::chrono::milliseconds wait) {
    if (fd_ < 0 || closed_) {
        return false;
    }
    pollfd watched{fd_, POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(wait.count())) <= 0) {
        return true;
    }
    char buffer[4096];
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) {
        closed_ = true;
        return false;
    }
    // Units that fail to parse are skipped.
    for (const std::string& unit : reader_.Feed(std::string_view(buffer, got))) {
        if (const auto parsed = net::tour::ParseServerUnit(unit)) {
            Apply(*parsed);
        }
    }
    return true;
}

void TEngineClient::Apply(const net::tour::TServerUnit& unit) {
    using Kind = net::tour::TServerUnit::Kind;
    switch (unit.Type) {
    case Kind::Deal: {
        TDeck deck = unit.Deck;
        if (rules_.NoJokers) {
            ReplaceJokers(deck);
        }
        // deals_ tells the first deal from later ones, and DealRoundFromDeck receives that as two
        // opposite flags.
        const bool first = deals_ == 0;
        ++deals_;
        game_.DealRoundFromDeck(!first, deck, rules_, first);
        return;
    }
    case Kind::Game:
        // The sender's seat is turned into a position relative to this seat before the table
        // decides whether the move may be taken; moves it refuses are dropped.
        if (table_.MayTake(unit.Game, net::PositionOfSeat(seat_, unit.Seat))) {
            table_.Apply(unit.Game);
        }
        return;
    case Kind::Chat:
        chat_.push_back(unit.Text);
        return;
    case Kind::GameOver:
        gameOverUnit_ = true;
        return;
    case Kind::Left:
        leftSeat_ = unit.Seat;
        return;
    case Kind::TimeOut:
        timedOutSeat_ = unit.Seat;
        return;
    }
}

void TEngineClient::Act() {
    if (!state_.InGame || closed_) {
        return;
    }
    if (state_.GameOver) {
        // Only seat 1 reports, only once, and only after the phase has reached game over.
        if (seat_ == 1 && !resultSent_ && state_.Phase == kPhaseGameOver) {
            resultSent_ = true;
            const auto totals = TotalsBySeat();
            std::array<int, 3> results{};
            for (int seat = 1; seat <= 3; ++seat) {
                // Each result is the seat's total against the other two, 3*t minus the sum. Totals
                // 10, 20 and 30 give -30, 0 and 30, which add up to zero.
                results[seat - 1] = 3 * totals[seat - 1] - (totals[0] + totals[1] + totals[2]);
            }
            Send(net::tour::ResultUnit(results, seat_));
        }
        return;
    }
    // In the exchange, pick a card to give back and confirm it with Button7.
    if (state_.Phase == kPhaseExchangeReturning) {
        game_.ClickCard(ChooseReturnCard(state_.Hands[kHumanSeat]));
        game_.Button7Click();
    } else if (state_.Phase == kHumanSeat && state_.DealState == kDealRunning) {
        ChooseComputerMove(state_, kHumanSeat);
        game_.ApplyMove(kHumanSeat, true);
    } else if (seat_ == 1 && state_.Button7.Enabled) {
        game_.Button7Click(); // begin, confirm the exchange, next deal
    }
    // Whatever the game queued in host_ is sent at once.
    Flush();
}

void TEngineClient::Flush() {
    // NextDeal has a unit of its own, and other actions go out only if they convert to a game
    // message. The list is cleared afterwards so nothing is sent twice.
    for (const TNetAction& action : host_.Actions) {
        if (action.Type == TNetAction::Kind::NextDeal) {
            Send(net::tour::NextDealUnit(seat_));
        } else if (const auto message = net::GameMessageFromAction(action, seat_)) {
            Send(net::tour::GameUnit(*message));
        }
    }
    host_.Actions.clear();
}

std::array<int, 3> TEngineClient::TotalsBySeat() const {
    std::array<int, 3> totals{};
    for (int seat = 1; seat <= 3; ++seat) {
        // GameTotals is indexed by position relative to this seat; this reorders it by seat number
        // 1 to 3.
        totals[seat - 1] = state_.GameTotals[net::PositionOfSeat(seat_, seat)];
    }
    return totals;
}

int TEngineClient::OwnResult() const {
    return ResultOfSeat(state_.GameTotals, kHumanSeat);
}

} // namespace viz::test
