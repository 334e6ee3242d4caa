#pragma once
// The statistics service over HTTP: the start count, the statistics read,
// the like and the game-end counters, posted to the address given at each
// request (the built-in one, or the one the service directory named).

#include "online/http/service_post.h"
#include "online/stats/statistics_service.h"

#include <functional>
#include <string>

namespace viz::online {

class HttpStatisticsService final : public StatisticsService {
public:
    // `address` is asked at each request; an empty address fails the request.
    HttpStatisticsService(http::HttpClient& client, std::function<std::string()> address)
        : post_(client, std::move(address)) {}
    // The address the settings hold; `settings` must outlive this.
    HttpStatisticsService(http::HttpClient& client, const storage::TSettings& settings)
        : HttpStatisticsService(client, [&settings] { return settings.StatPath.Plain; }) {}

    bool CountStart(bool firstStart) override;
    std::optional<TWxlStat> ReadStatistics() override;
    bool Like(const std::string& nick) override;
    bool PostGameEndCounters(const TGameEndCounters& counters) override;

private:
    bool PostWrite(const std::string& body);

    http::TServicePost post_;
};

} // namespace viz::online
