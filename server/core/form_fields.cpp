/*
 * Parses a form body into name and value pairs kept in order. The body is split at '&', empty
 * pieces are dropped and each piece is cut at its first '='. FromRawBody keeps the bytes as they
 * are, while FromEncodedBody decodes '+' and percent escapes and converts the result from UTF-8 to
 * Windows-1251. Value returns the first field with a name, and Integer reads that value as a
 * signed decimal int.
 */
#include "server/core/form_fields.h"

#include "i18n/cp1251.h"
#include "server/core/hex_digit.h"

#include <limits>

namespace viz::server {
namespace {

// Calls `each` with every non-empty "&"-separated parameter of `body`.
template <typename F> void ForEachParameter(std::string_view body, F&& each) {
    while (!body.empty()) {
        const auto end = body.find('&');
        // "a=1&&b=2" gives "a=1" and "b=2"; the empty piece between the ampersands is skipped.
        const auto parameter = body.substr(0, end);
        if (!parameter.empty())
            each(parameter);
        if (end == std::string_view::npos)
            break;
        body.remove_prefix(end + 1);
    }
}

std::pair<std::string_view, std::string_view> SplitField(std::string_view parameter) {
    const auto equals = parameter.find('=');
    // Without '=' the whole parameter is the name and the value is empty; later '=' signs stay in
    // the value, so "a=b=c" gives a and "b=c".
    if (equals == std::string_view::npos)
        return {parameter, {}};
    return {parameter.substr(0, equals), parameter.substr(equals + 1)};
}

// "+" is a blank and "%XY" the byte XY; a "%" without two hex digits after it
// is kept as it is.
std::string FormDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 0x41, and i then skips the two digits.
            bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            bytes += c;
        }
    }
    return bytes;
}

} // namespace

TFormFields TFormFields::FromRawBody(std::string_view body) {
    TFormFields fields;
    ForEachParameter(body, [&](std::string_view parameter) {
        const auto [name, value] = SplitField(parameter);
        fields.fields_.emplace_back(std::string(name), std::string(value));
    });
    return fields;
}

TFormFields TFormFields::FromEncodedBody(std::string_view body) {
    TFormFields fields;
    ForEachParameter(body, [&](std::string_view parameter) {
        const auto [name, value] = SplitField(parameter);
        // Each part is percent-decoded first, so the conversion sees the decoded bytes.
        fields.fields_.emplace_back(i18n::Utf8ToCp1251(FormDecode(name)),
                                    i18n::Utf8ToCp1251(FormDecode(value)));
    });
    return fields;
}

std::optional<std::string> TFormFields::Value(std::string_view name) const {
    // With duplicate names, the first field wins.
    for (const auto& [fieldName, value] : fields_) {
        if (fieldName == name)
            return value;
    }
    return std::nullopt;
}

std::optional<int> TFormFields::Integer(std::string_view name) const {
    const auto value = Value(name);
    if (!value)
        return std::nullopt;
    std::string_view text = *value;
    bool negative = false;
    // A single leading sign is allowed; a sign alone leaves no digits and gives nullopt.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
        // The limit is INT_MAX + 1 so that -2147483648 parses; it also keeps long digit strings
        // from overflowing long long, and a positive value of that size is refused after the sign
        // is applied.
        if (number > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        number = -number;
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace viz::server
