#include "server/storage/migrations.h"

#include "server/storage/transaction.h"

#include <QDateTime>
#include <string>

namespace viz::server::storage {
namespace {

constexpr std::string_view kAutoId = "{{auto_id}}";

constexpr std::string_view kCreateVersionTable = "CREATE TABLE IF NOT EXISTS schema_version ("
                                                 " version INTEGER PRIMARY KEY,"
                                                 " name TEXT NOT NULL,"
                                                 " applied_at BIGINT NOT NULL)";

int LatestVersion(const std::vector<TMigration>& migrations) {
    return migrations.empty() ? 0 : migrations.back().Version;
}

bool CreateVersionTable(TDatabase& database) {
    // Two servers starting together on one PostgreSQL may both create the
    // table; the loser of that race finds it made on its second try.
    return database.Execute(kCreateVersionTable) || database.Execute(kCreateVersionTable);
}

} // namespace

const std::vector<TMigration>& ServerMigrations() {
    static const std::vector<TMigration> migrations = {
        {1,
         "World Top Ten boards and world statistics",
         {
             // One row of a board: a cycle result, or a chat message on board
             // 100 (score = message number). Texts are stored as the service
             // will list them: never a separator of the reply grammar.
             "CREATE TABLE board_rows ("
             " id {{auto_id}},"
             " board INTEGER NOT NULL,"
             " score INTEGER NOT NULL,"
             " nick TEXT NOT NULL,"
             " country TEXT NOT NULL,"
             " city TEXT NOT NULL,"
             " r07 TEXT NOT NULL,"
             " r08 TEXT NOT NULL,"
             " r09 TEXT NOT NULL,"
             " r10 TEXT NOT NULL,"
             " posted_at BIGINT NOT NULL)",
             // Best first; of equal scores the earlier post (smaller id).
             "CREATE INDEX board_rows_rank ON board_rows (board, score DESC, id)",
             // A player's rows, best first.
             "CREATE INDEX board_rows_player ON board_rows (board, nick, city, score DESC, id)",
             "CREATE TABLE statistics ("
             " gid INTEGER PRIMARY KEY,"
             " starts BIGINT NOT NULL DEFAULT 0,"
             " first_starts BIGINT NOT NULL DEFAULT 0,"
             " likes BIGINT NOT NULL DEFAULT 0,"
             " last_liker TEXT NOT NULL DEFAULT '',"
             " x1 BIGINT NOT NULL DEFAULT 0,"
             " x2 BIGINT NOT NULL DEFAULT 0,"
             " x3 BIGINT NOT NULL DEFAULT 0,"
             " x4 BIGINT NOT NULL DEFAULT 0,"
             " x5 BIGINT NOT NULL DEFAULT 0,"
             " x6 BIGINT NOT NULL DEFAULT 0,"
             " x7 BIGINT NOT NULL DEFAULT 0,"
             " x8 BIGINT NOT NULL DEFAULT 0,"
             " x9 BIGINT NOT NULL DEFAULT 0,"
             " x10 BIGINT NOT NULL DEFAULT 0,"
             " x11 BIGINT NOT NULL DEFAULT 0,"
             " x12 BIGINT NOT NULL DEFAULT 0,"
             " y BIGINT NOT NULL DEFAULT 0,"
             " z TEXT NOT NULL DEFAULT '')",
         }},
        {2,
         "Player accounts, contact cards, game accounts and the Dide ledger",
         {
             // nick_key is the nick in lower case: nicks are unique without
             // regard to case. The password is PBKDF2-SHA256 (hex) with its
             // salt and iteration count. balance caches the ledger's sum.
             "CREATE TABLE accounts ("
             " id {{auto_id}},"
             " nick TEXT NOT NULL,"
             " nick_key TEXT NOT NULL UNIQUE,"
             " pw_salt TEXT NOT NULL,"
             " pw_hash TEXT NOT NULL,"
             " pw_iterations INTEGER NOT NULL,"
             " city TEXT NOT NULL,"
             " country1 TEXT NOT NULL,"
             " country2 TEXT NOT NULL,"
             " sex TEXT NOT NULL,"
             " email TEXT NOT NULL,"
             " registered_on TEXT NOT NULL,"
             " r01 TEXT NOT NULL,"
             " r02 TEXT NOT NULL,"
             " r03 TEXT NOT NULL,"
             " r05 INTEGER NOT NULL DEFAULT 0,"
             " r06 INTEGER NOT NULL DEFAULT 0,"
             " balance BIGINT NOT NULL DEFAULT 0 CHECK (balance >= 0),"
             " created_at BIGINT NOT NULL)",
             "CREATE TABLE contact_cards ("
             " account_id BIGINT PRIMARY KEY REFERENCES accounts (id),"
             " name1 TEXT NOT NULL,"
             " name2 TEXT NOT NULL,"
             " about TEXT NOT NULL,"
             " telephone TEXT NOT NULL,"
             " emailo TEXT NOT NULL,"
             " website TEXT NOT NULL,"
             " skype TEXT NOT NULL,"
             " ok TEXT NOT NULL,"
             " vk TEXT NOT NULL,"
             " telegram TEXT NOT NULL,"
             " facebook TEXT NOT NULL,"
             " twitter TEXT NOT NULL,"
             " instagram TEXT NOT NULL,"
             " youtube TEXT NOT NULL,"
             " updated_at BIGINT NOT NULL)",
             // One per account and game (the game's field prefix). charged:
             // a rated game started and not yet settled; charged_konl and
             // charged_score are the cycle figures that start cleared.
             "CREATE TABLE game_accounts ("
             " account_id BIGINT NOT NULL REFERENCES accounts (id),"
             " game TEXT NOT NULL,"
             " kon INTEGER NOT NULL,"
             " best INTEGER NOT NULL,"
             " rating DOUBLE PRECISION NOT NULL,"
             " sessions INTEGER NOT NULL,"
             " konl INTEGER NOT NULL,"
             " score INTEGER NOT NULL,"
             " r1 INTEGER NOT NULL,"
             " r2 TEXT NOT NULL,"
             " version BIGINT NOT NULL,"
             " charged INTEGER NOT NULL,"
             " charged_konl INTEGER NOT NULL,"
             " charged_score INTEGER NOT NULL,"
             " updated_at BIGINT NOT NULL,"
             " PRIMARY KEY (account_id, game))",
             "CREATE INDEX game_accounts_rating ON game_accounts (game, rating DESC)",
             // Every movement of Dide: from nobody is a credit, to nobody a
             // spending, both set a transfer between members.
             "CREATE TABLE dide_ledger ("
             " id {{auto_id}},"
             " from_account BIGINT REFERENCES accounts (id),"
             " to_account BIGINT REFERENCES accounts (id),"
             " amount BIGINT NOT NULL CHECK (amount > 0),"
             " reason TEXT NOT NULL,"
             " created_at BIGINT NOT NULL,"
             " CHECK (from_account IS NOT NULL OR to_account IS NOT NULL))",
             "CREATE INDEX dide_ledger_from ON dide_ledger (from_account)",
             "CREATE INDEX dide_ledger_to ON dide_ledger (to_account)",
         }},
        {3,
         "Likes, barred chat nicks and news items",
         {
             // Who has liked a game: one row per nick key ("n:" + key) and
             // per address ("a:" + address), so each likes once.
             "CREATE TABLE statistic_likes ("
             " gid INTEGER NOT NULL,"
             " liker TEXT NOT NULL,"
             " created_at BIGINT NOT NULL,"
             " PRIMARY KEY (gid, liker))",
             // Nicks whose chat posts are refused (the nick in lower case).
             "CREATE TABLE barred_nicks ("
             " nick_key TEXT PRIMARY KEY,"
             " barred_at BIGINT NOT NULL)",
             // The news page shows the newest item; its id is the news
             // number players' programs compare with the one they saw last.
             "CREATE TABLE news_items ("
             " id {{auto_id}},"
             " body TEXT NOT NULL,"
             " published_at BIGINT NOT NULL)",
         }},
        {4,
         "Online tournament standings",
         {
             // One row per player and game: the tournament score, games
             // played and rating; the leader boards are read from them.
             "CREATE TABLE tournament_players ("
             " gid INTEGER NOT NULL,"
             " nick_key TEXT NOT NULL,"
             " nick TEXT NOT NULL,"
             " score BIGINT NOT NULL,"
             " kon BIGINT NOT NULL,"
             " rating BIGINT NOT NULL,"
             " country TEXT NOT NULL,"
             " city TEXT NOT NULL,"
             " sex TEXT NOT NULL,"
             " joined_at BIGINT NOT NULL,"
             " PRIMARY KEY (gid, nick_key))",
             "CREATE INDEX tournament_players_score ON tournament_players (gid, score)",
             "CREATE INDEX tournament_players_rating ON tournament_players (gid, rating)",
             "CREATE INDEX tournament_players_kon ON tournament_players (gid, kon)",
         }},
        {5,
         "Online tournament server state",
         {
             // Per game: whether the tournament server is on and the
             // information text the lobbies show; no row means on with the
             // built-in welcome.
             "CREATE TABLE tournament_server ("
             " gid INTEGER PRIMARY KEY,"
             " server_on INTEGER NOT NULL,"
             " info TEXT NOT NULL,"
             " changed_at BIGINT NOT NULL)",
         }},
    };
    return migrations;
}

std::string DialectStatement(std::string_view statement, TDatabaseKind kind) {
    std::string result(statement);
    const std::string_view autoId = kind == TDatabaseKind::SQLite
                                        ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                        : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    for (std::size_t at = result.find(kAutoId); at != std::string::npos;
         at = result.find(kAutoId, at + autoId.size())) {
        result.replace(at, kAutoId.size(), autoId);
    }
    return result;
}

int SchemaVersion(TDatabase& database) {
    if (!CreateVersionTable(database)) {
        return -1;
    }
    const std::optional<QVariant> version =
        database.Scalar("SELECT COALESCE(MAX(version), 0) FROM schema_version", {});
    return version ? version->toInt() : -1;
}

bool ApplyMigrations(TDatabase& database, const std::vector<TMigration>& migrations,
                     std::string& error) {
    const int latest = LatestVersion(migrations);
    const auto tooNew = [&](int found) {
        error = "the database schema is version " + std::to_string(found) +
                ", newer than this program knows (" + std::to_string(latest) +
                "); use a newer server";
        return false;
    };
    const int found = SchemaVersion(database);
    if (found < 0) {
        error = "cannot read the schema version: " + database.LastError();
        return false;
    }
    if (found > latest) {
        return tooNew(found);
    }
    for (const TMigration& migration : migrations) {
        if (migration.Version <= found) {
            continue;
        }
        TTransaction transaction(database);
        if (!transaction.Ok()) {
            error = "cannot begin a transaction: " + database.LastError();
            return false;
        }
        // Another server may be migrating the same database: on PostgreSQL
        // the lock makes it wait, then the version read below shows its work
        // (SQLite's immediate transaction already excludes other writers).
        if (database.IsPostgreSQL() &&
            !database.Execute("LOCK TABLE schema_version IN EXCLUSIVE MODE")) {
            error = "cannot lock the schema: " + database.LastError();
            return false;
        }
        const std::optional<QVariant> now =
            database.Scalar("SELECT COALESCE(MAX(version), 0) FROM schema_version", {});
        if (!now) {
            error = "cannot read the schema version: " + database.LastError();
            return false;
        }
        if (now->toInt() > latest) {
            return tooNew(now->toInt());
        }
        if (now->toInt() >= migration.Version) {
            continue; // applied meanwhile by another server
        }
        for (const std::string_view statement : migration.Statements) {
            if (!database.Execute(DialectStatement(statement, database.Kind()))) {
                error = "migration " + std::to_string(migration.Version) + " (" +
                        std::string(migration.Name) + ") failed: " + database.LastError();
                return false;
            }
        }
        if (!database.Run(
                "INSERT INTO schema_version (version, name, applied_at) VALUES (?, ?, ?)",
                {migration.Version,
                 QString::fromUtf8(migration.Name.data(), qsizetype(migration.Name.size())),
                 QDateTime::currentMSecsSinceEpoch()}) ||
            !transaction.Commit()) {
            error = "migration " + std::to_string(migration.Version) +
                    " could not be recorded: " + database.LastError();
            return false;
        }
    }
    return true;
}

std::unique_ptr<TDatabase> OpenServerDatabase(std::string_view url, std::string& error) {
    std::unique_ptr<TDatabase> database = TDatabase::Open(url, error);
    if (database && !ApplyMigrations(*database, ServerMigrations(), error)) {
        return nullptr;
    }
    return database;
}

} // namespace viz::server::storage
