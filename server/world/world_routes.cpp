/*
 * Routes every wtgames.php request to one shared TWorldService, which holds the board reply cache
 * and the chat limits for as long as the route exists. HandleWorldRequest tells requests apart by
 * their field names: a post first, then the around read on the raw body, then size and top ten on
 * the percent-decoded body. Posts go through PostReply, which checks the board and then either the
 * chat rules or the score. For the account board, PostReply also credits a bonus inside the post's
 * transaction. Database failures are answered 500 and malformed requests 400.
 */
#include "server/world/world_routes.h"

#include "server/core/form_fields.h"
#include "server/world/account_board_bonus.h"
#include "server/world/board_post_request.h"
#include "server/world/board_replies.h"
#include "server/world/chat_limits.h"
#include "server/world/chat_moderation.h"

#include <memory>
#include <string>
#include <utility>

namespace viz::server::world {
namespace {

// Board 100 is the chat; its posts are numbered instead of placed.
constexpr int kChatBoard = 100;

// The names of the request's fields, in any order, are exactly `names`.
bool HasExactly(const TFormFields& fields, std::initializer_list<std::string_view> names) {
    // Any field beyond the listed names makes the counts differ, so extra fields are refused.
    if (fields.All().size() != names.size()) {
        return false;
    }
    for (const std::string_view name : names) {
        if (!fields.Has(name)) {
            return false;
        }
    }
    return true;
}

// A nullopt from the cache means the database failed, and is answered 500.
TServiceReply Answer(std::optional<std::string> reply) {
    if (!reply) {
        return TServiceReply::Error(500, "the board could not be read");
    }
    return TServiceReply::Text(std::move(*reply));
}

// One instance is shared by the route's handler, so the cached replies and chat allowances persist
// across requests.
struct TWorldService {
    TWorldService(storage::TDatabase& database, std::vector<int> boards)
        : Database(database), Boards(database, std::move(boards)) {}
    storage::TDatabase& Database;
    TBoardReplies Boards;
    TChatLimits ChatLimits;
};

// A result answers the place it reached, a chat message the number it was
// given, both as "$<n>".
TServiceReply PostReply(TWorldService& service, const TFormFields& raw, const std::string& peer) {
    const std::optional<TNewBoardRow> row = ParseBoardPost(raw);
    if (!row || !service.Boards.Accepts(row->Board)) {
        return TServiceReply::Error(400, "bad result post");
    }
    // Only chat posts are checked for emptiness, a bar and the rate; other boards only need a
    // non-negative score.
    const bool chat = row->Board == kChatBoard;
    if (chat) {
        if (row->Nick.empty() || row->R09.empty()) {
            return TServiceReply::Error(400, "empty chat message");
        }
        // The bar is checked before the rate limiter, so a barred nick's refused posts use none of
        // its allowance; a post that later fails to store has still spent one.
        const std::optional<bool> barred = IsBarredNick(service.Database, row->Nick);
        if (!barred) {
            return TServiceReply::Error(500, "the chat could not be read");
        }
        if (*barred) {
            return TServiceReply::Error(403, "this nick may not post");
        }
        if (!service.ChatLimits.Allow(row->Nick, peer, TRateLimiter::TClock::now())) {
            return TServiceReply::Error(429, "too many chat messages");
        }
    } else if (row->Score < 0) {
        return TServiceReply::Error(400, "bad score");
    }
    // The bonus runs inside the post's transaction with the place reached; when crediting fails,
    // the row is not stored either. It captures row by reference, which lives until Post returns.
    TBoardStore::TWithinPost bonus;
    if (row->Board == kAccountBoard) {
        bonus = [&service, &row](long long place) {
            return CreditAccountBoardBonus(service.Database, row->Nick, place);
        };
    }
    // chat is passed as numbered, so a chat post answers its message number and any other board
    // the place.
    const std::optional<long long> answer = service.Boards.Post(*row, chat, bonus);
    if (!answer) {
        return TServiceReply::Error(500, "the result could not be stored");
    }
    return TServiceReply::Text("$" + std::to_string(*answer));
}

TServiceReply HandleWorldRequest(TWorldService& service, const TServiceRequest& request) {
    TBoardReplies& boards = service.Boards;
    // The around read is a raw body (Windows-1251 bytes as they are); the
    // others are percent-encoded field lists. Board numbers read the same
    // either way.
    const TFormFields raw = TFormFields::FromRawBody(request.Body);
    // A post is recognised first, so its fields never reach the read checks below.
    if (IsBoardPost(raw)) {
        return PostReply(service, raw, request.Peer);
    }
    // Requiring no score keeps a post-like body out of the around read; nick and city go on as raw
    // Windows-1251 bytes, not decoded.
    if (raw.Has("gid") && raw.Has("nick") && raw.Has("city") && !raw.Has("score")) {
        const std::optional<int> board = raw.Integer("gid");
        if (!HasExactly(raw, {"gid", "nick", "city"}) || !board || !boards.Accepts(*board)) {
            return TServiceReply::Error(400, "bad board request");
        }
        return Answer(boards.Around(*board, *raw.Value("nick"), *raw.Value("city")));
    }
    // The size and top-ten reads need their field alone, so "rgid" and "gid" can never both match.
    const TFormFields encoded = TFormFields::FromEncodedBody(request.Body);
    if (HasExactly(encoded, {"rgid"})) {
        const std::optional<int> board = encoded.Integer("rgid");
        if (!board || !boards.Accepts(*board)) {
            return TServiceReply::Error(400, "unknown board");
        }
        return Answer(boards.Size(*board));
    }
    if (HasExactly(encoded, {"gid"})) {
        const std::optional<int> board = encoded.Integer("gid");
        if (!board || !boards.Accepts(*board)) {
            return TServiceReply::Error(400, "unknown board");
        }
        return Answer(boards.TopTen(*board));
    }
    return TServiceReply::Error(400, "bad board request");
}

} // namespace

// The chat board is added through its constant so this list and the chat checks use the same
// number.
std::vector<int> DefaultWorldBoards() {
    return {811, 911, 1111, kChatBoard};
}

void RegisterWorldRoutes(TRouteTable& routes, storage::TDatabase& database,
                         std::vector<int> boards) {
    auto service = std::make_shared<TWorldService>(database, std::move(boards));
    // The second argument is given the board-post test; the handler still sorts every request on
    // its own.
    routes.Add(
        "wtgames.php",
        [](const TServiceRequest& request) {
            return IsBoardPost(TFormFields::FromRawBody(request.Body));
        },
        [service](const TServiceRequest& request) {
            return HandleWorldRequest(*service, request);
        });
}

} // namespace viz::server::world
