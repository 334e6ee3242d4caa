// The player's side of the tournament link: whole games of three copies
// through a scripted server, the hands by seat and table rules, mixed reads,
// the move countdown and the ends of a game (time-outs, a player leaving,
// the link lost).

#include "engine/scoring.h"
#include "tests/net_tour/tour_copies.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::net::tour::test {
namespace {

using ::testing::ElementsAre;

// The codes are sorted so that hands compare as sets, whatever order their slots hold.
std::vector<std::string> Codes(const TCard* cards, int count) {
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) {
        codes.push_back(cards[i].Code());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<std::string> HandCodes(const TEngineState& state, int position) {
    // Hand slots are numbered from 1, so a hand's cards run from Slot[1] to Slot[Count].
    return Codes(&state.Hands[position].Slot[1], state.Hands[position].Count);
}

std::vector<std::string> DeckRange(const TDeck& deck, int first, int last) {
    // Both ends are included, because `&deck[last] + 1` is one past the last card; DeckRange(deck,
    // 18, 34) gives 17 cards.
    std::vector<TCard> cards(&deck[first], &deck[last] + 1);
    return Codes(cards.data(), static_cast<int>(cards.size()));
}

// The position the countdown should time in the engine's state: seat 1
// begins deals, confirms the exchange and asks for the next deal; the Zizovi
// returns a card; otherwise the position to move.
int ExpectedTimedPosition(const TourCopy& copy) {
    const TEngineState& state = copy.state;
    const int seatOne = copy.session.PositionOf(1);
    if (state.DealState == kDealWaitingToBegin || state.Phase == kPhaseDealOver) {
        return seatOne;
    }
    if (state.Phase == kPhaseExchangeWaiting) {
        return state.AwaitingReturnCard ? state.ZandarSeat : seatOne;
    }
    if (state.Phase == kPhaseExchangeReturning) {
        return state.ZandarSeat;
    }
    // In every other phase the phase number itself is the position to move, the same reading Act
    // uses when it compares Phase with kHumanSeat.
    return state.Phase;
}

struct Table {
    explicit Table(int table, std::uint64_t seed = 7)
        : server({&copies[0], &copies[1], &copies[2]}, seed) {
        // Each Join opens a seat and sends its connect unit. The single Pump then carries all
        // three connects, and the third makes the server deal. The deal reaches every copy within
        // that same Pump, because mail is delivered after the seats' units are read. Whatever the
        // copies send in reply to the deal is still unread when the constructor returns.
        for (int seat = 1; seat <= 3; ++seat) {
            TourCopy& copy = copies[static_cast<std::size_t>(seat - 1)];
            copy.Join(table, seat);
        }
        server.Pump();
    }
    TourCopy& Seat(int seat) { return copies[static_cast<std::size_t>(seat - 1)]; }

    // Every copy acts until the game is over everywhere; checks after each
    // step that all copies hold the same cards by seat and time the same
    // seat.
    void PlayToEnd() {
        // A cap so that a game which never ends fails the test instead of looping.
        for (int step = 0; step < 5000; ++step) {
            bool acted = false;
            for (int seat = 1; seat <= 3; ++seat) {
                // Act is called first in the expression so every seat gets its turn, even after an
                // earlier seat has acted in this round.
                acted = Act(Seat(seat)) || acted;
                // Keeps pumping until nothing moves, because a unit handed to a session can make
                // it send more.
                while (server.Pump()) {
                }
                CheckAgreement();
            }
            // The game counts as over once a whole round of the three seats finds nothing to do.
            if (!acted) {
                return;
            }
        }
        FAIL() << "the game did not end";
    }

    void CheckAgreement() {
        for (int seat = 1; seat <= 3; ++seat) {
            TourCopy& copy = Seat(seat);
            if (copy.tour.TourLinkState != viz::tour::kLinkConnected || !copy.state.InGame) {
                continue;
            }
            ASSERT_EQ(copy.tour.CountdownPosition, ExpectedTimedPosition(copy)) << "seat " << seat;
            // No Tick runs during PlayToEnd, so each step must leave the countdown freshly
            // restarted at full length.
            ASSERT_EQ(copy.tour.MoveCountdown, kMoveSeconds);
            // The timed seat is the same on every copy.
            const int timedSeat = copy.session.SeatAt(copy.tour.CountdownPosition);
            TourCopy& first = Seat(1);
            if (first.tour.TourLinkState == viz::tour::kLinkConnected) {
                ASSERT_EQ(first.session.SeatAt(first.tour.CountdownPosition), timedSeat);
            }
            for (int other = 1; other <= 3; ++other) {
                // Hands are compared by seat, with each copy mapping that seat to its own
                // position.
                ASSERT_EQ(HandCodes(copy.state, copy.session.PositionOf(other)),
                          HandCodes(first.state, first.session.PositionOf(other)))
                    << "seat " << other << " on the copy in seat " << seat;
            }
        }
    }

    // The copies are declared before the server, so they already exist when the server's
    // initializer takes their addresses.
    std::array<TourCopy, 3> copies;
    ScriptedServer server;
};

// ---------------------------------------------------------------- whole games

class WholeGame : public ::testing::TestWithParam<int> {};

TEST_P(WholeGame, ThreeCopiesPlayTheGameAndSeatOneReportsTheResults) {
    const int tableNumber = GetParam();
    // The seed depends on the table number, so each parameter deals a different game.
    Table table(tableNumber, 100 + static_cast<std::uint64_t>(tableNumber));
    // The constructor's Pump has already brought the first deal.
    ASSERT_EQ(table.server.Deals, 1);
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_TRUE(table.Seat(seat).tour.TourGame);
        EXPECT_EQ(table.Seat(seat).game.Setup().Mode, GameMode::Tournament);
        // Only seat 1 begins.
        EXPECT_EQ(table.Seat(seat).state.Button7.Enabled, seat == 1);
    }
    // The table number alone decides these rules; the copy in seat 2 stands in for all three.
    const auto rules = online::tournament::RulesOfTable(tableNumber);
    EXPECT_EQ(table.Seat(2).game.Rules().NoJokers, rules.NoJokers);
    EXPECT_EQ(table.Seat(2).game.Rules().QuickGame, rules.QuickGame);

    table.PlayToEnd();

    // Three deals in all: the first comes from the third connect and the other two from seat 1's
    // "bnext" requests, which are counted below.
    EXPECT_EQ(table.server.Deals, 3);
    ASSERT_EQ(table.server.Results.size(), 1u);
    const TourCopy& one = table.Seat(1);
    std::array<int, 3> expected{};
    for (int seat = 1; seat <= 3; ++seat) {
        // The expected results are read from seat 1's totals, seat by seat, through seat 1's own
        // position mapping. They must equal what seat 1 reported and sum to zero.
        expected[static_cast<std::size_t>(seat - 1)] =
            ResultOfSeat(one.state.GameTotals, one.session.PositionOf(seat));
    }
    EXPECT_EQ(table.server.Results[0], expected);
    EXPECT_EQ(expected[0] + expected[1] + expected[2], 0);
    for (int seat = 1; seat <= 3; ++seat) {
        TourCopy& copy = table.Seat(seat);
        SCOPED_TRACE(seat);
        EXPECT_EQ(copy.state.Phase, kPhaseGameOver);
        EXPECT_EQ(copy.state.GameResult, expected[static_cast<std::size_t>(seat - 1)]);
        EXPECT_EQ(copy.tour.TourLinkState, viz::tour::kLinkGameOver);
        // The server's "o" lets every copy leave.
        EXPECT_TRUE(copy.state.Button8.Enabled);
        EXPECT_EQ(copy.output.OfKind(TourNotice::Kind::GameEnded).size(), 1u);
        EXPECT_FALSE(copy.output.TimerRunning);
        EXPECT_FALSE(copy.session.ChatEnabled());
        // Only seat 1 reports the results and asks for the next deal, and no copy sent a time-out.
        EXPECT_EQ(copy.output.SentCount("o"), seat == 1 ? 1 : 0);
        EXPECT_EQ(copy.output.SentCount("TOut"), 0);
        EXPECT_EQ(copy.output.SentCount("bnext"), seat == 1 ? 2 : 0);
        EXPECT_EQ(copy.game.Button8Click(), ButtonResult::ExitToMenu);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, WholeGame, ::testing::Values(1, 5, 7, 10));

// The server counts the game before it tells the seats it is over; a copy
// that leaves earlier would read its standing without this game.
TEST(TourGameEnd, NoCopyLeavesBeforeTheServerEndsTheGame) {
    Table table(2, 31);
    // The server records seat 1's results but never sends the end, so every copy sits at game over
    // with its exit button disabled.
    table.server.AnswerResults = false;
    table.PlayToEnd();
    ASSERT_EQ(table.server.Results.size(), 1u);
    for (int seat = 1; seat <= 3; ++seat) {
        TourCopy& copy = table.Seat(seat);
        SCOPED_TRACE(seat);
        ASSERT_EQ(copy.state.Phase, kPhaseGameOver);
        EXPECT_FALSE(copy.state.Button8.Enabled);
        EXPECT_EQ(copy.game.Button8Click(), ButtonResult::Ignored);
    }
    // Seat 2 hears the server's end; seat 3 loses its link instead.
    table.Seat(2).session.OnBytes(GameOverUnit());
    EXPECT_TRUE(table.Seat(2).state.Button8.Enabled);
    table.Seat(3).session.OnClosed();
    EXPECT_TRUE(table.Seat(3).state.Button8.Enabled);
    EXPECT_TRUE(table.Seat(3).output.OfKind(TourNotice::Kind::Attention).empty());
    EXPECT_EQ(table.Seat(3).output.OfKind(TourNotice::Kind::GameEnded).size(), 1u);
    EXPECT_EQ(table.Seat(3).game.Button8Click(), ButtonResult::ExitToMenu);
    // Seat 1 received neither the end nor a closed link, so it still cannot leave.
    EXPECT_FALSE(table.Seat(1).state.Button8.Enabled);
}

// ---------------------------------------------------------------- the deal

TEST(TourDeal, SeatTwoAtTableFiveTakesItsHandsByTheSeatTableAfterTheJokers) {
    TourCopy copy;
    copy.Join(5, 2);
    const TDeck deck = ShuffledDeck(3);
    copy.session.OnBytes(DealUnit(deck));

    ASSERT_TRUE(copy.tour.TourGame);
    TDeck replaced = deck;
    // Table 5 plays without jokers, so the expected hands are built from the deck after
    // ReplaceJokers.
    ReplaceJokers(replaced);
    ASSERT_TRUE(copy.game.Rules().NoJokers);
    // Seat 2 leads the first deal, so the own hand also takes the 52nd card.
    EXPECT_EQ(copy.state.Starter, kHumanSeat);
    // Seat 2 sits at position 3 of its own copy, seat 3 at position 1 and seat 1 at position 2.
    // Cards go out 17 to a seat from the starter onward: seat 2, then seat 3, then seat 1.
    std::vector<std::string> own = DeckRange(replaced, 1, 17);
    own.push_back(replaced[52].Code());
    std::sort(own.begin(), own.end());
    EXPECT_EQ(HandCodes(copy.state, 3), own);
    EXPECT_EQ(HandCodes(copy.state, 1), DeckRange(replaced, 18, 34));
    EXPECT_EQ(HandCodes(copy.state, 2), DeckRange(replaced, 35, 51));
    for (int position = 1; position <= 3; ++position) {
        for (int slot = 1; slot <= copy.state.Hands[position].Count; ++slot) {
            EXPECT_FALSE(copy.state.Hands[position][slot].IsJoker());
        }
    }
    // Seat 1 (position 2 here) confirms the start; its countdown runs.
    EXPECT_EQ(copy.tour.CountdownPosition, 2);
    EXPECT_TRUE(copy.output.TimerRunning);
    // The start button stays off because seat 1, not this copy, begins the deal.
    EXPECT_FALSE(copy.state.Button7.Enabled);
}

TEST(TourDeal, FullDeckTablesKeepBothJokers) {
    TourCopy copy;
    copy.Join(1, 3);
    const TDeck deck = ShuffledDeck(4);
    // With both jokers kept, each hand holds 18 cards and the deck runs to 54; it is still dealt
    // from seat 2 onward.
    copy.session.OnBytes(DealUnit(deck));
    // Seat 3: own hand 19-36, position 1 (seat 1) 37-54, position 2 (seat 2,
    // the first starter) 1-18.
    EXPECT_EQ(HandCodes(copy.state, 3), DeckRange(deck, 19, 36));
    EXPECT_EQ(HandCodes(copy.state, 1), DeckRange(deck, 37, 54));
    EXPECT_EQ(HandCodes(copy.state, 2), DeckRange(deck, 1, 18));
}

TEST(TourDeal, NoDealBeforeConnectingOrWhileADealRuns) {
    TourCopy copy;
    copy.session.Open(2, 1);
    copy.session.OnBytes(DealUnit(ShuffledDeck(5)));
    EXPECT_FALSE(copy.tour.TourGame); // not connected yet
    copy.session.OnConnected();
    // Connecting sends exactly one unit, the connect unit for this seat, which begins with
    // "connect1#".
    EXPECT_THAT(copy.output.Sent, ElementsAre(ConnectUnit(1)));
    EXPECT_EQ(copy.output.Sent[0].substr(0, 9), "connect1#");
    copy.session.OnBytes(DealUnit(ShuffledDeck(5)));
    const std::vector<std::string> hand = HandCodes(copy.state, 3);
    // A second deal that arrives while the first runs leaves the own hand unchanged and is not
    // counted.
    copy.session.OnBytes(DealUnit(ShuffledDeck(6)));
    EXPECT_EQ(HandCodes(copy.state, 3), hand);
    EXPECT_EQ(copy.session.DealsReceived(), 1);
}

// ---------------------------------------------------------------- chat

TEST(TourChat, AChatUnitAndADealInOneRead) {
    TourCopy copy;
    copy.Join(3, 1);
    const std::string read = ChatUnit("hello", 2) + DealUnit(ShuffledDeck(8));
    // A single read holds a chat unit and a deal, and both are handled. On seat 1's copy the chat
    // shows seat 2 at position 1, together with a sound.
    copy.session.OnBytes(read);
    const auto lines = copy.output.OfKind(TourNotice::Kind::ChatLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, "hello");
    EXPECT_EQ(lines[0].Seat, 2);
    EXPECT_EQ(lines[0].Position, 1);
    EXPECT_THAT(copy.output.Sounds(), ::testing::Contains("WToMenK"));
    EXPECT_TRUE(copy.tour.TourGame);
    EXPECT_EQ(copy.session.DealsReceived(), 1);
}

TEST(TourChat, TheTextEndsAtItsFirstHashAndTheSeatIsCharacterFifty) {
    struct Case {
        std::string Body; // before padding and the seat digit
        std::string Shown;
    };
    const Case cases[] = {
        {"sgood game", "good game"},
        {"sa#b", "a"},
        {"s" + std::string(48, 'x'), std::string(48, 'x')},
    };
    for (const Case& c : cases) {
        TourCopy copy;
        copy.Join(1, 1);
        // FrameUnit pads the body and puts the seat digit last. On seat 1's copy, seat 3 shows at
        // position 2.
        copy.session.OnBytes(FrameUnit(c.Body, 3));
        const auto lines = copy.output.OfKind(TourNotice::Kind::ChatLine);
        ASSERT_EQ(lines.size(), 1u) << c.Body;
        EXPECT_EQ(lines[0].Text, c.Shown);
        EXPECT_EQ(lines[0].Seat, 3);
        EXPECT_EQ(lines[0].Position, 2);
    }
}

TEST(TourChat, SendingNeedsTheGameAndCutsWhatTheOthersCannotRead) {
    Table table(2);
    TourCopy& two = table.Seat(2);
    EXPECT_TRUE(two.session.SendChat("hi # there"));
    // One Pump is enough, because it reads the sent chat and delivers the relayed copies in the
    // same call.
    table.server.Pump();
    // The text is cut at its first hash before it is sent, and the sender's own window shows the
    // cut line at kHumanSeat.
    EXPECT_EQ(two.output.Sent.back(), ChatUnit("hi ", 2));
    const auto own = two.output.OfKind(TourNotice::Kind::ChatLine);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].Text, "hi ");
    EXPECT_EQ(own[0].Position, kHumanSeat);
    const auto heard = table.Seat(3).output.OfKind(TourNotice::Kind::ChatLine);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Text, "hi ");
    EXPECT_EQ(heard[0].Seat, 2);
    // Text that is empty after cutting is not sent.
    EXPECT_FALSE(two.session.SendChat("#"));
    EXPECT_FALSE(two.session.SendChat(""));

    TourCopy waiting;
    waiting.Join(4, 1);
    // Without a deal there is no game to chat in.
    EXPECT_FALSE(waiting.session.SendChat("nobody dealt yet"));
}

