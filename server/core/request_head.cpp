#include "server/core/request_head.h"

#include <algorithm>
#include <cctype>

namespace viz::server {
namespace {

constexpr std::size_t MaxMethodLength = 16;
constexpr std::size_t MaxLengthDigits = 18; // below 2^63

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool SameNameIgnoringCase(std::string_view name, std::string_view lower) {
    return name.size() == lower.size() &&
           std::equal(name.begin(), name.end(), lower.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// "GET /path" or "POST http://...": a method token of capitals and a blank.
bool StartsLikeRequestLine(std::string_view bytes) {
    std::size_t length = 0;
    while (length < bytes.size() && length <= MaxMethodLength && bytes[length] >= 'A' &&
           bytes[length] <= 'Z')
        ++length;
    return length > 0 && length <= MaxMethodLength && length < bytes.size() && bytes[length] == ' ';
}

// The head's length through its blank line, or npos while it has not ended.
std::size_t HeadLength(std::string_view bytes) {
    const auto crlf = bytes.find("\r\n\r\n");
    const auto lf = bytes.find("\n\n");
    if (crlf == std::string_view::npos && lf == std::string_view::npos)
        return std::string_view::npos;
    if (lf == std::string_view::npos || (crlf != std::string_view::npos && crlf < lf))
        return crlf + 4;
    return lf + 2;
}

} // namespace

TContentLength ParseContentLength(const std::vector<std::string_view>& values) {
    TContentLength result;
    for (const auto value : values) {
        std::string_view rest = value;
        while (true) {
            const auto comma = rest.find(',');
            const auto item = Trim(rest.substr(0, comma));
            if (item.empty() || item.size() > MaxLengthDigits ||
                !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return {false, true, 0};
            std::uint64_t bytes = 0;
            for (const char c : item)
                bytes = bytes * 10 + static_cast<std::uint64_t>(c - '0');
            if (result.Present && bytes != result.Bytes)
                return {false, true, 0};
            result.Present = true;
            result.Bytes = bytes;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return result;
}

EHeadVerdict InspectRequestHead(std::string_view bytes, std::size_t maxHeadBytes,
                                std::size_t maxRequestBytes) {
    if (!StartsLikeRequestLine(bytes))
        return bytes.size() > MaxMethodLength ? EHeadVerdict::Accept : EHeadVerdict::Incomplete;
    const auto headLength = HeadLength(bytes);
    if (headLength == std::string_view::npos)
        return bytes.size() > maxHeadBytes ? EHeadVerdict::HeadTooLarge : EHeadVerdict::Incomplete;
    if (headLength > maxHeadBytes)
        return EHeadVerdict::HeadTooLarge;

    std::string_view rest = bytes.substr(0, headLength);
    if (rest.find('\0') != std::string_view::npos)
        return EHeadVerdict::BadRequest;
    const auto requestLine = Trim(rest.substr(0, rest.find('\n')));
    if (!requestLine.ends_with(" HTTP/1.1") && !requestLine.ends_with(" HTTP/1.0"))
        return EHeadVerdict::BadRequest;
    rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1));

    std::vector<std::string_view> lengths;
    bool chunked = false;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const auto line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (Trim(line).empty())
            break; // the blank line that ends the head
        // A field is "name: value"; a folded line or one without a colon is
        // not, and readers disagree on what it means.
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 || line.front() == ' ' ||
            line.front() == '\t' || Trim(line.substr(0, colon)).size() != colon)
            return EHeadVerdict::BadRequest;
        const auto name = line.substr(0, colon);
        if (SameNameIgnoringCase(name, "content-length"))
            lengths.push_back(line.substr(colon + 1));
        else if (SameNameIgnoringCase(name, "transfer-encoding"))
            chunked = true;
    }
    const auto length = ParseContentLength(lengths);
    if (!length.Valid || (length.Present && chunked))
        return EHeadVerdict::BadRequest;
    if (length.Present && length.Bytes > maxRequestBytes - std::min(maxRequestBytes, headLength))
        return EHeadVerdict::TooLarge;
    return EHeadVerdict::Accept;
}

} // namespace viz::server
