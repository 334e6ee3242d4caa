#include "online/chat/http_chat_board_service.h"

namespace viz::online {
namespace {

// The board read waits at most this long for a byte of the reply.
constexpr long kListReadTimeoutMs = 3000;

} // namespace

std::optional<TBoardRows> HttpChatBoardService::ReadChatBoard() {
    const std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return std::nullopt;
    }
    client_.SetReadTimeout(kListReadTimeoutMs);
    const http::THttpReply reply = client_.PostFields(address, "gid=" + std::to_string(kChatBoard));
    return reply.Ok ? ParseBoardList(reply.Body, kChatBoard) : std::nullopt;
}

std::optional<int> HttpChatBoardService::PostChatMessage(const TChatPost& post) {
    const std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return std::nullopt;
    }
    const http::THttpReply reply = client_.PostRaw(address, RawPostBody(ChatPostFields(post)));
    return reply.Ok ? NumberAfterLastDollar(reply.Body) : std::nullopt;
}

} // namespace viz::online