// ---------------------------------------------------------------- the countdown

TEST(TourCountdown, TheOwnCountdownHurriesAtSevenAndTimesOutOnce) {
    TourCopy copy;
    copy.Join(1, 1); // seat 1 confirms the start: the own position is timed
    copy.session.OnBytes(DealUnit(ShuffledDeck(9)));
    ASSERT_EQ(copy.tour.CountdownPosition, kHumanSeat);
    const auto pictures = copy.output.OfKind(TourNotice::Kind::TimerPicture);
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures.back().Position, kHumanSeat);
    EXPECT_EQ(pictures.back().Seconds, 26);

    copy.output.Notices.clear();
    std::vector<int> shown;
    std::vector<std::string> sounds;
    std::vector<TourNotice> boxes;
    // Notices are cleared before each tick, so only that tick's pictures, first sound and boxes
    // are gathered. Tick i shows 25 − i, so index 18 holds 7 and index 25 holds 0.
    for (int tick = 0; tick < 30; ++tick) {
        copy.output.Notices.clear();
        copy.session.Tick();
        for (const TourNotice& notice : copy.output.OfKind(TourNotice::Kind::TimerPicture)) {
            if (notice.Position == kHumanSeat && notice.Seconds >= 0) {
                shown.push_back(notice.Seconds);
            }
        }
        const auto heard = copy.output.Sounds();
        sounds.push_back(heard.empty() ? "" : heard.front());
        for (const TourNotice& box : copy.output.OfKind(TourNotice::Kind::Attention)) {
            boxes.push_back(box);
        }
    }
    ASSERT_GE(shown.size(), 26u);
    EXPECT_EQ(shown.front(), 25);
    EXPECT_EQ(shown[18], 7);
    EXPECT_EQ(shown[25], 0);
    EXPECT_EQ(shown.size(), 26u);     // the timer stopped at 0
    EXPECT_EQ(sounds[17], "STimerA"); // 8 left
    EXPECT_EQ(sounds[18], "STimerB"); // 7 left
    EXPECT_EQ(sounds[24], "STimerB"); // 1 left
    EXPECT_EQ(sounds[25], "WWrongs");

    // Reaching zero sends the time-out once, stops the timer, closes the link and halts the game,
    // leaving only the exit button enabled.
    EXPECT_EQ(copy.output.SentCount("TOut"), 1);
    EXPECT_EQ(copy.output.Sent.back(), TimeOutUnit(1));
    EXPECT_FALSE(copy.output.TimerRunning);
    EXPECT_FALSE(copy.session.MoveTimerRunning());
    EXPECT_EQ(copy.output.Closes, 1);
    EXPECT_EQ(copy.tour.TourLinkState, viz::tour::kLinkGameOver);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Your time is up!");
    EXPECT_EQ(boxes[0].Second, "You lose!");
    EXPECT_EQ(copy.state.Phase, kPhaseTournamentHalted);
    EXPECT_TRUE(copy.state.GameOver);
    EXPECT_FALSE(copy.state.Button7.Enabled);
    EXPECT_TRUE(copy.state.Button8.Enabled);
    EXPECT_EQ(copy.state.Button8.Caption, ButtonCaption::ExitToMenu);
    EXPECT_EQ(copy.game.Button8Click(), ButtonResult::ExitToMenu);
}

