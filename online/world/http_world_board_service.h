#pragma once
// The World Top Ten boards over HTTP: the three list reads and the result
// post, sent to the address given at each request.

#include "online/http/service_post.h"
#include "online/world/world_board_service.h"

#include <functional>
#include <string>

namespace viz::online::world {

class HttpWorldBoardService final : public WorldBoardService {
public:
    // `address` is asked at each request; an empty address fails the request.
    HttpWorldBoardService(http::HttpClient& client, std::function<std::string()> address)
        : post_(client, std::move(address)) {}

    std::optional<TBoardRows> ReadBoardTopTen(int board) override;
    std::optional<int> ReadBoardSize(int board) override;
    std::optional<TBoardRows> ReadBoardAround(int board, const TWorldPlayer& player) override;
    std::optional<int> PostResult(const TWorldResult& result) override;

private:
    std::optional<std::string> Post(bool raw, const std::string& body, bool listRead);

    http::TServicePost post_;
};

} // namespace viz::online::world
