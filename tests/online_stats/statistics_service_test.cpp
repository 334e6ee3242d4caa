// The start-up report: a first start is reported as such until the service
// has counted it, and only a counted one is remembered.

#include "online/stats/statistics_service.h"

#include <gtest/gtest.h>
#include <vector>

namespace viz::online {
namespace {

class RecordingService final : public StatisticsService {
public:
    // answers is what every CountStart returns, playing the part of whether the service counted
    // the start.
    explicit RecordingService(bool answers) : answers_(answers) {}
    bool CountStart(bool firstStart) override {
        reports.push_back(firstStart);
        return answers_;
    }
    std::vector<bool> reports;

private:
    bool answers_;
};

TEST(ReportStart, AFirstStartIsRememberedOnlyOnceCounted) {
    struct Case {
        bool registered;
        bool answers;
        bool reportedFirst;
        bool registeredAfter;
    };
    // Fields read as: flag before, service answer, reported first start, flag after. The report is
    // the flag's negation; an unregistered start becomes registered only when the service counts
    // it, and a registered one stays registered whatever the answer.
    for (const Case c : {Case{false, true, true, true}, Case{false, false, true, false},
                         Case{true, true, false, true}, Case{true, false, false, true}}) {
        storage::TSettings settings;
        settings.StatsRegistered = c.registered;
        RecordingService service(c.answers);
        ReportStart(service, settings);
        ASSERT_EQ(service.reports.size(), 1u);
        EXPECT_EQ(service.reports[0], c.reportedFirst);
        EXPECT_EQ(settings.StatsRegistered, c.registeredAfter);
    }
}

TEST(ReportStart, AnUnreachableServiceChangesNothing) {
    storage::TSettings settings;
    settings.StatsRegistered = false;
    UnreachableStatisticsService service;
    ReportStart(service, settings);
    // The flag stays false, so a later ReportStart would again report a first start.
    EXPECT_FALSE(settings.StatsRegistered);
}

} // namespace
} // namespace viz::online
