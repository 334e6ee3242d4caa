#include "engine/scoring.h"

#include <cmath>
#include <cstdio>

namespace viz {

std::int32_t NormalDealPoints(int place) {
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
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double ClubRatingAfter(std::int32_t gamesBefore, double ratingBefore, std::int32_t gameResult,
                       std::int32_t gameNumber) {
    if (gameNumber <= 0) {
        return ratingBefore;
    }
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
    copy.Rating = (n * (fetched.Rating - n / 20.0) - 50.0) / (n + 1.0) + (n + 1.0) / 20.0;
    return copy;
}

void SettleAccountGame(TWxlGame& record, std::int32_t konLAtStart, std::int32_t gameResult,
                       std::int32_t scoreAfter) {
    const double kon = record.Kon;
    if (record.Kon > 0) {
        record.Rating = kon / 20.0 + (50.0 + kon * (record.Rating - kon / 20.0) + gameResult) / kon;
    }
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
    if (text == "-0.00") {
        text = "0.00";
    }
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    if (text.size() < 6) {
        text.insert(0, 6 - text.size(), ' ');
    }
    return text;
}

TCount MakeGeneralScore(const TGeneralScoreInput& in) {
    TCount count;
    count.Count_KonAll = std::to_string(in.GameNumber);
    count.Count_ScoCur = std::to_string(in.GameResult);
    switch (in.Kind) {
    case PlayerKind::Club: {
        const int inCycle = in.GameNumber % 20;
        count.Count_KonCur = std::to_string(inCycle == 0 ? 20 : inCycle);
        count.Count_ScoBeg = std::to_string(in.ScoreBefore);
        count.Count_ScoAll = std::to_string(in.ScoreBefore + in.GameResult);
        count.Count_ReiBeg = FormatRating2(in.RatingBefore);
        count.Count_ReiCur = FormatRating2(
            ClubRatingAfter(in.GamesBefore, in.RatingBefore, in.GameResult, in.GameNumber));
        break;
    }
    case PlayerKind::Account:
        count.Count_KonCur = std::to_string(in.AccountKonL + 1);
        count.Count_ScoBeg = std::to_string(in.ScoreBefore);
        count.Count_ScoAll = std::to_string(in.ScoreBefore + in.GameResult);
        count.Count_ReiBeg = std::to_string(static_cast<long long>(RoundHalfEven(in.AccountRating)));
        count.Count_ReiCur = "?";
        break;
    case PlayerKind::Tournament:
        count.Count_KonCur = "-";
        count.Count_ScoBeg = std::to_string(in.TournamentScore);
        count.Count_ScoAll = std::to_string(in.TournamentScore + in.GameResult);
        count.Count_ReiBeg =
            std::to_string(static_cast<long long>(RoundHalfEven(in.TournamentRating)));
        count.Count_ReiCur = "?";
        break;
    }
    return count;
}

} // namespace viz
