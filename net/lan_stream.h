#pragma once
// Cuts the bytes of one connection into message texts.
//
// TCP may split a write over several reads or join several writes in one.
// Texts of a fixed length are reassembled across reads and cut at their
// length: the game messages (37 characters), the deal (220, only from the
// server), the handshake (21), the seat grant (28), the roster update (27)
// and "abort". Any other text (a chat line, or something unknown) is taken as
// the rest of its read, except that a valid game message or deal joined to a
// chat line is cut off and kept. At most one incomplete fixed-length text is kept
// between reads, so the buffer never exceeds 219 bytes whatever the peer
// sends.

#include <string>
#include <string_view>
#include <vector>

namespace viz::net {

class LanStream {
public:
    // `dealsExpected`: the stream comes from the server, whose deal messages
    // begin with "b".
    explicit LanStream(bool dealsExpected) : dealsExpected_(dealsExpected) {}

    // The complete texts that the bytes of one read finish, in order.
    std::vector<std::string> TakeTexts(std::string_view read);
    // Bytes of an incomplete fixed-length message kept for the next read.
    std::size_t Pending() const { return buffer_.size(); }
    void Clear() { buffer_.clear(); }

private:
    bool dealsExpected_;
    std::string buffer_;
};

} // namespace viz::net
