#pragma once
// Everything the engine asks of the outside world goes through this interface:
// drawing, sounds, pauses, messages to the other copies of a networked game and
// a stream of game events (for recorders such as the history, GIF capture or a
// trace). The window implements it; tests and the simulator plug in recorders
// that neither draw nor sleep.

#include "engine/card.h"
#include "engine/engine_state.h"

#include <array>
#include <string_view>

namespace viz {

// A card flight between two places of the table. Seat 0 means the table
// centre (Index = table position 1..4); the table centre with Index 0 as the
// destination means "off the table".
struct TFlight {
    TCard Card;
    int FromSeat = 0;
    int FromIndex = 0;
    int FromCount = 0; // cards in the source hand before the card left it
    int ToSeat = 0;
    int ToIndex = 0;
};

// A decision made on this copy that the other copies must apply.
struct TNetAction {
    enum class Kind : std::uint8_t { Begin, ExchangeConfirm, ReturnSlot, Move, NextDeal };
    Kind Type = Kind::Move;
    int Slot = 0;  // ReturnSlot: the Zizovi's hand slot
    int Count = 0; // Move: cards played, 0 = pass
    std::array<TCard, kMaxCombination> Cards{};
};

struct TGameEvent {
    enum class Kind : std::uint8_t {
        DealSetUp,    // Seat = starter
        Exchange,     // Seat gives Cards[0] to OtherSeat
        Play,         // Seat plays Count cards
        Pass,         // Seat passes (not for the automatic pass of a seat that is out)
        TableCleared, //
        PlaceGiven,   // Seat gets Place
        DealScored,   // points and totals are in the state
        GameOver,     // the last deal was scored
        MoveApplied,  // end of every applied move (GIF capture refreshes here)
    };
    Kind Type = Kind::Play;
    int Seat = 0;
    int OtherSeat = 0;
    int Place = 0;
    int Count = 0;
    std::array<TCard, kMaxCombination> Cards{};
};

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Presentation. Each call returns when its drawing is done.
    virtual void RedrawHand(int seat, bool faceUp) = 0;
    virtual void RedrawTable() = 0;
    virtual void ShowSay(int seat, SayText text, char style) = 0;
    virtual void RedrawScoreTab(int seat) = 0;
    virtual void FlyCard(const TFlight& flight) = 0;
    virtual void ShowResultPanel(std::int32_t gameResult) = 0;
    // The buttons or the tick timer of the state changed.
    virtual void ControlsChanged() = 0;

    // Sounds by resource name, and the system beep.
    virtual void PlaySound(std::string_view name) = 0;
    virtual void Beep() = 0;

    // Blocks for the given time (the window does not repaint meanwhile).
    virtual void Pause(int milliseconds) = 0;

    // Sends a decision of this copy to the other copies (LAN or tournament).
    virtual void Send(const TNetAction& action) = 0;

    // Game events, for recorders.
    virtual void OnEvent(const TGameEvent& event) = 0;

    // Once per deal, before its hands are dealt and drawn: the window picks
    // the card back the deal shows.
    virtual void DealStarting() {}
};

// A host that does nothing: a base for recorders that need only some calls.
class NullEngineHost : public EngineHost {
public:
    void RedrawHand(int, bool) override {}
    void RedrawTable() override {}
    void ShowSay(int, SayText, char) override {}
    void RedrawScoreTab(int) override {}
    void FlyCard(const TFlight&) override {}
    void ShowResultPanel(std::int32_t) override {}
    void ControlsChanged() override {}
    void PlaySound(std::string_view) override {}
    void Beep() override {}
    void Pause(int) override {}
    void Send(const TNetAction&) override {}
    void OnEvent(const TGameEvent&) override {}
};

} // namespace viz
