#pragma once
// Sending one chat message: the text and stamp made postable, the board read
// for the newest number, and the message posted with the next one.

#include "online/chat/chat_board_service.h"
#include "online/chat/chat_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace viz::online {

// The poster's passport, UTF-8 as the settings keep it.
struct TChatPoster {
    std::string Nick;
    std::string City;
    std::string Country;
    std::string Sex;
};

// The post for `textUtf8`: Windows-1251, sanitised, with the stamp of `time`
// and the message number `score`.
TChatPost MakeChatPost(const TChatPoster& poster, std::string_view textUtf8, const TChatTime& time,
                       int score);

// Reads the board and posts the message as its newest number + 1. Returns
// that number, or nullopt when the board read or the post failed.
std::optional<int> SendChatMessage(ChatBoardService& board, const TChatPoster& poster,
                                   std::string_view textUtf8, const TChatTime& time);

} // namespace viz::online
