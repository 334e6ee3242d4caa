#pragma once
// The online tournament's standings: one row per player and game with the
// tournament score, games played and rating, and the leader boards read from
// them. Only the server's own game results (AddGameResults) and the
// administrator (SetStanding) change them; the table service reads them.

#include "server/storage/database.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::server::tournament {

// The leader boards: by score ('s'), by rating ('r') or by games played
// ('k').
bool IsBoardKind(char kind);

struct TStanding {
    int Gid = 0;
    std::string Nick; // Windows-1251
    long long Score = 0;
    long long Kon = 0;
    long long Rating = 0;
    std::string Country; // the account's country token
    std::string City;
    char Sex = 'M';
};

// One row of a leader board; Value is the board's figure.
struct TLeaderRow {
    int Place = 0;
    QString Nick;
    QString City;
    QString Country;
    QString Sex;
    long long Value = 0;
};

// A player's tournament figures as the table service lists them.
struct TFigures {
    long long Score = 0;
    long long Kon = 0;
    long long Rating = 0;
};

// One seat's part of a finished tournament game.
struct TGameResult {
    std::string Nick; // Windows-1251
    std::string Country;
    std::string City;
    char Sex = 'M';
    int Result = 0; // twice the seat's game total minus the other two totals
};

// The tournament rating after a game: the running mean of ten times the game
// results, rounded half to even and kept within -9999..9999 (the club
// rating's mean of a tenth of the results, in hundredths).
long long TournamentRatingAfter(long long konBefore, long long ratingBefore, long long result);

class TTournamentStore {
public:
    explicit TTournamentStore(storage::TDatabase& database) : database_(database) {}

    // Adds the player or replaces the figures kept for him (the nick is
    // matched without regard to case). False when the database fails.
    bool SetStanding(const TStanding& standing);
    // The ten leaders of a board: the higher figure first, of equal figures
    // the player who joined the tournament earlier. nullopt when the database
    // fails.
    std::optional<std::vector<TLeaderRow>> TopTen(int gid, char kind);
    // The place a figure takes on a board: one more than the players with a
    // higher one. nullopt when the database fails.
    std::optional<long long> Place(int gid, char kind, long long value);
    // A player's figures; zeros for a player who has not played yet.
    // nullopt when the database fails.
    std::optional<TFigures> Figures(int gid, std::string_view nick);
    // Adds one game to each player's standing, all or none: score + result,
    // one more game, the rating moved by TournamentRatingAfter; a new player
    // joins the tournament with it. Country, city and sex are refreshed.
    // False when the database fails (then nothing changed).
    bool AddGameResults(int gid, const std::vector<TGameResult>& results);

private:
    storage::TDatabase& database_;
};

} // namespace viz::server::tournament
