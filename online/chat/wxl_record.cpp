/*
 * Reads the board service's replies. A list reply is split into up to ten records, and each record
 * into blank-separated tokens that fill one row. A post reply gives the number after its last "$".
 * One unreadable record fails the whole list.
 */
#include "online/chat/wxl_record.h"

#include "online/http/reply_grammar.h"

#include <string>
#include <vector>

namespace viz::online {
namespace {

inline constexpr char kRecordEnd = '*';
inline constexpr char kFieldSeparator = ' ';

bool ReadRecord(std::string_view record, TWxlRecord& row) {
    const std::vector<std::string> tokens = http::RecordTokens(record, kFieldSeparator);
    // Tokens 1..10 must be there; the empty token after the trailing blank
    // does not count as one of them.
    if (tokens.size() < 12) {
        return false;
    }
    // Tokens 0 and 2 are not read, so RID stays 0 and GID keeps the board number set by
    // EmptyBoardRows.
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
    // Rows start empty (Nick "#") with the board's gid, so a reply of three records leaves rows 3
    // to 9 empty.
    TBoardRows rows = EmptyBoardRows(gid);
    const std::vector<std::string_view> records =
        http::ReplyRecords(reply, kRecordEnd, kBoardRowCount);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Rows already filled are discarded with the whole result, so a caller never sees a
        // half-read board.
        if (!ReadRecord(records[i], rows[i])) {
            return std::nullopt;
        }
    }
    return rows;
}

std::optional<int> NumberAfterLastDollar(std::string_view reply) {
    return http::NumberAfterLastDollar(reply);
}

std::optional<int> ParseInteger(std::string_view text) {
    return http::ParseInteger(text);
}

} // namespace viz::online
