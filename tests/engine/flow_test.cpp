/*
 * Game-flow tests run through GameFixture: passing and clearing the table, seats that are out, the
 * end of a deal and a game, quick games, the first-deal starter, the jokerless deal, deck segments
 * per seat, and the card exchange of later deals. Most tests stage hands with Position and then
 * drive seats with Move or the button and card clicks, checking TEngineState fields and the events
 * the host recorded. A final suite uses its own host to check that DealStarting comes before any
 * hand is redrawn.
 */
#include "engine_fixture.h"

#include <algorithm>

namespace viz::test {
namespace {

using Kind = TGameEvent::Kind;

// Returns true if any TableCleared event was recorded since the host was last cleared.
bool Cleared(const RecordingHost& host) {
    for (const auto& e : host.events) {
        if (e.Type == Kind::TableCleared) {
            return true;
        }
    }
    return false;
}

TEST_F(GameFixture, TwoPassesClearTheTableAndTheLeaderLeadsAgain) {
    SetUpGame();
    Position("5ч 6ч 7ч", "5б 6б 7б", "5к 6к 7к", 1);
    Move(1, "6ч");
    Move(2, "");
    EXPECT_FALSE(Cleared(host));
    Move(3, "");
    EXPECT_TRUE(Cleared(host));
    // After two passes the seat that led leads again on an empty table.
    EXPECT_EQ(state.Phase, 1);
    EXPECT_EQ(state.TableCount, 0);
    EXPECT_EQ(state.MoveIndex, 1);
}

TEST_F(GameFixture, ThePlayerWhoPlayedLastLeadsAfterTheClearing) {
    SetUpGame();
    Position("5ч 6ч 7ч", "5б 6б 7б", "5к 6к 7к", 1);
    Move(1, "5ч");
    Move(2, "6б");
    Move(3, "");
    EXPECT_FALSE(Cleared(host));
    // Seat 1 passes after seat 3, so seat 2, the last to play, leads after the clearing.
    Move(1, "");
    EXPECT_TRUE(Cleared(host));
    EXPECT_EQ(state.Phase, 2);
}

TEST_F(GameFixture, ASeatThatIsOutPassesAutomatically) {
    SetUpGame();
    Position("5ч 6ч 7ч", "", "5к 6к 7к", 1);
    Move(1, "6ч");
    // Seat 2 has no cards, so play goes straight to seat 3, and PassHistory marks the skip as a
    // pass.
    EXPECT_EQ(state.Phase, 3); // seat 2 skipped
    EXPECT_EQ(state.PassHistory[2], 1);
    Move(3, "");
    EXPECT_TRUE(Cleared(host));
    EXPECT_EQ(state.Phase, 1);
    int passes = 0;
    for (const auto& e : host.events) {
        passes += e.Type == Kind::Pass ? 1 : 0;
    }
    EXPECT_EQ(passes, 1); // only the real one is reported
}

TEST_F(GameFixture, APassBeforeASeatThatIsOutClearsForTheLastPlayer) {
    SetUpGame();
    Position("", "5б 6б 7б", "5к 6к 7к", 2);
    // Seat 3's pass clears the table at once because the next seat, 1, is out, and seat 2 leads
    // again.
    Move(2, "6б");
    Move(3, "");
    EXPECT_TRUE(Cleared(host));
    EXPECT_EQ(state.Phase, 2);
}

TEST_F(GameFixture, TheDealEndsWhenOneSeatHoldsCards) {
    SetUpGame();
    Position("9ч", "5б", "5к 6к 7к", 2);
    // Worked ending: seat 2 goes out first and gets place 3 and 6 points, seat 1 goes out second
    // and gets place 2 and 3 points, and seat 3 is left holding cards with place 1 and 0 points.
    state.Place[1] = 0;
    Move(2, "5б"); // seat 2 out first
    EXPECT_EQ(state.Place[2], 3);
    Move(3, "6к");
    Move(1, "9ч"); // seat 1 out second: only seat 3 holds cards
    EXPECT_EQ(state.Place[1], 2);
    EXPECT_EQ(state.Place[3], 1);
    EXPECT_EQ(state.Hands[3].Count, 2);
    EXPECT_EQ(state.DealPoints[2], 6);
    EXPECT_EQ(state.DealPoints[1], 3);
    EXPECT_EQ(state.DealPoints[3], 0);
    EXPECT_EQ(state.ZandarSeat, 2);
    EXPECT_EQ(state.ViceSeat, 1);
    EXPECT_EQ(state.CitizenSeat, 3);
    EXPECT_EQ(state.Phase, kPhaseDealOver);
    // The sound name is checked as it stands.
    EXPECT_TRUE(host.Played("WKoBadX"));
    EXPECT_EQ(state.Button7.Caption, ButtonCaption::NextRound);
    EXPECT_TRUE(state.Button7.Enabled);
}

TEST_F(GameFixture, QuickGameEndsAtTheFirstSeatOut) {
    TGameRules rules;
    rules.QuickGame = true;
    SetUpGame(rules);
    Position("5ч 6ч 7ч 8ч", "9б", "5к 6к 7к 8к", 2);
    Move(2, "9б");
    EXPECT_EQ(state.Place[2], 3);
    // In a quick game the deal ends when seat 2 goes out. Each remaining seat loses one point per
    // card left, 4 each here, and the tie on card count is broken as the existing comment says.
    EXPECT_EQ(state.Place[3], 2); // equal counts: the seat after the winner
    EXPECT_EQ(state.Place[1], 1);
    EXPECT_EQ(state.DealPoints[2], 0);
    EXPECT_EQ(state.DealPoints[3], -4);
    EXPECT_EQ(state.DealPoints[1], -4);
    // Places are reported Vice-Zizovi first.
    std::vector<int> order;
    for (const auto& e : host.events) {
        if (e.Type == Kind::PlaceGiven) {
            // Each event is encoded as seat * 10 + place, so 23 means seat 2 got place 3.
            order.push_back(e.Seat * 10 + e.Place);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{23, 32, 11}));
}

TEST_F(GameFixture, QuickGameFewerCardsIsViceZizovi) {
    TGameRules rules;
    rules.QuickGame = true;
    SetUpGame(rules);
    Position("5ч 6ч", "9б", "5к 6к 7к 8к 9к", 2);
    Move(2, "9б");
    EXPECT_EQ(state.Place[1], 2);
    // Seat 1 with 2 cards ranks above seat 3, which keeps 5 cards and scores -5.
    EXPECT_EQ(state.Place[3], 1);
    EXPECT_EQ(state.DealPoints[3], -5);
}

TEST_F(GameFixture, PassIsOnlyOfferedOnACombination) {
    SetUpGame();
    Position("5ч 6ч 7ч", "5б 6б 7б", "5к 6к 7к", 2);
    Move(2, "5б");
    EXPECT_EQ(state.Phase, 3);
    // Button8 is enabled while a combination lies on the table, and clicking it makes seat 3 pass.
    EXPECT_TRUE(state.Button8.Enabled);
    EXPECT_EQ(game.Button8Click(), ButtonResult::Done);
    Move(1, "");
    EXPECT_EQ(state.Phase, 2); // cleared, seat 2 leads
    Move(2, "6б");
    Move(3, "7к");
    Move(1, "");
    Move(2, "");
    // After 6б and 7к, passes by seats 1 and 2 clear the table and seat 3 leads, so no pass is
    // offered on the empty table and Button8 is ignored.
    EXPECT_EQ(state.Phase, 3);
    EXPECT_EQ(state.TableCount, 0);
    EXPECT_FALSE(state.Button8.Enabled);
    EXPECT_EQ(game.Button8Click(), ButtonResult::Ignored);
}

TEST_F(GameFixture, JokersAloneRankFourteenAndPlaysCoverTheTable) {
    SetUpGame();
    Position("5ч 5б 6ч", "j2 j3 7б", "2к 2п 9к", 1);
    Move(1, "5ч 5б");
    // TableRank is the value of the cards played, and a five is worth 3.
    EXPECT_EQ(state.TableRank, 3);
    Move(2, "j2 j3");
    EXPECT_EQ(state.TableRank, kJokerValue);
    // UnderCards keeps the covered play, while TopCards holds the combination now on top.
    EXPECT_EQ(CardCodeToUtf8(state.UnderCards[1]), "5ч");
    EXPECT_EQ(CardCodeToUtf8(state.TopCards[2]), "j3");
    EXPECT_EQ(state.Phase, 3);
    // The human's cards cannot beat two jokers: all are marked.
    for (int slot = 1; slot <= state.Hands[3].Count; ++slot) {
        EXPECT_EQ(state.Marks[3][slot], kMarkBlocked);
    }
}

TEST_F(GameFixture, ThreeDealsMakeAGameAndTheResultPanelShows) {
    SetUpGame();
    game.SetPlayerRecord(4, 10, 0.5);
    ASSERT_TRUE(game.DealRound(false));
    EXPECT_EQ(state.Starter, 1); // game 4: 4 mod 3 = 1
    for (int deal = 1; deal <= 3; ++deal) {
        // Each deal ends the same way. Seat 1 goes out first, then seat 2 passes, and since seat 1
        // is out the table clears for seat 3, which goes out second. That gives seat 1 six points
        // and seat 3 three points per deal.
        state.Hands[1] = Hand("5ч");
        state.Hands[2] = Hand("6б 7б");
        state.Hands[3] = Hand("9к Тк");
        if (deal > 1) {
            // The exchange was not run on these hands; start play directly.
            state.DealState = kDealRunning;
            state.Phase = state.Starter;
        } else {
            game.Button7Click();
        }
        // Phase is forced to 1 so seat 1 always moves first, whoever the starter is.
        state.Phase = 1;
        Move(1, "5ч"); // seat 1 out
        Move(2, "6б");
        Move(3, "9к");
        Move(2, "");
        Move(3, "Тк"); // seat 3 out; deal over
        if (deal < 3) {
            ASSERT_EQ(state.Phase, kPhaseDealOver);
            ASSERT_EQ(game.Button7Click(), ButtonResult::Done);
            EXPECT_EQ(state.DealNumber, deal + 1);
            EXPECT_EQ(state.Starter, 1); // last deal's Zizovi
        }
    }
    EXPECT_EQ(state.Phase, kPhaseGameOver);
    EXPECT_TRUE(state.GameOver);
    // Three deals give 3 × 6 = 18 for seat 1 and 3 × 3 = 9 for seat 3.
    EXPECT_EQ(state.GameTotals[1], 18);
    EXPECT_EQ(state.GameTotals[3], 9);
    // The result is twice the position-3 total minus the other two: 2 × 9 - 18 - 0 = 0.
    EXPECT_EQ(state.GameResult, 2 * 9 - 18 - 0);
    EXPECT_EQ(state.ScoreAfter, 10 + state.GameResult);
    EXPECT_EQ(host.resultPanels, (std::vector<std::int32_t>{0})); // a dead heat
    EXPECT_EQ(state.Button8.Caption, ButtonCaption::ExitToMenu);
    EXPECT_EQ(game.Button8Click(), ButtonResult::ExitToMenu);
}

TEST_F(GameFixture, FirstDealStarterFollowsTheGameNumber) {
    SetUpGame();
    for (int g : {1, 2, 3, 4, 5, 6, 40}) {
        game.SetPlayerRecord(g, 0, 0.0);
        game.DealRound(false);
        // The first starter is the game number modulo 3, with 0 mapped to 3; game 40 gives 1 and
        // game 6 gives 3.
        const int expected = g % 3 == 0 ? 3 : g % 3;
        EXPECT_EQ(state.Starter, expected) << "game " << g;
        EXPECT_EQ(state.Phase, expected);
        EXPECT_EQ(state.Button7.Caption, ButtonCaption::ToBegin);
        EXPECT_TRUE(state.Button7.Enabled);
        EXPECT_FALSE(state.Button8.Enabled);
    }
}

TEST_F(GameFixture, NoJokersGivesTheStarterAnEighteenthCard) {
    TGameRules rules;
    rules.NoJokers = true;
    SetUpGame(rules);
    game.SetPlayerRecord(2, 0, 0.0);
    game.DealRound(false);
    // Game 2 makes seat 2 the starter, so it takes the extra card: 17 + 18 + 17 = 52.
    EXPECT_EQ(state.Hands[1].Count, 17);
    EXPECT_EQ(state.Hands[2].Count, 18);
    EXPECT_EQ(state.Hands[3].Count, 17);
    for (int seat = 1; seat <= 3; ++seat) {
        for (int slot = 1; slot <= state.Hands[seat].Count; ++slot) {
            EXPECT_FALSE(state.Hands[seat][slot].IsJoker());
        }
    }
    // The deck's last ordinary card, position 52, is the one that goes to the starter.
    EXPECT_EQ(FindCardSlot(state.Hands[2], state.Deck[52]) != 0, true);
}

TEST_F(GameFixture, HandsComeFromTheDeckSegmentsBySeat) {
    decks.decks.push_back(OrderedDeck());
    struct Case {
        GameMode Mode;
        int OwnSeat;
        int SegmentOfPosition3; // 0: positions 1-18, 1: 19-36, 2: 37-54
        int Starter;
    };
    // Which third of the deck position 3 receives, and which position starts, depend on the own
    // seat. Own seat 1 gives cards 37 to 54, own seat 2 gives 1 to 18, and own seat 3 gives 19 to
    // 36.
    for (const Case c : {Case{GameMode::Local, 1, 2, 1}, Case{GameMode::Lan, 1, 2, 1},
                         Case{GameMode::Lan, 2, 0, 3}, Case{GameMode::Lan, 3, 1, 2}}) {
        TTableSetup setup;
        setup.Mode = c.Mode;
        setup.OwnSeat = c.OwnSeat;
        game.Configure(setup, {});
        game.SetPlayerRecord(1, 0, 0.0);
        game.DealRoundFromDeck(false, OrderedDeck(), {}, true);
        // The first card of segment s is card number s * 18 + 1; for segment 2 that is card 37.
        const TCard expectedFirst = CardByNumber(c.SegmentOfPosition3 * 18 + 1);
        EXPECT_NE(FindCardSlot(state.Hands[3], expectedFirst), 0) << c.OwnSeat;
        EXPECT_EQ(state.Starter, c.Starter) << c.OwnSeat;
        // Button7 is enabled in a local game or for own seat 1, and disabled for the other LAN
        // seats.
        EXPECT_EQ(state.Button7.Enabled, c.Mode == GameMode::Local || c.OwnSeat == 1);
    }
}

// The exchange of a second deal, with the computer as Zizovi or the human.
TEST_F(GameFixture, CitizenGivesHisHighestCardAndAComputerZizoviReturnsItsLowSingle) {
    SetUpGame();
    Position("5ч", "6б 7б", "9к Тк", 1);
    state.ZandarSeat = 1;
    state.ViceSeat = 2;
    state.CitizenSeat = 3;
    state.DealNumber = 1;
    state.Phase = kPhaseDealOver;
    state.Button7 = {ButtonCaption::NextRound, true};
    ASSERT_EQ(game.Button7Click(), ButtonResult::Done);
    ASSERT_EQ(state.DealNumber, 2);
    // Seat 1's hand is replaced after the deal: the pair of threes is skipped, leaving 4к as its
    // lowest single card.
    state.Hands[1] = Hand("3ч 3б 4к 7ч 7б Кп Тч");
    state.Hands[3] = Hand("5ч 9к j2");
    host.Clear();
    ASSERT_EQ(game.Button7Click(), ButtonResult::Done); // "To Begin of Round"
    EXPECT_EQ(state.Phase, kPhaseExchangeWaiting);
    // The citizen's highest card, the joker, has already gone to seat 1.
    EXPECT_EQ(HandText(state.Hands[3]), "5ч 9к");
    EXPECT_NE(FindCardSlot(state.Hands[1], Card("j2")), 0);
    EXPECT_TRUE(state.Button7.Enabled);
    ASSERT_EQ(game.Button7Click(), ButtonResult::Done); // "Ok"
    EXPECT_EQ(HandText(state.Hands[3]), "4к 5ч 9к");
    EXPECT_EQ(state.Phase, 1);
    EXPECT_FALSE(state.Button7.Enabled);
    // One 500 ms pause is expected per step of the exchange.
    EXPECT_EQ(host.pauses, (std::vector<int>{500, 500, 500})); // local game: no network wait
    std::vector<std::string> moved;
    for (const auto& e : host.events) {
        if (e.Type == Kind::Exchange) {
            // Each exchange is written as "giver>receiver card".
            moved.push_back(std::to_string(e.Seat) + ">" + std::to_string(e.OtherSeat) + " " +
                            CardCodeToUtf8(e.Cards[0]));
        }
    }
    EXPECT_EQ(moved, (std::vector<std::string>{"3>1 j2", "1>3 4к"}));
}

TEST_F(GameFixture, TheHumanZizoviChoosesExactlyOneCardToReturn) {
    SetUpGame();
    Position("5ч", "6б 7б", "9к Тк", 1);
    state.ZandarSeat = 3;
    state.ViceSeat = 1;
    state.CitizenSeat = 2;
    state.Phase = kPhaseDealOver;
    state.Button7 = {ButtonCaption::NextRound, true};
    ASSERT_EQ(game.Button7Click(), ButtonResult::Done);
    EXPECT_EQ(state.Starter, 3);
    state.Hands[2] = Hand("5б 8б Кб");
    state.Hands[3] = Hand("3к 9к Тк");
    game.Button7Click();
    // The citizen (seat 2) has given its highest card, Кб, to the human Zizovi at seat 3.
    EXPECT_EQ(HandText(state.Hands[3]), "3к 9к Кб Тк");
    game.Button7Click();
    ASSERT_EQ(state.Phase, kPhaseExchangeReturning);
    EXPECT_FALSE(state.Button7.Enabled);
    EXPECT_EQ(game.ClickCard(2), ClickResult::Chosen);
    // Only one card can be chosen, so choosing slot 1 drops slot 2's raise.
    EXPECT_EQ(game.ClickCard(1), ClickResult::Chosen); // replaces the choice
    EXPECT_EQ(state.SelectionCount, 1);
    EXPECT_EQ(state.Raise[3][2], 0);
    EXPECT_TRUE(state.Button7.Enabled);
    // Clicking the chosen card again unchooses it and disables the confirm button, and the next
    // click chooses it again.
    EXPECT_EQ(game.ClickCard(1), ClickResult::Unchosen);
    EXPECT_FALSE(state.Button7.Enabled);
    game.ClickCard(1);
    host.Clear();
    ASSERT_EQ(game.Button7Click(), ButtonResult::Done);
    EXPECT_EQ(HandText(state.Hands[3]), "9к Кб Тк");
    // Slot 1 (3к) went back to the citizen, and play starts with seat 3, the starter.
    EXPECT_EQ(HandText(state.Hands[2]), "3к 5б 8б");
    EXPECT_EQ(state.Phase, 3);
    ASSERT_EQ(host.sent.size(), 1u);
    // The return is sent once, as the slot number rather than the card.
    EXPECT_EQ(host.sent[0].Type, TNetAction::Kind::ReturnSlot);
    EXPECT_EQ(host.sent[0].Slot, 1);
}

TEST_F(GameFixture, TheFirstDealOfANewGameHasNoExchange) {
    SetUpGame();
    Position("5ч", "6б 7б", "9к Тк", 1);
    state.ZandarSeat = 1;
    state.CitizenSeat = 3;
    game.SetPlayerRecord(2, 0, 0.0);
    game.DealRound(false);
    // A new game record resets the roles, so no exchange is due.
    EXPECT_EQ(state.ZandarSeat, 0);
    game.Button7Click();
    // Button7 starts play directly with the starter, seat 2 for game 2.
    EXPECT_EQ(state.Phase, 2);
    EXPECT_EQ(state.DealState, kDealRunning);
}

} // namespace
} // namespace viz::test

