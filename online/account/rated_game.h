#pragma once
// Rated account games: the charge at the start (the game counts as a loss
// until it is settled), the settlement at the end, the settlement left
// pending when the service could not be reached, and the sign-in at
// start-up from the user file.

#include "online/account/account_service.h"
#include "online/account/account_session.h"
#include "online/account/pending_settlement.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace viz::online::account {

// What the windows do between the steps; every hook may be empty.
struct TRatedGameHooks {
    std::function<void(int milliseconds)> Pause; // a wait between save attempts
    std::function<void()> PlayWrongs;            // the sound "WWrongs"
    // "Could not connect to server!" + line break + "Repeat?"; true for yes.
    std::function<bool()> AskRepeat;
};

// The pauses before the second and the third save of a charge.
inline constexpr int kChargePauses[2] = {2000, 3000};

// What a charged game needs to be settled.
struct TRatedGameCharge {
    TWxlGame Before;             // the game account as read before the charge
    std::int32_t ChargedKon = 0; // Before.Kon + 1, as saved
};

struct TRatedGameStart {
    std::optional<TRatedGameCharge> Charge; // set: the game is rated
    int MessageRow = 0;                     // a row to show (kRowCouldNotConnect), 0 for none
};

// Before a game, when the session is Rated: settles a pending game of this
// nick first, then reads the game account and saves the provisional copy,
// up to three times (after a failure "WWrongs", then a pause of 2 s, then
// 3 s; each later attempt reads the account again and stops when it finds
// the charge already saved). The session keeps the values read before the
// charge. When the charge (or the pending settlement) fails: the message
// row and the state SignedOut. Other states: nothing happens.
TRatedGameStart StartRatedGame(AccountService& service, TAccountSession& session,
                               const TRatedGameHooks& hooks,
                               const std::filesystem::path& pendingPath = {});

enum class SettlementOutcome {
    Settled,        // saved now (the session holds the settled record)
    AlreadySettled, // the account already holds this game's settlement
    Stale,          // the account moved on (another game charged): nothing to do
    Failed,         // read or save failed
};

// One settlement attempt: read the game account, check that it still holds
// this charge, settle it and save it.
SettlementOutcome SettleOnce(AccountService& service, TAccountSession& session,
                             const TPendingSettlement& settlement);

struct TRatedGameEnd {
    SettlementOutcome Outcome = SettlementOutcome::Failed;
    bool LeftPending = false; // failed and written to the pending file
};

// At the end of a rated game: settles, asking AskRepeat after each failure
// and repeating while the answer is yes; the session's game account stays
// as it was until a save succeeds. When the player gives up the settlement
// is written to `pendingPath` (when given).
TRatedGameEnd SettleRatedGame(AccountService& service, TAccountSession& session,
                              const TRatedGameCharge& charge, std::int32_t gameResult,
                              std::int32_t scoreAfter, const TRatedGameHooks& hooks,
                              const std::filesystem::path& pendingPath = {});

// The signed-in nick's pending settlement, if any, tried once; removed from
// the file unless the attempt failed. nullopt when there was none.
std::optional<SettlementOutcome> RetryPendingSettlement(AccountService& service,
                                                        TAccountSession& session,
                                                        const std::filesystem::path& path);

// The start-up sign-in: the user file's nick and password; on success the
// session is SignedIn with the profile, and a pending settlement of that
// nick is retried. False (and the session untouched) otherwise.
bool SignInFromUserFile(AccountService& service, TAccountSession& session,
                        const std::filesystem::path& userFilePath,
                        const std::filesystem::path& pendingPath = {});

} // namespace viz::online::account
