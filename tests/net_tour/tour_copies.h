#pragma once
// Copies of the program at one tournament table, each with its engine, its
// tournament state and its link session, a recording of what each session
// asked of its window and transport, and a scripted tournament server that
// deals, relays and ends the game as the real one does.

#include "engine/autoplay.h"
#include "engine/game.h"
#include "engine/strategy.h"
#include "net/lan_table.h"
#include "net/tour/tour_session.h"
#include "net/tour/tour_units.h"
#include "online/tournament/tournament_state.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace viz::net::tour::test {

// What a session did to its transport and window.
class RecordingOutput final : public TourOutput {
public:
    std::vector<std::string> Sent;
    std::vector<TourNotice> Notices;
    int Closes = 0;
    bool TimerRunning = false;

    void Send(std::string_view unit) override { Sent.emplace_back(unit); }
    void Close() override { ++Closes; }
    void SetMoveTimer(bool running) override { TimerRunning = running; }
    void Notify(const TourNotice& notice) override { Notices.push_back(notice); }

    std::vector<TourNotice> OfKind(TourNotice::Kind kind) const {
        std::vector<TourNotice> found;
        for (const TourNotice& notice : Notices) {
            if (notice.Type == kind) {
                found.push_back(notice);
            }
        }
        return found;
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const TourNotice& notice : OfKind(TourNotice::Kind::Sound)) {
            names.push_back(notice.Text);
        }
        return names;
    }
    // Units sent whose text begins with `prefix`.
    int SentCount(std::string_view prefix) const {
        int n = 0;
        for (const std::string& unit : Sent) {
            n += unit.starts_with(prefix) ? 1 : 0;
        }
        return n;
    }
};

// The engine host of a copy: decisions go to the session, events too.
class TourHost final : public NullEngineHost {
public:
    TourSession* Session = nullptr;
    void Send(const TNetAction& action) override { Session->SendAction(action); }
    void OnEvent(const TGameEvent& event) override { Session->OnGameEvent(event); }
};

class NoDecks final : public DeckSource {
public:
    bool NextDeck(TDeck&) override { return false; }
};

struct TourCopy {
    TourCopy() {
        host.Session = &session;
        TTableSetup setup;
        setup.CardFlight = false;
        game.Configure(setup, {});
    }
    // Takes seat `seat` of table `table` and connects.
    void Join(int table, int seat) {
        session.Open(table, seat);
        session.OnConnected();
    }

    viz::tour::TTournamentState tour;
    TEngineState state;
    TourHost host;
    NoDecks decks;
    TGame game{state, host, decks};
    GameLanTable table{game};
    RecordingOutput output;
    TourSession session{tour, game, table, output};
};

inline TDeck ShuffledDeck(std::uint64_t seed) {
    TDeck deck{};
    SeededRandom random(seed);
    ShuffleDeck(deck, random);
    return deck;
}

// The tournament server of one table in memory: the three copies' units go
// through it. It deals on connection of the third seat and on "bnext",
// relays "s" and "h" units to the other two seats, answers "o" with the end
// of the game to every seat and "TOut" with the time-out to the others.
class ScriptedServer {
public:
    ScriptedServer(std::array<TourCopy*, 3> seats, std::uint64_t seed)
        : seats_(seats), random_(seed) {}

    std::vector<std::array<int, 3>> Results; // the "o" units received
    int Deals = 0;
    // Whether the game's end goes to every seat when seat 1's results come.
    bool AnswerResults = true;

    // Moves every unit sent so far to its receivers; false when nothing moved.
    bool Pump() {
        bool moved = false;
        for (int seat = 1; seat <= 3; ++seat) {
            RecordingOutput& out = seats_[static_cast<std::size_t>(seat - 1)]->output;
            while (read_[static_cast<std::size_t>(seat - 1)] < out.Sent.size()) {
                const std::string unit = out.Sent[read_[static_cast<std::size_t>(seat - 1)]++];
                Handle(seat, unit);
                moved = true;
            }
        }
        while (!mail_.empty()) {
            auto [to, text] = mail_.front();
            mail_.pop_front();
            seats_[static_cast<std::size_t>(to - 1)]->session.OnBytes(text);
            moved = true;
        }
        return moved;
    }

private:
    void Handle(int from, const std::string& text) {
        const auto unit = ParseClientUnit(text);
        if (!unit || unit->Seat != from) {
            return;
        }
        switch (unit->Type) {
        case TClientUnit::Kind::Connect:
            if (++connected_ == 3) {
                Deal();
            }
            break;
        case TClientUnit::Kind::Chat:
        case TClientUnit::Kind::Game:
            ToOthers(from, text);
            break;
        case TClientUnit::Kind::NextDeal:
            if (from == 1) {
                Deal();
            }
            break;
        case TClientUnit::Kind::Result:
            Results.push_back(unit->Results);
            if (AnswerResults) {
                ToAll(GameOverUnit());
            }
            break;
        case TClientUnit::Kind::TimeOut:
            ToOthers(from, TimedOutUnit(from));
            break;
        case TClientUnit::Kind::Leave:
            ToOthers(from, LeftUnit(from));
            break;
        }
    }
    void Deal() {
        TDeck deck{};
        ShuffleDeck(deck, random_);
        ++Deals;
        ToAll(DealUnit(deck));
    }
    void ToAll(const std::string& text) {
        for (int seat = 1; seat <= 3; ++seat) {
            mail_.emplace_back(seat, text);
        }
    }
    void ToOthers(int from, const std::string& text) {
        for (int seat = 1; seat <= 3; ++seat) {
            if (seat != from) {
                mail_.emplace_back(seat, text);
            }
        }
    }

    std::array<TourCopy*, 3> seats_;
    SeededRandom random_;
    std::array<std::size_t, 3> read_{};
    std::deque<std::pair<int, std::string>> mail_;
    int connected_ = 0;
};

// One action of a copy's player as the window's buttons would take it; the
// other positions are the other copies' business. False: nothing to do.
inline bool Act(TourCopy& copy) {
    TEngineState& state = copy.state;
    TGame& game = copy.game;
    if (!state.InGame) {
        return false;
    }
    if (state.Phase == kHumanSeat && state.DealState == kDealRunning &&
        state.Hands[kHumanSeat].Count > 0) {
        if (!ClickComputerChoiceForHuman(game, state)) {
            return false;
        }
        const ButtonResult result =
            state.SelectionCount == 0 ? game.Button8Click() : game.Button7Click();
        return result != ButtonResult::Ignored;
    }
    if (state.Phase == kPhaseExchangeReturning) {
        return game.ClickCard(ChooseReturnCard(state.Hands[kHumanSeat])) == ClickResult::Chosen &&
               game.Button7Click() != ButtonResult::Ignored;
    }
    if (state.Button7.Enabled && state.Phase != kPhaseGameOver) {
        return game.Button7Click() != ButtonResult::Ignored;
    }
    return false;
}

} // namespace viz::net::tour::test
