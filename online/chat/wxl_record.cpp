#include "online/chat/wxl_record.h"

#include <charconv>
#include <vector>

namespace viz::online {
namespace {

// The record wrapped in one blank at each end and cut at every blank: token 0
// is the empty text before the leading blank.
std::vector<std::string_view> Tokens(std::string_view record) {
    std::vector<std::string_view> tokens{std::string_view{}};
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = record.find(' ', start);
        if (blank == std::string_view::npos) {
            tokens.push_back(record.substr(start));
            break;
        }
        tokens.push_back(record.substr(start, blank - start));
        start = blank + 1;
    }
    tokens.push_back(std::string_view{}); // after the trailing blank
    return tokens;
}

bool ReadRecord(std::string_view record, TWxlRecord& row) {
    const std::vector<std::string_view> tokens = Tokens(record);
    // Tokens 1..10 must be there; the empty token after the trailing blank
    // does not count as one of them.
    if (tokens.size() < 12) {
        return false;
    }
    const std::optional<int> place = ParseInteger(tokens[1]);
    const std::optional<int> score = ParseInteger(tokens[3]);
    if (!place || !score) {
        return false;
    }
    row.Place = *place;
    row.Score = *score;
    row.Nick = tokens[4];
    row.Country = tokens[5];
    row.City = tokens[6];
    row.R07 = tokens[7];
    row.R08 = tokens[8];
    row.R09 = tokens[9];
    row.R10 = tokens[10];
    return true;
}

} // namespace

TBoardRows EmptyBoardRows(int gid) {
    TBoardRows rows;
    for (TWxlRecord& row : rows) {
        row.GID = gid;
    }
    return rows;
}

std::optional<TBoardRows> ParseBoardList(std::string_view reply, int gid) {
    TBoardRows rows = EmptyBoardRows(gid);
    std::size_t at = 0;
    for (TWxlRecord& row : rows) {
        const std::size_t dollar = reply.find('$', at);
        if (dollar == std::string_view::npos) {
            break;
        }
        const std::size_t start = dollar + 1;
        const std::size_t end = reply.find('*', start);
        const std::string_view record = reply.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!ReadRecord(record, row)) {
            return std::nullopt;
        }
        if (end == std::string_view::npos) {
            break;
        }
        at = end + 1;
    }
    return rows;
}

std::optional<int> NumberAfterLastDollar(std::string_view reply) {
    if (reply.size() < 2) {
        return std::nullopt;
    }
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
    return ParseInteger(rest.substr(0, digits));
}

std::optional<int> ParseInteger(std::string_view text) {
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

} // namespace viz::online
