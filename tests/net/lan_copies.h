/*
 * Builds stand-alone copies of the LAN game for tests. Each Copy wires one engine state, TGame,
 * GameLanTable and LanSession together by reference; CopyHost sits between the game and the
 * session, forwarding the game's outgoing actions and keeping a history of events written in
 * network seats. SeededDecks feeds each copy's game shuffled decks from a seed. StartServerGame
 * configures and deals the first round on the server copy. Act then moves one copy a single step
 * through the same button, card-click and timer entry points the window uses, and judges by
 * EngineDigest whether anything changed.
 */
#pragma once
// Copies of the program in one LAN game, each with its own engine state,
// game, session and record of what happened, and a driver that makes each
// copy's player act through the entry points of the buttons and card clicks.

#include "engine/autoplay.h"
#include "engine/game.h"
#include "engine/strategy.h"
#include "net/lan_session.h"
#include "net/lan_table.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace viz::net::test {

// Each card is written with a leading space, so two cards give " A B" (codes from CardCodeToUtf8)
// and a count of 0 gives an empty string.
inline std::string CardsText(const TCard* cards, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += " " + CardCodeToUtf8(cards[i]);
    }
    return text;
}

// Records the game by network seats, so that every copy's record reads the
// same; sends this copy's decisions through its session.
class CopyHost final : public NullEngineHost {
public:
    // Set by Copy's constructor; all three must point at the copy's own objects before the game
    // raises its first event.
    LanSession* Session = nullptr;
    TGame* Game = nullptr;
    const LanGame* Lan = nullptr;
    std::vector<std::string> History;
    std::vector<LanNotice> Notices;

    // Converts an engine position, which is relative to this copy's own seat, to the network seat
    // that reads the same on every copy.
    int SeatOf(int position) const { return SeatAtPosition(Lan->LanSeat, position); }

    void Send(const TNetAction& action) override { Session->SendAction(action); }
    void OnEvent(const TGameEvent& event) override {
        const TEngineState& state = Game->State();
        switch (event.Type) {
        case TGameEvent::Kind::DealSetUp: {
            // Only the copy in network seat 1 hands the dealt deck and the rules to its session.
            if (Lan->LanSeat == 1) {
                Session->OnDealSetUp(state.Deck, Game->Rules());
            }
            // Indexed by network seat 1..3, so index 0 stays empty; hand slots are read from index
            // 1.
            std::array<std::string, 4> hands;
            for (int position = 1; position <= kSeats; ++position) {
                const THand& hand = state.Hands[position];
                hands[SeatOf(position)] = CardsText(&hand.Slot[1], hand.Count);
            }
            History.push_back("deal " + std::to_string(state.DealNumber) + " starter s" +
                              std::to_string(SeatOf(event.Seat)) + " |" + hands[1] + " |" +
                              hands[2] + " |" + hands[3]);
            break;
        }
        case TGameEvent::Kind::Play:
            History.push_back("play s" + std::to_string(SeatOf(event.Seat)) +
                              CardsText(event.Cards.data(), event.Count));
            break;
        case TGameEvent::Kind::Pass:
            History.push_back("pass s" + std::to_string(SeatOf(event.Seat)));
            break;
        case TGameEvent::Kind::Exchange:
            History.push_back("give s" + std::to_string(SeatOf(event.Seat)) + " s" +
                              std::to_string(SeatOf(event.OtherSeat)) +
                              CardsText(event.Cards.data(), 1));
            break;
        case TGameEvent::Kind::DealScored: {
            // Totals are reordered by network seat so the line is identical on every copy whatever
            // its own position.
            std::array<std::int32_t, 4> totals{};
            for (int position = 1; position <= kSeats; ++position) {
                totals[SeatOf(position)] = state.GameTotals[position];
            }
            History.push_back("totals " + std::to_string(totals[1]) + " " +
                              std::to_string(totals[2]) + " " + std::to_string(totals[3]));
            break;
        }
        default:
            break;
        }
    }
};

// Deals the server's decks.
class SeededDecks final : public DeckSource {
public:
    // Copies built with the same seed draw the same sequence of decks.
    explicit SeededDecks(std::uint64_t seed) : random_(seed) {}
    bool NextDeck(TDeck& deck) override {
        ShuffleDeck(deck, random_);
        // Never runs out: every call shuffles a new deck and reports success.
        return true;
    }

private:
    SeededRandom random_;
};

