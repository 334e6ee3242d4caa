#pragma once
// The chat board: board 100 of the World Top Ten service, read with the
// "board top 10" request and written with the "post result" request.

#include "online/chat/chat_post.h"
#include "online/chat/wxl_record.h"

#include <optional>

namespace viz::online {

inline constexpr int kChatBoard = 100;

class ChatBoardService {
public:
    virtual ~ChatBoardService() = default;

    // The ten newest messages, newest first; nullopt when the request failed.
    virtual std::optional<TBoardRows> ReadChatBoard() = 0;

    // Posts one message; the number the service answers after its last "$",
    // or nullopt when the request failed.
    virtual std::optional<int> PostChatMessage(const TChatPost& post) = 0;
};

// The board of a build without online services: every request fails, as an
// unreachable server does.
class UnreachableChatBoardService final : public ChatBoardService {
public:
    std::optional<TBoardRows> ReadChatBoard() override { return std::nullopt; }
    std::optional<int> PostChatMessage(const TChatPost&) override { return std::nullopt; }
};

} // namespace viz::online
