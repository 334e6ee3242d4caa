// What the menu's statistics panel shows for each figure, from the values the
// services gave or the requests that failed; where its digits go.

#include "app/menu/stats_panel_figure.h"
#include "online/account/account_service.h"
#include "online/stats/statistics_service.h"
#include "online/world/world_board_service.h"

#include <gtest/gtest.h>
#include <limits>

namespace viz::app {
namespace {

const i18n::Language kEnglish{0};

online::TWxlStat Stat(int games, int won, int lost) {
    online::TWxlStat stat;
    stat.StatX[0] = games;
    stat.StatX[2] = won;
    stat.StatX[3] = lost;
    return stat;
}

online::TWxlRecord Row(const std::string& nick, int score, const std::string& country = "1-007") {
    online::TWxlRecord row;
    row.Nick = nick;
    row.Score = score;
    row.Country = country;
    return row;
}

struct TIqCase {
    int Won;
    int Lost;
    const char* Text;
};

TEST(StatsPanelFigure, IqIsTheComputersShareOfThePointsRoundedHalfToEven) {
    const TIqCase cases[] = {
        {0, 0, "0"},                    // nothing played yet: no division
        {1, 1, "50"},                   // half each
        {7, 1, "12"},                   // 12.5 rounds to the even 12
        {5, 3, "38"},                   // 37.5 rounds to the even 38
        {2, 1, "33"},                   // 33.3
        {1, 2, "67"},                   // 66.7
        {0, 9, "100"},                  // people never won a point
        {9, 0, "0"},                    // people won every point
        {2000000000, 2000000000, "50"}, // the sum is beyond 32 bits
    };
    for (const TIqCase& c : cases) {
        TStatsPanelReads reads;
        reads.Statistics = Stat(0, c.Won, c.Lost);
        const TStatsPanelContent content = ComposeStatsPanel(1, false, reads);
        EXPECT_EQ(content.Text, c.Text) << c.Won << " / " << c.Lost;
        EXPECT_EQ(content.Label, "IQ");
        EXPECT_EQ(content.LabelColour, 0x0000FFu); // red
        EXPECT_EQ(content.Unit, "");
        EXPECT_EQ(StatsPanelHint(content, kEnglish), "Dynamic IQ for Windows (percent)");
    }
}

struct TGamesCase {
    int Games;
    const char* Text;
    const char* Unit;
};

TEST(StatsPanelFigure, GamesWithThePcShortenFromAThousandOn) {
    const TGamesCase cases[] = {
        {0, "0", ""},        {999, "999", ""},    {1000, "1", "K"},        {999999, "999", "K"},
        {1000000, "1", "M"}, {1500000, "1", "M"}, {999999999, "999", "M"}, {2000000000, "2", "G"},
        {-5, "-5", ""},
    };
    for (const TGamesCase& c : cases) {
        TStatsPanelReads reads;
        reads.Statistics = Stat(c.Games, 0, 0);
        const TStatsPanelContent content = ComposeStatsPanel(2, false, reads);
        EXPECT_EQ(content.Text, c.Text) << c.Games;
        EXPECT_EQ(content.Unit, c.Unit) << c.Games;
        EXPECT_EQ(content.Label.size(), 1u);
        EXPECT_EQ(content.LabelColour, 0xFFFF00u); // aqua
        EXPECT_EQ(content.DigitSet, "GAClock");
        EXPECT_EQ(StatsPanelHint(content, kEnglish), "Games played with PC");
    }
}

struct TBoardCase {
    int Figure;
    const char* Hint;
    const char* Icon;
    const char* DigitSet;
    bool Flag;
};

TEST(StatsPanelFigure, BestPlayersShowTheFirstRowsScoreAndNick) {
    const TBoardCase cases[] = {
        {3, "Best Windows Player: ", "Windows", "GGClock", true},
        {4, "Best Android Player: ", "Android", "GYClock", false},
        {5, "The best player of games from under the account: ", "Account48", "GVClock", false},
    };
    for (const TBoardCase& c : cases) {
        TStatsPanelReads reads;
        reads.BestRow = Row("Ivan_K", 1234);
        TStatsPanelContent content = ComposeStatsPanel(c.Figure, false, reads);
        EXPECT_EQ(content.Text, "1234");
        EXPECT_EQ(content.Icon, c.Icon);
        EXPECT_EQ(content.DigitSet, c.DigitSet);
        EXPECT_EQ(StatsPanelHint(content, kEnglish), std::string(c.Hint) + "Ivan_K");
        EXPECT_EQ(content.FlagCountry.has_value(), c.Flag);
        if (c.Flag) {
            EXPECT_EQ(*content.FlagCountry, "1-007");
        }

        // An empty board: "No", "00" and no flag.
        reads.BestRow = Row("#", 0);
        content = ComposeStatsPanel(c.Figure, false, reads);
        EXPECT_EQ(content.Text, "00");
        EXPECT_EQ(StatsPanelHint(content, kEnglish), std::string(c.Hint) + "No");
        EXPECT_FALSE(content.FlagCountry.has_value());

        // A negative best score keeps its minus.
        reads.BestRow = Row("Ivan_K", -37);
        EXPECT_EQ(ComposeStatsPanel(c.Figure, false, reads).Text, "-37");
    }
}

TEST(StatsPanelFigure, ANickFromTheBoardIsShortenedAndLosesControlCharacters) {
    TStatsPanelReads reads;
    // "\xC8\xE2\xE0\xED" is "Ivan" in Cyrillic, Windows-1251.
    reads.BestRow = Row("\xC8\xE2\xE0\xED\n\x01x" + std::string(100, 'z'), 5);
    const std::string hint = StatsPanelHint(ComposeStatsPanel(3, false, reads), kEnglish);
    EXPECT_EQ(hint,
              "Best Windows Player: \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD  x" + std::string(17, 'z'));
}

TEST(StatsPanelFigure, TheDideNeedASignedInPlayerElseTheMembersShow) {
    TStatsPanelReads reads;
    reads.Dide = 250;
    reads.MemberCount = 12;
    const TStatsPanelContent in = ComposeStatsPanel(6, true, reads);
    EXPECT_EQ(in.Shown, 6);
    EXPECT_EQ(in.Text, "250");
    EXPECT_EQ(in.Icon, "GDide128");
    EXPECT_EQ(in.DigitSet, "GLClock");
    EXPECT_EQ(StatsPanelHint(in, kEnglish), "Dide");

    const TStatsPanelContent out = ComposeStatsPanel(6, false, reads);
    EXPECT_EQ(out.Shown, 7);
    EXPECT_EQ(out.Text, "12");
    EXPECT_EQ(out.Icon, "Account48");
    EXPECT_EQ(out.DigitSet, "GLClock"); // the digits keep the colour of the minute
    EXPECT_EQ(StatsPanelHint(out, kEnglish), "Club members: ");

    const TStatsPanelContent members = ComposeStatsPanel(7, true, reads);
    EXPECT_EQ(members.Text, "12");
    EXPECT_EQ(members.DigitSet, "GNClock");
    EXPECT_EQ(StatsPanelShownFigure(6, false), 7);
    EXPECT_EQ(StatsPanelShownFigure(6, true), 6);
}

struct TFailureCase {
    int Figure;
    bool SignedIn;
    const char* Hint;
};

TEST(StatsPanelFigure, AFailedRequestShowsZeroZeroAndSaysNoConnect) {
    const TFailureCase cases[] = {
        {1, false, "Dynamic IQ for Windows (percent): NO CONNECT"},
        {2, false, "Games played with PC: NO CONNECT"},
        {3, false, "Best Windows Player: NO CONNECT"},
        {4, false, "Best Android Player: NO CONNECT"},
        {5, false, "The best player of games from under the account: NO CONNECT"},
        {6, true, "Dide: NO CONNECT"},
        {6, false, "Club members:  NO CONNECT"},
        {7, true, "Club members:  NO CONNECT"},
    };
    for (const TFailureCase& c : cases) {
        const TStatsPanelContent content = ComposeStatsPanel(c.Figure, c.SignedIn, {});
        EXPECT_EQ(content.Text, "00") << c.Figure;
        EXPECT_EQ(content.Unit, "") << c.Figure;
        EXPECT_FALSE(content.FlagCountry.has_value());
        EXPECT_EQ(StatsPanelHint(content, kEnglish), c.Hint);
    }
}

TEST(StatsPanelFigure, DigitsSitByTheLengthOfTheText) {
    struct TLayoutCase {
        std::size_t Length;
        std::vector<int> Xs;
        int Width;
    };
    const TLayoutCase cases[] = {
        {1, {50}, 0},
        {2, {38, 58}, 0},
        {3, {29, 49, 69}, 0},
        {4, {27, 42, 57, 72}, 15},
        {5, {28, 40, 52, 64, 76}, 12},
        {6, {15, 24, 33, 42, 51, 60}, 9},
        {7, {}, 0},
        {11, {}, 0},
        {0, {}, 0},
    };
    for (const TLayoutCase& c : cases) {
        const std::vector<TDigitPlace> places = StatsDigitPlaces(c.Length);
        ASSERT_EQ(places.size(), c.Xs.size()) << c.Length;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].X, c.Xs[i]);
            EXPECT_EQ(places[i].Width, c.Width);
        }
    }
    EXPECT_EQ(StatsDigitPicture("GRClock", '7'), "GRClock7");
    EXPECT_EQ(StatsDigitPicture("GRClock", '-'), "GRClockM");
    // A seven-character figure has no places: the panel shows its face only.
    TStatsPanelReads reads;
    reads.MemberCount = 1234567;
    EXPECT_TRUE(StatsDigitPlaces(ComposeStatsPanel(7, false, reads).Text.size()).empty());
    reads.MemberCount = std::numeric_limits<int>::min();
    EXPECT_TRUE(StatsDigitPlaces(ComposeStatsPanel(7, false, reads).Text.size()).empty());
}

