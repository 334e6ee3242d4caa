#pragma once
// The rows of the World Top Ten boards in the database. Places run 1, 2, 3,
// ... by score, best first; of equal scores the earlier post (the smaller id)
// stands higher.

#include "server/storage/database.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace viz::server::world {

// A row as stored (texts already neutral, UTF-8).
struct TBoardRow {
    long long Id = 0;
    int Score = 0;
    QString Nick, Country, City, R07, R08, R09, R10;
};

// A row with its place on the board.
struct TPlacedRow {
    int Place = 0;
    TBoardRow Row;
};

// A row to add; texts are Windows-1251 bytes as a client sends them and are
// made neutral (and cut to their longest) when stored.
struct TNewBoardRow {
    int Board = 0;
    int Score = 0;
    std::string Nick, Country, City, R07, R08, R09, R10;
};

inline constexpr int kListedRows = 10;

class TBoardStore {
public:
    explicit TBoardStore(storage::TDatabase& database) : database_(database) {}

    // The best rows of `board`, best first; nullopt when the database fails.
    std::optional<std::vector<TPlacedRow>> TopTen(int board);
    // The number of rows of `board`.
    std::optional<long long> Size(int board);
    // Up to ten rows around the best row of the player (nick and city as a
    // client sends them): that row and its neighbours by place, the player's
    // row as near the middle as the board allows. An unknown player gets the
    // top ten.
    std::optional<std::vector<TPlacedRow>> Around(int board, std::string_view nick,
                                                  std::string_view city);

    // Adds rows in one transaction: all of them or none. Other processes that
    // share the database are told which boards changed. The ids of the rows,
    // or nullopt.
    std::optional<std::vector<long long>> Insert(const std::vector<TNewBoardRow>& rows);

    // Adds one posted row in its own transaction and gives the place it
    // reached. With `numbered` (the chat) the row's score is replaced by a
    // message number the database assigns, so two posts at the same moment
    // never share one, and that number is given instead of the place.
    // `withinTransaction`, when given, runs with that answer before the
    // commit; when it fails nothing is stored. nullopt when the database (or
    // `withinTransaction`) fails.
    using TWithinPost = std::function<bool(long long answer)>;
    std::optional<long long> Post(const TNewBoardRow& row, bool numbered,
                                  const TWithinPost& withinTransaction = {});

    // The channel on which writers announce a changed board (the payload is
    // the board number).
    static constexpr const char* kChangeChannel = "viz_board_rows";

    // The stored form of a client's nick and city (as Around compares them).
    static QString StoredNick(std::string_view nick);
    static QString StoredCity(std::string_view city);

private:
    std::optional<std::vector<TBoardRow>> ReadRows(std::string_view sql,
                                                   std::initializer_list<QVariant> values);
    storage::TDatabase& database_;
};

} // namespace viz::server::world
