/*
 * Tests how a LAN client's engine checks moves and exchange steps that arrive from the network,
 * for the seats other than its own. The fixture deals from an ordered deck, begins the round
 * through BeginFromNetwork, replaces the hands and gives the move to position 1. Receive turns
 * codes into cards and passes them to MoveFromNetwork. The tests check the MoveError returned,
 * that a refused move leaves the state unchanged, and where an accepted move leaves the phase and
 * buttons.
 */
#include "engine_fixture.h"

namespace viz::test {
namespace {

// A LAN client (own seat 2) whose table position 1 is the server's human.
class NetworkInputTest : public GameFixture {
protected:
    // BeginFromNetwork is used up here, so later calls in the tests must return false.
    void SetUp() override {
        TTableSetup setup;
        setup.Mode = GameMode::Lan;
        setup.OwnSeat = 2;
        SetUpGame({}, setup);
        game.SetPlayerRecord(1, 0, 0.0);
        game.DealRoundFromDeck(false, OrderedDeck(), {}, true);
        ASSERT_TRUE(game.BeginFromNetwork());
        state.Hands[1] = Hand("5ч 6ч 6б 9к j2");
        state.Hands[2] = Hand("5б 7б 8б");
        state.Hands[3] = Hand("5к 7к Кк");
        state.Phase = 1;
        host.Clear();
    }

