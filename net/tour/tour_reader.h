#pragma once
// Cuts the bytes of the tournament link into units.
//
// TCP may split a unit over several reads or join several units in one read.
// Every unit has a fixed length: 50 characters, or 217 for a deal, which only
// the server sends and which begins with "b" (from a client, "b" begins the
// 50-character "bnext"). The reader keeps at most one incomplete unit between
// reads, so it never holds more than 216 bytes whatever the peer sends.
//
// Garbage: a unit whose first character begins no unit of the sending side is
// dropped whole (50 characters), as the link's units with an unknown first
// character are ignored. Dropping whole units keeps the reader in step with a
// peer that sends units it does not know; what is left of a unit that does not
// parse is refused by the parsers of tour_units.h.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace viz::net::tour {

class TTourReader {
public:
    // `fromServer`: the bytes come from the tournament server (deals
    // expected); otherwise from a player's copy.
    explicit TTourReader(bool fromServer) : fromServer_(fromServer) {}

    // The complete units that the bytes of one read finish, in order.
    std::vector<std::string> Feed(std::string_view read);
    // Bytes of an incomplete unit kept for the next read.
    std::size_t Pending() const { return buffer_.size(); }
    void Clear() { buffer_.clear(); }

private:
    std::size_t UnitLength(char first) const;
    bool Known(char first) const;

    bool fromServer_;
    std::string buffer_;
};

} // namespace viz::net::tour
