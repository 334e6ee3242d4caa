#include "online/stats/http_statistics_service.h"

#include "online/http/reply_grammar.h"

namespace viz::online {
namespace {

// The list reads wait at most this long for a byte of the reply.
constexpr long kReadTimeoutMs = 3000;

} // namespace

bool HttpStatisticsService::PostWrite(const std::string& body) {
    const auto reply = post_.Raw(body);
    return reply && http::StatusAfterLastDollarOk(*reply);
}

bool HttpStatisticsService::CountStart(bool firstStart) {
    return PostWrite(CountStartBody(firstStart));
}

std::optional<TWxlStat> HttpStatisticsService::ReadStatistics() {
    post_.Client().SetReadTimeout(kReadTimeoutMs);
    const auto reply = post_.Fields(ReadStatisticsField());
    return reply ? ParseStatistics(*reply) : std::nullopt;
}

bool HttpStatisticsService::Like(const std::string& nick) {
    return PostWrite(LikeBody(nick));
}

bool HttpStatisticsService::PostGameEndCounters(const TGameEndCounters& counters) {
    return PostWrite(GameEndCountersBody(counters));
}

} // namespace viz::online
