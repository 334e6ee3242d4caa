#pragma once
// The "post result" request of "wtgames.php": a raw body with exactly the
// fields gid, nick, city, country, score, R7, R8, R9 and R10 (R10 ends with
// the record's "*"). "#" stands for an empty text.

#include "server/core/form_fields.h"
#include "server/world/board_store.h"

#include <optional>

namespace viz::server::world {

// Whether the body is a post (it has a "score" field).
bool IsBoardPost(const TFormFields& raw);

// The row the post asks for; nullopt when a field is missing, extra or not
// a number.
std::optional<TNewBoardRow> ParseBoardPost(const TFormFields& raw);

} // namespace viz::server::world
