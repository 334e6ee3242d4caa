#pragma once
// Checks of a request's head (request line and headers) made as its bytes
// arrive, before the request is parsed and routed: a head over its limit and
// a body declared too large to ever fit are refused before they are sent,
// and a malformed head (a NUL byte, a field line that is not "name: value",
// a version other than HTTP/1.0 or 1.1) or a Content-Length that is not one
// plain number is refused outright, as a proxy in front of the server could
// read it differently than the server does.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace viz::server {

struct TContentLength {
    bool Valid = true;    // false: not digits, out of range, or values disagree
    bool Present = false; // at least one Content-Length header
    std::uint64_t Bytes = 0;
};

// The body length given by the values of every Content-Length header of a
// request (a value may be a comma list of equal numbers).
TContentLength ParseContentLength(const std::vector<std::string_view>& values);

enum class EHeadVerdict {
    Incomplete,   // the head has not ended yet and is within its limit
    Accept,       // nothing to object to (or not a request head we can judge)
    BadRequest,   // 400: a malformed head, or an invalid or conflicting body length
    TooLarge,     // 413: the declared body does not fit the request limit
    HeadTooLarge, // 431: request line and headers over their limit
};

// Judges the bytes of a request received so far, from its first byte.
// Only bytes that start like a request line ("METHOD target ...") are
// judged; anything else is left to the HTTP parser.
EHeadVerdict InspectRequestHead(std::string_view bytes, std::size_t maxHeadBytes,
                                std::size_t maxRequestBytes);

} // namespace viz::server