namespace viz {
namespace {

// Records the order of the deal's set-up calls.
class DealOrderHost final : public NullEngineHost {
public:
    std::vector<std::string> calls;
    // Logs the two calls in the order the engine makes them.
    void DealStarting() override { calls.push_back("deal"); }
    void RedrawHand(int seat, bool) override { calls.push_back("hand" + std::to_string(seat)); }
};

TEST(DealStarting, EveryDealAsksOnceBeforeItsHandsAreDrawn) {
    TEngineState state;
    DealOrderHost host;
    test::FixedDeckSource decks;
    TGame game{state, host, decks};
    game.Configure({}, {});
    game.SetPlayerRecord(1, 0, 0.0);
    // Counts the "deal" entries logged since the last clear.
    auto deals = [&] { return std::count(host.calls.begin(), host.calls.end(), "deal"); };
    ASSERT_TRUE(game.DealRound(false));
    EXPECT_EQ(deals(), 1);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), "deal");
    host.calls.clear();
    ASSERT_TRUE(game.DealRound(true));
    EXPECT_EQ(deals(), 1);
    EXPECT_EQ(host.calls.front(), "deal");
    // A deal received from a LAN server is a deal too.
    host.calls.clear();
    // Uses the state's current deck, as if it had been received from the server.
    game.DealRoundFromDeck(true, state.Deck, game.Rules(), false);
    EXPECT_EQ(deals(), 1);
    EXPECT_EQ(host.calls.front(), "deal");
}

} // namespace
} // namespace viz
