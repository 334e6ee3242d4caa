#include "online/stats/http_statistics_service.h"

#include "online/http/reply_grammar.h"

namespace viz::online {
namespace {

// The list reads wait at most this long for a byte of the reply.
constexpr long kReadTimeoutMs = 3000;

} // namespace

bool HttpStatisticsService::PostWrite(const std::string& body) {
    const std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return false;
    }
    const http::THttpReply reply = client_.PostRaw(address, body);
    return reply.Ok && http::StatusAfterLastDollarOk(reply.Body);
}

bool HttpStatisticsService::CountStart(bool firstStart) {
    return PostWrite(CountStartBody(firstStart));
}

std::optional<TWxlStat> HttpStatisticsService::ReadStatistics() {
    const std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return std::nullopt;
    }
    client_.SetReadTimeout(kReadTimeoutMs);
    const http::THttpReply reply = client_.PostFields(address, ReadStatisticsField());
    if (!reply.Ok) {
        return std::nullopt;
    }
    return ParseStatistics(reply.Body);
}

bool HttpStatisticsService::Like(const std::string& nick) {
    return PostWrite(LikeBody(nick));
}

bool HttpStatisticsService::PostGameEndCounters(const TGameEndCounters& counters) {
    return PostWrite(GameEndCountersBody(counters));
}

} // namespace viz::online
