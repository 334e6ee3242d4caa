#pragma once
// The World Top Ten board reads as a client receives them, kept ready per
// board. A board read is by far the most frequent request, so its reply is
// built once and served from memory until the board changes:
//  - a write through this process drops the board's replies at once;
//  - on PostgreSQL, writers in other processes announce the board they
//    changed with NOTIFY, and the reply is dropped when the notification
//    arrives (no polling, no expiry: a reply is never older than the last
//    write anyone committed, give or take the notification's trip);
//  - on SQLite, every read first asks the database whether another
//    connection has committed (PRAGMA data_version, a memory read) and drops
//    every reply when one has.
// The rows around a player differ for each player and are read each time.

#include "server/storage/database.h"
#include "server/world/board_store.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace viz::server::world {

// The reply of a list read: one "$<place> <rid> <score> <nick> <country>
// <city> <r07> <r08> <r09> <r10>*" record per row, every token present.
// A chat message is posted with its text as R9 and its stamp as R10 and kept
// so; the chat board lists the stamp first and the text last, as the game
// reads them (the stamp in the message's header, the text below it).
std::string BoardListReply(const std::vector<TPlacedRow>& rows, bool chatBoard = false);

class TBoardReplies {
public:
    TBoardReplies(storage::TDatabase& database, std::vector<int> boards);
    ~TBoardReplies();
    TBoardReplies(const TBoardReplies&) = delete;
    TBoardReplies& operator=(const TBoardReplies&) = delete;

    bool Accepts(int board) const;

    // nullopt when the database fails.
    std::optional<std::string> TopTen(int board);
    std::optional<std::string> Size(int board);
    std::optional<std::string> Around(int board, std::string_view nick, std::string_view city);

    // Adds rows (all or none) and drops the replies of their boards.
    std::optional<std::vector<long long>> Insert(const std::vector<TNewBoardRow>& rows);
    // Posts one row (see TBoardStore::Post) and drops its board's replies.
    std::optional<long long> Post(const TNewBoardRow& row, bool numbered,
                                  const TBoardStore::TWithinPost& withinTransaction = {});

    // Drops the replies of one board, or of all.
    void Forget(int board);
    void ForgetAll();

private:
    struct TCached {
        std::optional<std::string> TopTen;
        std::optional<std::string> Size;
    };
    void NoticeOtherWriters();

    storage::TDatabase& database_;
    TBoardStore store_;
    std::map<int, TCached> cached_;
    std::optional<long long> dataVersion_;
    // 0 when other processes' changes cannot be heard of (then nothing is
    // kept).
    int listener_ = 0;
};

} // namespace viz::server::world
