/*
 * Keeps one tournament_server row per game code holding the on/off flag and the lobby text. Read
 * returns TServerState's defaults when no row exists yet. SetOn and SetInfo each read the current
 * state and write it back whole inside one transaction, so the field not being changed is kept.
 * The upsert creates the row on the first change.
 */
#include "server/tournament/tournament_server_state.h"

#include "server/storage/service_text.h"
#include "server/storage/transaction.h"

#include <QDateTime>
#include <QSqlQuery>

namespace viz::server::tournament {
namespace {

constexpr std::string_view kRead = "SELECT server_on, info FROM tournament_server WHERE gid = ?";
constexpr std::string_view kWrite =
    "INSERT INTO tournament_server (gid, server_on, info, changed_at) VALUES (?, ?, ?, ?)"
    " ON CONFLICT (gid) DO UPDATE SET server_on = excluded.server_on, info = excluded.info,"
    " changed_at = excluded.changed_at";

} // namespace

std::optional<TServerState> TServerStateStore::Read(int gid) {
    QSqlQuery* query = nullptr;
    if (!database_.Run(kRead, {gid}, &query)) {
        return std::nullopt;
    }
    TServerState state;
    if (query->next()) {
        state.On = query->value(0).toInt() != 0;
        // The text is stored converted from Windows-1251 and converted back here, so callers deal
        // in Windows-1251 bytes.
        state.Info = storage::Cp1251FromStored(query->value(1).toString());
    }
    // finish tells the driver no more rows will be fetched from this result before the next
    // statement runs.
    query->finish();
    return state;
}

bool TServerStateStore::Write(int gid, const TServerState& state) {
    return database_.Run(kWrite, {gid, state.On ? 1 : 0, storage::StoredFromCp1251(state.Info),
                                  QDateTime::currentMSecsSinceEpoch()});
}

bool TServerStateStore::SetOn(int gid, bool on) {
    storage::TTransaction transaction(database_);
    // Read runs only when the transaction began. A failed begin or a failed read returns false
    // without committing.
    std::optional<TServerState> state = transaction.Ok() ? Read(gid) : std::nullopt;
    if (!state) {
        return false;
    }
    state->On = on;
    return Write(gid, *state) && transaction.Commit();
}

bool TServerStateStore::SetInfo(int gid, std::string_view info) {
    storage::TTransaction transaction(database_);
    std::optional<TServerState> state = transaction.Ok() ? Read(gid) : std::nullopt;
    if (!state) {
        return false;
    }
    // Cut to the first kInfoTextLength bytes, so a 100-byte text keeps its first 80; in
    // Windows-1251 each character is one byte.
    state->Info = std::string(info.substr(0, kInfoTextLength));
    return Write(gid, *state) && transaction.Commit();
}

} // namespace viz::server::tournament
