#include "server/core/service_route.h"

#include <cctype>

namespace viz::server {

// Clients search a whole reply for the two-letter markers "ok", "no" and "is"
// and read numbers after "$", so an error body must hold none of them: it is
// "Error <status>" followed by the reason with every letter in upper case
// (the markers are lower case), "$" and control characters left out.
TServiceReply TServiceReply::Error(int status, std::string_view why) {
    std::string body = "Error " + std::to_string(status);
    if (!why.empty()) {
        body += ": ";
        for (const char c : why) {
            if (c == '$' || static_cast<unsigned char>(c) < 0x20)
                continue;
            body += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return {status, std::move(body)};
}

} // namespace viz::server
