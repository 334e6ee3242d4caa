/*
 * Sends one chat message. The poster's UTF-8 passport, text and clock reading are converted to
 * Windows-1251 and sanitised. The board is read first to learn its newest number, and the post
 * then carries the next one.
 */
#include "online/chat/chat_send.h"

#include "i18n/cp1251.h"

#include <limits>

namespace viz::online {

TChatPost MakeChatPost(const TChatPoster& poster, std::string_view textUtf8, const TChatTime& time,
                       int score) {
    TChatPost post;
    post.Board = kChatBoard;
    post.Nick = i18n::Utf8ToCp1251(poster.Nick);
    post.City = i18n::Utf8ToCp1251(poster.City);
    post.Country = i18n::Utf8ToCp1251(poster.Country);
    post.Sex = i18n::Utf8ToCp1251(poster.Sex);
    post.Score = score;
    post.Text = SanitiseChatText(i18n::Utf8ToCp1251(textUtf8));
    post.Stamp = ChatStamp({i18n::Utf8ToCp1251(time.Time), i18n::Utf8ToCp1251(time.Date)});
    return post;
}

std::optional<int> SendChatMessage(ChatBoardService& board, const TChatPoster& poster,
                                   std::string_view textUtf8, const TChatTime& time) {
    const std::optional<TBoardRows> rows = board.ReadChatBoard();
    // The board's first row is taken as the newest. At the largest int the next number would
    // overflow, so nothing is posted.
    if (!rows || rows->front().Score == std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    // An empty board leaves the first row's Score at 0, so the first post gets 1; a newest of 41
    // gives 42.
    const TChatPost post = MakeChatPost(poster, textUtf8, time, rows->front().Score + 1);
    if (!board.PostChatMessage(post)) {
        return std::nullopt;
    }
    return post.Score;
}

} // namespace viz::online
