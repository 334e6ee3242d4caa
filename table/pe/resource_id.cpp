#include "table/pe/resource_id.h"

#include <charconv>

namespace viz::pe {

namespace {
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::string AsciiUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = UpperAscii(c);
    return out;
}

ResourceId ResourceId::Parse(std::string_view text) {
    if (text.size() > 1 && text[0] == '#') {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value);
        if (ec == std::errc{} && end == text.data() + text.size() && value <= 0xFFFF)
            return Number(static_cast<std::uint16_t>(value));
    }
    return Named(std::string(text));
}

bool ResourceId::matches(const ResourceId& other) const {
    if (isNamed() != other.isNamed())
        return false;
    return isNamed() ? EqualsIgnoringAsciiCase(name, other.name) : number == other.number;
}

std::string ResourceId::toString() const {
    return isNamed() ? name : "#" + std::to_string(number);
}

} // namespace viz::pe