TEST(TourCountdown, AnotherPositionOnlyShowsZero) {
    TourCopy copy;
    copy.Join(1, 2); // seat 1 is position 2 here
    copy.session.OnBytes(DealUnit(ShuffledDeck(10)));
    // The countdown for seat 1 runs on this copy too, but only as a display. Reaching zero here
    // sends nothing and plays nothing, and the timer keeps running.
    ASSERT_EQ(copy.tour.CountdownPosition, 2);
    for (int tick = 0; tick < 40; ++tick) {
        copy.session.Tick();
    }
    EXPECT_EQ(copy.tour.MoveCountdown, 0);
    EXPECT_EQ(copy.output.SentCount("TOut"), 0);
    EXPECT_TRUE(copy.output.TimerRunning);
    EXPECT_EQ(copy.tour.TourLinkState, viz::tour::kLinkConnected);
    EXPECT_TRUE(copy.output.OfKind(TourNotice::Kind::Attention).empty());
    EXPECT_TRUE(copy.output.Sounds().empty());
}

TEST(TourCountdown, RelayedStepsRestartTheCountdownForWhoActsNext) {
    Table table(1, 21);
    TourCopy& three = table.Seat(3);
    for (int tick = 0; tick < 5; ++tick) {
        three.session.Tick();
    }
    // Five ticks take this copy's countdown from 26 to 21, one second per tick.
    ASSERT_EQ(three.tour.MoveCountdown, 21);
    ASSERT_TRUE(Act(table.Seat(1))); // "hbegin"
    while (table.server.Pump()) {
    }
    // Seat 1's relayed begin restarts seat 3's countdown at full length, now timing seat 2, which
    // leads the first deal.
    EXPECT_EQ(three.tour.MoveCountdown, kMoveSeconds);
    EXPECT_EQ(three.session.SeatAt(three.tour.CountdownPosition), 2); // seat 2 leads
}

