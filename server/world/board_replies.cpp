/*
 * Caches the top-ten and size replies of a fixed set of boards. Notices on
 * TBoardStore::kChangeChannel forget one board when the payload is a whole number, or all boards
 * otherwise. For a database other than PostgreSQL, each cached read also compares DataVersion and
 * forgets all boards when it changed or cannot be read. When listener_ is 0, replies are built but
 * not stored. Around is never cached, and Insert and Post forget the boards they write.
 */
#include "server/world/board_replies.h"

#include "server/storage/service_text.h"

#include <algorithm>
#include <charconv>

namespace viz::server::world {
namespace {

constexpr int kChatBoard = 100;

} // namespace

// On the chat board (100), R10 is written before R09; every other board keeps R09 first.
std::string BoardListReply(const std::vector<TPlacedRow>& rows, bool chatBoard) {
    std::string reply;
    // The 64 bytes per row are only a capacity hint; longer records still append.
    reply.reserve(rows.size() * 64);
    for (const TPlacedRow& placed : rows) {
        const TBoardRow& row = placed.Row;
        storage::TRecordWriter(reply)
            .Number(placed.Place)
            .Number(row.Id)
            .Number(row.Score)
            .Text(row.Nick)
            .Text(row.Country)
            .Text(row.City)
            .Text(row.R07)
            .Text(row.R08)
            .Text(chatBoard ? row.R10 : row.R09)
            .Text(chatBoard ? row.R09 : row.R10)
            .End();
    }
    return reply;
}

TBoardReplies::TBoardReplies(storage::TDatabase& database, std::vector<int> boards)
    : database_(database), store_(database) {
    for (const int board : boards) {
        // operator[] creates an empty entry, which is what makes Accepts true for the board.
        cached_[board];
    }
    listener_ = database_.Listen(TBoardStore::kChangeChannel, [this](const std::string& payload) {
        int board = 0;
        const auto [end, error] =
            std::from_chars(payload.data(), payload.data() + payload.size(), board);
        // Only a payload that is entirely a number names one board; an empty or other payload
        // forgets every board.
        if (error == std::errc() && end == payload.data() + payload.size()) {
            Forget(board);
        } else {
            ForgetAll();
        }
    });
    if (!database_.IsPostgreSQL()) {
        // The starting version that NoticeOtherWriters compares against.
        dataVersion_ = database_.DataVersion();
    }
}

TBoardReplies::~TBoardReplies() {
    database_.Unlisten(listener_);
}

bool TBoardReplies::Accepts(int board) const {
    return cached_.contains(board);
}

void TBoardReplies::Forget(int board) {
    const auto found = cached_.find(board);
    if (found != cached_.end()) {
        found->second = TCached{};
    }
}

void TBoardReplies::ForgetAll() {
    for (auto& [board, cached] : cached_) {
        cached = TCached{};
    }
}

void TBoardReplies::NoticeOtherWriters() {
    if (database_.IsPostgreSQL()) {
        return; // notifications arrive through the event loop
    }
    const std::optional<long long> version = database_.DataVersion();
    // An unreadable version counts as a change too. Storing it as nullopt means the next readable
    // version forgets the boards again.
    if (!version || version != dataVersion_) {
        ForgetAll();
    }
    dataVersion_ = version;
}

std::optional<std::string> TBoardReplies::TopTen(int board) {
    const auto found = cached_.find(board);
    if (found == cached_.end()) {
        return std::nullopt;
    }
    NoticeOtherWriters();
    if (!found->second.TopTen) {
        std::optional<std::vector<TPlacedRow>> rows = store_.TopTen(board);
        if (!rows) {
            return std::nullopt;
        }
        // With no listener no change notice can arrive, so the reply is built fresh and not kept.
        if (listener_ == 0) {
            return BoardListReply(*rows, board == kChatBoard);
        }
        found->second.TopTen = BoardListReply(*rows, board == kChatBoard);
    }
    return found->second.TopTen;
}

std::optional<std::string> TBoardReplies::Size(int board) {
    const auto found = cached_.find(board);
    if (found == cached_.end()) {
        return std::nullopt;
    }
    NoticeOtherWriters();
    if (!found->second.Size) {
        const std::optional<long long> size = store_.Size(board);
        if (!size) {
            return std::nullopt;
        }
        if (listener_ == 0) {
            return "$" + std::to_string(*size);
        }
        found->second.Size = "$" + std::to_string(*size);
    }
    return found->second.Size;
}

std::optional<std::string> TBoardReplies::Around(int board, std::string_view nick,
                                                 std::string_view city) {
    if (!Accepts(board)) {
        return std::nullopt;
    }
    // Goes to the store on every call, because its rows depend on the nick and city asked for.
    std::optional<std::vector<TPlacedRow>> rows = store_.Around(board, nick, city);
    if (!rows) {
        return std::nullopt;
    }
    return BoardListReply(*rows, board == kChatBoard);
}

std::optional<std::vector<long long>> TBoardReplies::Insert(const std::vector<TNewBoardRow>& rows) {
    std::optional<std::vector<long long>> ids = store_.Insert(rows);
    // Dropped even when the write failed: a failed commit may still have
    // reached the database.
    for (const TNewBoardRow& row : rows) {
        Forget(row.Board);
    }
    return ids;
}

std::optional<long long> TBoardReplies::Post(const TNewBoardRow& row, bool numbered,
                                             const TBoardStore::TWithinPost& withinTransaction) {
    std::optional<long long> answer = store_.Post(row, numbered, withinTransaction);
    // The board is forgotten whatever Post answered, for the same reason as in Insert.
    Forget(row.Board);
    return answer;
}

} // namespace viz::server::world
