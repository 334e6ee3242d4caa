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

// Where a game message or a deal that was joined to a chat line in one read
// begins: the first place after the chat's head where a complete, valid one
// starts (0 when there is none). A typed chat line never holds a whole valid
// game message, so the cut does not split real chat.
std::size_t JoinedMessageAfterChat(std::string_view chat, bool dealsExpected) {
    const std::size_t last = std::min(chat.size(), 2 + kMaxChatBytes + 1);
    for (std::size_t at = 3; at < last; ++at) {
        const std::string_view rest = chat.substr(at);
        if (rest.front() == 'h' && ParseGameMessage(rest.substr(0, kGameMessageLength))) {
            return at;
        }
        if (rest.front() == 'b' && dealsExpected && ParseDeal(rest.substr(0, kDealMessageLength))) {
            return at;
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
            // One text per read; but a chat line may have been joined by a
            // game message or a deal, which is not lost.
            const std::size_t cut =
                rest.front() == 's' ? JoinedMessageAfterChat(rest, dealsExpected_) : 0;
            if (cut == 0) {
                texts.emplace_back(rest);
                break;
            }
            texts.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(cut);
            continue;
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
