#pragma once
// Telling an admin command from the server's own options on the command line:
// "vizovu3-server [options] admin <command> <arguments...>".

#include <QStringList>

namespace viz::server::admin {

// Splits `arguments` (the program name first) at the word "admin": the
// program name and the options before it go to `serverArguments`, the words
// after it to `adminWords`. A word after an option ("--database URL") is that
// option's value, except "admin" itself, so that flags ("--pause-chat admin
// ...") work; an option cannot have the value "admin". False (and
// `serverArguments` = `arguments`) when there is no admin command.
bool SplitAdminArguments(const QStringList& arguments, QStringList& serverArguments,
                         QStringList& adminWords);

} // namespace viz::server::admin
