#include "server/admin/admin_arguments.h"

namespace viz::server::admin {

bool SplitAdminArguments(const QStringList& arguments, QStringList& serverArguments,
                         QStringList& adminWords) {
    serverArguments = arguments;
    adminWords.clear();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--")) {
            return false;
        }
        if (word.startsWith(QLatin1String("--"))) {
            // "--name value": the value is never the command; "--name=value"
            // and flags such as "--pause-chat" stand alone. A flag followed by
            // another word is the one case read wrongly; the parser then
            // reports that word.
            if (!word.contains(u'=') && i + 1 < arguments.size() &&
                !arguments[i + 1].startsWith(QLatin1String("--")) &&
                arguments[i + 1] != QLatin1String("admin")) {
                ++i;
            }
            continue;
        }
        if (word == QLatin1String("admin")) {
            serverArguments = arguments.mid(0, i);
            adminWords = arguments.mid(i + 1);
            return true;
        }
        return false; // another word: the parser reports it
    }
    return false;
}

} // namespace viz::server::admin
