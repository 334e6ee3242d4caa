#pragma once
// The tournament table service over HTTP, sent to the address given at each
// request.

#include "online/http/service_post.h"
#include "online/tournament/tournament_top_ten.h"

#include <functional>
#include <optional>
#include <string>

namespace viz::online::tournament {

class HttpTournamentTableService final : public TournamentTableService {
public:
    // `address` is asked at each request; an empty address fails the request.
    HttpTournamentTableService(http::HttpClient& client, std::function<std::string()> address)
        : post_(client, std::move(address)) {}

    std::optional<TTables> ReadTables() override;
    std::optional<TServerInfo> ReadServerInfo() override;
    // A table outside 1..10 or a seat outside 1..3 is refused without a
    // request.
    SeatResult SetSeat(int table, int seat, SeatAction action, const TWxlClient& client) override;
    std::optional<TWxlClient> ReadClient(int table, int seat) override;
    std::optional<TStanding> ReadStanding(const std::string& nick) override;
    std::optional<TBoardRows> ReadTopTen(LeaderBoard board) override;
    std::optional<int> ReadPlace(LeaderBoard board, int value) override;

private:
    // The reply of a raw or a field post; nullopt when there is no address
    // or the post did not complete.

    http::TServicePost post_;
};

} // namespace viz::online::tournament