// ---------------------------------------------------------------- ends of a game

struct Named {
    TourCopy copy;
    // Seat 2 at table 1 after a deal, with names for the other seats and an empty notice list, so
    // each test sees only what its own units cause.
    Named() {
        copy.Join(1, 2);
        copy.session.OnBytes(DealUnit(ShuffledDeck(11)));
        copy.state.SeatNames = {"", "Carla", "Anton", "Me"}; // seat 3, seat 1, own
        copy.output.Notices.clear();
    }
};

TEST(TourEnds, AnOpponentLeavingWinsTheGameForThisCopy) {
    Named named;
    TourCopy& copy = named.copy;
    // Seat 3 leaving ends the game as a win for this copy. It names the leaver by its position's
    // name, closes the link and stops the timer.
    copy.session.OnBytes(LeftUnit(3));
    const auto boxes = copy.output.OfKind(TourNotice::Kind::Attention);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Player Carla interrupted the game!");
    EXPECT_EQ(boxes[0].Second, "You won!");
    EXPECT_THAT(copy.output.Sounds(), ElementsAre("WWrongs"));
    EXPECT_EQ(copy.state.Phase, kPhaseGameOver);
    EXPECT_TRUE(copy.state.Button8.Enabled);
    EXPECT_EQ(copy.output.Closes, 1);
    EXPECT_FALSE(copy.output.TimerRunning);
    EXPECT_EQ(copy.tour.TourLinkState, viz::tour::kLinkGameOver);
}

