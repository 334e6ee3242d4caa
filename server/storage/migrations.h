#pragma once
// The numbered changes of the server's schema. Each migration is applied once,
// in order, in a transaction of its own, and recorded in the table
// schema_version; starting again applies only what is new. A database whose
// schema is newer than this program knows is refused, so an old server never
// writes into tables it does not understand.

#include "server/storage/database.h"

#include <string>
#include <string_view>
#include <vector>

namespace viz::server::storage {

struct TMigration {
    int Version = 0;
    std::string_view Name;
    // Statements valid on SQLite and PostgreSQL alike. The one thing the two
    // spell differently, an integer key numbered by the database, is written
    // {{auto_id}}.
    std::vector<std::string_view> Statements;
};

// Every migration of the server, oldest first (versions 1, 2, 3, ...).
// A feature that needs a table adds the next version at the end.
const std::vector<TMigration>& ServerMigrations();

// The statement as the database's dialect spells it.
std::string DialectStatement(std::string_view statement, TDatabaseKind kind);

// The newest applied version (0 for an empty database); -1 on a failure.
int SchemaVersion(TDatabase& database);

// Applies the migrations the database lacks. False with a message in `error`
// when one fails (its changes are rolled back; earlier ones stay) or when the
// database is newer than the last of `migrations`.
bool ApplyMigrations(TDatabase& database, const std::vector<TMigration>& migrations,
                     std::string& error);

// Opens the database at `url` and brings its schema up to date; null with a
// message in `error` when either fails.
std::unique_ptr<TDatabase> OpenServerDatabase(std::string_view url, std::string& error);

} // namespace viz::server::storage
