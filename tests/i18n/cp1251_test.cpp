#include "i18n/cp1251.h"
#include "i18n/utf8.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <set>
#include <string>

namespace viz::i18n {
namespace {

std::string Byte(int b) {
    return std::string(1, static_cast<char>(b));
}

TEST(Cp1251, EveryByteDecodesToOneCharacterAndBack) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        const std::string utf8 = Cp1251ToUtf8(Byte(b));
        const Utf8Step step = DecodeUtf8(utf8);
        ASSERT_TRUE(step.valid) << "byte " << b;
        EXPECT_EQ(step.length, utf8.size()) << "byte " << b;
        EXPECT_TRUE(seen.insert(step.codePoint).second) << "byte " << b << " maps to a duplicate";
        EXPECT_EQ(Utf8ToCp1251(utf8), Byte(b)) << "byte " << b;
    }
}

TEST(Cp1251, WholeByteStringRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

// An independent reference: the C library's own code page tables. 0x98 is unassigned there.
TEST(Cp1251, AgreesWithTheSystemConverter) {
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        GTEST_SKIP() << "the C library has no CP1251 converter";
    }
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) {
            continue;
        }
        char in = static_cast<char>(b);
        char out[8] = {};
        char* inPtr = &in;
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1))
            << "byte " << b;
        EXPECT_EQ(Cp1251ToUtf8(Byte(b)), std::string(out, outPtr)) << "byte " << b;
    }
    iconv_close(cd);
}

struct KnownPair {
    std::string_view utf8;
    std::string_view cp1251;
};

TEST(Cp1251, KnownCharacters) {
    const KnownPair cases[] = {
        {"Тч", "\xD2\xF7"}, // card code: ace of clubs
        {"2б", "2\xE1"},
        {"1п", "1\xEF"},
        {"j2", "j2"},
        {"##", "##"},
        {"АЯаяЁё", "\xC0\xDF\xE0\xFF\xA8\xB8"},
        {"№€—«»", "\xB9\x88\x97\xAB\xBB"},
        {"ЂЏђџЎўІіЇїЄєҐґ", "\x80\x8F\x90\x9F\xA1\xA2\xB2\xB3\xAF\xBF\xAA\xBA\xA5\xB4"},
        {"\u00A0\u00AD", "\xA0\xAD"},
        {"", ""},
    };
    for (const KnownPair& c : cases) {
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
        EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
    }
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const KnownPair cases[] = {
        {"é", "?"}, // Latin-1 letter the code page lacks
        {"Čeština", "?e?tina"},
        {"中文", "??"},
        {"한국인", "???"},
        {"😀!", "?!"}, // four-byte character
        {"Ü and Ж", "? and \xC6"},
    };
    for (const KnownPair& c : cases) {
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    }
}

TEST(Cp1251, MalformedUtf8BecomesQuestionMarksWithoutOverrun) {
    const KnownPair cases[] = {
        {"\xFF", "?"},
        {"a\x80z", "a?z"}, // stray continuation byte
        {"\xC3", "?"},     // truncated two-byte character at the end
        {"\xE2\x82", "?"}, // truncated three-byte character: one replacement
        {"\xE2\x82z", "?z"},
        {"\xF0\x9F\x98", "?"},        // truncated four-byte character
        {"\xC0\xAF", "??"},           // overlong form of "/"
        {"\xE0\x80\xAF", "???"},      // overlong three-byte form
        {"\xED\xA0\x80", "???"},      // UTF-16 surrogate
        {"\xF4\x90\x80\x80", "????"}, // above U+10FFFF
        {"\xD0\xA2\xD1", "\xD2?"},    // valid "Т", then a cut-off character
    };
    for (const KnownPair& c : cases) {
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
    }
}

} // namespace
} // namespace viz::i18n