TEST(TourEnds, AfterTheGameIsOverALeaverIsIgnoredButATimeOutIsShown) {
    Named named;
    TourCopy& copy = named.copy;
    copy.session.OnBytes(GameOverUnit());
    EXPECT_EQ(copy.tour.TourLinkState, viz::tour::kLinkGameOver);
    EXPECT_TRUE(copy.state.Button8.Enabled);
    // After the server's end a leaving seat is ignored. A time-out from seat 1 is still shown as a
    // win; seat 1 sits at position 2, so the box names Anton.
    copy.session.OnBytes(LeftUnit(1));
    EXPECT_TRUE(copy.output.OfKind(TourNotice::Kind::Attention).empty());
    copy.session.OnBytes(TimedOutUnit(1));
    const auto boxes = copy.output.OfKind(TourNotice::Kind::Attention);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Player Anton time is up!");
    EXPECT_EQ(boxes[0].Second, "You won!");
    EXPECT_THAT(copy.output.Sounds(), ElementsAre("WKoGutX"));
}

TEST(TourEnds, ALostLinkHaltsTheGameUnlessItWasOverOrTheMenuIsShown) {
    {
        Named named;
        // Losing the link mid-game halts the game, offers the exit, stops the timer and disables
        // chat.
        named.copy.session.OnClosed();
        const auto boxes = named.copy.output.OfKind(TourNotice::Kind::Attention);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, "Lost connection with the server!");
        EXPECT_EQ(named.copy.state.Phase, kPhaseTournamentHalted);
        EXPECT_TRUE(named.copy.state.Button8.Enabled);
        EXPECT_FALSE(named.copy.output.TimerRunning);
        EXPECT_FALSE(named.copy.output.OfKind(TourNotice::Kind::ChatDisabled).empty());
    }
    {
        Named named;
        named.copy.session.OnBytes(GameOverUnit());
        named.copy.output.Notices.clear();
        // The same loss after the server's end shows nothing.
        named.copy.session.OnClosed();
        EXPECT_TRUE(named.copy.output.OfKind(TourNotice::Kind::Attention).empty());
    }
    {
        TourCopy lobby; // seat taken, no deal yet: the lobby watches the link
        // With the menu shown and no deal yet, the lost link is left to the lobby and no box
        // appears.
        lobby.session.SetMenuShown(true);
        lobby.Join(6, 1);
        lobby.session.OnClosed();
        EXPECT_TRUE(lobby.output.OfKind(TourNotice::Kind::Attention).empty());
    }
}

