/*
 * Feed cuts the link's bytes into fixed-length units and keeps an incomplete one in buffer_ for
 * the next read; Known then drops each finished unit whose first byte the sending side does not
 * use.
 */
#include "net/tour/tour_reader.h"

#include "net/tour/tour_units.h"

#include <algorithm>

namespace viz::net::tour {

std::size_t TTourReader::UnitLength(char first) const {
    return fromServer_ && first == 'b' ? kDealUnitLength : kUnitLength;
}

bool TTourReader::Known(char first) const {
    constexpr std::string_view kFromServer = "sbhoaT";  // chat, deal, game, over, left, time
    constexpr std::string_view kFromClient = "cdshboT"; // connect, disA, chat, game, bnext, o, TOut
    return (fromServer_ ? kFromServer : kFromClient).find(first) != std::string_view::npos;
}

std::vector<std::string> TTourReader::Feed(std::string_view read) {
    std::vector<std::string> units;
    while (!read.empty()) {
        // The first byte of the unit in progress picks the length, so a unit split over reads
        // keeps its length.
        const std::size_t length = UnitLength(buffer_.empty() ? read.front() : buffer_.front());
        // For example, with 30 bytes of a 50-byte unit held and a 100-byte read, 20 bytes complete
        // it and the other 80 go round the loop again.
        const std::size_t take = std::min(length - buffer_.size(), read.size());
        buffer_.append(read.substr(0, take));
        read.remove_prefix(take);
        if (buffer_.size() < length) {
            break;
        }
        if (Known(buffer_.front())) {
            units.push_back(std::move(buffer_));
        }
        buffer_.clear();
    }
    return units;
}

} // namespace viz::net::tour
