#pragma once
// Telling an admin command from the server's own options on the command line:
// "vizovu3-server [options] admin <command> <arguments...>".

#include <QStringList>

namespace viz::server::admin {

// Splits `arguments` (the program name first) at the word "admin": the
// program name and the options before it go to `serverArguments`, the words
// after it to `adminWords`. The word is not taken for "admin" when it is the
// value of an option ("--config admin"). False (and `serverArguments` =
// `arguments`) when there is no admin command.
bool SplitAdminArguments(const QStringList& arguments, QStringList& serverArguments,
                         QStringList& adminWords);

} // namespace viz::server::admin
