/*
 * Keeps the barred-nick table and deletes chat messages on board 100. Nicks are matched by their
 * NickKey form and messages by number. The delete sends its change notice on the board channel
 * inside the same transaction as the delete, so other processes hear of it with the committed
 * change.
 */
#include "server/world/chat_moderation.h"

#include "server/core/nick.h"
#include "server/storage/transaction.h"
#include "server/world/board_store.h"

#include <QDateTime>
#include <QSqlQuery>
#include <string>

namespace viz::server::world {
namespace {

// Must match the chat board number used in world_routes.cpp, since messages are found by board.
constexpr int kChatBoard = 100;

QString Key(std::string_view nick) {
    return QString::fromStdString(NickKey(nick));
}

} // namespace

std::optional<bool> IsBarredNick(storage::TDatabase& database, std::string_view nick) {
    const std::optional<QVariant> count =
        database.Scalar("SELECT COUNT(*) FROM barred_nicks WHERE nick_key = ?", {Key(nick)});
    if (!count) {
        return std::nullopt;
    }
    return count->toLongLong() > 0;
}

bool BarNick(storage::TDatabase& database, std::string_view nick) {
    return database.Run("INSERT INTO barred_nicks (nick_key, barred_at) VALUES (?, ?)"
                        " ON CONFLICT (nick_key) DO NOTHING",
                        {Key(nick), QDateTime::currentMSecsSinceEpoch()});
}

// A chat message's number is its row's score, which Post set to the row id, so the number a poster
// was given finds that row.
std::optional<bool> DeleteChatMessage(storage::TDatabase& database, long long number) {
    storage::TTransaction transaction(database);
    if (!transaction.Ok()) {
        return std::nullopt;
    }
    QSqlQuery* query = nullptr;
    if (!database.Run("DELETE FROM board_rows WHERE board = ? AND score = ?", {kChatBoard, number},
                      &query)) {
        return std::nullopt;
    }
    // numRowsAffected tells whether a message had that number; the notice and commit still run
    // when none did, and the answer is then false.
    const bool deleted = query->numRowsAffected() > 0;
    query->finish();
    if (!database.Notify(TBoardStore::kChangeChannel, std::to_string(kChatBoard)) ||
        !transaction.Commit()) {
        return std::nullopt;
    }
    return deleted;
}

} // namespace viz::server::world
