/*
 * Runs the tournament admin commands through the tournament server state store, always for the
 * same game id. tournament-info joins its words and stores them as Windows-1251 text.
 * tournament-on and tournament-off take no further word and switch the server state.
 */
#include "server/admin/tournament_commands.h"

#include "server/storage/service_text.h"
#include "server/tournament/tournament_server_state.h"

namespace viz::server::admin {
namespace {

constexpr int kGameId = 91;

} // namespace

bool IsTournamentCommand(const QString& command) {
    return command == QLatin1String("tournament-on") ||
           command == QLatin1String("tournament-off") ||
           command == QLatin1String("tournament-info");
}

int RunTournamentCommand(const QStringList& arguments, storage::TDatabase& database,
                         QTextStream& out) {
    tournament::TServerStateStore store(database);
    const QString command = arguments.value(0);
    if (command == QLatin1String("tournament-info")) {
        // All words after the command form the text; no words, or only blanks, give 2.
        const QString text = arguments.mid(1).join(QLatin1Char(' ')).trimmed();
        if (text.isEmpty()) {
            return 2;
        }
        // The lobbies receive the text in Windows-1251, at most 80 bytes.
        const std::string info = storage::Cp1251FromStored(text);
        if (!store.SetInfo(kGameId, info)) {
            out << "cannot set the text: " << QString::fromStdString(database.LastError()) << "\n";
            return 1;
        }
        out << "tournament information: "
            << storage::StoredFromCp1251(info.substr(0, tournament::kInfoTextLength)) << "\n";
        return 0;
    }
    // Any extra word after on or off makes the arguments bad.
    if (arguments.size() != 1) {
        return 2;
    }
    const bool on = command == QLatin1String("tournament-on");
    if (!store.SetOn(kGameId, on)) {
        out << "cannot switch the tournament server: "
            << QString::fromStdString(database.LastError()) << "\n";
        return 1;
    }
    out << "tournament server " << (on ? "on" : "off") << "\n";
    return 0;
}

} // namespace viz::server::admin
