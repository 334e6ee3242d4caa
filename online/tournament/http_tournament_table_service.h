#pragma once
// The tournament table service over HTTP, sent to the address given at each
// request.

#include "online/http/http_client.h"
#include "online/tournament/tournament_top_ten.h"

#include <functional>
#include <string>

namespace viz::online::tournament {

class HttpTournamentTableService final : public TournamentTableService {
public:
    // `address` is asked at each request; an empty address fails the request.
    HttpTournamentTableService(http::HttpClient& client, std::function<std::string()> address)
        : client_(client), address_(std::move(address)) {}

    std::optional<TBoardRows> ReadTopTen(LeaderBoard board) override;
    std::optional<int> ReadPlace(LeaderBoard board, int value) override;

private:
    http::HttpClient& client_;
    std::function<std::string()> address_;
};

} // namespace viz::online::tournament
