#pragma once

// Conversion between the program's internal UTF-8 text and the single-byte Windows-1251 code page
// used by every file and network message.

#include <string>
#include <string_view>

namespace viz::i18n {

// UTF-8 to Windows-1251. Characters the code page lacks, and malformed UTF-8 sequences, become
// one "?" each.
std::string Utf8ToCp1251(std::string_view utf8);

// Windows-1251 to UTF-8. Every byte maps to exactly one character. The one unassigned byte, 0x98,
// maps to U+0098 (as web browsers decode it), so any byte string survives a round trip.
std::string Cp1251ToUtf8(std::string_view cp1251);

} // namespace viz::i18n
