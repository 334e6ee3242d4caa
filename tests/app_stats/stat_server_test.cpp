// The statistics window against the real service server on the loopback:
// the starts and a game end counted there are the figures the window shows,
// and a like is counted once.

#include "app/stats/form_stat.h"
#include "local_server.h"
#include "online/http/http_client.h"
#include "online/stats/game_end_counters.h"
#include "online/stats/http_statistics_service.h"
#include "stat_fixture.h"

#include <QAbstractButton>

namespace viz::stats {
namespace {

class StatServerTest : public test::StatFixture {
protected:
    void SetUp() override {
        StatFixture::SetUp();
        settings_.Liked = false;
        server_ = std::make_unique<viz::test::TLocalServer>();
        const auto before = service_.ReadStatistics();
        ASSERT_TRUE(before) << "the server answers stat.php";
        before_ = *before;
    }

    // Shows a window on the server's statistics and returns its value column.
    std::vector<std::string> ShownValues() {
        TStatContext context = Context(service_);
        TFStat window(context);
        window.show();
        std::vector<std::string> values;
        for (int row = 0; row < kStatLineCount; ++row) {
            values.push_back(window.Cell(1, row).toStdString());
        }
        return values;
    }

    online::http::HttpClient client_;
    std::unique_ptr<viz::test::TLocalServer> server_;
    online::HttpStatisticsService service_{client_,
                                           [this] { return server_->Base() + "stat.php"; }};
    online::TWxlStat before_;
};

TEST_F(StatServerTest, CountedStartsAndAGameEndAreTheFiguresShown) {
    ASSERT_TRUE(service_.CountStart(true));
    ASSERT_TRUE(service_.CountStart(false));
    ASSERT_TRUE(service_.PostGameEndCounters(
        online::CountersForGameEnd({online::EndedGameKind::Computer, true, 35, 1})));

    const std::vector<std::string> values = ShownValues();
    const auto number = [](int value) { return std::to_string(value); };
    EXPECT_EQ(values[0], number(before_.Stat1 + 2));
    EXPECT_EQ(values[1], number(before_.Stat2 + 1));
    EXPECT_EQ(values[2], number(before_.Stat3));
    const std::array<int, 6> added{1, 1, 35, 0, 0, 0};
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(values[4 + i], number(before_.StatX[i] + added[i])) << "R" << i + 1;
    }
}

TEST_F(StatServerTest, ALikeIsCountedOnce) {
    {
        TStatContext context = Context(service_);
        TFStat window(context);
        window.show();
        window.ButtonLike()->click();
        EXPECT_TRUE(messages_.empty());
        EXPECT_FALSE(window.ButtonLike()->isEnabled());
        EXPECT_EQ(window.Cell(1, 2).toStdString(), std::to_string(before_.Stat3 + 1));
        EXPECT_EQ(window.Cell(1, 3).toStdString(), "Ivan");
    }
    EXPECT_TRUE(settings_.Liked);
    EXPECT_EQ(saves_, 1);
    {
        TStatContext context = Context(service_);
        TFStat window(context);
        window.show();
        EXPECT_FALSE(window.ButtonLike()->isEnabled()) << "the settings remember the like";
        EXPECT_EQ(window.Cell(1, 2).toStdString(), std::to_string(before_.Stat3 + 1));
    }

    // The settings lost (a new installation on the same machine) under
    // another nick: the server takes the like but does not count it again.
    settings_.Liked = false;
    settings_.TopNick = "Petr";
    {
        TStatContext context = Context(service_);
        TFStat window(context);
        window.show();
        window.ButtonLike()->click();
    }
    const std::vector<std::string> values = ShownValues();
    EXPECT_EQ(values[2], std::to_string(before_.Stat3 + 1));
    EXPECT_EQ(values[3], "Ivan");
}

} // namespace
} // namespace viz::stats
