// The server's engine copies of a table: whole games driven only through
// Apply, and decisions refused for the wrong seat or against the rules.

#include "server/tour_game/table_referee.h"

#include <gtest/gtest.h>
#include <numeric>

namespace viz::server::tour_game {
namespace {

net::GameMessage Step(net::GameMessage::Kind kind, int seat) {
    net::GameMessage message;
    message.Type = kind;
    message.SenderSeat = seat;
    return message;
}

TDeck Shuffled(std::uint64_t seed) {
    SeededRandom random(seed);
    TDeck deck{};
    ShuffleDeck(deck, random);
    return deck;
}

// Seat 1's steps by the flow; the players' moves by the strategy.
void PlayToTheEnd(TTableReferee& referee, std::uint64_t seed) {
    referee.Deal(Shuffled(seed), true);
    for (int steps = 0; steps < 5000 && !referee.GameOver(); ++steps) {
        const int due = referee.DueSeat();
        ASSERT_NE(due, 0);
        if (referee.AwaitsNextDeal()) {
            referee.Deal(Shuffled(seed + steps), false);
            continue;
        }
        auto decision = referee.ComputerDecision(due);
        if (!decision) {
            ASSERT_EQ(due, 1);
            decision = Step(net::GameMessage::Kind::Begin, 1);
            if (!referee.Apply(1, *decision)) {
                decision = Step(net::GameMessage::Kind::ExchangeConfirm, 1);
            } else {
                continue;
            }
        }
        ASSERT_TRUE(referee.Apply(due, *decision)) << "step " << steps;
    }
}

struct TRulesCase {
    const char* Name;
    TGameRules Rules;
};

class RefereeGameTest : public ::testing::TestWithParam<TRulesCase> {};

TEST_P(RefereeGameTest, EveryCopyCountsTheSameTotalsAndTheResultsAddUpToZero) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        TTableReferee referee(GetParam().Rules);
        PlayToTheEnd(referee, seed);
        ASSERT_TRUE(referee.GameOver());
        EXPECT_EQ(referee.DealNumber(), 3);
        EXPECT_EQ(referee.DueSeat(), 0);
        EXPECT_EQ(referee.Totals(1), referee.Totals(2));
        EXPECT_EQ(referee.Totals(1), referee.Totals(3));
        const auto results = referee.Results();
        EXPECT_EQ(std::accumulate(results.begin(), results.end(), 0), 0);
        const auto totals = referee.Totals(1);
        EXPECT_EQ(results[0], 2 * totals[0] - totals[1] - totals[2]);
        // Nothing more is taken once the game is over.
        EXPECT_FALSE(referee.Apply(1, Step(net::GameMessage::Kind::Begin, 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RefereeGameTest,
                         ::testing::Values(TRulesCase{"Plain", {3, false, false}},
                                           TRulesCase{"NoJokers", {3, false, true}},
                                           TRulesCase{"Quick", {3, true, false}},
                                           TRulesCase{"QuickNoJokers", {3, true, true}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RefereeTest, RefusesDecisionsOfTheWrongSeatOrAgainstTheRules) {
    TTableReferee referee({3, false, false});
    referee.Deal(Shuffled(11), true);
    EXPECT_EQ(referee.DueSeat(), 1);
    // Only seat 1 begins; a message must carry its sender's seat.
    EXPECT_FALSE(referee.Apply(2, Step(net::GameMessage::Kind::Begin, 2)));
    EXPECT_FALSE(referee.Apply(2, Step(net::GameMessage::Kind::Begin, 1)));
    ASSERT_TRUE(referee.Apply(1, Step(net::GameMessage::Kind::Begin, 1)));
    // The player in seat 2 leads the first deal.
    const int due = referee.DueSeat();
    ASSERT_EQ(due, 2);
    const int other = due == 2 ? 3 : 2;
    auto move = referee.ComputerDecision(due);
    ASSERT_TRUE(move);
    net::GameMessage stolen = *move;
    stolen.SenderSeat = other;
    EXPECT_FALSE(referee.Apply(other, stolen)); // not its turn
    net::GameMessage pass = Step(net::GameMessage::Kind::Move, due);
    EXPECT_FALSE(referee.Apply(due, pass)); // the lead may not pass
    EXPECT_TRUE(referee.Apply(due, *move));
    EXPECT_FALSE(referee.Apply(due, *move)); // the same cards twice
    EXPECT_EQ(referee.Totals(1), referee.Totals(2));
}

} // namespace
} // namespace viz::server::tour_game
