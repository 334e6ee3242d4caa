#include "storage/text_cipher.h"

#include <gtest/gtest.h>

namespace viz::storage {
namespace {

// Worked by hand: key 0x1234, text "Hi".
//   'H' 0x48 ^ 0x12 = 0x5A; K = (0x5A + 0x1234) * 80788 + 33850 mod 65536 = 0xF852
//   'i' 0x69 ^ 0xF8 = 0x91
//   group 0x915A: bits 0-5 = 26 "a", bits 6-11 = 5 "F", bits 12-17 = 9 "J"
TEST(TextCipher, MatchesHandComputedVector) {
    EXPECT_EQ(Encipher("Hi", 0x1234), "aFJ");
    EXPECT_EQ(Decipher("aFJ", 0x1234), "Hi");
}

TEST(TextCipher, RoundTripsEveryLengthUpTo64) {
    for (const std::uint16_t key : {0, 1, 0x1234, 27437, 0xFFFF}) {
        std::string text;
        for (std::size_t length = 0; length <= 64; ++length) {
            const std::string enciphered = Encipher(text, key);
            const std::size_t rest = length % 3;
            EXPECT_EQ(enciphered.size(), length / 3 * 4 + (rest == 0 ? 0 : rest + 1));
            EXPECT_EQ(enciphered.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq"
                                                   "rstuvwxyz0123456789+/"),
                      std::string::npos);
            EXPECT_EQ(TryDecipher(enciphered, key), text) << "key " << key << " length " << length;
            text.push_back(static_cast<char>((length * 97 + key) & 0xFF));
        }
    }
}

TEST(TextCipher, KeyChangesTheText) {
    EXPECT_NE(Encipher("http://127.0.0.1/", 1), Encipher("http://127.0.0.1/", 2));
    EXPECT_NE(Decipher(Encipher("secret", 1), 2), "secret");
}

TEST(TextCipher, RefusesMalformedText) {
    for (const char* text : {"A", "aFJ=", "aF J", "aFJ\xE8", "abcde"}) {
        EXPECT_EQ(TryDecipher(text, 0x1234), std::nullopt) << text;
        EXPECT_EQ(Decipher(text, 0x1234), "") << text;
    }
}

} // namespace
} // namespace viz::storage
