// Whole games played by the computer on every seat, checked move by move
// against a model of the rules kept here, apart from the engine's own code.

#include "engine/autoplay.h"
#include "engine_fixture.h"

#include <algorithm>
#include <map>

namespace viz::test {
namespace {

// Mirrors each seat's hand as a list of card codes, the combination lying on the table and the
// places handed out, then compares that model with the engine's state on every event. It holds
// state_ by reference, so it must be given the same state object the game writes into, and that
// object must outlive it.
class RuleChecker final : public NullEngineHost {
public:
    explicit RuleChecker(const TEngineState& state) : state_(state) {}

    void OnEvent(const TGameEvent& e) override {
        using Kind = TGameEvent::Kind;
        switch (e.Type) {
        // The model hands are rebuilt from the dealt engine hands. Slots run from 1 to Count, and
        // index 0 of hands_ is never used.
        case Kind::DealSetUp:
            for (int seat = 1; seat <= kSeats; ++seat) {
                hands_[seat].clear();
                for (int slot = 1; slot <= state_.Hands[seat].Count; ++slot) {
                    hands_[seat].push_back(state_.Hands[seat][slot].Code());
                }
            }
            places_.clear();
            tableRank_ = tableCount_ = 0;
            // CardsInPlay adds up only seats 1 to 3. With jokers removed the deal must hold 52
            // cards instead of 54.
            EXPECT_EQ(CardsInPlay(), 54 - (nojokers_ ? 2 : 0));
            break;
        case Kind::Exchange:
            // One card moves from Seat to OtherSeat. Take fails the test if the giver does not
            // hold it, and the receiver may then hold at most 19 cards.
            Take(e.Seat, e.Cards[0]);
            hands_[e.OtherSeat].push_back(e.Cards[0].Code());
            EXPECT_LE(hands_[e.OtherSeat].size(), 19u);
            break;
        case Kind::Play:
            CheckPlay(e);
            break;
        case Kind::Pass:
            // A pass needs a combination on the table, a seat that still holds cards, and the turn
            // (Phase) at that seat.
            EXPECT_GT(tableCount_, 0) << "a pass on an empty table";
            EXPECT_FALSE(hands_[e.Seat].empty()) << "a seat that is out passed";
            EXPECT_EQ(state_.Phase, e.Seat);
            break;
        case Kind::TableCleared:
            // After a clear the next play is a lead, so CheckPlay skips the count and rank
            // comparison.
            tableRank_ = tableCount_ = 0;
            break;
        case Kind::PlaceGiven:
            // Each place number may be given once per deal; places_ maps the place to the seat
            // that took it.
            EXPECT_EQ(places_.count(e.Place), 0u) << "place " << e.Place << " given twice";
            places_[e.Place] = e.Seat;
            break;
        case Kind::DealScored: {
            // Exactly three places per deal. totals_ accumulates DealPoints independently of the
            // engine and must equal GameTotals after every deal, and each engine hand size must
            // equal the model's.
            EXPECT_EQ(places_.size(), 3u);
            int sum = 0;
            for (int seat = 1; seat <= kSeats; ++seat) {
                sum += state_.DealPoints[seat];
                totals_[seat] += state_.DealPoints[seat];
                EXPECT_EQ(state_.GameTotals[seat], totals_[seat]);
                EXPECT_EQ(state_.Hands[seat].Count, static_cast<int>(hands_[seat].size()));
            }
            if (!quick_) {
                // Outside a quick game the deal's points must add up to 9, for example 3 + 2 + 1.
                EXPECT_EQ(sum, 9);
            }
            ++deals_;
            break;
        }
        case Kind::GameOver:
            ++games_;
            // Totals restart for the next game, while games_, deals_ and moves_ keep counting
            // across games.
            totals_.fill(0);
            break;
        case Kind::MoveApplied:
            for (int seat = 1; seat <= kSeats; ++seat) {
                EXPECT_LE(state_.Hands[seat].Count, 19);
            }
            ++moves_;
            break;
        }
    }

    // Must run before the first deal, because quick_ relaxes the points check and nojokers_
    // changes the expected card count.
    void SetRules(const TGameRules& rules) {
        quick_ = rules.QuickGame;
        nojokers_ = rules.NoJokers;
    }
    // Public counters that the test compares with the games and deals it asked for.
    int games_ = 0;
    int deals_ = 0;
    long moves_ = 0;

private:
    int CardsInPlay() const {
        return static_cast<int>(hands_[1].size() + hands_[2].size() + hands_[3].size());
    }

