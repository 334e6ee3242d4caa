#include "utf8.h"

namespace viz::i18n {

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

} // namespace

// Follows the well-formed byte sequences table of the Unicode standard: the second byte's allowed
// range depends on the lead byte, which rules out overlong forms, surrogates and values above
// U+10FFFF. A malformed sequence consumes its maximal valid prefix (at least one byte), so that a
// truncated character turns into one replacement, as browsers do.
Utf8Step DecodeUtf8(std::string_view text) {
    Utf8Step step;
    if (text.empty()) {
        step.length = 0;
        return step;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        step.codePoint = lead;
        step.valid = true;
        return step;
    }
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    char32_t value = 0;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
        value = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        return step; // 0x80..0xC1 or 0xF5..0xFF never start a character
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size()) {
            step.length = i;
            return step;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool fits = i == 1 ? InRange(byte, secondLow, secondHigh) : InRange(byte, 0x80, 0xBF);
        if (!fits) {
            step.length = i;
            return step;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    step.codePoint = value;
    step.length = length;
    step.valid = true;
    return step;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace viz::i18n
