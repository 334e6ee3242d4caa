/*
 * Sends each World Top Ten request through the shared post and reads its reply. The list reads go
 * through ParseBoardList, and the size read and the result post through the number after the last
 * "$". A failed post gives nullopt.
 */
#include "online/world/http_world_board_service.h"

#include "online/http/reply_grammar.h"

namespace viz::online::world {
namespace {

// The list reads wait at most this long for a byte of the reply.
constexpr long kListReadTimeoutMs = 3000;

} // namespace

std::optional<std::string> HttpWorldBoardService::Post(bool raw, const std::string& body,
                                                       bool listRead) {
    if (listRead) {
        // Only the two list reads set the shorter read timeout; the size read and the result post
        // do not set it here.
        post_.Client().SetReadTimeout(kListReadTimeoutMs);
    }
    return raw ? post_.Raw(body) : post_.Fields(body);
}

std::optional<TBoardRows> HttpWorldBoardService::ReadBoardTopTen(int board) {
    const auto reply = Post(false, BoardTopTenField(board), true);
    return reply ? ParseBoardList(*reply, board) : std::nullopt;
}

std::optional<int> HttpWorldBoardService::ReadBoardSize(int board) {
    const auto reply = Post(false, BoardSizeField(board), false);
    return reply ? NumberAfterLastDollar(*reply) : std::nullopt;
}

std::optional<TBoardRows> HttpWorldBoardService::ReadBoardAround(int board,
                                                                 const TWorldPlayer& player) {
    const auto reply = Post(true, BoardAroundBody(board, player), true);
    return reply ? ParseBoardList(*reply, board) : std::nullopt;
}

std::optional<int> HttpWorldBoardService::PostResult(const TWorldResult& result) {
    // The result goes as a raw body built from its fields.
    const auto reply = Post(true, RawPostBody(ResultPostFields(result)), false);
    return reply ? NumberAfterLastDollar(*reply) : std::nullopt;
}

} // namespace viz::online::world
