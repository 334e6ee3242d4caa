#pragma once
// Deal points, game results, ratings, the account totals record and the
// general-score record.

#include "engine/engine_state.h"

#include <cstdint>
#include <string>

namespace viz {

// Points of a normal deal by place: Zizovi 6, Vice-Zizovi 3, Citizen 0.
std::int32_t NormalDealPoints(int place);

// The result of a seat: twice its total minus the totals of the other two.
std::int32_t ResultOfSeat(const std::array<std::int32_t, kSeats + 1>& totals, int seat);

// Rounds to the nearest integer, halves to even.
double RoundHalfEven(double x);

// Rating of a club or LAN player after a game: the running mean of one tenth
// of the results, kept to six decimals, within -99.99..99.99.
double ClubRatingAfter(std::int32_t gamesBefore, double ratingBefore, std::int32_t gameResult,
                       std::int32_t gameNumber);

// A player's account totals, as the account service stores them.
struct TWxlGame {
    std::int32_t Kon = 0;
    std::int32_t Score = 0;
    std::int32_t Sessions = 0;
    double Rating = 0.0;
    char PlayNow = ' ';
    std::int32_t R1 = 0;
    std::string R2;
    std::int32_t Place = 0;
    std::int32_t Best = 0;
    std::int32_t Best5 = 0;
    std::int32_t Best6 = 0;
    std::int32_t Best7 = 0;
    std::int32_t Best8 = 0;
    std::int32_t KonL = 0;
    char WindA = ' ';
    char WindB = ' ';
    std::uint8_t WhoL = 0;
    std::uint8_t SkL = 0;
    std::int32_t Bank = 0;
    std::uint8_t DoBank = 0;
    std::int32_t Win = 0, WinL = 0, Won = 0, WonL = 0, Nih = 0, NihL = 0, Sco = 0, ScoL = 0;
};

// The copy sent when an account game starts: the game counts as a loss of 50
// points until its end replaces it.
TWxlGame ProvisionalAccountCopy(const TWxlGame& fetched);

// Settles an account game on the record fetched at its end (the provisional
// copy). The cycle count comes from `konLAtStart`, the value the player had
// before the provisional copy reset it on the service.
void SettleAccountGame(TWxlGame& record, std::int32_t konLAtStart, std::int32_t gameResult,
                       std::int32_t scoreAfter);

// The general score ("General score" window): every field is text.
struct TCount {
    std::string Count_KonAll;
    std::string Count_KonCur;
    std::string Count_ScoBeg;
    std::string Count_ScoCur;
    std::string Count_ScoAll;
    std::string Count_ReiBeg;
    std::string Count_ReiCur;
};

// A rating with two decimals, comma separator, left-padded to 6 characters.
std::string FormatRating2(double rating);

enum class PlayerKind : std::uint8_t { Club, Account, Tournament };

struct TGeneralScoreInput {
    PlayerKind Kind = PlayerKind::Club;
    std::int32_t GameNumber = 1;
    std::int32_t GamesBefore = 0;
    std::int32_t ScoreBefore = 0;
    std::int32_t GameResult = 0;
    double RatingBefore = 0.0;
    std::int32_t AccountKonL = 0;     // account players
    double AccountRating = 0.0;       // account players
    std::int32_t TournamentScore = 0; // tournament: the start score
    double TournamentRating = 0.0;    // tournament: the rating
};

TCount MakeGeneralScore(const TGeneralScoreInput& in);

} // namespace viz
