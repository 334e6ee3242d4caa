/*
 * Builds the leader-board request bodies and reads a top-ten reply into ten rows. Each key joins
 * the request name, the board's letter and the game code. The reply is scanned record by record
 * from "$" to "*". Each record is split on blanks and read field by field into the next row.
 */
#include "online/tournament/tournament_top_ten.h"

#include <cstddef>
#include <vector>

namespace viz::online::tournament {
namespace {

std::string BoardKey(std::string_view request, LeaderBoard board) {
    // For example, "top10" with the Score board gives "top10s91".
    return std::string(request) + static_cast<char>(board) + std::to_string(kTournamentGameCode);
}

std::vector<std::string_view> Tokens(std::string_view record) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < record.size()) {
        // Runs of blanks are skipped, so no token is ever empty.
        const std::size_t start = record.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = record.find(' ', start);
        tokens.push_back(record.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                            : end - start));
        at = end == std::string_view::npos ? record.size() : end;
    }
    return tokens;
}

void FillRow(TWxlRecord& row, const std::vector<std::string_view>& tokens) {
    const auto text = [&](std::size_t i, std::string& into) {
        if (i < tokens.size()) {
            into = std::string(tokens[i]);
        }
    };
    const auto number = [&](std::size_t i, int& into) {
        if (i < tokens.size()) {
            // A token that does not parse keeps the field's previous value.
            into = ParseInteger(tokens[i]).value_or(into);
        }
    };
    number(0, row.Place);
    text(1, row.Nick);
    text(2, row.City);
    text(3, row.Country);
    text(4, row.R07);
    number(5, row.Score);
}

} // namespace

std::string TopTenFields(LeaderBoard board) {
    return BoardKey("top10", board) + "=0\nnick=z";
}

std::string PlaceBody(LeaderBoard board, int value) {
    // Rating sends rating1 and Games kon1; for example, Rating with 5 gives
    // "placer91=0&rating1=5".
    const std::string_view figure = board == LeaderBoard::Score
                                        ? "score1"
                                        : (board == LeaderBoard::Rating ? "rating1" : "kon1");
    return BoardKey("place", board) + "=0&" + std::string(figure) + "=" + std::to_string(value);
}

TBoardRows ParseTournamentTopTen(std::string_view reply) {
    // Rows start as the empty rows for this game code; rows past the last record keep them.
    TBoardRows rows = EmptyBoardRows(kTournamentGameCode);
    std::size_t at = reply.find('$');
    for (TWxlRecord& row : rows) {
        if (at == std::string_view::npos) {
            break;
        }
        const std::size_t end = reply.find('*', at + 1);
        FillRow(row,
                Tokens(reply.substr(at + 1, end == std::string_view::npos ? std::string_view::npos
                                                                          : end - at - 1)));
        // The next record starts at the first "$" after the "*"; a record without "*" ends the
        // scan.
        at = end == std::string_view::npos ? end : reply.find('$', end + 1);
    }
    return rows;
}

} // namespace viz::online::tournament
