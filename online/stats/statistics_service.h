#pragma once
// The statistics service, which counts the program's starts, and the report
// made at every start of the program.

#include "storage/settings.h"

namespace viz::online {

class StatisticsService {
public:
    virtual ~StatisticsService() = default;
    // Counts one start; `firstStart` also counts a new installation. False
    // when the request failed.
    virtual bool CountStart(bool firstStart) = 0;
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
