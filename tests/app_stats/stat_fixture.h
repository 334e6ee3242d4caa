#pragma once
// The shared online-window set-up with a statistics service kept in memory,
// a recording save-settings hook and a scripted nick box.

#include "app/stats/stat_context.h"
#include "tests/support/online_window_fixture.h"

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace viz::stats::test {

// Statistics in memory; a like adds one and names the liker, unless `likeFails`.
class FakeStatistics : public online::StatisticsService {
public:
    bool CountStart(bool firstStart) override;
    std::optional<online::TWxlStat> ReadStatistics() override;
    bool Like(const std::string& nick) override;

    online::TWxlStat stat;
    bool readFails = false;
    bool likeFails = false;
    int reads = 0;
    std::vector<std::string> likes;
};

class StatFixture : public viz::test::OnlineWindowFixture {
protected:
    StatFixture() : OnlineWindowFixture("viz-stat-") {}

    // Figures that differ line by line: 1520 starts, 310 unique ones, 42
    // likes, the last from "Anna", and the sums 900, 45, 12000, 3400, 77, 6.
    void FillStatistics();
    // Writes VizIZerov1.dll with the window's purple artwork.
    void WriteArtPack();

    TStatContext Context(online::StatisticsService& service);

    FakeStatistics statistics_;
    online::UnreachableStatisticsService unreachable_;
    int saves_ = 0;
    // What the nick box answers, one per asking; nullopt is a cancel. When
    // the script runs out the box is cancelled.
    std::deque<std::optional<QString>> nickAnswers_;
    // What the nick box offered each time it was asked.
    std::vector<QString> nickOffers_;
};

} // namespace viz::stats::test
