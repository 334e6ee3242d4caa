#include "online/chat/http_chat_board_service.h"

namespace viz::online {
namespace {

// The board read waits at most this long for a byte of the reply.
constexpr long kListReadTimeoutMs = 3000;

} // namespace

std::optional<TBoardRows> HttpChatBoardService::ReadChatBoard() {
    post_.Client().SetReadTimeout(kListReadTimeoutMs);
    const auto reply = post_.Fields("gid=" + std::to_string(kChatBoard));
    return reply ? ParseBoardList(*reply, kChatBoard) : std::nullopt;
}

std::optional<int> HttpChatBoardService::PostChatMessage(const TChatPost& post) {
    const auto reply = post_.Raw(RawPostBody(ChatPostFields(post)));
    return reply ? NumberAfterLastDollar(*reply) : std::nullopt;
}

} // namespace viz::online
