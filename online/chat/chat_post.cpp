/*
 * Builds the board's form fields from a chat post and joins them into the raw body that is posted.
 */
#include "online/chat/chat_post.h"

namespace viz::online {

TPostFields ChatPostFields(const TChatPost& post) {
    // Board and Score go as decimal text, and R10 is the stamp with "*" appended.
    return {{"gid", std::to_string(post.Board)},
            {"nick", post.Nick},
            {"city", post.City},
            {"country", post.Country},
            {"score", std::to_string(post.Score)},
            {"R7", post.Sex},
            {"R8", kChatProgramVersion},
            {"R9", post.Text},
            {"R10", post.Stamp + "*"}};
}

std::string RawPostBody(const TPostFields& fields) {
    return http::RawBody(fields);
}

} // namespace viz::online
