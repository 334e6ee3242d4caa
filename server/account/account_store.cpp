/*
 * Keeps the club's accounts in SQL tables: accounts with their profile and Dide balance, one
 * game_accounts row per account for this game, contact_cards, and a dide_ledger entry for every
 * balance move. Texts arrive as Windows-1251 bytes, are cut to their column limits and converted
 * to the stored form. Nicks are looked up by the key NickKey derives from them. Writes that touch
 * several rows run inside a TTransaction and count only once Commit succeeds, and on PostgreSQL
 * the rows they change are locked with FOR UPDATE. Methods return nullopt for a database failure
 * and a result value for a refusal.
 */
#include "server/account/account_store.h"

#include "server/core/nick.h"
#include "server/storage/service_text.h"
#include "server/storage/transaction.h"

#include <QDateTime>
#include <QSqlQuery>
#include <algorithm>

namespace viz::server::account {
namespace {

using storage::NeutralText;
using storage::StoredFromCp1251;

// The longest stored profile texts, in bytes: the game's limits (city 15,
// e-mail 30) with room for other clients of the club.
constexpr std::size_t kCityLength = 30;
constexpr std::size_t kCountryLength = 20;
constexpr std::size_t kCountryCodeLength = 5;
constexpr std::size_t kEMailLength = 50;
constexpr std::size_t kReservedLength = 20;
constexpr std::size_t kR2Length = 40;
constexpr std::size_t kReasonLength = 200;
// Passwords are 4 to 12 characters long, checked in IsValidPassword.
constexpr std::size_t kPasswordMin = 4;
constexpr std::size_t kPasswordMax = 12;

// ReadProfile reads columns 0 to 13 by index in this order, and SignIn reads the salt, hash and
// iterations at 14 to 16, so reordering breaks both.
constexpr std::string_view kProfileColumns =
    "id, nick, city, country1, country2, sex, email, registered_on, r01, r02, r03, balance, r05,"
    " r06, pw_salt, pw_hash, pw_iterations";

const std::string kFindByKey =
    "SELECT " + std::string(kProfileColumns) + " FROM accounts WHERE nick_key = ?";

// A new account starts with r05, r06 and balance at 0, and RETURNING id supplies the id for the
// game row inserted next.
constexpr std::string_view kInsertAccount =
    "INSERT INTO accounts (nick, nick_key, pw_salt, pw_hash, pw_iterations, city, country1,"
    " country2, sex, email, registered_on, r01, r02, r03, r05, r06, balance, created_at)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?) RETURNING id";

// ReadGameRow reads these columns by index 0 to 11 in this order.
constexpr std::string_view kGameColumns =
    "kon, best, rating, sessions, konl, score, r1, r2, version, charged, charged_konl,"
    " charged_score";

const std::string kReadGame =
    "SELECT " + std::string(kGameColumns) + " FROM game_accounts WHERE account_id = ? AND game = ?";
// PostgreSQL: the row stays locked until the save commits; SQLite's
// immediate transaction already keeps other writers out.
const std::string kReadGameForUpdate = kReadGame + " FOR UPDATE";

constexpr std::string_view kInsertGame =
    "INSERT INTO game_accounts (account_id, game, kon, best, rating, sessions, konl, score, r1,"
    " r2, version, charged, charged_konl, charged_score, updated_at)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The version in the WHERE clause makes the update conditional: if another save changed the
// version after it was read, no row matches and the save is not written.
constexpr std::string_view kUpdateGame =
    "UPDATE game_accounts SET kon = ?, best = ?, rating = ?, sessions = ?, konl = ?, score = ?,"
    " r1 = ?, r2 = ?, version = ?, charged = ?, charged_konl = ?, charged_score = ?,"
    " updated_at = ? WHERE account_id = ? AND game = ? AND version = ?";

// Fourteen columns in card order, matched by index with kCardLimits and with the field list the
// route sends.
constexpr std::array<std::string_view, kCardFields> kCardColumns = {
    "name1", "name2", "about",    "telephone", "emailo",  "website",   "skype",
    "ok",    "vk",    "telegram", "facebook",  "twitter", "instagram", "youtube"};

// A text to bind: never a null QString, which Qt binds as NULL.
QString NotNull(QString text) {
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// NeutralText cuts the text to the length limit, and the result is converted to the stored form.
QString Stored(std::string_view text, std::size_t length) {
    return NotNull(StoredFromCp1251(NeutralText(text, length)));
}

QString GameKey() {
    return QString::fromLatin1(kGamePrefix.data(), static_cast<qsizetype>(kGamePrefix.size()));
}

// A typed null, so that a missing ledger side is bound as NULL.
QVariant NullId() {
    return QVariant(QMetaType(QMetaType::LongLong));
}

QVariant OptionalId(std::optional<long long> id) {
    return id ? QVariant(*id) : NullId();
}

long long Now() {
    // Timestamps are milliseconds since the epoch.
    return QDateTime::currentMSecsSinceEpoch();
}

// A contact card text: the card's separators "~" and "$" and control
// characters become blanks.
QString CardText(std::string_view text, std::size_t limit) {
    std::string bytes(text.substr(0, limit));
    for (char& c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '~' || c == '$' || byte < 0x20 || byte == 0x7F || byte == 0x98) {
            c = ' ';
        }
    }
    return NotNull(StoredFromCp1251(bytes));
}

// The sex letter as stored: "M", "F", or empty for not given.
QString StoredSex(std::string_view sex) {
    // An empty value reads as '#', so front() is never taken on an empty view; any letter other
    // than M or F is stored as empty.
    const char letter = sex.empty() ? '#' : sex.front();
    if (letter == 'M' || letter == 'm') {
        return QStringLiteral("M");
    }
    if (letter == 'F' || letter == 'f') {
        return QStringLiteral("F");
    }
    return NotNull(QString());
}

} // namespace

// A password needs 4 to 12 characters, each one allowed in a nick: "abc" fails on length.
bool IsValidPassword(std::string_view password) {
    return password.size() >= kPasswordMin && password.size() <= kPasswordMax &&
           std::all_of(password.begin(), password.end(), IsNickCharacter);
}

// Registered is parsed from an ISO date string, and text that does not parse leaves it invalid,
// which the route sends as "00.00.0000".
std::optional<TProfile> TAccountStore::ReadProfile(QSqlQuery& query) {
    TProfile profile;
    profile.Id = query.value(0).toLongLong();
    profile.Nick = query.value(1).toString();
    profile.City = query.value(2).toString();
    profile.Country1 = query.value(3).toString();
    profile.Country2 = query.value(4).toString();
    profile.Sex = query.value(5).toString();
    profile.EMail = query.value(6).toString();
    profile.Registered = QDate::fromString(query.value(7).toString(), Qt::ISODate);
    profile.R01 = query.value(8).toString();
    profile.R02 = query.value(9).toString();
    profile.R03 = query.value(10).toString();
    profile.Balance = query.value(11).toLongLong();
    profile.R05 = query.value(12).toInt();
    profile.R06 = query.value(13).toInt();
    return profile;
}

std::optional<TCreateResult> TAccountStore::Create(const TNewAccount& account, QDate today) {
    // An invalid nick or password is a refusal, not a failure.
    if (!IsValidNick(account.Nick) || !IsValidPassword(account.Pw)) {
        return TCreateResult::Invalid;
    }
    const QString key = QString::fromStdString(NickKey(account.Nick));
    // Scalar gives no value both for a missing row and for an error, so LastError tells them
    // apart; a failed query returns nullopt instead of reading the nick as free.
    const auto taken = [&]() -> std::optional<bool> {
        const std::optional<QVariant> id =
            database_.Scalar("SELECT id FROM accounts WHERE nick_key = ?", {key});
        if (!id && !database_.LastError().empty()) {
            return std::nullopt;
        }
        return id.has_value();
    };
    const std::optional<bool> takenBefore = taken();
    if (!takenBefore) {
        return std::nullopt;
    }
    if (*takenBefore) {
        return TCreateResult::NickTaken;
    }
    // The password is hashed before the transaction opens, and the salt and hash are stored as hex
    // text.
    const TPasswordHash hash = HashPassword(account.Pw, iterations_);
    const bool inserted = [&] {
        storage::TTransaction transaction(database_);
        QSqlQuery* query = nullptr;
        if (!transaction.Ok() ||
            !database_.Run(
                kInsertAccount,
                {QString::fromStdString(account.Nick), key, QString::fromLatin1(hash.Salt.toHex()),
                 QString::fromLatin1(hash.Hash.toHex()), hash.Iterations,
                 Stored(account.City, kCityLength), Stored(account.Country1, kCountryLength),
                 Stored(account.Country2, kCountryCodeLength), StoredSex(account.Sex),
                 Stored(account.EMail, kEMailLength), today.toString(Qt::ISODate),
                 Stored(account.R01, kReservedLength), Stored(account.R02, kReservedLength),
                 Stored(account.R03, kReservedLength), Now()},
                &query)) {
            return false;
        }
        // RETURNING id yields one row, and its id ties the new game row to the account.
        const bool haveId = query->next();
        const long long id = haveId ? query->value(0).toLongLong() : 0;
        query->finish();
        // The account and its empty game row are committed only together; if either insert fails,
        // nothing is committed.
        return haveId &&
               database_.Run(kInsertGame, {id, GameKey(), 0, 0, 0.0, 0, 0, 0, 0, NotNull(QString()),
                                           0, 0, 0, 0, Now()}) &&
               transaction.Commit();
    }();
    if (inserted) {
        return TCreateResult::Created;
    }
    // Another server process may have taken the nick since we looked (the
    // unique key refused ours).
    const std::optional<bool> takenAfter = taken();
    if (takenAfter && *takenAfter) {
        return TCreateResult::NickTaken;
    }
    return std::nullopt;
}

// The outer nullopt is a database failure and the inner one means that no member has the nick.
std::optional<std::optional<TProfile>> TAccountStore::Find(std::string_view nick) {
    // An invalid nick cannot belong to an account, so it reads as no member without querying the
    // database.
    if (!IsValidNick(nick)) {
        return std::optional<TProfile>();
    }
    QSqlQuery* query = nullptr;
    if (!database_.Run(kFindByKey, {QString::fromStdString(NickKey(nick))}, &query)) {
        return std::nullopt;
    }
    std::optional<TProfile> profile;
    if (query->next()) {
        profile = ReadProfile(*query);
    }
    query->finish();
    return profile;
}

std::optional<std::pair<TSignInResult, TProfile>> TAccountStore::SignIn(std::string_view nick,
                                                                        std::string_view password) {
    QSqlQuery* query = nullptr;
    if (!database_.Run(kFindByKey, {QString::fromStdString(NickKey(nick))}, &query)) {
        return std::nullopt;
    }
    // Unknown and invalid nicks still pass the password to SpendCheckTime, and they give the same
    // Wrong result with an empty profile as a wrong password.
    if (!IsValidNick(nick) || !query->next()) {
        query->finish();
        SpendCheckTime(password, iterations_);
        return std::pair{TSignInResult::Wrong, TProfile{}};
    }
    std::optional<TProfile> profile = ReadProfile(*query);
    TPasswordHash stored;
    // The iteration count is read from the row rather than taken from iterations_, so each account
    // is checked with the count it was hashed with.
    stored.Salt = QByteArray::fromHex(query->value(14).toString().toLatin1());
    stored.Hash = QByteArray::fromHex(query->value(15).toString().toLatin1());
    stored.Iterations = query->value(16).toInt();
    query->finish();
    if (!PasswordMatches(password, stored)) {
        return std::pair{TSignInResult::Wrong, TProfile{}};
    }
    return std::pair{TSignInResult::Ok, std::move(*profile)};
}

std::optional<long long> TAccountStore::MemberCount() {
    const std::optional<QVariant> count = database_.Scalar("SELECT COUNT(*) FROM accounts", {});
    if (!count) {
        return std::nullopt;
    }
    return count->toLongLong();
}

std::optional<std::vector<TTopRow>> TAccountStore::TopTen() {
    QSqlQuery* query = nullptr;
    // Only accounts with at least one game are listed. Ties on rating go to more games, then to
    // the lower account id, and at most ten rows come back.
    if (!database_.Run("SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating"
                       " FROM game_accounts g JOIN accounts a ON a.id = g.account_id"
                       " WHERE g.game = ? AND g.kon > 0"
                       " ORDER BY g.rating DESC, g.kon DESC, a.id ASC LIMIT 10",
                       {GameKey()}, &query)) {
        return std::nullopt;
    }
    std::vector<TTopRow> rows;
    while (query->next()) {
        rows.push_back({query->value(0).toString(), query->value(1).toString(),
                        query->value(2).toString(), query->value(3).toString(),
                        query->value(4).toString(), query->value(5).toDouble()});
    }
    query->finish();
    return rows;
}

// The place is one more than the number of played accounts with a strictly higher rating, so equal
// ratings share a place: among 9, 7 and 7, a rating of 7 gets place 2.
std::optional<long long> TAccountStore::RatingPlace(double rating) {
    const std::optional<QVariant> above =
        database_.Scalar("SELECT COUNT(*) FROM game_accounts WHERE game = ? AND kon > 0"
                         " AND rating > ?",
                         {GameKey(), rating});
    if (!above) {
        return std::nullopt;
    }
    return above->toLongLong() + 1;
}

namespace {

// The outer nullopt is a failed query, and the inner nullopt means that the account has no game
// row.
std::optional<std::optional<TStoredGame>> ReadGameRow(storage::TDatabase& database,
                                                      const std::string& sql, long long accountId) {
    QSqlQuery* query = nullptr;
    if (!database.Run(sql, {accountId, GameKey()}, &query)) {
        return std::nullopt;
    }
    std::optional<TStoredGame> game;
    if (query->next()) {
        game.emplace();
        game->Game.Kon = query->value(0).toInt();
        game->Game.Best = query->value(1).toInt();
        game->Game.Rating = query->value(2).toDouble();
        game->Game.Sessions = query->value(3).toInt();
        game->Game.KonL = query->value(4).toInt();
        game->Game.Score = query->value(5).toInt();
        game->Game.R1 = query->value(6).toInt();
        game->Game.R2 = storage::Cp1251FromStored(query->value(7).toString());
        game->Version = query->value(8).toLongLong();
        game->Charged = query->value(9).toInt() != 0;
        game->ChargedKonL = query->value(10).toInt();
        game->ChargedScore = query->value(11).toInt();
    }
    query->finish();
    return game;
}

} // namespace

std::optional<TStoredGame> TAccountStore::ReadGame(long long accountId) {
    const auto game = ReadGameRow(database_, kReadGame, accountId);
    if (!game) {
        return std::nullopt;
    }
    // A missing row reads as a default TStoredGame.
    return game->value_or(TStoredGame{});
}

std::optional<TSaveVerdict> TAccountStore::SaveGame(long long accountId, const TWxlGame& sent,
                                                    long long version) {
    storage::TTransaction transaction(database_);
    if (!transaction.Ok()) {
        return std::nullopt;
    }
    // On PostgreSQL the row is read FOR UPDATE, so a parallel save of the same account waits until
    // this one commits.
    const auto row = ReadGameRow(
        database_, database_.IsPostgreSQL() ? kReadGameForUpdate : kReadGame, accountId);
    if (!row) {
        return std::nullopt;
    }
    const TStoredGame stored = row->value_or(TStoredGame{});
    // R2 as the game sends it: "#" stands for an empty text.
    TWxlGame cleaned = sent;
    // The sent R2 is cut to 40 bytes before judging, so the text that is judged is the text that
    // gets stored.
    cleaned.R2 = storage::NeutralText(sent.R2 == "#" ? std::string() : sent.R2, kR2Length);
    // On a refusal the method returns here with nothing written and the transaction never
    // committed.
    TSaveVerdict verdict = JudgeGameSave(stored, cleaned, version);
    if (!verdict.Accepted) {
        return verdict;
    }
    const TStoredGame& next = verdict.Next;
    const QString r2 = NotNull(StoredFromCp1251(next.Game.R2));
    QSqlQuery* query = nullptr;
    // An existing row is updated only where its version still equals the one just read, and
    // exactly one changed row counts as written; a first save inserts the row instead.
    const bool written =
        row->has_value()
            ? database_.Run(kUpdateGame,
                            {next.Game.Kon, next.Game.Best, next.Game.Rating, next.Game.Sessions,
                             next.Game.KonL, next.Game.Score, next.Game.R1, r2, next.Version,
                             next.Charged ? 1 : 0, next.ChargedKonL, next.ChargedScore, Now(),
                             accountId, GameKey(), stored.Version},
                            &query) &&
                  query->numRowsAffected() == 1
            : database_.Run(kInsertGame,
                            {accountId, GameKey(), next.Game.Kon, next.Game.Best, next.Game.Rating,
                             next.Game.Sessions, next.Game.KonL, next.Game.Score, next.Game.R1, r2,
                             next.Version, next.Charged ? 1 : 0, next.ChargedKonL,
                             next.ChargedScore, Now()});
    // The query is set only on the update path, because the insert runs without a query pointer.
    if (query != nullptr) {
        query->finish();
    }
    if (!written || !transaction.Commit()) {
        return std::nullopt;
    }
    return verdict;
}

bool TAccountStore::SaveCard(long long accountId, const std::vector<std::string>& fields) {
    std::string columns = "account_id, updated_at";
    std::string marks = "?, ?";
    std::string updates = "updated_at = excluded.updated_at";
    // Builds an upsert: one INSERT with all card columns, and when the account already has a card,
    // an update of every column from the excluded row.
    for (const std::string_view column : kCardColumns) {
        columns += ", " + std::string(column);
        marks += ", ?";
        updates += ", " + std::string(column) + " = excluded." + std::string(column);
    }
    const std::string sql = "INSERT INTO contact_cards (" + columns + ") VALUES (" + marks +
                            ") ON CONFLICT (account_id) DO UPDATE SET " + updates;
    QSqlQuery* query = database_.Query(sql);
    if (query == nullptr) {
        return false;
    }
    query->bindValue(0, accountId);
    query->bindValue(1, Now());
    for (std::size_t i = 0; i < kCardFields; ++i) {
        // Fields beyond those sent are saved empty, and each field is cut to its own limit and
        // cleaned of separators.
        query->bindValue(static_cast<int>(i + 2),
                         CardText(i < fields.size() ? fields[i] : std::string(), kCardLimits[i]));
    }
    const bool ok = query->exec();
    query->finish();
    return ok;
}

std::optional<TContactCard> TAccountStore::ReadCard(long long accountId) {
    std::string columns;
    for (const std::string_view column : kCardColumns) {
        columns += (columns.empty() ? "" : ", ") + std::string(column);
    }
    QSqlQuery* query = nullptr;
    if (!database_.Run("SELECT " + columns + " FROM contact_cards WHERE account_id = ?",
                       {accountId}, &query)) {
        return std::nullopt;
    }
    TContactCard card;
    // An account without a card gets a card of empty strings, not a failure.
    if (query->next()) {
        for (std::size_t i = 0; i < kCardFields; ++i) {
            card[i] = query->value(static_cast<int>(i)).toString();
        }
    }
    query->finish();
    return card;
}

std::optional<TMoveResult> TAccountStore::Move(std::optional<long long> from,
                                               std::optional<long long> to, long long amount,
                                               std::string_view reason) {
    // Refused up front are a non-positive amount, a move with neither side, and a move from an
    // account to itself.
    if (amount <= 0 || (!from && !to) || (from && to && *from == *to)) {
        return TMoveResult::Invalid;
    }
    storage::TTransaction transaction(database_);
    if (!transaction.Ok()) {
        return std::nullopt;
    }
    const std::optional<TMoveResult> result = MoveInTransaction(from, to, amount, reason);
    // Any result other than Done, including a failure, returns without committing.
    if (result != TMoveResult::Done) {
        return result; // rolled back
    }
    if (!transaction.Commit()) {
        return std::nullopt;
    }
    return TMoveResult::Done;
}

// This is for callers already inside a transaction: it opens no transaction of its own and does
// not commit.
std::optional<TMoveResult> TAccountStore::CreditInTransaction(long long to, long long amount,
                                                              std::string_view reason) {
    if (amount <= 0) {
        return TMoveResult::Invalid;
    }
    return MoveInTransaction(std::nullopt, to, amount, reason);
}

std::optional<TMoveResult> TAccountStore::MoveInTransaction(std::optional<long long> from,
                                                            std::optional<long long> to,
                                                            long long amount,
                                                            std::string_view reason) {
    // PostgreSQL: both rows locked in one order, so two transfers between the
    // same two members wait for each other instead of dead-locking.
    if (database_.IsPostgreSQL() &&
        !database_.Run("SELECT id FROM accounts WHERE id IN (?, ?) ORDER BY id FOR UPDATE",
                       {from.value_or(to.value_or(0)), to.value_or(from.value_or(0))})) {
        return std::nullopt;
    }
    QSqlQuery* query = nullptr;
    if (from) {
        // Only when the balance covers it: a concurrent transfer that got
        // there first leaves too little, and this one changes nothing.
        if (!database_.Run("UPDATE accounts SET balance = balance - ? WHERE id = ?"
                           " AND balance >= ?",
                           {amount, *from, amount}, &query)) {
            return std::nullopt;
        }
        // One changed row means the balance covered the amount. Zero means too little money or no
        // such account, and both read as Short.
        const int changed = query->numRowsAffected();
        query->finish();
        if (changed != 1) {
            return TMoveResult::Short;
        }
    }
    if (to) {
        if (!database_.Run("UPDATE accounts SET balance = balance + ? WHERE id = ?", {amount, *to},
                           &query)) {
            return std::nullopt;
        }
        const int changed = query->numRowsAffected();
        query->finish();
        // An id that matches no account gives NoRecipient, and the debit made above is then not
        // committed.
        if (changed != 1) {
            return TMoveResult::NoRecipient;
        }
    }
    // Every move gets a ledger row with NULL for the side that is not an account; LedgerBalance
    // rebuilds a balance from these rows.
    if (!database_.Run(
            "INSERT INTO dide_ledger (from_account, to_account, amount, reason,"
            " created_at) VALUES (?, ?, ?, ?, ?)",
            {OptionalId(from), OptionalId(to), amount, Stored(reason, kReasonLength), Now()})) {
        return std::nullopt;
    }
    return TMoveResult::Done;
}

std::optional<TMoveResult> TAccountStore::Transfer(long long from, std::string_view toNick,
                                                   long long amount, std::string_view reason) {
    // The recipient is looked up by nick, and an unknown or invalid nick gives NoRecipient before
    // any money moves.
    const auto recipient = Find(toNick);
    if (!recipient) {
        return std::nullopt;
    }
    if (!*recipient) {
        return TMoveResult::NoRecipient;
    }
    return Move(from, (*recipient)->Id, amount, reason);
}

std::optional<TMoveResult> TAccountStore::Spend(long long from, long long amount,
                                                std::string_view reason) {
    // A spend has no recipient, so the Dide leave the balance and the ledger records a NULL
    // to_account.
    return Move(from, std::nullopt, amount, reason);
}

std::optional<TMoveResult> TAccountStore::Credit(long long to, long long amount,
                                                 std::string_view reason) {
    // A credit has no sender and records a NULL from_account.
    return Move(std::nullopt, to, amount, reason);
}

std::optional<long long> TAccountStore::LedgerBalance(long long accountId) {
    // Sums what came in minus what went out for the account, and COALESCE turns an empty ledger
    // into 0. For example, a credit of 100, a spend of 30 and a transfer out of 20 give 50.
    const std::optional<QVariant> balance =
        database_.Scalar("SELECT COALESCE(SUM(CASE WHEN to_account = ? THEN amount ELSE 0 END), 0)"
                         " - COALESCE(SUM(CASE WHEN from_account = ? THEN amount ELSE 0 END), 0)"
                         " FROM dide_ledger WHERE to_account = ? OR from_account = ?",
                         {accountId, accountId, accountId, accountId});
    if (!balance) {
        return std::nullopt;
    }
    return balance->toLongLong();
}

std::optional<std::vector<TLedgerRow>> TAccountStore::Ledger(long long accountId) {
    QSqlQuery* query = nullptr;
    // Rows come back in id order, and a NULL side leaves From or To empty.
    if (!database_.Run("SELECT id, from_account, to_account, amount, reason FROM dide_ledger"
                       " WHERE to_account = ? OR from_account = ? ORDER BY id",
                       {accountId, accountId}, &query)) {
        return std::nullopt;
    }
    std::vector<TLedgerRow> rows;
    while (query->next()) {
        TLedgerRow row;
        row.Id = query->value(0).toLongLong();
        if (!query->value(1).isNull()) {
            row.From = query->value(1).toLongLong();
        }
        if (!query->value(2).isNull()) {
            row.To = query->value(2).toLongLong();
        }
        row.Amount = query->value(3).toLongLong();
        row.Reason = query->value(4).toString();
        rows.push_back(std::move(row));
    }
    query->finish();
    return rows;
}

} // namespace viz::server::account
