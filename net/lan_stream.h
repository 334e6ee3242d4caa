#pragma once
// Cuts the bytes of one connection into message texts.
//
// TCP may split a write over several reads or join several writes in one.
// Game messages (37 characters) and the deal (220) have fixed lengths and are
// reassembled across reads; any other text (chat, handshake, seat grant,
// roster update, "abort", or something unknown) is taken as the rest of its
// read. At most one incomplete fixed-length message is kept between reads,
// so the buffer never exceeds 219 bytes whatever the peer sends.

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
