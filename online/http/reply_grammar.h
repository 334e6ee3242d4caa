#pragma once
// Reading the plain-text replies of the online services: marker words, the
// number or status after the last "$", records between "$" and a terminator,
// blank- (or other) separated tokens, and real numbers as the services write
// them. Replies are untrusted: nothing here throws, and what does not read
// gives nullopt or false.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::online::http {

// True when `marker` appears anywhere in the reply as adjacent characters
// ("this" contains "is"). An empty marker is never found.
bool HasMarker(std::string_view reply, std::string_view marker);

// Tests the markers in the order given; a later match overrides an earlier
// one. The index (into `markers`) of the last marker found, or nullopt when
// none is found.
std::optional<std::size_t> LastMatchingMarker(std::string_view reply,
                                              std::initializer_list<std::string_view> markers);

// The number after the last "$" that is not the reply's last character: the
// decimal digits following it up to the first other character or the end.
// nullopt when there is no such "$", no digit follows it, or the number does
// not fit an int.
std::optional<int> NumberAfterLastDollar(std::string_view reply);

// Up to `maxCount` records read from the start of the reply. A record begins
// after a "$" and ends before the next `terminator` ("*", or "$" itself) or
// at the end of the reply; the next record begins at the first "$" from its
// terminator on. The views point into `reply`.
std::vector<std::string_view> ReplyRecords(std::string_view reply, char terminator,
                                           std::size_t maxCount);

// The record wrapped in one `separator` at each end and cut at every
// separator: token 0 is the empty text before the leading separator, tokens
// 1, 2, ... the fields, the last one the empty text after the trailing
// separator. Consecutive separators give empty tokens.
std::vector<std::string> RecordTokens(std::string_view record, char separator);

// The status of a write: the text after the last "$" up to the first "#" (or
// the end) has "ok" as its second and third characters. False without "$".
bool StatusAfterLastDollarOk(std::string_view reply);

// A decimal integer field: an optional sign and at least one digit, nothing
// else, within the range of int.
std::optional<int> ParseInteger(std::string_view text);

// A real as the services read it: "0" when its magnitude is below 0.00001
// (or it is not finite), otherwise the shortest fixed-point form that reads
// back as the same value, with "." as decimal mark and no exponent.
std::string FormatReal(double value);

// A real field as the services write it, whatever decimal mark they used:
// every character other than a blank, "-" or a digit stands for the decimal
// mark; blanks around the number are ignored. An empty field reads as 0.
// nullopt when the field still does not read as one number (two marks, a
// blank inside, no digit, out of range); the request then fails. Independent
// of the process locale.
std::optional<double> ReadReal(std::string_view field);

} // namespace viz::online::http
