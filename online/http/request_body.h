#pragma once
// The bodies of the form posts to the online services
// (application/x-www-form-urlencoded). A raw body carries the fields as given;
// a fields body percent-encodes every line of a field text.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viz::online::http {

// Form fields in the order sent: name and value.
using TFormFields = std::vector<std::pair<std::string, std::string>>;

// The fields as name=value pairs joined by "&", bytes as given (Windows-1251
// texts stay Windows-1251), without percent-encoding.
std::string RawBody(const TFormFields& fields);

// The field text the way callers hand it to a fields post: name=value lines,
// each pair of lines separated by LF then CR.
std::string FieldsText(const TFormFields& fields);

// The body of a fields post. The text (UTF-8) is cut into lines at CR, LF or
// CR LF, so LF CR is a line break followed by an empty line; a break at the
// very end adds no line. Each line is percent-encoded (a line with "=" as its
// name and value, the name ending at the first "="; a line without "=" as a
// whole) and the lines are joined by "&", so an empty line gives an empty
// parameter.
std::string FieldsBody(std::string_view text);

// One text percent-encoded byte by byte: A-Z a-z 0-9 "*" "-" "." "_" stay,
// a blank becomes "+", any other byte becomes "%" and two upper-case hex
// digits.
std::string FormEncode(std::string_view text);

} // namespace viz::online::http
