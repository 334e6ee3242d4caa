#pragma once
// Cuts the bytes of one connection into message texts.
//
// TCP may split a write over several reads or join several writes in one.
// Texts of a fixed length are reassembled across reads and cut at their
// length: the game messages (37 characters), the deal (220, only from the
// server), the handshake (21), the seat grant (28), the roster update (27)
// and "abort". A chat line ("s", a seat digit, at most 255 characters) has no
// end of its own: it runs to the end of its read, or to where another message
// begins (another chat line, or a complete valid game message or deal, or the
// start of a fixed-length text that the read cuts short), and never beyond its
// longest length. A chat line that a read cut short may go on in the next
// read: those bytes come out as a chat text of the same seat, so neither they
// nor the messages after them are lost; and if the end of the line turns out
// to have been the start of a game message, that message comes out whole.
// Any other text runs to where a message begins. At most one incomplete fixed-length text is kept
// between reads, so the buffer never exceeds 219 bytes whatever the peer sends.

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
    // How many bytes at the start of the first text of the last read had
    // come out before: the head of a chat line that went on in this read, or
    // the end of a chat line that began a message completed in this read.
    // Every other byte of the texts is the peer's, once and in order.
    std::size_t RepeatedBytes() const { return repeated_; }
    void Clear() {
        buffer_.clear();
        chatRoom_ = 0;
        chatTail_.clear();
    }

private:
    bool dealsExpected_;
    std::string buffer_;
    // The chat line that ended the last read: its head, how many more bytes
    // it may still have (0: no chat line can go on), and its last bytes when
    // they could begin a fixed-length text.
    std::string chatHead_;
    std::size_t chatRoom_ = 0;
    std::string chatTail_;
    std::size_t repeated_ = 0;
};

} // namespace viz::net
