#pragma once
// The fields of a service request's body. Clients send two kinds of form
// body and a route knows which one each request uses:
//  - raw: name=value pairs joined by "&", Windows-1251 bytes, no
//    percent-encoding (a value may hold any byte but "&");
//  - encoded: the same pairs percent-encoded from UTF-8, "+" for a blank;
//    clients put empty parameters between fields ("a=1&&b=2").
// Names and values come out as Windows-1251 bytes. A field ends its name at
// its first "="; a parameter without "=" is a name with an empty value; empty
// parameters are skipped; the first occurrence of a name wins.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viz::server {

class TFormFields {
public:
    static TFormFields FromRawBody(std::string_view body);
    // Percent-decoded (a "%" not followed by two hex digits stays as it is),
    // then converted from UTF-8 to Windows-1251; characters without a
    // Windows-1251 form become "?".
    static TFormFields FromEncodedBody(std::string_view body);

    // The value of the first field called `name`.
    std::optional<std::string> Value(std::string_view name) const;
    bool Has(std::string_view name) const { return Value(name).has_value(); }
    // A decimal integer field (optional sign, digits only, within int).
    std::optional<int> Integer(std::string_view name) const;

    const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace viz::server
