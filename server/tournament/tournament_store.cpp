/*
 * Keeps the tournament standings in tournament_players, one row per game code and nick key (from
 * NickKey). TopTen and Place build their SQL around a column name that Column picks from a fixed
 * three, so the board kind never enters the query as given. AddGameResults works inside one
 * transaction. For each seat it reads the figures (zeros if the player has no row), adds the
 * result, counts one more game, moves the rating with TournamentRatingAfter, and upserts the row
 * through SetStanding.
 */
#include "server/tournament/tournament_store.h"

#include "server/core/nick.h"
#include "server/storage/service_text.h"
#include "server/storage/transaction.h"

#include <QDateTime>
#include <QSqlQuery>
#include <algorithm>

namespace viz::server::tournament {
namespace {

// The column of each board; the text is only ever one of these three.
std::string_view Column(char kind) {
    // Any kind other than 'r' or 'k' maps to score, so no caller text is spliced into the SQL.
    switch (kind) {
    case 'r':
        return "rating";
    case 'k':
        return "kon";
    default:
        return "score";
    }
}

// The update clause leaves joined_at alone, so a player keeps the time of his first row; the
// boards use it to order ties.
constexpr std::string_view kUpsert =
    "INSERT INTO tournament_players"
    " (gid, nick_key, nick, score, kon, rating, country, city, sex, joined_at)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT (gid, nick_key) DO UPDATE SET nick = excluded.nick,"
    " score = excluded.score, kon = excluded.kon, rating = excluded.rating,"
    " country = excluded.country, city = excluded.city, sex = excluded.sex";

// The longest texts kept, in bytes.
constexpr std::size_t kNickLength = 20;
constexpr std::size_t kTextLength = 40;

constexpr std::string_view kFigures = "SELECT score, kon, rating FROM tournament_players"
                                      " WHERE gid = ? AND nick_key = ?";

constexpr long long kRatingLimit = 9999;

// The first key of the PostgreSQL advisory lock that orders the recording of
// one tournament's games (the second is the game code).
constexpr int kResultsLock = 0x76697a02;

// a / b rounded to the nearest integer, halves to even (b > 0).
long long DivideHalfEven(long long a, long long b) {
    // C++ division truncates toward zero, so a negative remainder is moved into 0..b-1 and the
    // quotient lowered, making it the floor. For example, -7/2 gives -3 remainder -1, which
    // becomes -4 remainder 1.
    long long quotient = a / b;
    long long remainder = a % b;
    if (remainder < 0) {
        remainder += b;
        --quotient;
    }
    // This rounds up past half, or at exactly half when the floor is odd. So 7/2 (3 r1) gives 4,
    // 5/2 (2 r1) stays 2, and -7/2 (floor -4 r1) stays -4.
    if (2 * remainder > b || (2 * remainder == b && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

} // namespace

long long TournamentRatingAfter(long long konBefore, long long ratingBefore, long long result) {
    // A negative game count counts as zero, so a first game's rating is just ten times the result.
    if (konBefore < 0) {
        konBefore = 0;
    }
    // This is the mean of the old rating weighted by konBefore games plus ten times the new
    // result. For example, konBefore 3, rating 40 and result 20 give (120 + 200) / 4 = 80.
    const long long rating = DivideHalfEven(konBefore * ratingBefore + 10 * result, konBefore + 1);
    // Clamping comes after rounding, so a first game with result 1500 gives 15000, which is kept
    // as 9999.
    return std::clamp(rating, -kRatingLimit, kRatingLimit);
}

bool IsBoardKind(char kind) {
    return kind == 's' || kind == 'r' || kind == 'k';
}

bool TTournamentStore::SetStanding(const TStanding& standing) {
    // The nick is cut to kNickLength bytes by NeutralText. If that leaves nothing, nothing is
    // written.
    const std::string nick = storage::NeutralText(standing.Nick, kNickLength);
    if (nick.empty()) {
        return false;
    }
    // Any Sex other than 'F' is stored as 'M'. Country and city are cut to kTextLength bytes, and
    // every text is stored converted from Windows-1251.
    return database_.Run(
        kUpsert,
        {standing.Gid, QString::fromStdString(NickKey(nick)), storage::StoredFromCp1251(nick),
         standing.Score, standing.Kon, standing.Rating,
         storage::StoredFromCp1251(storage::NeutralText(standing.Country, kTextLength)),
         storage::StoredFromCp1251(storage::NeutralText(standing.City, kTextLength)),
         QString(QChar(standing.Sex == 'F' ? 'F' : 'M')), QDateTime::currentMSecsSinceEpoch()});
}

std::optional<std::vector<TLeaderRow>> TTournamentStore::TopTen(int gid, char kind) {
    // Ties fall to the earlier joined_at and then to nick_key, so equal figures always list in the
    // same order.
    const std::string column(Column(kind));
    const std::string sql = "SELECT nick, city, country, sex, " + column +
                            " FROM tournament_players WHERE gid = ? ORDER BY " + column +
                            " DESC, joined_at, nick_key LIMIT 10";
    QSqlQuery* query = nullptr;
    if (!database_.Run(sql, {gid}, &query)) {
        return std::nullopt;
    }
    std::vector<TLeaderRow> rows;
    while (query->next()) {
        TLeaderRow row;
        // Places here are 1..10 by row order, so two equal figures get consecutive places, whereas
        // Place gives both the same one.
        row.Place = static_cast<int>(rows.size()) + 1;
        row.Nick = query->value(0).toString();
        row.City = query->value(1).toString();
        row.Country = query->value(2).toString();
        row.Sex = query->value(3).toString();
        row.Value = query->value(4).toLongLong();
        rows.push_back(std::move(row));
    }
    query->finish();
    return rows;
}

std::optional<long long> TTournamentStore::Place(int gid, char kind, long long value) {
    const std::string sql = "SELECT COUNT(*) FROM tournament_players WHERE gid = ? AND " +
                            std::string(Column(kind)) + " > ?";
    const std::optional<QVariant> higher = database_.Scalar(sql, {gid, value});
    if (!higher) {
        return std::nullopt;
    }
    return higher->toLongLong() + 1;
}

std::optional<TFigures> TTournamentStore::Figures(int gid, std::string_view nick) {
    QSqlQuery* query = nullptr;
    // The nick is cut and keyed the same way SetStanding does, so the lookup finds the row
    // SetStanding wrote.
    const std::string key = NickKey(storage::NeutralText(nick, kNickLength));
    if (!database_.Run(kFigures, {gid, QString::fromStdString(key)}, &query)) {
        return std::nullopt;
    }
    TFigures figures;
    // With no row, the figures stay at zero, so a new player's first game starts from score 0, no
    // games and rating 0.
    if (query->next()) {
        figures.Score = query->value(0).toLongLong();
        figures.Kon = query->value(1).toLongLong();
        figures.Rating = query->value(2).toLongLong();
    }
    query->finish();
    return figures;
}

bool TTournamentStore::AddGameResults(int gid, const std::vector<TGameResult>& results) {
    storage::TTransaction transaction(database_);
    if (!transaction.Ok()) {
        return false;
    }
    // Each standing is read and then written back, so the games of one
    // tournament are recorded one at a time: on PostgreSQL a game recorded
    // by another process meanwhile would otherwise be overwritten (SQLite's
    // immediate transaction already lets one writer in at a time).
    if (database_.IsPostgreSQL() &&
        !database_.Run("SELECT pg_advisory_xact_lock(?, ?)", {kResultsLock, gid})) {
        return false;
    }
    for (const TGameResult& result : results) {
        const std::optional<TFigures> before = Figures(gid, result.Nick);
        if (!before) {
            // Returning before Commit means none of this call's writes are committed, including
            // earlier seats' rows.
            return false;
        }
        TStanding after;
        after.Gid = gid;
        after.Nick = result.Nick;
        after.Score = before->Score + result.Result;
        after.Kon = before->Kon + 1;
        // The rating uses the game count before this game: a player with no games and result -30
        // gets rating -300.
        after.Rating = TournamentRatingAfter(before->Kon, before->Rating, result.Result);
        after.Country = result.Country;
        after.City = result.City;
        after.Sex = result.Sex;
        if (!SetStanding(after)) {
            return false;
        }
    }
    // Only here are all the seats' new rows committed together.
    return transaction.Commit();
}

} // namespace viz::server::tournament
