/*
 * Carries out the account actions the menu offers against an AccountService and keeps
 * TAccountSession in step with the answers. Most actions return a word-table row for the message
 * to show; SignInAction and TransferCheck return 0 for success. Sign-in replaces the session's
 * player and then reloads results, member count and contact card. Transfers re-read the balance
 * from the service before and after, so R04 reflects the service rather than a stale local value.
 */
#include "online/account/account_actions.h"

#include "i18n/cp1251.h"
#include "i18n/word_table.h"
#include "online/account/account_words.h"
#include "online/account/pending_settlement.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace viz::online::account {

std::string TodayDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions; the result reads as
    // day.month.year.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

int CreateAccountAction(AccountService& service, TAccountSession& session, TDizIziv profile,
                        const std::string& today) {
    // The entered profile's date and its R01 to R06 fields are overwritten with fixed starting
    // values before the service sees it.
    profile.DateR = today;
    profile.R01 = profile.R02 = profile.R03 = "xxx";
    profile.R04 = profile.R05 = profile.R06 = 0;
    const CreateResult result = service.CreateAccount(profile);
    if (result != CreateResult::Created) {
        session.State = AccountState::SignedOut;
        session.Player = profile;
        // After a failure the entered profile stays in the session for another try, but with a
        // zero date, and the session is signed out.
        session.Player.DateR = "00.00.0000";
        return result == CreateResult::NickTaken ? kRowNickTaken : kRowCreateFailed;
    }
    session.State = AccountState::SignedIn;
    session.Player = profile;
    // The service's own values (its registration date) replace the entered
    // ones when the sign-in succeeds; the account exists either way.
    SignInAction(service, session, profile.Nick, profile.Pw);
    return kRowAccountCreated;
}

int SignInAction(AccountService& service, TAccountSession& session, const std::string& nick,
                 const std::string& pw) {
    // On failure the session is left as it was.
    std::optional<TDizIziv> profile = service.SignIn(nick, pw);
    if (!profile) {
        return kRowLoginFailed;
    }
    if (SameNick(session.Player.Nick, nick)) {
        profile->PwC = session.Player.PwC; // the user file's form stays valid
    }
    // The player must be replaced before RefreshResults, which reads Nick and Pw from the session.
    session.Player = std::move(*profile);
    session.State = AccountState::SignedIn;
    RefreshResults(service, session);
    session.MemberCount = service.ReadMemberCount();
    session.Player.Info = service.ReadContactCard(nick).value_or(TInfo14{});
    return 0;
}

void SignOutAction(TAccountSession& session) {
    // Only R04 to R06 are cleared; R04 holds the balance (see TransferAction). The nick and the
    // other profile fields stay.
    session.State = AccountState::SignedOut;
    session.Player.R04 = 0;
    session.Player.R05 = 0;
    session.Player.R06 = 0;
}

bool RefreshResults(AccountService& service, TAccountSession& session) {
    const std::optional<TWxlGame> game =
        service.ReadGameAccount(session.Player.Nick, session.Player.Pw);
    if (!game) {
        // A failed read clears the game record and the place, so no stale results are shown.
        session.Game = TWxlGame{};
        session.Place.reset();
        return false;
    }
    session.Game = *game;
    session.Place = service.ReadRatingPlace(game->Rating);
    return true;
}

int TransferCheck(int amount, int balance) {
    // The balance is checked first. With balance 5, an amount of 10 gives NotEnoughDide, 0 gives
    // EmptyTransfer, and 3 gives 0.
    if (amount > balance) {
        return kRowNotEnoughDide;
    }
    if (amount <= 0) {
        return kRowEmptyTransfer;
    }
    return 0;
}

std::string TransferQuestion(i18n::Language language, std::string_view to, int amount) {
    std::string text(i18n::Word(kRowTransferQuestion, language));
    // The recipient's nick is converted from Windows-1251 so it can sit in the UTF-8 question,
    // between quotes and before the amount.
    text += " \"" + i18n::Cp1251ToUtf8(to) + "\" " + std::to_string(amount) + ' ';
    text += i18n::Word(kRowDide, language);
    text += '?';
    return text;
}

int TransferAction(AccountService& service, TAccountSession& session, const std::string& to,
                   int amount) {
    if (!session.SignedIn()) {
        return kRowNotSignedIn;
    }
    // The check uses a fresh balance from the service, not the session's R04.
    const std::optional<int> balance = service.ReadDide(session.Player.Nick);
    if (!balance) {
        return kRowNoConnect;
    }
    session.Player.R04 = *balance;
    if (const int row = TransferCheck(amount, *balance); row != 0) {
        return row;
    }
    const TransferResult result =
        service.TransferDide(session.Player.Nick, session.Player.Pw, to, amount);
    // The balance is re-read whatever the result, so R04 follows a partial or failed transfer too.
    if (const std::optional<int> now = service.ReadDide(session.Player.Nick)) {
        session.Player.R04 = *now;
    }
    switch (result) {
    case TransferResult::Done:
        return kRowTransferDone;
    case TransferResult::NoSuchMember:
        return kRowNoSuchMember;
    case TransferResult::NotEnoughDide:
        return kRowNotEnoughDide;
    case TransferResult::Failed:
        break;
    }
    // A Failed result, or a value outside the enum, is reported as no connection.
    return kRowNoConnect;
}

std::string FormatAccountRating(double rating) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", rating);
    std::string out = text;
    // A small negative value such as -0.0004 rounds to "-0.000" and is shown as zero. The comma
    // then gives, for example, 12.3456 as "12,346".
    if (out == "-0.000") {
        out = "0.000";
    }
    for (char& c : out) {
        if (c == '.') {
            c = ',';
        }
    }
    return out;
}

} // namespace viz::online::account
