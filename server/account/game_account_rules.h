#pragma once
// What a save of a player's game account may change. The game saves its
// account twice per rated game, and the server accepts nothing else:
//
//  - the charge, when a game starts: Kon one higher, KonL and Score 0,
//    Sessions and Best as stored, and the provisional rating that counts the
//    game as a loss of 50 (the engine's ProvisionalAccountCopy of the stored
//    record). The server remembers the KonL and Score the charge cleared.
//  - the settlement, when that game ends (only on a charged record): Kon as
//    stored, and the rating of the engine's SettleAccountGame for some whole
//    game result of at most kMaxGameResult points either way; that result is
//    read back from the rating, and KonL, Score, Sessions and Best must be
//    what SettleAccountGame makes of the remembered KonL and Score with it
//    (KonL + 1 and the cycle score, or a completed cycle: KonL 0, Score 0,
//    Sessions + 1, Best the better of the stored one and the cycle score).
//
// Every save names the version it read, which must be the stored one, so two
// copies of the game never overwrite each other's result. A charge on a
// charged record is a new game after one that was broken off: that game
// stays a loss. R1 and R2 are the game's own and are kept as sent. The
// stored ratings are the server's own figures (the ones the game computes
// with the same functions).

#include "engine/scoring.h"

#include <cstdint>
#include <string>

namespace viz::server::account {

// A game has at most five deals; a deal moves the result by at most 108
// points (a quick deal lost with every card in hand), so no game goes
// further than this either way.
inline constexpr std::int32_t kMaxGameResult = 540;

// A game account as stored.
struct TStoredGame {
    TWxlGame Game; // Kon, Best, Rating, Sessions, KonL, Score, R1, R2
    long long Version = 0;
    bool Charged = false;         // a game has started and not been settled
    std::int32_t ChargedKonL = 0; // KonL and Score before that charge
    std::int32_t ChargedScore = 0;
};

struct TSaveVerdict {
    bool Accepted = false;
    std::string Why;  // when refused: what did not fit (for the log)
    TStoredGame Next; // when accepted: what to store (the version one higher)
};

// Judges a save of `sent` (Kon, Best, Rating, Sessions, KonL, Score, R1, R2)
// over version `sentVersion` of `stored`.
TSaveVerdict JudgeGameSave(const TStoredGame& stored, const TWxlGame& sent, long long sentVersion);

} // namespace viz::server::account
