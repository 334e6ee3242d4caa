#pragma once
// The chat board over HTTP: board 100 of the World Top Ten service, at the
// address given at each request.

#include "online/chat/chat_board_service.h"
#include "online/http/service_post.h"

#include <functional>
#include <string>

namespace viz::online {

class HttpChatBoardService final : public ChatBoardService {
public:
    // `address` is asked at each request; an empty address fails the request.
    HttpChatBoardService(http::HttpClient& client, std::function<std::string()> address)
        : post_(client, std::move(address)) {}

    std::optional<TBoardRows> ReadChatBoard() override;
    std::optional<int> PostChatMessage(const TChatPost& post) override;

private:
    http::TServicePost post_;
};

} // namespace viz::online
