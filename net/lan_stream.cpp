#include "net/lan_stream.h"

#include "net/lan_messages.h"

namespace viz::net {

std::vector<std::string> LanStream::TakeTexts(std::string_view read) {
    std::vector<std::string> texts;
    std::size_t at = 0;
    // First finish a message left incomplete by the previous read.
    if (!buffer_.empty()) {
        const std::size_t length = buffer_.front() == 'b' ? kDealMessageLength : kGameMessageLength;
        const std::size_t missing = length - buffer_.size();
        if (read.size() < missing) {
            buffer_.append(read);
            if (buffer_.front() == 'h' && !CouldBeGameMessage(buffer_)) {
                buffer_.clear(); // not a game message after all: an unknown text
            }
            return texts;
        }
        buffer_.append(read.substr(0, missing));
        at = missing;
        if (buffer_.front() == 'b' || CouldBeGameMessage(buffer_.substr(0, kMoveName.size()))) {
            texts.push_back(std::move(buffer_));
        }
        buffer_.clear();
    }
    while (at < read.size()) {
        const std::string_view rest = read.substr(at);
        const char first = rest.front();
        std::size_t length = 0;
        if (first == 'h' && CouldBeGameMessage(rest.substr(0, kMoveName.size()))) {
            length = kGameMessageLength;
        } else if (first == 'b' && dealsExpected_) {
            length = kDealMessageLength;
        }
        if (length == 0) {
            texts.emplace_back(rest); // one text per read
            break;
        }
        if (rest.size() < length) {
            buffer_.assign(rest);
            break;
        }
        texts.emplace_back(rest.substr(0, length));
        at += length;
    }
    return texts;
}

} // namespace viz::net
