/*
 * Reads service replies mostly through string_views into the reply, and records come back as such
 * views, so the reply must outlive them. The "$"-based readers locate a number, a status or a run
 * of records. Numbers are parsed and written with from_chars and to_chars, which ignore the
 * process locale, and ParseInteger also serves NumberAfterLastDollar.
 */
#include "online/http/reply_grammar.h"

#include <array>
#include <charconv>
#include <cmath>

namespace viz::online::http {

bool HasMarker(std::string_view reply, std::string_view marker) {
    // The empty-marker check is needed because finding an empty view always succeeds at position
    // 0.
    return !marker.empty() && reply.find(marker) != std::string_view::npos;
}

std::optional<std::size_t> LastMatchingMarker(std::string_view reply,
                                              std::initializer_list<std::string_view> markers) {
    std::optional<std::size_t> found;
    std::size_t index = 0;
    // Every marker is tested with no early exit, so for markers {"a", "ab"} and the reply "xab"
    // the answer is 1.
    for (const std::string_view marker : markers) {
        if (HasMarker(reply, marker)) {
            found = index;
        }
        ++index;
    }
    return found;
}

std::optional<int> NumberAfterLastDollar(std::string_view reply) {
    if (reply.size() < 2) {
        return std::nullopt;
    }
    // Searching backwards from size()-2 skips a "$" in the last position: for "x$5$" the search
    // finds the "$" at index 1, the rest is "5$" and the result is 5.
    const std::size_t dollar = reply.find_last_of('$', reply.size() - 2);
    if (dollar == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = reply.substr(dollar + 1);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Only the digit run goes to ParseInteger, so "$12ab" reads as 12, and a run too long for int
    // gives nullopt.
    return ParseInteger(rest.substr(0, digits));
}

std::vector<std::string_view> ReplyRecords(std::string_view reply, char terminator,
                                           std::size_t maxCount) {
    std::vector<std::string_view> records;
    std::size_t at = 0;
    while (records.size() < maxCount) {
        const std::size_t dollar = reply.find('$', at);
        if (dollar == std::string_view::npos) {
            break;
        }
        const std::size_t start = dollar + 1;
        // With terminator "*", "$a*b$c*" gives "a" and then "c", because the next search starts at
        // the "*"; text between a terminator and the next "$" is dropped.
        const std::size_t end = reply.find(terminator, start);
        if (end == std::string_view::npos) {
            // An unterminated record runs to the end of the reply and ends the scan.
            records.push_back(reply.substr(start));
            break;
        }
        records.push_back(reply.substr(start, end - start));
        // A "$" terminator is also the next record's "$"; any other
        // terminator is skipped by the search.
        at = end;
    }
    return records;
}

std::vector<std::string> RecordTokens(std::string_view record, char separator) {
    std::vector<std::string> tokens{std::string{}}; // before the leading separator
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = record.find(separator, start);
        if (cut == std::string_view::npos) {
            tokens.emplace_back(record.substr(start));
            break;
        }
        tokens.emplace_back(record.substr(start, cut - start));
        start = cut + 1;
    }
    tokens.emplace_back(); // after the trailing separator
    return tokens;
}

bool StatusAfterLastDollarOk(std::string_view reply) {
    const std::size_t dollar = reply.rfind('$');
    if (dollar == std::string_view::npos) {
        return false;
    }
    std::string_view status = reply.substr(dollar + 1);
    // For "$ ok#x" the status is " ok", so any first character is accepted before "ok".
    status = status.substr(0, status.find('#'));
    return status.size() >= 3 && status.substr(1, 2) == "ok";
}

std::optional<int> ParseInteger(std::string_view text) {
    // from_chars rejects a leading "+", so it is stripped here; the check after it keeps "+-5"
    // from reading as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatReal(double value) {
    // Non-finite values and magnitudes under 0.00001, tiny negatives included, all read as "0".
    if (!std::isfinite(value) || std::fabs(value) < 0.00001) {
        return "0";
    }
    // The largest double in fixed notation has 309 digits before the mark;
    // values below 0.00001 never get here, so the fraction stays short.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    if (error != std::errc{}) {
        return "0";
    }
    return std::string(buffer.data(), end);
}

std::optional<double> ReadReal(std::string_view field) {
    if (field.empty()) {
        return 0.0;
    }
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    field = field.substr(first, field.find_last_not_of(' ') - first + 1);
    std::string text(field);
    for (char& c : text) {
        // Each other character becomes ".", so "3,5" reads as 3.5, while "1a2b3" becomes "1.2.3"
        // with two marks and fails.
        if (c != ' ' && c != '-' && (c < '0' || c > '9')) {
            c = '.';
        }
    }
    double value = 0;
    // chars_format::fixed refuses exponents, and the end check rejects trailing text such as the
    // blank left inside "1 2".
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace viz::online::http