    // Moves come in as cards rather than hand slots, so the engine has to find each card in the
    // mover's hand.
    MoveError Receive(const std::string& codes) {
        const auto cards = Cards(codes);
        return game.MoveFromNetwork(cards);
    }
};

TEST_F(NetworkInputTest, AMoveInTurnIsApplied) {
    EXPECT_EQ(Receive("6ч j2"), MoveError::None);
    EXPECT_EQ(state.TableCount, 2);
    // The joker joins the six, so the pair ranks as a six, value 4.
    EXPECT_EQ(state.TableRank, 4);
    EXPECT_EQ(state.Phase, 2);
    EXPECT_TRUE(host.sent.empty()); // a received move is not sent back
}

TEST_F(NetworkInputTest, BadMovesChangeNothing) {
    struct Case {
        const char* Codes;
        MoveError Error;
    };
    // The cases cover a pass on an empty table, a card the mover lacks, the same card twice and
    // two different values. The last case also mixes values but reports TooManyCards, so the count
    // is checked before the values.
    const Case cases[] = {
        {"", MoveError::PassOnEmpty},
        {"7к", MoveError::BadSlot},
        {"6ч 6ч", MoveError::BadSlot},
        {"5ч 6ч", MoveError::MixedValues},
        {"5ч 6ч 6б 9к j2", MoveError::TooManyCards},
    };
    // A copy of the whole state is taken so each refused move can be compared against it.
    const TEngineState before = state;
    for (const Case& c : cases) {
        EXPECT_EQ(Receive(c.Codes), c.Error) << c.Codes;
        EXPECT_EQ(state.Hands[1].Count, before.Hands[1].Count);
        EXPECT_EQ(state.Phase, before.Phase);
        EXPECT_EQ(state.TableCount, 0);
        EXPECT_EQ(state.MoveIndex, before.MoveIndex);
    }
    EXPECT_TRUE(host.events.empty());
}

TEST_F(NetworkInputTest, MovesOutOfTurnAreRefused) {
    state.Phase = 3; // the own player's turn
    EXPECT_EQ(Receive("5ч"), MoveError::NotInTurn);
    state.Phase = kPhaseDealOver;
    EXPECT_EQ(Receive("5ч"), MoveError::NotInTurn);
    state.Phase = 1;
    ASSERT_EQ(Receive("9к"), MoveError::None);
    // After position 1's nine, position 2 must play higher.
    EXPECT_EQ(Receive("5б"), MoveError::TooLow); // position 2 must beat a nine
}

TEST_F(NetworkInputTest, LowMovesAndWrongCountsOnATableAreRefused) {
    ASSERT_EQ(Receive("6ч 6б"), MoveError::None);
    // A single card cannot answer a pair, and 7б with 8б is not a pair at all.
    EXPECT_EQ(Receive("5б"), MoveError::WrongCount);
    EXPECT_EQ(Receive("7б 8б"), MoveError::MixedValues);
    EXPECT_EQ(Receive(""), MoveError::None); // a pass
}

TEST_F(NetworkInputTest, ExchangeStepsOutOfPlaceAreRefused) {
    // The round already began in SetUp, and no exchange is under way.
    EXPECT_FALSE(game.BeginFromNetwork());
    EXPECT_FALSE(game.ExchangeConfirmFromNetwork());
    EXPECT_FALSE(game.ReturnCardFromNetwork(1));
    // A local game takes no network moves at all.
    game.Configure({}, {});
    EXPECT_EQ(Receive("5ч"), MoveError::NotInTurn);
}

TEST_F(NetworkInputTest, AClientMayLeaveAtTheEndButNotDealTheNextRound) {
    state.Hands[1] = Hand("9к");
    state.Hands[2] = Hand("");
    state.Hands[3] = Hand("5к 7к");
    state.Place[2] = 3;
    state.DealNumber = 2;
    // Position 2 is already out with place 3, so position 1 going out leaves only position 3
    // holding cards.
    ASSERT_EQ(Receive("9к"), MoveError::None); // only seat 3 holds cards now
    EXPECT_EQ(state.Phase, kPhaseDealOver);
    EXPECT_FALSE(state.Button7.Enabled); // only the server deals the next round
    state.DealNumber = 3;
    state.Phase = 1;
    state.Hands[1] = Hand("9к");
    state.Hands[3] = Hand("5к 7к");
    // In deal 3 the same ending finishes the game, and the client may exit.
    ASSERT_EQ(Receive("9к"), MoveError::None);
    EXPECT_EQ(state.Phase, kPhaseGameOver);
    EXPECT_TRUE(state.Button8.Enabled);
    EXPECT_EQ(state.Button8.Caption, ButtonCaption::ExitToMenu);
}

TEST_F(NetworkInputTest, TheReturnedCardSlotIsChecked) {
    // Second deal: seat 1 (remote) is Zizovi, this copy's player the Citizen.
    state.ZandarSeat = 1;
    state.ViceSeat = 2;
    state.CitizenSeat = 3;
    game.DealRoundFromDeck(true, OrderedDeck(), {}, false);
    ASSERT_EQ(state.DealNumber, 2);
    ASSERT_TRUE(game.BeginFromNetwork());
    ASSERT_EQ(state.Phase, kPhaseExchangeWaiting);
    // Position 1 holds 19 cards, its 18 plus the citizen's card.
    EXPECT_EQ(state.Hands[1].Count, 19);
    EXPECT_FALSE(state.Button7.Enabled); // only the server confirms
    ASSERT_TRUE(game.ExchangeConfirmFromNetwork());
    EXPECT_FALSE(game.ExchangeConfirmFromNetwork()); // only once
    // Slots outside 1 to 19 are refused and leave the hands unchanged.
    for (int bad : {0, -3, 20, 99}) {
        EXPECT_FALSE(game.ReturnCardFromNetwork(bad)) << bad;
    }
    EXPECT_EQ(state.Hands[1].Count, 19);
    EXPECT_TRUE(game.ReturnCardFromNetwork(19));
    // After the return both hands hold 18 cards and play passes to the starter.
    EXPECT_EQ(state.Hands[1].Count, 18);
    EXPECT_EQ(state.Hands[3].Count, 18);
    EXPECT_EQ(state.Phase, state.Starter);
    EXPECT_FALSE(game.ReturnCardFromNetwork(1));
}

} // namespace
} // namespace viz::test
