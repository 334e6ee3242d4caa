#include "online/tournament/http_tournament_table_service.h"

namespace viz::online::tournament {
namespace {

// The leader board read waits at most this long for a byte of the reply.
constexpr long kReadTimeoutMs = 3000;

} // namespace

std::optional<TBoardRows> HttpTournamentTableService::ReadTopTen(LeaderBoard board) {
    const std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return std::nullopt;
    }
    client_.SetReadTimeout(kReadTimeoutMs);
    const http::THttpReply reply = client_.PostFields(address, TopTenFields(board));
    if (!reply.Ok) {
        return std::nullopt;
    }
    return ParseTournamentTopTen(reply.Body);
}

std::optional<int> HttpTournamentTableService::ReadPlace(LeaderBoard board, int value) {
    const std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return std::nullopt;
    }
    const http::THttpReply reply = client_.PostRaw(address, PlaceBody(board, value));
    if (!reply.Ok) {
        return std::nullopt;
    }
    return NumberAfterLastDollar(reply.Body);
}

} // namespace viz::online::tournament
