#pragma once
// The statistics service over HTTP: the start count posted to the address
// the settings hold (the built-in one, or the one the service directory
// named).

#include "online/http/http_client.h"
#include "online/stats/statistics_service.h"

namespace viz::online {

// The board base every statistics request carries as "gid".
inline constexpr int kStatisticsGameId = 811;

// "count a start", a raw body: gid=811&stat1=1&stat2=<1 for the first start>.
std::string CountStartBody(bool firstStart);

class HttpStatisticsService final : public StatisticsService {
public:
    // `settings` supplies the address at each request and must outlive this.
    HttpStatisticsService(http::HttpClient& client, const storage::TSettings& settings)
        : client_(client), settings_(settings) {}

    bool CountStart(bool firstStart) override;

private:
    http::HttpClient& client_;
    const storage::TSettings& settings_;
};

} // namespace viz::online
