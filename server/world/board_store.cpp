#include "server/world/board_store.h"

#include "server/storage/service_text.h"
#include "server/storage/transaction.h"

#include <QDateTime>
#include <QSqlQuery>
#include <algorithm>
#include <set>

namespace viz::server::world {
namespace {

using storage::NeutralText;
using storage::StoredFromCp1251;

// The longest stored texts, in bytes. The game sends a nick of up to 12
// characters, a city of 15, a five-character country code, the sex letter
// and the version; the chat board keeps an 80-character message (R09) and a
// time stamp (R10). A little room is left for other clients of the boards.
constexpr std::size_t kNickLength = 20;
constexpr std::size_t kCountryLength = 20;
constexpr std::size_t kCityLength = 30;
constexpr std::size_t kShortLength = 20; // R07, R08
constexpr std::size_t kLongLength = 120; // R09, R10

constexpr std::string_view kColumns = "id, score, nick, country, city, r07, r08, r09, r10";

const std::string kTopTen = "SELECT " + std::string(kColumns) +
                            " FROM board_rows WHERE board = ? ORDER BY score DESC, id ASC LIMIT 10";
const std::string kPlayerBest =
    "SELECT id, score FROM board_rows WHERE board = ? AND nick = ? AND city = ?"
    " ORDER BY score DESC, id ASC LIMIT 1";
const std::string kAbove = "SELECT COUNT(*) FROM board_rows WHERE board = ? AND"
                           " (score > ? OR (score = ? AND id < ?))";
// The rows just above a row, nearest first.
const std::string kBefore = "SELECT " + std::string(kColumns) +
                            " FROM board_rows WHERE board = ? AND"
                            " (score > ? OR (score = ? AND id < ?))"
                            " ORDER BY score ASC, id DESC LIMIT 9";
// A row and the rows below it.
const std::string kFrom = "SELECT " + std::string(kColumns) +
                          " FROM board_rows WHERE board = ? AND"
                          " (score < ? OR (score = ? AND id >= ?))"
                          " ORDER BY score DESC, id ASC LIMIT 10";
constexpr std::string_view kInsert =
    "INSERT INTO board_rows (board, score, nick, country, city, r07, r08, r09, r10, posted_at)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id";

// The first key of the PostgreSQL advisory lock that orders the posts to one
// board (the second is the board number).
constexpr int kBoardPostLock = 0x76697a01;

QString Stored(std::string_view text, std::size_t length) {
    return StoredFromCp1251(NeutralText(text, length));
}

std::vector<TPlacedRow> Placed(std::vector<TBoardRow> rows, int firstPlace) {
    std::vector<TPlacedRow> placed;
    placed.reserve(rows.size());
    for (TBoardRow& row : rows) {
        placed.push_back({firstPlace++, std::move(row)});
    }
    return placed;
}

} // namespace

QString TBoardStore::StoredNick(std::string_view nick) {
    return Stored(nick, kNickLength);
}

QString TBoardStore::StoredCity(std::string_view city) {
    return Stored(city, kCityLength);
}

std::optional<std::vector<TBoardRow>>
TBoardStore::ReadRows(std::string_view sql, std::initializer_list<QVariant> values) {
    QSqlQuery* query = nullptr;
    if (!database_.Run(sql, values, &query)) {
        return std::nullopt;
    }
    std::vector<TBoardRow> rows;
    while (query->next()) {
        TBoardRow row;
        row.Id = query->value(0).toLongLong();
        row.Score = query->value(1).toInt();
        row.Nick = query->value(2).toString();
        row.Country = query->value(3).toString();
        row.City = query->value(4).toString();
        row.R07 = query->value(5).toString();
        row.R08 = query->value(6).toString();
        row.R09 = query->value(7).toString();
        row.R10 = query->value(8).toString();
        rows.push_back(std::move(row));
    }
    // A finished query holds no read snapshot (SQLite would keep one open).
    query->finish();
    return rows;
}

std::optional<std::vector<TPlacedRow>> TBoardStore::TopTen(int board) {
    std::optional<std::vector<TBoardRow>> rows = ReadRows(kTopTen, {board});
    if (!rows) {
        return std::nullopt;
    }
    return Placed(std::move(*rows), 1);
}

std::optional<long long> TBoardStore::Size(int board) {
    const std::optional<QVariant> count =
        database_.Scalar("SELECT COUNT(*) FROM board_rows WHERE board = ?", {board});
    if (!count) {
        return std::nullopt;
    }
    return count->toLongLong();
}

std::optional<std::vector<TPlacedRow>> TBoardStore::Around(int board, std::string_view nick,
                                                           std::string_view city) {
    QSqlQuery* query = nullptr;
    if (!database_.Run(kPlayerBest, {board, StoredNick(nick), StoredCity(city)}, &query)) {
        return std::nullopt;
    }
    if (!query->next()) {
        query->finish();
        return TopTen(board);
    }
    const QVariant id = query->value(0);
    const QVariant score = query->value(1);
    query->finish();

    const std::optional<QVariant> above = database_.Scalar(kAbove, {board, score, score, id});
    std::optional<std::vector<TBoardRow>> before = ReadRows(kBefore, {board, score, score, id});
    std::optional<std::vector<TBoardRow>> from = ReadRows(kFrom, {board, score, score, id});
    if (!above || !before || !from) {
        return std::nullopt;
    }
    // Four rows above the player when the board goes on below, more when it
    // ends sooner.
    const std::size_t wantedBefore =
        std::max<std::size_t>(4, kListedRows - std::min<std::size_t>(from->size(), kListedRows));
    const std::size_t takeBefore = std::min(before->size(), wantedBefore);
    const std::size_t takeFrom = std::min(from->size(), kListedRows - takeBefore);

    std::vector<TBoardRow> rows(before->rbegin() +
                                    static_cast<std::ptrdiff_t>(before->size() - takeBefore),
                                before->rend());
    rows.insert(rows.end(), from->begin(), from->begin() + static_cast<std::ptrdiff_t>(takeFrom));
    const int playerPlace = above->toInt() + 1;
    return Placed(std::move(rows), playerPlace - static_cast<int>(takeBefore));
}

std::optional<std::vector<long long>> TBoardStore::Insert(const std::vector<TNewBoardRow>& rows) {
    storage::TTransaction transaction(database_);
    if (!transaction.Ok()) {
        return std::nullopt;
    }
    const long long now = QDateTime::currentMSecsSinceEpoch();
    std::vector<long long> ids;
    ids.reserve(rows.size());
    std::set<int> boards;
    for (const TNewBoardRow& row : rows) {
        QSqlQuery* query = nullptr;
        if (!database_.Run(kInsert,
                           {row.Board, row.Score, Stored(row.Nick, kNickLength),
                            Stored(row.Country, kCountryLength), Stored(row.City, kCityLength),
                            Stored(row.R07, kShortLength), Stored(row.R08, kShortLength),
                            Stored(row.R09, kLongLength), Stored(row.R10, kLongLength), now},
                           &query)) {
            return std::nullopt;
        }
        const bool haveId = query->next();
        ids.push_back(haveId ? query->value(0).toLongLong() : 0);
        query->finish();
        if (!haveId) {
            return std::nullopt;
        }
        boards.insert(row.Board);
    }
    for (const int board : boards) {
        if (!database_.Notify(kChangeChannel, std::to_string(board))) {
            return std::nullopt;
        }
    }
    if (!transaction.Commit()) {
        return std::nullopt;
    }
    return ids;
}

std::optional<long long> TBoardStore::Post(const TNewBoardRow& row, bool numbered,
                                           const TWithinPost& withinTransaction) {
    storage::TTransaction transaction(database_);
    if (!transaction.Ok()) {
        return std::nullopt;
    }
    // The place answered is the one the row has once it is stored, so the
    // posts to a board take their turns: on PostgreSQL two posts at once
    // would otherwise each miss the other's row and both be told the same
    // place (and both paid its bonus). SQLite's immediate transaction
    // already lets one writer in at a time.
    if (!numbered && database_.IsPostgreSQL() &&
        !database_.Run("SELECT pg_advisory_xact_lock(?, ?)", {kBoardPostLock, row.Board})) {
        return std::nullopt;
    }
    QSqlQuery* query = nullptr;
    if (!database_.Run(kInsert,
                       {row.Board, numbered ? 0 : row.Score, Stored(row.Nick, kNickLength),
                        Stored(row.Country, kCountryLength), Stored(row.City, kCityLength),
                        Stored(row.R07, kShortLength), Stored(row.R08, kShortLength),
                        Stored(row.R09, kLongLength), Stored(row.R10, kLongLength),
                        QDateTime::currentMSecsSinceEpoch()},
                       &query)) {
        return std::nullopt;
    }
    const bool haveId = query->next();
    const long long id = haveId ? query->value(0).toLongLong() : 0;
    query->finish();
    if (!haveId) {
        return std::nullopt;
    }
    long long answer = 0;
    if (numbered) {
        // The row id is unique and grows with every post, so the newest
        // message is always the highest number and lists first.
        if (!database_.Run("UPDATE board_rows SET score = ? WHERE id = ?", {id, id})) {
            return std::nullopt;
        }
        answer = id;
    } else {
        const std::optional<QVariant> above =
            database_.Scalar(kAbove, {row.Board, row.Score, row.Score, id});
        if (!above) {
            return std::nullopt;
        }
        answer = above->toLongLong() + 1;
    }
    if (withinTransaction && !withinTransaction(answer)) {
        return std::nullopt;
    }
    if (!database_.Notify(kChangeChannel, std::to_string(row.Board)) || !transaction.Commit()) {
        return std::nullopt;
    }
    return answer;
}

} // namespace viz::server::world