// Services that count their requests and answer from fixed values.
class CountingStatistics final : public online::StatisticsService {
public:
    bool CountStart(bool) override { return false; }
    std::optional<online::TWxlStat> ReadStatistics() override {
        ++Reads;
        return Stat(5, 1, 3);
    }
    int Reads = 0;
};

class CountingBoards final : public online::world::WorldBoardService {
public:
    std::optional<online::TBoardRows> ReadBoardTopTen(int board) override {
        Boards.push_back(board);
        online::TBoardRows rows = online::EmptyBoardRows(board);
        rows[0] = Row("Best", board);
        return rows;
    }
    std::optional<int> ReadBoardSize(int) override { return {}; }
    std::optional<online::TBoardRows> ReadBoardAround(int,
                                                      const online::world::TWorldPlayer&) override {
        return {};
    }
    std::optional<int> PostResult(const online::world::TWorldResult&) override { return {}; }
    std::vector<int> Boards;
};

class CountingAccount final : public online::account::AccountService {
public:
    using CR = online::account::CreateResult;
    CR CreateAccount(const online::account::TDizIziv&) override { return CR::Failed; }
    std::optional<online::account::TDizIziv> SignIn(const std::string&,
                                                    const std::string&) override {
        return {};
    }
    std::optional<std::vector<online::account::TAccountTopRow>> ReadTopTen() override { return {}; }
    std::optional<int> ReadRatingPlace(double) override { return {}; }
    std::optional<int> ReadMemberCount() override {
        ++MemberReads;
        return 42;
    }
    std::optional<TWxlGame> ReadGameAccount(const std::string&, const std::string&) override {
        return {};
    }
    bool SaveGameAccount(const std::string&, const std::string&, const TWxlGame&) override {
        return false;
    }
    std::optional<int> ReadDide(const std::string& nick) override {
        DideNicks.push_back(nick);
        return 77;
    }
    online::account::TransferResult TransferDide(const std::string&, const std::string&,
                                                 const std::string&, int) override {
        return online::account::TransferResult::Failed;
    }
    std::optional<online::account::TInfo14> ReadContactCard(const std::string&) override {
        return {};
    }
    bool SaveContactCard(const std::string&, const std::string&,
                         const online::account::TInfo14&) override {
        return false;
    }
    std::optional<std::string> FetchPicture(const std::string&) override { return {}; }
    bool UploadPicture(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    int MemberReads = 0;
    std::vector<std::string> DideNicks;
};

TEST(StatsPanelFigure, EachFigureMakesOnlyTheOneRequestItNeeds) {
    for (int shown = 1; shown <= 7; ++shown) {
        CountingStatistics statistics;
        CountingBoards boards;
        CountingAccount account;
        const TStatsPanelReads reads =
            ReadStatsPanelFigure(shown, {statistics, boards, account}, "Ivan_K");
        const int requests = statistics.Reads + static_cast<int>(boards.Boards.size()) +
                             account.MemberReads + static_cast<int>(account.DideNicks.size());
        EXPECT_EQ(requests, 1) << shown;
        EXPECT_EQ(reads.Statistics.has_value(), shown <= 2);
        EXPECT_EQ(reads.BestRow.has_value(), shown >= 3 && shown <= 5);
        EXPECT_EQ(reads.Dide.has_value(), shown == 6);
        EXPECT_EQ(reads.MemberCount.has_value(), shown == 7);
        if (shown >= 3 && shown <= 5) {
            const int expected[] = {811, 911, 1111};
            EXPECT_EQ(boards.Boards[0], expected[shown - 3]);
            EXPECT_EQ(reads.BestRow->Score, expected[shown - 3]);
        }
        if (shown == 6) {
            EXPECT_EQ(account.DideNicks[0], "Ivan_K");
        }
    }
}

TEST(StatsPanelFigure, AReadingIsKeptForItsMinute) {
    CountingStatistics statistics;
    CountingBoards boards;
    CountingAccount account;
    TStatsPanelReading reading;
    const auto requests = [&] {
        return statistics.Reads + static_cast<int>(boards.Boards.size()) + account.MemberReads +
               static_cast<int>(account.DideNicks.size());
    };
    // The menu laid out twice and the minute's step, all in minute 601.
    EXPECT_EQ(reading.Content(7, 601, false, {statistics, boards, account}, "").Text, "42");
    EXPECT_EQ(reading.Content(7, 601, false, {statistics, boards, account}, "").Text, "42");
    EXPECT_EQ(requests(), 1);
    // The same figure a week of minutes later is read again.
    reading.Content(7, 608, false, {statistics, boards, account}, "");
    EXPECT_EQ(requests(), 2);
    // Signing in within the minute changes what figure 6 shows.
    EXPECT_EQ(reading.Content(6, 608, false, {statistics, boards, account}, "").Text, "42");
    EXPECT_EQ(requests(), 3);
    EXPECT_EQ(reading.Content(6, 608, true, {statistics, boards, account}, "Ivan_K").Text, "77");
    EXPECT_EQ(requests(), 4);
    EXPECT_EQ(reading.Content(6, 608, true, {statistics, boards, account}, "Ivan_K").Text, "77");
    EXPECT_EQ(requests(), 4);
}

} // namespace
} // namespace viz::app
