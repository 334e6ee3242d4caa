#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace viz::storage {

// Helpers for the fixed-width, single-byte text fields of the program's files.
// Positions are 1-based, as the file formats count them.

// The `width` characters starting at 1-based `position`; "" when the text is
// too short (a partial field is returned when it only reaches into it).
std::string_view FieldAt(std::string_view text, std::size_t position, std::size_t width);

std::string PadRight(std::string_view text, std::size_t width, char fill = ' ');
std::string PadLeft(std::string_view text, std::size_t width, char fill = ' ');

// `text` with every control byte (line ends, tabs) replaced by a blank, so
// that a value can never break the line structure of a file.
std::string SingleLine(std::string_view text);

// Cuts to at most `width` characters, then pads with blanks on the right.
std::string FitRight(std::string_view text, std::size_t width);

// A decimal integer with surrounding blanks allowed; nullopt for anything else.
std::optional<long long> ParseDecimal(std::string_view text);

// A number of exactly `text.size()` decimal digits (no blanks, no sign).
std::optional<long long> ParseDigits(std::string_view text);

// `value` in decimal with leading zeros to `width` digits.
std::string ZeroPadded(long long value, std::size_t width);

// `value` rounded to `decimals` places (exact ties to even) with a comma as
// decimal mark, "-" only when the rounded value is not zero.
std::string FormatCommaDecimal(double value, int decimals);

} // namespace viz::storage