    // Removes one copy of the card's code. If the ASSERT fails it returns only from Take, leaving
    // the hand untouched, but the fatal failure is still recorded.
    void Take(int seat, const TCard& card) {
        auto& hand = hands_[seat];
        const auto it = std::find(hand.begin(), hand.end(), card.Code());
        ASSERT_NE(it, hand.end()) << "seat " << seat << " does not hold " << CardCodeToUtf8(card);
        hand.erase(it);
    }

    // Every card is removed from the player's hand, and all non-joker cards must share one Value.
    // For a table of two cards of value 5, a play of a value-5 card with a joker (rank 5, count 2)
    // is accepted, while three cards or a lower rank fail.
    void CheckPlay(const TGameEvent& e) {
        EXPECT_EQ(state_.Phase, e.Seat) << "played out of turn";
        ASSERT_GE(e.Count, 1);
        ASSERT_LE(e.Count, 4);
        int rank = 0;
        for (int i = 0; i < e.Count; ++i) {
            const TCard& card = e.Cards[i];
            Take(e.Seat, card);
            if (card.IsJoker()) {
                continue;
            }
            EXPECT_TRUE(rank == 0 || rank == card.Value) << "mixed values";
            rank = card.Value;
        }
        if (rank == 0) {
            // A play made only of jokers ranks at kJokerValue.
            rank = kJokerValue;
        }
        if (tableCount_ != 0) {
            EXPECT_EQ(e.Count, tableCount_) << "wrong number of cards";
            // An equal rank is enough to cover the table.
            EXPECT_GE(rank, tableRank_) << "does not beat the table";
        }
        tableRank_ = rank;
        tableCount_ = e.Count;
    }

    const TEngineState& state_;
    // Indexed by seat 1 to kSeats, holding cards as code strings so that std::find can match them.
    std::array<std::vector<std::string>, kSeats + 1> hands_;
    std::map<int, int> places_;
    std::array<std::int32_t, kSeats + 1> totals_{};
    int tableRank_ = 0;
    int tableCount_ = 0;
    bool quick_ = false;
    bool nojokers_ = false;
};

// One run of the property test: a name used as the test suffix, the rules to configure, and how
// many games to play.
struct PropertyCase {
    const char* Name;
    TGameRules Rules;
    int Games;
};

// Lets gtest print the case by its name.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.Name;
}

class SimulatedGames : public ::testing::TestWithParam<PropertyCase> {};

// Each game starts from the club standing left by the previous one and is played to GameOver by
// the computer on every seat. Then the deal count, the result formula and the club score are
// checked.
TEST_P(SimulatedGames, EveryMoveIsLegalAndEveryDealAddsUp) {
    const PropertyCase& c = GetParam();
    TEngineState state;
    RuleChecker checker(state);
    checker.SetRules(c.Rules);
    // A fixed seed makes every run deal the same games, so a reported game number can be replayed.
    SeededRandom random(20261212);
    ShuffledDeckSource decks(random);
    TGame game(state, checker, decks);
    game.Configure({}, c.Rules);
    TClubStanding standing;
    for (int k = 1; k <= c.Games; ++k) {
        ASSERT_TRUE(StartClubGame(game, standing));
        ASSERT_EQ(AutoPlayGame(game, state), AutoPlayStatus::GameOver) << "game " << k;
        EXPECT_EQ(state.DealNumber, c.Rules.Duration);
        EXPECT_EQ(state.GameResult,
                  2 * state.GameTotals[3] - state.GameTotals[1] - state.GameTotals[2]);
        standing = FinishClubGame(state);
        // Every 20th game the club score goes back to 0; otherwise it carries on from ScoreBefore.
        EXPECT_EQ(standing.Score, k % 20 == 0 ? 0 : state.ScoreBefore + state.GameResult);
        game.LeaveGame();
        // Stops at the first game with any failure, reporting its number, instead of repeating
        // errors over thousands of games.
        if (HasFatalFailure() || HasNonfatalFailure()) {
            FAIL() << "first failing game: " << k;
        }
    }
    EXPECT_EQ(checker.games_, c.Games);
    // For example, ThreeDeals expects 2000 × 3 = 6000 scored deals.
    EXPECT_EQ(checker.deals_, c.Games * c.Rules.Duration);
}

INSTANTIATE_TEST_SUITE_P(Rules, SimulatedGames,
                         ::testing::Values(PropertyCase{"ThreeDeals", {3, false, false}, 2000},
                                           PropertyCase{"FiveDeals", {5, false, false}, 500},
                                           PropertyCase{"QuickGame", {4, true, false}, 500},
                                           PropertyCase{"NoJokers", {3, false, true}, 500},
                                           PropertyCase{
                                               "QuickWithoutJokers", {3, true, true}, 300}),
                         [](const ::testing::TestParamInfo<PropertyCase>& info) {
                             // The case name becomes the parameterised test's suffix.
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace viz::test
