/*
 * Builds form-post bodies. RawBody joins pairs as given, and FieldsText writes the same pairs as a
 * field text. FieldsBody reads such a text back line by line, encoding each side of the first "="
 * with FormEncode. The LF CR separator of FieldsText reads in Lines as a break plus an empty line,
 * so the fields a=1 and b=2 end up as the body "a=1&&b=2".
 */
#include "online/http/request_body.h"

namespace viz::online::http {
namespace {

bool Unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

// The lines of a text as a string list reads them: a line ends at CR, at LF
// or at CR LF; nothing after the last break is not a line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    // The loop stops once at reaches the end, so a break at the very end adds no empty line.
    while (at < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        // CR followed by LF counts as one break, while a lone CR or LF is a break of its own;
        // "\n\r" therefore yields an empty line between the two breaks.
        at = end;
        if (text[at] == '\r') {
            ++at;
        }
        if (at < text.size() && text[at] == '\n') {
            ++at;
        }
    }
    return lines;
}

} // namespace

std::string RawBody(const TFormFields& fields) {
    std::string body;
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (!first) {
            body += '&';
        }
        first = false;
        body += name;
        body += '=';
        body += value;
    }
    return body;
}

std::string FieldsText(const TFormFields& fields) {
    std::string text;
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (!first) {
            text += "\n\r";
        }
        first = false;
        text += name;
        text += '=';
        text += value;
    }
    return text;
}

std::string FormEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (Unreserved(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // The cast to unsigned char keeps bytes above 0x7F from giving negative kHex indexes;
            // the UTF-8 bytes C3 A9 become "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string FieldsBody(std::string_view text) {
    std::string body;
    bool first = true;
    for (const std::string_view line : Lines(text)) {
        if (!first) {
            body += '&';
        }
        first = false;
        // Only the first "=" splits the line, so "a=b=c" is encoded as "a=b%3Dc".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            body += FormEncode(line);
        } else {
            body += FormEncode(line.substr(0, equals));
            body += '=';
            body += FormEncode(line.substr(equals + 1));
        }
    }
    return body;
}

} // namespace viz::online::http
