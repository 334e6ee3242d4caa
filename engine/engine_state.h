#pragma once
// The one engine record: the deal on the table, whose turn it is, places,
// titles, points and what the two action buttons and the tick timer show.

#include "engine/card.h"
#include "engine/deck.h"
#include "engine/hand.h"

#include <array>
#include <cstdint>
#include <string>

namespace viz {

inline constexpr int kSeats = 3;
inline constexpr int kHumanSeat = 3;
inline constexpr int kMaxCombination = 4;
// One entry per move of a trick. A trick of single cards can run to 54 plays
// with a pass between each, so the record holds more than 54 entries.
inline constexpr int kPassHistorySize = 128;
// Raise offset (table design units) of a card drawn out of its hand.
inline constexpr int kRaiseOffset = 15;

// What happens next (values as stored).
enum : std::uint8_t {
    kPhaseTournamentHalted = 4,
    kPhaseDealOver = 10,
    kPhaseGameOver = 11,
    kPhaseExchangeGiving = 20,
    kPhaseExchangeWaiting = 21,
    kPhaseExchangeReturning = 23,
};

enum : std::uint8_t { kDealWaitingToBegin = 1, kDealRunning = 2 };

// Captions of the two action buttons; the window maps them to words.
enum class ButtonCaption : std::uint8_t {
    None,
    ToBegin,
    ToBeginOfRound,
    Ok,
    Pass,
    ExitToMenu,
    NextRound
};

struct TButtonState {
    ButtonCaption Caption = ButtonCaption::None;
    bool Enabled = false;
};

// Texts of the speech labels over the hands.
enum class SayText : std::uint8_t { Empty, Name, Pass, IGo, Zizovi, ViceZizovi, Citizen };

// Unplayable marks of the human's hand.
inline constexpr char kMarkNone = '#';
inline constexpr char kMarkBlocked = 'b';

struct TEngineState {
    // Flow (values of Phase: 1..3 the seat to move, or one of the kPhase* values).
    std::uint8_t Phase = 0;
    std::uint8_t DealState = 0;
    bool InGame = false;
    bool GameOver = false;
    std::uint8_t DealNumber = 0;
    std::uint8_t Starter = 0;

    // The table (positions 1..4; index 0 unused).
    std::uint8_t TableRank = 0;
    std::uint8_t TableCount = 0;
    std::array<TCard, kMaxCombination + 1> TopCards{};
    std::array<TCard, kMaxCombination + 1> UnderCards{};

    // The move being composed (positions 1..4 hold hand slots; 0 = none).
    std::uint8_t SelectionCount = 0;
    std::array<std::uint8_t, kMaxCombination + 1> Selection{};

    // The current trick (entries 1..; 1 = pass, 0 = play).
    std::array<std::uint8_t, kPassHistorySize + 1> PassHistory{};
    int MoveIndex = 1;

    // Per seat 1..3 (index 0 unused): hand, raise offsets, marks, place.
    std::array<THand, kSeats + 1> Hands{};
    std::array<std::array<int, kHandSlots + 1>, kSeats + 1> Raise{};
    std::array<std::array<char, kHandSlots + 1>, kSeats + 1> Marks{};
    // Some mark may differ from "#" (clearing is skipped otherwise); true at
    // first so that the first clearing writes "#" everywhere.
    bool MarksSet = true;
    std::array<std::uint8_t, kSeats + 1> Place{};
    std::uint8_t ZandarSeat = 0;
    std::uint8_t ViceSeat = 0;
    std::uint8_t CitizenSeat = 0;
    std::array<std::string, kSeats + 1> SeatNames{};

    // The deck of the current deal as dealt (after any replacement).
    TDeck Deck{};

    // Scoring.
    std::array<std::int32_t, kSeats + 1> DealPoints{};
    std::array<std::int32_t, kSeats + 1> GameTotals{};
    std::int32_t GameResult = 0;
    std::int32_t GameNumber = 1;
    std::int32_t GamesBefore = 0;
    std::int32_t ScoreBefore = 0;
    std::int32_t ScoreAfter = 0;
    double RatingBefore = 0.0;
    double RatingAfter = 0.0;

    // Controls the window shows.
    TButtonState Button7;
    TButtonState Button8;
    bool Timer1Running = false;
    int Timer1Interval = 200;
    bool ResultPanelShown = false;

    // Exchange bookkeeping: the Zizovi's return is awaited from another copy.
    bool AwaitingReturnCard = false;
};

// Seat that follows `seat` in playing order (3 is followed by 1).
constexpr int NextSeat(int seat) {
    return seat % kSeats + 1;
}
// Seat before `seat` (1 is preceded by 3).
constexpr int PreviousSeat(int seat) {
    return (seat + kSeats - 2) % kSeats + 1;
}

} // namespace viz
