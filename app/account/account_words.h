#pragma once
// Texts of the account window: the word-table rows it shows, and the few
// texts of the Dide page and the failed reads that the word table does not
// carry, in the ten languages.

#include "i18n/language.h"

#include <QString>

namespace viz::account {

enum TAccountRow : int {
    kRowTopTen = 3,
    kRowCouldNotConnect = 188,
    kRowRatedGame = 190,
    kRowNotLoggedIn = 193,
    kRowLoggedIn = 194,
    kRowMyAccount = 196,
    kRowMyResults = 197,
    kRowLogin = 198,
    kRowSignOut = 199,
    kRowAccountInformation = 200,
    kRowNick = 201,
    kRowPassword = 202,
    kRowCountry = 203,
    kRowCity = 204,
    kRowSex = 205,
    kRowRegistration = 206,
    kRowHidePassword = 207,
    kRowPlayGlobalRating = 208,
    kRowClubMembers = 209,
    kRowCreated = 210,
    kRowNickTaken = 211,
    kRowCouldNotCreate = 212,
    kRowLoginFailed = 213,
    kRowGamesInformation = 214,
    kRowGame = 215,
    kRowPlayer = 216,
    kRowRating = 217,
    kRowPlace = 218,
    kRowPlayedGames = 219,
    kRowBestScore = 220,
    kRowTopTenTitle = 221,
    kRowCreateAccount = 222,
    kRowSave = 223,
    kRowDelete = 224,
    kRowPlayedCycles = 225,
    kRowCurrentDeal = 226,
    kRowCurrentScore = 227,
    kRowDide = 230,
    kRowTransferQuestion = 240,
    kRowTransferDone = 241,
    kRowNotEnoughDide = 242,
    kRowEmptyTransfer = 243,
    kRowNoSuchMember = 244,
    kRowAboutMe = 251,
    kRowZizovi = 253,
    kRowRefresh = 254,
    kRowCopied = 255,
    kRowZizoviOfTheOrder = 257,
    kRowYourName = 258, // then the thirteen other card fields, "Your YouTube" last
    kRowUpdateInfo = 275,
    kRowClose = 277,
    kRowEurope = 168, // then Asia .. Africa in continent order
    kRowMale = 174,
    kRowFemale = 175,
};

// The texts the word table does not carry.
enum class TAccountText {
    Refill,         // the Dide page's button
    RefillComment,  // "Add a comment when you pay, ..."
    RefillCredited, // "In case of payment, Dide will be credited ..."
    Transfer,       // the transfer button
    Amount,         // the label of the amount field
    EMail,          // the label of the e-mail field
    NoConnect,      // in place of data a read could not get
    NoConnectMessage,
};

// The cell of a word-table row, its line breaks made plain.
QString AccountWord(int row, i18n::Language language);
QString AccountText(TAccountText text, i18n::Language language);

} // namespace viz::account
