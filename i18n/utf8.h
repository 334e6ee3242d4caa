#pragma once

// Minimal UTF-8 decoding shared by the code page conversion and the display-width count.

#include <cstddef>
#include <string>
#include <string_view>

namespace viz::i18n {

// One step of decoding: the code point at the front of the text and how many bytes it took.
// A malformed sequence (bad lead byte, missing or bad continuation, overlong form, surrogate,
// value above U+10FFFF) gives `valid == false` and consumes exactly one byte, so a caller
// always makes progress and never reads past the end of the text.
struct Utf8Step {
    char32_t codePoint = 0;
    std::size_t length = 1;
    bool valid = false;
};

Utf8Step DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of a code point (which must be a valid scalar value).
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace viz::i18n
