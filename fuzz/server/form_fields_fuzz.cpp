// Feeds arbitrary bodies to both form readers of the server: the raw
// Windows-1251 pairs and the percent-encoded field list. Besides not
// crashing, what they read must be what the body says: every field comes
// from one "&"-separated parameter, writing the fields out again reads back
// the same fields, the first field of a name is the one found, and a number
// is read exactly when the value is one.

#include "i18n/cp1251.h"
#include "server/core/form_fields.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using viz::server::TFormFields;

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// The non-empty "&"-separated parameters of a body.
std::vector<std::string_view> Parameters(std::string_view body) {
    std::vector<std::string_view> parameters;
    std::size_t start = 0;
    while (start <= body.size()) {
        const auto end = std::min(body.find('&', start), body.size());
        if (end > start)
            parameters.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    return parameters;
}

// The integer a value spells in decimal (one optional sign, then digits
// only), if it fits an int.
std::optional<int> DecimalInt(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.size() > 10)
        return std::nullopt;
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// What every reading must keep: the first field of each name is the one
// Value finds, and Integer reads exactly the decimal values. (The first 64
// names: a lookup is a linear search.)
void CheckLookups(const TFormFields& fields) {
    std::map<std::string_view, std::size_t> firsts;
    for (std::size_t i = 0; i < fields.All().size() && firsts.size() < 64; ++i)
        firsts.emplace(fields.All()[i].first, i);
    for (const auto& [name, first] : firsts) {
        const auto found = fields.Value(name);
        Check(found && *found == fields.All()[first].second);
        Check(fields.Integer(name) == DecimalInt(*found));
    }
}

std::string PercentEncode(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += hex[byte >> 4];
        encoded += hex[byte & 15];
    }
    return encoded;
}

void CheckRaw(std::string_view body) {
    const auto fields = TFormFields::FromRawBody(body);
    const auto parameters = Parameters(body);
    Check(fields.All().size() == parameters.size());
    std::string written;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const auto& [name, value] = fields.All()[i];
        // A name ends at the first "=", a value may hold more of them.
        Check(name.find('=') == std::string::npos && name.find('&') == std::string::npos);
        Check(value.find('&') == std::string::npos);
        const bool hasValue = parameters[i].find('=') != std::string_view::npos;
        Check(parameters[i] == (hasValue ? name + "=" + value : name));
        written += (i ? "&" : "") + name + "=" + value;
    }
    const auto again = TFormFields::FromRawBody(written);
    Check(again.All() == fields.All());
    CheckLookups(fields);
}

void CheckEncoded(std::string_view body) {
    const auto fields = TFormFields::FromEncodedBody(body);
    Check(fields.All().size() == Parameters(body).size());
    // Written out again as a client writes a field list (UTF-8, every byte
    // escaped), the fields read back the same.
    std::string written;
    for (const auto& [name, value] : fields.All())
        written += "&&" + PercentEncode(viz::i18n::Cp1251ToUtf8(name)) + "=" +
                   PercentEncode(viz::i18n::Cp1251ToUtf8(value));
    const auto again = TFormFields::FromEncodedBody(written);
    Check(again.All() == fields.All());
    CheckLookups(fields);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bodies are limited by the HTTP front; a little more than a field list
    // of a picture is plenty here.
    if (size > 1 << 17)
        return 0;
    const std::string_view body(reinterpret_cast<const char*>(data), data ? size : 0);
    CheckRaw(body);
    CheckEncoded(body);
    return 0;
}
