#pragma once
// The online tournament's standings: one row per player and game with the
// tournament score, games played and rating, and the leader boards read from
// them. The tournament game server writes the rows; the table service reads
// them.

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

private:
    storage::TDatabase& database_;
};

} // namespace viz::server::tournament
