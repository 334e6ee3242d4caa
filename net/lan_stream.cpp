#include "net/lan_stream.h"

#include "net/lan_messages.h"

#include <algorithm>

namespace viz::net {
namespace {

struct FixedText {
    std::string_view Head;
    std::size_t Length;
};

// Texts of a fixed length, known by their first characters.
constexpr FixedText kFixedTexts[] = {
    {kBeginName, kGameMessageLength},
    {kExchangeConfirmName, kGameMessageLength},
    {kReturnSlotName, kGameMessageLength},
    {kMoveName, kGameMessageLength},
    {"wxl", kHandshakeLength},
    {"connect2", kSeatGrantLength},
    {"connect3", kRosterUpdateLength},
    {kAbortMessage, kAbortMessage.size()},
};

// The length of the fixed-length text that `prefix` begins, or 0 when it
// begins none.
std::size_t FixedLength(std::string_view prefix, bool dealsExpected) {
    if (prefix.empty()) {
        return 0;
    }
    if (prefix.front() == 'b') {
        return dealsExpected ? kDealMessageLength : 0;
    }
    for (const FixedText& fixed : kFixedTexts) {
        const std::size_t n = std::min(prefix.size(), fixed.Head.size());
        if (prefix.substr(0, n) == fixed.Head.substr(0, n)) {
            return fixed.Length;
        }
    }
    return 0;
}

} // namespace

std::vector<std::string> LanStream::TakeTexts(std::string_view read) {
    // An incomplete text of the previous read continues in this one; its
    // length is judged again on the longer prefix ("connect" may still
    // become a seat grant or a roster update).
    std::string joined = std::move(buffer_);
    buffer_.clear();
    joined.append(read);
    std::vector<std::string> texts;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const std::size_t length = FixedLength(rest, dealsExpected_);
        if (length == 0) {
            texts.emplace_back(rest); // one text per read
            break;
        }
        if (rest.size() < length) {
            buffer_.assign(rest);
            break;
        }
        texts.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return texts;
}

} // namespace viz::net
