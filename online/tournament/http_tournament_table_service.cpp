#include "online/tournament/http_tournament_table_service.h"

#include "online/tournament/tournament_requests.h"

namespace viz::online::tournament {
namespace {

// The list reads (tables, leader boards) wait at most this long for a byte of
// the reply.
constexpr long kReadTimeoutMs = 3000;

bool ValidSeat(int table, int seat) {
    return table >= 1 && table <= kTableCount && seat >= 1 && seat <= kSeatsPerTable;
}

} // namespace

std::optional<TTables> HttpTournamentTableService::ReadTables() {
    post_.Client().SetReadTimeout(kReadTimeoutMs);
    const auto reply = post_.Fields(ReadTablesFields());
    if (!reply) {
        return std::nullopt;
    }
    return ReadTablesReply(*reply);
}

std::optional<TServerInfo> HttpTournamentTableService::ReadServerInfo() {
    const auto reply = post_.Fields(ServerInfoFields());
    if (!reply) {
        return std::nullopt;
    }
    return ReadServerInfoReply(*reply);
}

SeatResult HttpTournamentTableService::SetSeat(int table, int seat, SeatAction action,
                                               const TWxlClient& client) {
    if (!ValidSeat(table, seat)) {
        return SeatResult::Refused;
    }
    const auto reply = post_.Raw(SetSeatBody(table, seat, action, client));
    if (!reply) {
        return SeatResult::Refused;
    }
    return ReadSetSeatReply(*reply);
}

std::optional<TWxlClient> HttpTournamentTableService::ReadClient(int table, int seat) {
    if (!ValidSeat(table, seat)) {
        return std::nullopt;
    }
    const auto reply = post_.Fields(ReadClientFields(table, seat));
    if (!reply) {
        return std::nullopt;
    }
    return ReadClientReply(*reply);
}

std::optional<TStanding> HttpTournamentTableService::ReadStanding(const std::string& nick) {
    const auto reply = post_.Raw(ReadStandingBody(nick));
    if (!reply) {
        return std::nullopt;
    }
    return ReadStandingReply(*reply);
}

std::optional<TBoardRows> HttpTournamentTableService::ReadTopTen(LeaderBoard board) {
    post_.Client().SetReadTimeout(kReadTimeoutMs);
    const auto reply = post_.Fields(TopTenFields(board));
    if (!reply) {
        return std::nullopt;
    }
    return ParseTournamentTopTen(*reply);
}

std::optional<int> HttpTournamentTableService::ReadPlace(LeaderBoard board, int value) {
    const auto reply = post_.Raw(PlaceBody(board, value));
    if (!reply) {
        return std::nullopt;
    }
    return NumberAfterLastDollar(*reply);
}

} // namespace viz::online::tournament
