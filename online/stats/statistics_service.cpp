#include "online/stats/statistics_service.h"

namespace viz::online {

void ReportStart(StatisticsService& service, storage::TSettings& settings) {
    const bool firstStart = !settings.StatsRegistered;
    if (service.CountStart(firstStart) && firstStart) {
        settings.StatsRegistered = true;
    }
}

} // namespace viz::online