// Member order matters: state, lan, host and decks are declared before game, table and session,
// which take them by reference in their initializers, and output_ comes before session for the
// same reason.
struct Copy {
    // Links the host to this copy's session, game and lan, then configures the game for LAN mode
    // with card flight turned off.
    Copy(LanOutput& output, std::uint64_t seed) : decks(seed), output_(output) {
        host.Session = &session;
        host.Game = &game;
        host.Lan = &lan;
        TTableSetup setup;
        setup.Mode = GameMode::Lan;
        setup.CardFlight = false;
        game.Configure(setup, {});
    }

    TEngineState state;
    LanGame lan;
    CopyHost host;
    SeededDecks decks;
    TGame game{state, host, decks};
    GameLanTable table{game};
    LanOutput& output_;
    LanSession session{lan, table, output_};
};

// Server: the game starts once the clients are admitted.
inline bool StartServerGame(Copy& server, const TGameRules& rules) {
    // Starts from the game's current setup, makes seat 1 the server's own seat, takes the computer
    // seat from the session, records seat 1's player, and returns DealRound's result.
    TTableSetup setup = server.game.Setup();
    setup.OwnSeat = 1;
    setup.ComputerSeat = server.session.ComputerSeat();
    server.game.Configure(setup, rules);
    server.game.SetPlayerRecord(1, 0, 0.0);
    return server.game.DealRound(false);
}

// A digest of what a message could change in the engine.
inline std::string EngineDigest(const TEngineState& state) {
    // Covers the phase, deal state, move index, table cards and every hand, so any engine change
    // an action or message causes shows up as a different string.
    std::ostringstream out;
    out << int(state.Phase) << ' ' << int(state.DealState) << ' ' << state.InGame << ' '
        << int(state.DealNumber) << ' ' << state.MoveIndex << ' ' << int(state.TableCount) << ' '
        << int(state.TableRank) << ' ' << state.AwaitingReturnCard;
    for (int seat = 1; seat <= kSeats; ++seat) {
        out << " |" << CardsText(&state.Hands[seat].Slot[1], state.Hands[seat].Count);
    }
    return out.str();
}

// Nothing means no visible change, Acted a change, and Failed an entry point that refused a step
// the state said was possible.
enum class ActResult { Nothing, Acted, Failed };

// One action of this copy's player (or the server's computer seat), as the
// window's buttons and the tick would do it.
inline ActResult Act(Copy& copy) {
    TEngineState& state = copy.state;
    TGame& game = copy.game;
    // Outside a game there is nothing to do.
    if (!state.InGame) {
        return ActResult::Nothing;
    }
    // Taken before acting so the result can be judged by the state itself rather than by what the
    // entry point returned.
    const std::string before = EngineDigest(state);
    const bool server = copy.lan.LanSeat == 1;
    // Only the server begins a waiting deal; on a client this branch does nothing, and Act reports
    // Nothing.
    if (state.DealState == kDealWaitingToBegin) {
        if (server && game.Button7Click() == ButtonResult::Ignored) {
            return ActResult::Failed;
        }
    } else if (state.Phase == kHumanSeat && state.Hands[kHumanSeat].Count > 0) {
        if (!ClickComputerChoiceForHuman(game, state)) {
            return ActResult::Failed;
        }
        const ButtonResult result =
            state.SelectionCount == 0 ? game.Button8Click() : game.Button7Click();
        if (result == ButtonResult::Ignored) {
            return ActResult::Failed;
        }
    } else if (state.Phase == kPhaseExchangeReturning) {
        if (game.ClickCard(ChooseReturnCard(state.Hands[kHumanSeat])) != ClickResult::Chosen ||
            game.Button7Click() == ButtonResult::Ignored) {
            return ActResult::Failed;
        }
    } else if ((state.Phase == kPhaseExchangeWaiting || state.Phase == kPhaseDealOver) &&
               state.Button7.Enabled) {
        if (game.Button7Click() == ButtonResult::Ignored) {
            return ActResult::Failed;
        }
    } else if (state.Phase == 1 || state.Phase == 2) {
        game.Timer1Timer();
    }
    // A step that the entry point accepted but that left the digest unchanged counts as Nothing.
    return EngineDigest(state) == before ? ActResult::Nothing : ActResult::Acted;
}

} // namespace viz::net::test
