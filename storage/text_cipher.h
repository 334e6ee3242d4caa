#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace viz::storage {

// The program's reversible text scrambling, used for stored service addresses,
// the stored account password and two values of the settings file.
//
// Enciphering runs a byte-stream cipher with the 16-bit key over the bytes of
// `text` and writes the result in base64 form: the standard alphabet, each
// group of three bytes taken as a little-endian 24-bit number whose lowest six
// bits come first, and a short last group of one or two bytes written as two or
// three characters (no padding).
std::string Encipher(std::string_view text, std::uint16_t key);

// Reverses Encipher. Returns nullopt when `text` is not a cipher text: a
// character outside the alphabet, or a last group of a single character.
std::optional<std::string> TryDecipher(std::string_view text, std::uint16_t key);

// Like TryDecipher, but a malformed text deciphers to "".
std::string Decipher(std::string_view text, std::uint16_t key);

} // namespace viz::storage
