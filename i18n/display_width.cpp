#include "display_width.h"

#include "utf8.h"

namespace viz::i18n {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, // combining diacritical marks
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, // variation selectors
    {0xFE20, 0xFE2F},
};

constexpr Range kWide[] = {
    {0x1100, 0x115F},   // Hangul Jamo initial consonants
    {0x2E80, 0x303E},   // CJK radicals, punctuation
    {0x3041, 0x33FF},   // kana, Bopomofo, Hangul compatibility Jamo, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xA960, 0xA97F},   // Hangul Jamo extended A
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE10, 0xFE19},   // vertical forms
    {0xFE30, 0xFE6F},   // CJK compatibility forms, small forms
    {0xFF00, 0xFF60},   // fullwidth forms
    {0xFFE0, 0xFFE6},   // fullwidth signs
    {0x1F300, 0x1F64F}, // pictographs and emoticons
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, // CJK extensions B..
    {0x30000, 0x3FFFD},
};

template <std::size_t N> bool InAny(const Range (&ranges)[N], char32_t codePoint) {
    for (const Range& range : ranges) {
        if (codePoint >= range.first && codePoint <= range.last) {
            return true;
        }
    }
    return false;
}

} // namespace

int CharacterWidth(char32_t codePoint) {
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
        return 0;
    }
    if (InAny(kZeroWidth, codePoint)) {
        return 0;
    }
    return InAny(kWide, codePoint) ? 2 : 1;
}

int DisplayWidth(std::string_view utf8) {
    int width = 0;
    while (!utf8.empty()) {
        const Utf8Step step = DecodeUtf8(utf8);
        width += step.valid ? CharacterWidth(step.codePoint) : 1;
        utf8.remove_prefix(step.length);
    }
    return width;
}

} // namespace viz::i18n
