#pragma once
// The World Top Ten boards as the windows use them: the three list reads and
// the result post. The service answers in the "$" ... "*" grammar; an
// implementation reads the replies with ParseBoardList and
// NumberAfterLastDollar (online/chat/wxl_record.h) and builds its bodies with
// world_requests.h.

#include "online/chat/wxl_record.h"
#include "online/world/world_requests.h"

#include <optional>

namespace viz::online::world {

class WorldBoardService {
public:
    virtual ~WorldBoardService() = default;

    // The ten best rows of `board`; nullopt when the request failed.
    virtual std::optional<TBoardRows> ReadBoardTopTen(int board) = 0;
    // The number of rows on `board`; nullopt when the request failed.
    virtual std::optional<int> ReadBoardSize(int board) = 0;
    // Up to ten rows of `board` around the player's own row; nullopt when the
    // request failed.
    virtual std::optional<TBoardRows> ReadBoardAround(int board, const TWorldPlayer& player) = 0;
    // Posts a cycle result; the place the service answers, or nullopt when
    // the request failed.
    virtual std::optional<int> PostResult(const TWorldResult& result) = 0;
};

// The boards of a build without online services: every request fails, as an
// unreachable server does.
class UnreachableWorldBoardService final : public WorldBoardService {
public:
    std::optional<TBoardRows> ReadBoardTopTen(int) override { return std::nullopt; }
    std::optional<int> ReadBoardSize(int) override { return std::nullopt; }
    std::optional<TBoardRows> ReadBoardAround(int, const TWorldPlayer&) override {
        return std::nullopt;
    }
    std::optional<int> PostResult(const TWorldResult&) override { return std::nullopt; }
};

} // namespace viz::online::world
