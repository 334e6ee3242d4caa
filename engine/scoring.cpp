/*
 * Turns deal places and game results into points, ratings and the text of the general-score
 * window. Club ratings are a running mean, rounded half to even at six decimals. Account ratings
 * take two steps: ProvisionalAccountCopy books a starting game as a 50-point loss, and
 * SettleAccountGame, applied to that copy at the end, replaces the loss with the real result.
 * MakeGeneralScore renders every field as text through Decimal and FormatRating2.
 */
#include "engine/scoring.h"

#include <cmath>
#include <cstdio>

namespace viz {
namespace {

std::string Decimal(long long value) {
    // 24 bytes hold any long long in decimal, sign and terminator included, so n is the full
    // length.
    char buffer[24];
    const int n = std::snprintf(buffer, sizeof buffer, "%lld", value);
    return std::string(buffer, static_cast<std::size_t>(n));
}

} // namespace

std::int32_t NormalDealPoints(int place) {
    // Place 3 gets 6 and place 2 gets 3; every other place, out-of-range ones included, gets 0.
    switch (place) {
    case 3:
        return 6;
    case 2:
        return 3;
    default:
        return 0;
    }
}

std::int32_t ResultOfSeat(const std::array<std::int32_t, kSeats + 1>& totals, int seat) {
    std::int32_t result = 0;
    // For example, totals 10, 4 and -2 give seat 1 a result of 20 - 4 + 2 = 18. The three results
    // always sum to 0.
    for (int s = 1; s <= kSeats; ++s) {
        result += s == seat ? 2 * totals[s] : -totals[s];
    }
    return result;
}

double RoundHalfEven(double x) {
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5) {
        return floor;
    }
    if (diff > 0.5) {
        return floor + 1.0;
    }
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2, because
    // fmod(-3, 2) is -1.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double ClubRatingAfter(std::int32_t gamesBefore, double ratingBefore, std::int32_t gameResult,
                       std::int32_t gameNumber) {
    // This guards the division below; a game number of 0 or less leaves the rating unchanged.
    if (gameNumber <= 0) {
        return ratingBefore;
    }
    // Rounding happens in millionths. For example, 4 games at 2.5 plus a result of 30 over game 5
    // gives (10 + 3) * 1e6 / 5 = 2600000, so the rating is 2.6.
    const double mean = (gamesBefore * ratingBefore + gameResult / 10.0) * 1000000.0 / gameNumber;
    double rating = RoundHalfEven(mean) / 1000000.0;
    if (rating > 99.99) {
        rating = 99.99;
    } else if (rating < -99.99) {
        rating = -99.99;
    }
    return rating;
}

TWxlGame ProvisionalAccountCopy(const TWxlGame& fetched) {
    TWxlGame copy = fetched;
    const double n = fetched.Kon;
    copy.Kon = fetched.Kon + 1;
    copy.KonL = 0;
    copy.Score = 0;
    // For example, 4 games at 10 give (4 * 9.8 - 50) / 5 + 0.25 = -1.91, and 0 games give -49.95.
    copy.Rating = (n * (fetched.Rating - n / 20.0) - 50.0) / (n + 1.0) + (n + 1.0) / 20.0;
    return copy;
}

void SettleAccountGame(TWxlGame& record, std::int32_t konLAtStart, std::int32_t gameResult,
                       std::int32_t scoreAfter) {
    const double kon = record.Kon;
    // Kon already includes this game. The formula undoes the provisional step, adding back 50 and
    // adding gameResult in its place; a Kon of 0 would divide by zero, so the rating is then left
    // alone.
    if (record.Kon > 0) {
        record.Rating = kon / 20.0 + (50.0 + kon * (record.Rating - kon / 20.0) + gameResult) / kon;
    }
    // The 20th game closes the cycle: Best may rise to the final score, Sessions grows, and the
    // cycle counters restart.
    if (konLAtStart + 1 >= 20) {
        if (record.Best < scoreAfter) {
            record.Best = scoreAfter;
        }
        record.Sessions += 1;
        record.KonL = 0;
        record.Score = 0;
    } else {
        record.KonL = konLAtStart + 1;
        record.Score = scoreAfter;
    }
}

std::string FormatRating2(double rating) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rating);
    std::string text = buffer;
    // A tiny negative rating prints as -0.00, which is shown as 0.00.
    if (text == "-0.00") {
        text = "0.00";
    }
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    constexpr std::size_t kWidth = 6;
    return text.size() < kWidth ? std::string(kWidth - text.size(), ' ') + text : text;
}

TCount MakeGeneralScore(const TGeneralScoreInput& in) {
    TCount count;
    count.Count_KonAll = Decimal(in.GameNumber);
    count.Count_ScoCur = Decimal(in.GameResult);
    switch (in.Kind) {
    case PlayerKind::Club: {
        // The game within a cycle of 20: game 40 shows 20, and game 41 shows 1.
        const int inCycle = in.GameNumber % 20;
        count.Count_KonCur = Decimal(inCycle == 0 ? 20 : inCycle);
        count.Count_ScoBeg = Decimal(in.ScoreBefore);
        count.Count_ScoAll = Decimal(in.ScoreBefore + in.GameResult);
        count.Count_ReiBeg = FormatRating2(in.RatingBefore);
        count.Count_ReiCur = FormatRating2(
            ClubRatingAfter(in.GamesBefore, in.RatingBefore, in.GameResult, in.GameNumber));
        break;
    }
    case PlayerKind::Account:
        count.Count_KonCur = Decimal(in.AccountKonL + 1);
        count.Count_ScoBeg = Decimal(in.ScoreBefore);
        count.Count_ScoAll = Decimal(in.ScoreBefore + in.GameResult);
        count.Count_ReiBeg = Decimal(static_cast<long long>(RoundHalfEven(in.AccountRating)));
        // The account rating after the game is only known once SettleAccountGame has run.
        count.Count_ReiCur = "?";
        break;
    case PlayerKind::Tournament:
        count.Count_KonCur = "-";
        count.Count_ScoBeg = Decimal(in.TournamentScore);
        count.Count_ScoAll = Decimal(in.TournamentScore + in.GameResult);
        count.Count_ReiBeg = Decimal(static_cast<long long>(RoundHalfEven(in.TournamentRating)));
        count.Count_ReiCur = "?";
        break;
    }
    return count;
}

} // namespace viz
