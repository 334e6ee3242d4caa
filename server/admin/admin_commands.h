#pragma once
// The server's maintenance commands, run as
// "vizovu3-server --database URL admin <command> <arguments...>" against the
// same database the server uses (the server may be running meanwhile).
//
//   seed-board <board> <rows>   adds <rows> generated players to a board
//   credit-dide <nick> <amount> [reason]
//                               gives a member new Dide (a ledger row from
//                               nobody)
//   show-account <nick>         prints a member's profile, Dide and game
//                               account
//   publish-news <text...>      publishes a news item: the data folder's
//                               news.html is written anew (its news number
//                               grows)
//   delete-chat <number>        deletes a chat message
//   bar-nick <nick>             refuses every chat post of a nick
//   set-standing <nick> <score> <games> <rating> <country> <city> <M|F>
//                               sets a player's online tournament standing
//   tournament-on | tournament-off
//                               shows the tournament server on or off
//   tournament-info <text...>   sets the tournament's information text

#include "server/storage/database.h"

#include <QStringList>
#include <QTextStream>
#include <string>

namespace viz::server::admin {

// `arguments` are the words after "admin". Writes what it did (or why not) to
// `out` and returns the process exit code: 0 done, 1 failed, 2 bad command.
// `dataDir` is the server's static file folder (where news.html goes).
int RunAdminCommand(const QStringList& arguments, storage::TDatabase& database, QTextStream& out,
                    const std::string& dataDir = {});

} // namespace viz::server::admin
