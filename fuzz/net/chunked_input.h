#pragma once
// Splits a fuzz input into the reads of a connection, so that the stream
// readers see a message cut anywhere and several joined in one read.
//
// Layout: byte 0 holds flags for the harness; byte 1 (mod 17) is how many
// read sizes follow; each of those bytes is one read size minus one, used in
// turn over and over; the rest is what the peer sent. Without read sizes the
// whole rest arrives in one read.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace viz::fuzz {

struct ChunkedInput {
    std::uint8_t Flags = 0;
    std::vector<std::string_view> Reads;
    std::string_view Sent; // every read joined
};

inline ChunkedInput SplitIntoReads(const std::uint8_t* data, std::size_t size) {
    ChunkedInput input;
    if (size < 2) {
        return input;
    }
    input.Flags = data[0];
    const std::size_t sizeCount = data[1] % 17;
    if (size < 2 + sizeCount) {
        return input;
    }
    const std::uint8_t* sizes = data + 2;
    input.Sent =
        std::string_view(reinterpret_cast<const char*>(data) + 2 + sizeCount, size - 2 - sizeCount);
    std::string_view rest = input.Sent;
    std::size_t next = 0;
    while (!rest.empty()) {
        const std::size_t length = sizeCount == 0 ? rest.size() : std::size_t{sizes[next]} + 1;
        next = sizeCount == 0 ? 0 : (next + 1) % sizeCount;
        const std::size_t take = length < rest.size() ? length : rest.size();
        input.Reads.push_back(rest.substr(0, take));
        rest.remove_prefix(take);
    }
    return input;
}

} // namespace viz::fuzz
