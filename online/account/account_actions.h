#pragma once
// The account window's sequences that are plain logic: create, sign in,
// sign out, transfer, and the figures as the window shows them. Each
// returns the word-table row of the message to show (account_words.h), 0
// for none; the window shows it and redraws from the session.

#include "i18n/language.h"
#include "online/account/account_service.h"
#include "online/account/account_session.h"

#include <string>
#include <string_view>

namespace viz::online::account {

// Today as "DD.MM.YYYY" (local time).
std::string TodayDate();

// Creates the account of `profile` (nick, pw, city, countries, sex, e-mail
// as entered) registered on `today`, with R01..R03 "xxx" and R04..R06 0.
// Created: the session is signed in as in SignInAction and the row of
// "successfully created". Otherwise the session is SignedOut, its date
// "00.00.0000", and the row of "same Nick" or "Could not create account!".
int CreateAccountAction(AccountService& service, TAccountSession& session, TDizIziv profile,
                        const std::string& today);

// Signs in; on success (row 0) the session holds the profile, the state
// SignedIn, the game account, the place, the member count and the own
// contact card (reads that fail leave their values empty). On failure the
// row of "Login failed!" and the session unchanged.
int SignInAction(AccountService& service, TAccountSession& session, const std::string& nick,
                 const std::string& pw);

// State SignedOut; the Dide balance and the reserved numbers 0.
void SignOutAction(TAccountSession& session);

// Re-reads the game account and the place ("My results" refresh). False
// when the game account could not be read (the page shows "No Connect").
bool RefreshResults(AccountService& service, TAccountSession& session);

// The checks before a transfer is asked or sent: the row of "not enough
// Dide" when the amount exceeds the balance, of "empty transfer" when it is
// 0 or less, else 0.
int TransferCheck(int amount, int balance);

// "Do you really want to transfer to a club member "<to>" <amount> Dide?"
// in UTF-8 (`to` is Windows-1251).
std::string TransferQuestion(i18n::Language language, std::string_view to, int amount);

// The transfer after the player said yes: the checks again over the
// balance read now, one TransferDide, then the balance read again. The row
// of "Transfer is successful!", "no club member", "not enough Dide", or
// kRowNoConnect when the service failed.
int TransferAction(AccountService& service, TAccountSession& session, const std::string& to,
                   int amount);

// A rating as the account window shows it: three decimals, "," as the mark.
std::string FormatAccountRating(double rating);

} // namespace viz::online::account
