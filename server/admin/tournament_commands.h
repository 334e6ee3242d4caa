#pragma once
// The online tournament's admin commands:
//   tournament-on                 the lobbies show the server on
//   tournament-off                the lobbies show it off; no seat is taken
//   tournament-info <text...>     the information text the lobbies show
// A running server sees the change at its next request.

#include "server/storage/database.h"

#include <QStringList>
#include <QTextStream>

namespace viz::server::admin {

// Whether `command` is one of the commands above.
bool IsTournamentCommand(const QString& command);

// Runs one of them (`arguments` start with the command); the exit code: 0
// done, 1 failed, 2 bad arguments (the usage is the caller's to print).
int RunTournamentCommand(const QStringList& arguments, storage::TDatabase& database,
                         QTextStream& out);

} // namespace viz::server::admin
