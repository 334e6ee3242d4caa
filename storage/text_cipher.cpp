/*
 * Enciphers text into printable characters and back. Each byte is XORed with the high byte of a
 * 16-bit key, which advances after every byte from the enciphered byte. The bytes are then packed
 * three at a time into characters of a 64-letter alphabet, lowest bits first. Deciphering unpacks
 * each group and advances the key with the same enciphered bytes, so both directions use one key
 * sequence.
 */
#include "text_cipher.h"

#include <array>

namespace viz::storage {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The key moves on with every enciphered byte. The product is taken modulo
// 2^32 first, which leaves the low 16 bits unchanged.
std::uint16_t NextKey(std::uint16_t key, std::uint8_t enciphered) {
    // For example, key 0 and byte 1 give 80788 + 33850 = 114638, whose low 16 bits are 49102.
    return static_cast<std::uint16_t>((std::uint32_t{enciphered} + key) * 80788u + 33850u);
}

constexpr std::array<int, 256> MakeReverseAlphabet() {
    std::array<int, 256> reverse{};
    for (int& value : reverse) {
        value = -1;
    }
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        reverse[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return reverse;
}

// Every byte outside the alphabet maps to -1, which TryDecipher rejects.
constexpr std::array<int, 256> kReverseAlphabet = MakeReverseAlphabet();

} // namespace

std::string Encipher(std::string_view text, std::uint16_t key) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char plain : text) {
        const auto c = static_cast<std::uint8_t>(static_cast<std::uint8_t>(plain) ^ (key >> 8));
        bytes.push_back(static_cast<char>(c));
        key = NextKey(key, c);
    }

    std::string out;
    // For example, 5 bytes reserve 8 characters but yield 4 + 3 = 7, because a partial last group
    // needs one character more than its byte count.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < count; ++k) {
            group |= std::uint32_t{static_cast<std::uint8_t>(bytes[i + k])} << (8 * k);
        }
        // One byte needs two characters, two bytes three, three bytes four.
        for (std::size_t k = 0; k < count + 1; ++k) {
            out.push_back(kAlphabet[(group >> (6 * k)) & 63u]);
        }
    }
    return out;
}

std::optional<std::string> TryDecipher(std::string_view text, std::uint16_t key) {
    // Encipher never yields a length of 4k+1, since a lone last character carries only 6 bits,
    // less than one byte.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const std::size_t chars = std::min<std::size_t>(4, text.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < chars; ++k) {
            const int value = kReverseAlphabet[static_cast<unsigned char>(text[i + k])];
            if (value < 0) {
                return std::nullopt;
            }
            group |= static_cast<std::uint32_t>(value) << (6 * k);
        }
        for (std::size_t k = 0; k + 1 < chars; ++k) {
            const auto c = static_cast<std::uint8_t>(group >> (8 * k));
            out.push_back(static_cast<char>(c ^ (key >> 8)));
            // The key advances with the enciphered byte c, as in Encipher, not with the deciphered
            // one.
            key = NextKey(key, c);
        }
    }
    return out;
}

std::string Decipher(std::string_view text, std::uint16_t key) {
    return TryDecipher(text, key).value_or(std::string{});
}

} // namespace viz::storage
