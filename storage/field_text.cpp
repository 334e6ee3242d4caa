/*
 * Fixed-width, 1-based text field helpers shared by the club code. These cover cutting, padding,
 * blanking of control bytes, strict and lenient integer parsing, zero padding and comma-decimal
 * formatting.
 */
#include "field_text.h"

#include <charconv>
#include <cmath>

namespace viz::storage {

std::string_view FieldAt(std::string_view text, std::size_t position, std::size_t width) {
    // Position 0 or a position past the end gives an empty view; substr clips a field that runs
    // past the end.
    if (position == 0 || position > text.size()) {
        return {};
    }
    return text.substr(position - 1, width);
}

std::string PadRight(std::string_view text, std::size_t width, char fill) {
    std::string out(text);
    // A text longer than `width` is returned whole, not cut.
    if (out.size() < width) {
        out.append(width - out.size(), fill);
    }
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
    std::string out;
    if (text.size() < width) {
        out.assign(width - text.size(), fill);
    }
    out += text;
    return out;
}

std::string SingleLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes 0x80 and above are kept, so single-byte text outside ASCII passes unchanged.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return out;
}

std::string FitRight(std::string_view text, std::size_t width) {
    return PadRight(text.substr(0, width), width);
}

std::optional<long long> ParseDecimal(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Empty or all-blank text is not a number.
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // A single leading "+" is dropped; from_chars accepts "-" itself. Overflow and trailing
    // characters both give nullopt.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ParseDigits(std::string_view text) {
    // At most 18 digits keeps the value below 10^18, so value * 10 cannot overflow long long.
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string ZeroPadded(long long value, std::size_t width) {
    return PadLeft(std::to_string(value), width, '0');
}

std::string FormatCommaDecimal(double value, int decimals) {
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    // Fixed notation of the largest double has 309 integer digits, so the buffer holds it plus the
    // decimals. On any error the result is "0".
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string out = error == std::errc{} ? std::string(buffer, end) : std::string("0");
    // A value that rounds to zero loses its sign: -0.004 with 2 decimals gives "-0.00", which
    // becomes "0,00".
    if (out.find_first_not_of("-0.") == std::string::npos && out.front() == '-') {
        out.erase(0, 1);
    }
    if (const std::size_t dot = out.find('.'); dot != std::string::npos) {
        out[dot] = ',';
    }
    return out;
}

} // namespace viz::storage
