#pragma once
// The statistics service, which counts the program's starts, likes and game
// ends and lists the world statistics, and the report made at every start of
// the program.

#include "online/stats/statistics_records.h"
#include "storage/settings.h"

#include <optional>
#include <string>

namespace viz::online {

class StatisticsService {
public:
    virtual ~StatisticsService() = default;
    // Counts one start; `firstStart` also counts a new installation. False
    // when the request failed.
    virtual bool CountStart(bool firstStart) = 0;
    // The world statistics; nullopt when the request failed.
    virtual std::optional<TWxlStat> ReadStatistics() { return std::nullopt; }
    // Counts one like from `nick` (Windows-1251). False when the request
    // failed.
    virtual bool Like(const std::string& /*nick*/) { return false; }
    // Adds one game end's counters. False when the request failed.
    virtual bool PostGameEndCounters(const TGameEndCounters& /*counters*/) { return false; }
};

// The service of a build without online services: every request fails, as an
// unreachable server does.
class UnreachableStatisticsService final : public StatisticsService {
public:
    bool CountStart(bool) override { return false; }
};

// Reports this start. The first start is reported as such until a report of
// it succeeds; the settings remember that success (StatsRegistered).
void ReportStart(StatisticsService& service, storage::TSettings& settings);

} // namespace viz::online
