/*
 * Decides whether a client's save of a game account is a charge or a settlement, and builds the
 * record to store. JudgeGameSave checks the version and ranges, then routes on Kon: one higher
 * goes to JudgeCharge, equal goes to JudgeSettlement. Both accept through Accepted, which keeps
 * the sent R1 and R2 and raises the version by one.
 */
#include "server/account/game_account_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace viz::server::account {
namespace {

// A sent KonL must lie in 0 to 19.
constexpr std::int32_t kCycleGames = 20;

TSaveVerdict Refused(std::string why) {
    TSaveVerdict verdict;
    verdict.Why = std::move(why);
    return verdict;
}

// Ratings travel as the shortest decimal text of the double, so a rating
// computed by the same functions comes back exactly; a little room is left
// for a client that computes in another order.
bool SameRating(double sent, double expected) {
    // NaN or infinite ratings fail. The slack is relative: for an expected rating of 1500 it is
    // 1.5e-4, and below magnitude 1 it is 1e-7.
    return std::isfinite(sent) &&
           std::fabs(sent - expected) <= 1e-7 * std::max(1.0, std::fabs(expected));
}

TSaveVerdict Accepted(const TStoredGame& stored, TWxlGame next, const TWxlGame& sent) {
    TSaveVerdict verdict;
    verdict.Accepted = true;
    next.R1 = sent.R1;
    next.R2 = sent.R2;
    verdict.Next.Game = std::move(next);
    verdict.Next.Version = stored.Version + 1;
    return verdict;
}

TSaveVerdict JudgeCharge(const TStoredGame& stored, const TWxlGame& sent) {
    const TWxlGame expected = ProvisionalAccountCopy(stored.Game);
    if (sent.KonL != 0 || sent.Score != 0) {
        return Refused("a charge clears KonL and Score");
    }
    if (sent.Sessions != stored.Game.Sessions || sent.Best != stored.Game.Best) {
        return Refused("a charge keeps Sessions and Best");
    }
    if (!SameRating(sent.Rating, expected.Rating)) {
        return Refused("not the provisional rating");
    }
    TSaveVerdict verdict = Accepted(stored, expected, sent);
    verdict.Next.Charged = true;
    // Keeps the KonL and Score this charge clears so a later settlement can rebuild the cycle from
    // them.
    verdict.Next.ChargedKonL = stored.Game.KonL;
    verdict.Next.ChargedScore = stored.Game.Score;
    return verdict;
}

TSaveVerdict JudgeSettlement(const TStoredGame& stored, const TWxlGame& sent) {
    if (!stored.Charged || stored.Game.Kon <= 0) {
        return Refused("no game to settle");
    }
    // SettleAccountGame gives kon/20 + (50 + kon (R - kon/20) + result) / kon
    // for the stored rating R, so result = kon (sent - R) - 50.
    const double kon = stored.Game.Kon;
    // For example, kon 10, stored rating 30 and sent rating 25.5 give 10 × (−4.5) − 50 = −95.
    const double result = kon * (sent.Rating - stored.Game.Rating) - 50.0;
    // The extra 0.5 lets a value that rounds to ±540 pass.
    if (!std::isfinite(result) || std::fabs(result) > kMaxGameResult + 0.5) {
        return Refused("no game moves the rating that far");
    }
    const auto gameResult = static_cast<std::int32_t>(std::lround(result));
    TWxlGame expected = stored.Game;
    SettleAccountGame(expected, stored.ChargedKonL, gameResult, stored.ChargedScore + gameResult);
    if (!SameRating(sent.Rating, expected.Rating)) {
        return Refused("the rating is not one of a whole game result");
    }
    if (sent.KonL != expected.KonL || sent.Score != expected.Score ||
        sent.Sessions != expected.Sessions || sent.Best != expected.Best) {
        return Refused("KonL, Score, Sessions or Best do not follow from the game");
    }
    // Next.Charged stays false, so the next settlement needs a new charge first.
    return Accepted(stored, expected, sent);
}

} // namespace

TSaveVerdict JudgeGameSave(const TStoredGame& stored, const TWxlGame& sent, long long sentVersion) {
    if (sentVersion != stored.Version) {
        return Refused("stale version");
    }
    if (sent.KonL < 0 || sent.KonL >= kCycleGames || sent.Sessions < stored.Game.Sessions) {
        return Refused("KonL out of range or Sessions going back");
    }
    // The INT32_MAX test keeps Kon + 1 from overflowing.
    if (stored.Game.Kon < INT32_MAX && sent.Kon == stored.Game.Kon + 1) {
        return JudgeCharge(stored, sent);
    }
    if (sent.Kon == stored.Game.Kon) {
        return JudgeSettlement(stored, sent);
    }
    return Refused("Kon may only grow by one");
}

} // namespace viz::server::account
