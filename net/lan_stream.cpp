#include "net/lan_stream.h"

#include "engine/card.h"
#include "net/lan_messages.h"

#include <algorithm>
#include <array>
#include <utility>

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

// Which bytes are the first byte of a fixed-length text's head.
constexpr auto kBeginsHead = [] {
    std::array<bool, 256> begins{};
    for (const FixedText& fixed : kFixedTexts) {
        begins[static_cast<unsigned char>(fixed.Head.front())] = true;
    }
    return begins;
}();

// The longest chat line: "s", the seat digit and the text.
constexpr std::size_t kMaxChatLength = 2 + kMaxChatBytes;
// The shortest: a chat line holds at least one character.
constexpr std::size_t kMinChatLength = 3;

// The length of the fixed-length text that `prefix` begins, or 0 when it
// begins none.
std::size_t FixedLength(std::string_view prefix, bool dealsExpected) {
    if (prefix.empty()) {
        return 0;
    }
    if (prefix.front() == 'b') {
        return dealsExpected ? kDealMessageLength : 0;
    }
    // (This runs for every byte of a chat line: most bytes begin no head.)
    if (!kBeginsHead[static_cast<unsigned char>(prefix.front())]) {
        return 0;
    }
    for (const FixedText& fixed : kFixedTexts) {
        const std::size_t n = std::min(prefix.size(), fixed.Head.size());
        if (prefix.substr(0, n) == fixed.Head.substr(0, n)) {
            return fixed.Length;
        }
    }
    return 0;
}

bool IsChatHead(std::string_view text) {
    return text.size() >= 2 && text[0] == 's' && text[1] >= '1' && text[1] <= '3';
}

// Whether `text` (exactly one fixed-length text) is a valid message.
bool ValidFixedText(std::string_view text, bool dealsExpected) {
    switch (text.front()) {
    case 'h':
        return ParseGameMessage(text).has_value();
    case 'b':
        return dealsExpected && ParseDeal(text).has_value();
    case 'w':
        return ParseHandshake(text).has_value();
    case 'c':
        return ParseSeatGrant(text).has_value() || ParseRosterUpdate(text).has_value();
    default:
        return text == kAbortMessage;
    }
}

// Whether the start of a fixed-length text that the bytes at hand cut short
// is unmistakable: its whole name is there (a deal: its first card code), so
// it is no end of a typed line.
bool ClearStart(std::string_view rest, bool dealsExpected) {
    if (rest.front() == 'b') {
        return dealsExpected && rest.size() >= 3 && CardFromCode(rest.substr(1, 2)).has_value();
    }
    for (const FixedText& fixed : kFixedTexts) {
        if (rest.size() >= fixed.Head.size() && rest.substr(0, fixed.Head.size()) == fixed.Head) {
            return true;
        }
    }
    return false;
}

// Whether another message begins at the start of `rest` (the bytes at hand
// from there on) inside a chat line. `chatHeads`: a chat line's head counts;
// `whole`: only a complete valid fixed-length text counts.
bool MessageBegins(std::string_view rest, bool dealsExpected, bool chatHeads, bool whole = false) {
    if (chatHeads && IsChatHead(rest)) {
        return !whole || rest.size() >= kMinChatLength;
    }
    const std::size_t length = FixedLength(rest, dealsExpected);
    if (length == 0) {
        return false;
    }
    if (rest.size() < length) {
        return !whole && ClearStart(rest, dealsExpected);
    }
    return ValidFixedText(rest.substr(0, length), dealsExpected);
}

// Where the chat bytes that begin `rest` end: at most `room` bytes on, and
// before that where another message begins (from `from` on).
std::size_t ChatEnd(std::string_view rest, std::size_t from, std::size_t room, bool dealsExpected,
                    bool chatHeads) {
    const std::size_t last = std::min(rest.size(), room);
    for (std::size_t at = from; at < last; ++at) {
        if (MessageBegins(rest.substr(at), dealsExpected, chatHeads)) {
            return at;
        }
    }
    return last;
}

// The longest end of `chat` (from `from` on) that could be the start of a
// fixed-length text or of the next chat line's head cut short; empty when
// there is none.
std::string_view OpenTail(std::string_view chat, std::size_t from, bool dealsExpected) {
    const std::size_t first =
        std::max(from, chat.size() - std::min(chat.size(), kDealMessageLength));
    for (std::size_t at = first; at < chat.size(); ++at) {
        const std::string_view tail = chat.substr(at);
        if (tail.size() < FixedLength(tail, dealsExpected) || tail == "s" ||
            (IsChatHead(tail) && tail.size() < kMinChatLength)) {
            return tail;
        }
    }
    return {};
}

