#include "online/stats/http_statistics_service.h"

#include "online/http/reply_grammar.h"
#include "online/http/request_body.h"

namespace viz::online {

std::string CountStartBody(bool firstStart) {
    return http::RawBody({{"gid", std::to_string(kStatisticsGameId)},
                          {"stat1", "1"},
                          {"stat2", firstStart ? "1" : "0"}});
}

bool HttpStatisticsService::CountStart(bool firstStart) {
    const std::string& address = settings_.StatPath.Plain;
    if (address.empty()) {
        return false;
    }
    const http::THttpReply reply = client_.PostRaw(address, CountStartBody(firstStart));
    return reply.Ok && http::StatusAfterLastDollarOk(reply.Body);
}

} // namespace viz::online
