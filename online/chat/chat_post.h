#pragma once
// The "post result" request that puts a message on the chat board.

#include "online/http/request_body.h"

#include <string>

namespace viz::online {

// The program version every post carries as "R8".
inline constexpr const char* kChatProgramVersion = "5.7f";

// One message as posted; texts are Windows-1251 bytes.
struct TChatPost {
    int Board = 100;
    std::string Nick;
    std::string City;
    std::string Country;
    std::string Sex;   // "M" or the other letter of the passport
    int Score = 0;     // the message number: the newest on the board + 1
    std::string Text;  // sanitised message
    std::string Stamp; // sanitised stamp

    bool operator==(const TChatPost&) const = default;
};

using TPostFields = http::TFormFields;

// The fields in the order sent: gid, nick, city, country, score, R7 (sex),
// R8 (version), R9 (the text), R10 (the stamp followed by "*").
TPostFields ChatPostFields(const TChatPost& post);

// The raw body: name=value pairs joined by "&", not percent-encoded.
std::string RawPostBody(const TPostFields& fields);

} // namespace viz::online
