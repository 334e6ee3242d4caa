#pragma once
// Texts of the tournament windows: the word-table rows they show, and the
// texts the word table does not carry, in the ten languages.

#include "i18n/language.h"

#include <QString>

namespace viz::tour {

enum TTourRow : int {
    kRowClose = 159,
    kRowYourScore = 160,
    kRowYourPlace = 161,
    kRowNick = 164,
    kRowCity = 166,
    kRowMyResults = 197,
    kRowGame = 215,
    kRowRating = 217,
    kRowRefresh = 254,
    kRowNo = 1036,
    kRowLogInToYourAccount = 1044,
    kRowTakeThePlace = 1046,
    kRowFree = 1047,
    kRowServerConnectionError = 1048,
    kRowSameAddress = 1050,
    kRowTable = 1052,
    kRowLogOff = 1053,
    kRowScore = 1054,
    kRowRatingBoard = 1055,
    kRowGames = 1056,
};

enum class TTourText {
    WorldOnlineTournament,   // the lobby's caption
    TournamentTopTen,        // the top ten's caption
    WindowsOnlineTournament, // the top ten's title
    Top10,                   // the lobby's button
    ServerOn,                // the server lamp's hint
    ServerOff,               // the lamp's hint and the seats of a server that is off
    Server,                  // the lamp balloon's title
    On,
    Off,
    Rules, // the seat balloon's title
    Duration,
    QuickGame,
    NoJokers,
    Yes,
    NoConnect,
};

// The cell of a word-table row, its line breaks made plain.
QString TourWord(int row, i18n::Language language);
QString TourText(TTourText text, i18n::Language language);

} // namespace viz::tour