TEST(TourEnds, LeavingTheSeatSendsDisAOnlyWhenConnected) {
    TourCopy connecting;
    connecting.session.Open(2, 2);
    // Before connecting, leaving only closes the link; no leave unit goes out.
    connecting.session.Leave();
    EXPECT_TRUE(connecting.output.Sent.empty());
    EXPECT_EQ(connecting.output.Closes, 1);
    EXPECT_EQ(connecting.tour.TourLinkState, viz::tour::kLinkNone);

    TourCopy connected;
    connected.Join(2, 2);
    connected.session.Leave();
    EXPECT_THAT(connected.output.Sent, ElementsAre(ConnectUnit(2), LeaveUnit(2)));
    // After leaving, a later deal is ignored.
    connected.session.OnBytes(DealUnit(ShuffledDeck(1)));
    EXPECT_FALSE(connected.tour.TourGame);
}

TEST(TourEnds, UnitsFromTheOwnSeatOrMalformedOnesChangeNothing) {
    Named named;
    TourCopy& copy = named.copy;
    // Phase and deal state as text, so they can be compared before and after the ignored units.
    const std::string digestBefore =
        std::to_string(copy.state.Phase) + "/" + std::to_string(copy.state.DealState);
    GameMessage begin;
    begin.Type = GameMessage::Kind::Begin;
    begin.SenderSeat = 3; // only seat 1 begins
    copy.session.OnBytes(GameUnit(begin));
    begin.SenderSeat = 2; // this copy's own seat
    copy.session.OnBytes(GameUnit(begin));
    copy.session.OnBytes(LeftUnit(2));
    // Fifty "h" bytes and a run of NUL bytes are malformed and must change nothing.
    copy.session.OnBytes(std::string(50, 'h'));
    copy.session.OnBytes(std::string(200, '\0'));
    EXPECT_EQ(std::to_string(copy.state.Phase) + "/" + std::to_string(copy.state.DealState),
              digestBefore);
    EXPECT_EQ(copy.state.DealState, kDealWaitingToBegin);
    EXPECT_TRUE(copy.output.OfKind(TourNotice::Kind::Attention).empty());
    begin.SenderSeat = 1;
    // Only seat 1's begin moves the deal from waiting to running.
    copy.session.OnBytes(GameUnit(begin));
    EXPECT_EQ(copy.state.DealState, kDealRunning);
}

} // namespace
} // namespace viz::net::tour::test
