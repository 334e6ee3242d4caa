/*
 * Runs the account side of a rated game. StartRatedGame charges the game before play by saving a
 * provisional copy of the game account, and SettleRatedGame saves the settled record afterwards. A
 * settlement that cannot be saved is written to the pending file, and RetryPendingSettlement tries
 * it again at the next start or sign-in of the same nick. SettleOnce is the shared step: it
 * rereads the account and compares Kon, KonL, Score and Sessions with the values kept in the
 * TPendingSettlement. From them it tells whether the charge is still waiting, was already settled
 * by a save whose reply was lost, or was overtaken by another game.
 */
#include "online/account/rated_game.h"

#include "online/account/account_words.h"
#include "online/account/user_file.h"

#include <cmath>

namespace viz::online::account {
namespace {

// True when `read` is the provisional copy of `before`: an earlier save of
// the charge reached the service although its reply was lost.
bool HoldsCharge(const TWxlGame& read, const TWxlGame& before) {
    // The charged copy is rebuilt from the values before the charge and compared field by field;
    // the rating is matched within 1e-6, not exactly.
    const TWxlGame charged = ProvisionalAccountCopy(before);
    return read.Kon == charged.Kon && read.KonL == 0 && read.Score == 0 &&
           read.Sessions == charged.Sessions && read.Best == charged.Best &&
           std::fabs(read.Rating - charged.Rating) < 1e-6;
}

} // namespace

TRatedGameStart StartRatedGame(AccountService& service, TAccountSession& session,
                               const TRatedGameHooks& hooks,
                               const std::filesystem::path& pendingPath) {
    // Any state other than Rated returns an empty start: no charge and no message row.
    if (session.State != AccountState::Rated) {
        return {};
    }
    // Every failure path drops the session to SignedOut, so later calls see an unrated session.
    const auto fail = [&session] {
        session.State = AccountState::SignedOut;
        return TRatedGameStart{std::nullopt, kRowCouldNotConnect};
    };
    // A game left unsettled must be settled before the next charge moves
    // the account on, or it could never be settled.
    if (!pendingPath.empty() &&
        RetryPendingSettlement(service, session, pendingPath) == SettlementOutcome::Failed) {
        // RetryPendingSettlement gives nullopt when there is no entry for this nick, and nullopt
        // does not equal Failed, so only an attempt that was made and failed stops the start.
        return fail();
    }
    const std::string& nick = session.Player.Nick;
    const std::string& pw = session.Player.Pw;
    // before holds the account the charge is computed from; a refused save replaces it with a
    // fresh read, so the next attempt charges the account as it stands now.
    std::optional<TWxlGame> before = service.ReadGameAccount(nick, pw);
    if (!before) {
        return fail();
    }
    bool charged = false;
    // There are three attempts in all. For example, after the first save is refused, WWrongs
    // plays, there is a 2000 ms pause, a reread and a second save; after a second refusal,
    // WWrongs, 3000 ms, a reread and the third save. kChargePauses[attempt - 1] gives these two
    // pauses.
    for (int attempt = 0; attempt < 3 && !charged; ++attempt) {
        if (attempt > 0) {
            if (hooks.PlayWrongs) {
                hooks.PlayWrongs();
            }
            if (hooks.Pause) {
                hooks.Pause(kChargePauses[attempt - 1]);
            }
            // A refused save is retried over the account as it is now.
            const std::optional<TWxlGame> read = service.ReadGameAccount(nick, pw);
            if (!read) {
                // A failed reread skips this attempt's save; the next attempt rereads again.
                continue;
            }
            if (HoldsCharge(*read, *before)) {
                charged = true; // an earlier save arrived after all
                break;
            }
            before = read;
        }
        charged = service.SaveGameAccount(nick, pw, ProvisionalAccountCopy(*before));
    }
    if (!charged) {
        return fail();
    }
    // The session keeps the account as read before the charge, not the provisional copy; for
    // example, Kon 41 read gives ChargedKon 42, which SettleOnce later expects to find in the
    // account.
    session.Game = *before;
    return TRatedGameStart{TRatedGameCharge{*before, before->Kon + 1}, 0};
}

SettlementOutcome SettleOnce(AccountService& service, TAccountSession& session,
                             const TPendingSettlement& s) {
    const std::optional<TWxlGame> read =
        service.ReadGameAccount(session.Player.Nick, session.Player.Pw);
    if (!read) {
        return SettlementOutcome::Failed;
    }
    // A different Kon means the account has moved past this charge, so this settlement no longer
    // applies.
    if (read->Kon != s.ChargedKon) {
        return SettlementOutcome::Stale;
    }
    // The account still shows only the charge: KonL and Score are 0 and Sessions is as before the
    // charge.
    const bool charged = read->KonL == 0 && read->Score == 0 && read->Sessions == s.SessionsAtStart;
    if (!charged) {
        // A save whose reply was lost: the account shows this settlement.
        const bool cycleEnd = s.KonLAtStart + 1 >= 20;
        const bool settled = cycleEnd
                                 ? read->KonL == 0 && read->Sessions == s.SessionsAtStart + 1
                                 : read->KonL == s.KonLAtStart + 1 && read->Score == s.ScoreAfter &&
                                       read->Sessions == s.SessionsAtStart;
        if (settled) {
            session.Game = *read;
            return SettlementOutcome::AlreadySettled;
        }
        return SettlementOutcome::Stale;
    }
    TWxlGame record = *read;
    // The settlement is applied to the account as just read, so fields the settlement does not set
    // keep the values the service holds.
    SettleAccountGame(record, s.KonLAtStart, s.GameResult, s.ScoreAfter);
    // A refused save leaves session.Game untouched and reports Failed, so the caller can repeat
    // the attempt or leave it pending.
    if (!service.SaveGameAccount(session.Player.Nick, session.Player.Pw, record)) {
        return SettlementOutcome::Failed;
    }
    session.Game = record;
    return SettlementOutcome::Settled;
}

TRatedGameEnd SettleRatedGame(AccountService& service, TAccountSession& session,
                              const TRatedGameCharge& charge, std::int32_t gameResult,
                              std::int32_t scoreAfter, const TRatedGameHooks& hooks,
                              const std::filesystem::path& pendingPath) {
    // The settlement is built once from the charge, so every repeat and the pending entry compare
    // against the same values.
    const TPendingSettlement settlement{session.Player.Nick, charge.ChargedKon,
                                        charge.Before.KonL,  charge.Before.Sessions,
                                        gameResult,          scoreAfter};
    while (true) {
        const SettlementOutcome outcome = SettleOnce(service, session, settlement);
        if (outcome != SettlementOutcome::Failed) {
            return {outcome, false};
        }
        // Without an AskRepeat hook, a failure is not repeated.
        if (!hooks.AskRepeat || !hooks.AskRepeat()) {
            break;
        }
    }
    // written is false both when there is no pending path and when the file could not be written.
    const bool written = !pendingPath.empty() && AddPendingSettlement(pendingPath, settlement);
    return {SettlementOutcome::Failed, written};
}

std::optional<SettlementOutcome> RetryPendingSettlement(AccountService& service,
                                                        TAccountSession& session,
                                                        const std::filesystem::path& path) {
    if (!session.SignedIn() || path.empty()) {
        return std::nullopt;
    }
    // Only the first entry of this nick is tried, and it is removed only when the attempt got an
    // answer (Settled, AlreadySettled or Stale), so a failed entry waits for the next try.
    for (const TPendingSettlement& entry : ReadPendingSettlements(path)) {
        if (!SameNick(entry.Nick, session.Player.Nick)) {
            continue;
        }
        const SettlementOutcome outcome = SettleOnce(service, session, entry);
        if (outcome != SettlementOutcome::Failed) {
            RemovePendingSettlement(path, entry.Nick);
        }
        return outcome;
    }
    return std::nullopt;
}

bool SignInFromUserFile(AccountService& service, TAccountSession& session,
                        const std::filesystem::path& userFilePath,
                        const std::filesystem::path& pendingPath) {
    const std::optional<TUserFile> file = ReadUserFile(userFilePath);
    if (!file) {
        return false;
    }
    // PwC is set from the file after the profile is moved in, so the move does not overwrite it.
    std::optional<TDizIziv> profile = service.SignIn(file->Nick, file->Pw);
    if (!profile) {
        return false;
    }
    session.Player = std::move(*profile);
    session.Player.PwC = file->PwC;
    // The session becomes SignedIn, not Rated, so this call by itself leads to no charge; a
    // pending settlement is retried, but its outcome is not reported.
    session.State = AccountState::SignedIn;
    session.UserFileWritten = true;
    if (!pendingPath.empty()) {
        RetryPendingSettlement(service, session, pendingPath);
    }
    return true;
}

} // namespace viz::online::account
