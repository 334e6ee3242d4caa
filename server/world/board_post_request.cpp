/*
 * Checks a raw post body against the nine fixed field names and turns it into a TNewBoardRow. The
 * numeric fields gid and score must parse, the record's trailing "*" is dropped from R10, and "#"
 * becomes empty text.
 */
#include "server/world/board_post_request.h"

#include <array>
#include <string_view>

namespace viz::server::world {
namespace {

constexpr std::array<std::string_view, 9> kFields = {"gid", "nick", "city", "country", "score",
                                                     "R7",  "R8",   "R9",   "R10"};

// "#" is how the list grammar writes an empty text.
std::string Text(std::string value) {
    return value == "#" ? std::string() : value;
}

} // namespace

bool IsBoardPost(const TFormFields& raw) {
    return raw.Has("score");
}

std::optional<TNewBoardRow> ParseBoardPost(const TFormFields& raw) {
    // With exactly nine entries and all nine distinct names present, each name occurs exactly
    // once; an extra or repeated field fails one of the two checks.
    if (raw.All().size() != kFields.size()) {
        return std::nullopt;
    }
    for (const std::string_view name : kFields) {
        if (!raw.Has(name)) {
            return std::nullopt;
        }
    }
    const std::optional<int> board = raw.Integer("gid");
    const std::optional<int> score = raw.Integer("score");
    // A gid or score that Integer cannot read rejects the whole post.
    if (!board || !score) {
        return std::nullopt;
    }
    std::string stamp = *raw.Value("R10");
    // Only one trailing "*" is removed, before the "#" test, so "#*" ends as empty text.
    if (!stamp.empty() && stamp.back() == '*') {
        stamp.pop_back();
    }
    TNewBoardRow row;
    row.Board = *board;
    row.Score = *score;
    row.Nick = Text(*raw.Value("nick"));
    row.City = Text(*raw.Value("city"));
    row.Country = Text(*raw.Value("country"));
    row.R07 = Text(*raw.Value("R7"));
    row.R08 = Text(*raw.Value("R8"));
    row.R09 = Text(*raw.Value("R9"));
    row.R10 = Text(std::move(stamp));
    return row;
}

} // namespace viz::server::world