// How many more bytes a message that begins in `tail` may need.
std::size_t Needed(std::string_view tail, bool dealsExpected) {
    std::size_t needed = 0;
    for (std::size_t at = 0; at < tail.size(); ++at) {
        const std::string_view start = tail.substr(at);
        const std::size_t length =
            start.front() == 's' ? kMinChatLength : FixedLength(start, dealsExpected);
        if (length > start.size()) {
            needed = std::max(needed, length - start.size());
        }
    }
    return needed;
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

    repeated_ = 0;
    const std::size_t room = std::exchange(chatRoom_, 0);
    const std::string tail = std::exchange(chatTail_, {});
    if (room > 0) {
        // The chat line that ended the last read was cut short by it if its
        // end and these bytes make a whole message (or the next chat line's
        // head): the message comes out with the end it began with.
        for (std::size_t at = 0; at < tail.size(); ++at) {
            // Only a message that these bytes finish: one that ended inside
            // the line came out as part of it.
            const std::string_view start = std::string_view(tail).substr(at);
            const std::size_t length =
                start.front() == 's' ? kMinChatLength : FixedLength(start, dealsExpected_);
            if (length <= start.size()) {
                continue;
            }
            // (No fixed-length text is longer than a deal.)
            const std::string candidate =
                tail.substr(at) + joined.substr(0, std::min(joined.size(), kDealMessageLength));
            if (MessageBegins(candidate, dealsExpected_, true, true)) {
                repeated_ = tail.size() - at;
                joined.insert(0, tail, at);
                break;
            }
        }
    }
    std::string_view rest = joined;
    if (room > 0 && repeated_ == 0) {
        // Else the line may go on here, up to where another message begins.
        const std::size_t end = ChatEnd(rest, 0, room, dealsExpected_, true);
        if (end > 0) {
            texts.push_back(chatHead_);
            texts.back().append(rest.substr(0, end));
            repeated_ = chatHead_.size();
            chatHead_ = texts.back().substr(0, 2);
            if (end == rest.size()) {
                chatTail_ = OpenTail(tail + std::string(rest), 0, dealsExpected_);
                chatRoom_ = std::max(room - std::min(room, end), Needed(chatTail_, dealsExpected_));
            }
            rest.remove_prefix(end);
        }
    }

    while (!rest.empty()) {
        if (rest.front() == 's') {
            if (rest.size() < kMinChatLength && (rest.size() == 1 || IsChatHead(rest))) {
                buffer_.assign(rest); // the head of a chat line
                break;
            }
            // A chat line runs to the end of the read or to where another
            // message begins. A read that holds no more than the longest
            // line is taken as one line even if a chat line's head is in it
            // (typed text may hold one); a longer one holds several messages.
            const bool chatHeads = rest.size() > kMaxChatLength;
            const std::size_t end =
                ChatEnd(rest, kMinChatLength, kMaxChatLength, dealsExpected_, chatHeads);
            const std::string_view chat = rest.substr(0, end);
            texts.emplace_back(chat);
            rest.remove_prefix(end);
            if (rest.empty() && IsChatHead(chat)) {
                // The read may have cut it short: the rest may follow, as
                // long as the line (or the last line joined to it) allows.
                std::size_t line = 0;
                for (std::size_t at = kMinChatLength; at + 1 < chat.size(); ++at) {
                    if (IsChatHead(chat.substr(at))) {
                        line = at;
                    }
                }
                chatHead_.assign(chat.substr(line, 2));
                chatTail_ = OpenTail(chat, kMinChatLength, dealsExpected_);
                // (The start of a message at its end may need more.)
                chatRoom_ = std::max(kMaxChatLength - std::min(kMaxChatLength, chat.size() - line),
                                     Needed(chatTail_, dealsExpected_));
            }
            continue;
        }
        const std::size_t length = FixedLength(rest, dealsExpected_);
        if (length == 0) {
            // Anything else runs to where a message begins.
            const std::size_t end = ChatEnd(rest, 1, rest.size(), dealsExpected_, true);
            texts.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end);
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
