// The tournament lobby: the tables as the service reports them, taking and
// leaving seats, the server going off, the close refusal and the
// connection-error watch.

#include "app/tour/form_tour3.h"
#include "app/tour/form_tour_top10.h"
#include "app/tour/titled_balloon.h"
#include "tour_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTimer>
#include <tuple>
#include <vector>

namespace viz::tour {
namespace {

using online::tournament::EmptyClient;
using online::tournament::SeatAction;
using online::tournament::SeatResult;
using test::TSeatCall;

class FormTour3Test : public test::TourFixture {
protected:
    std::vector<std::pair<int, int>> Calls(SeatAction action) const {
        std::vector<std::pair<int, int>> out;
        for (const TSeatCall& call : service_.seatCalls) {
            if (call.Action == action) {
                out.emplace_back(call.Table, call.Seat);
            }
        }
        return out;
    }
    static QString Caption(const TFTour3& window, int table, int seat) {
        return window.SeatButtonAt(table, seat)->text();
    }
    static bool Enabled(const TFTour3& window, int table, int seat) {
        return window.SeatButtonAt(table, seat)->isEnabled();
    }
    // A seat is held exactly while LobbyTable is non-zero.
    bool Holding() const { return state_.LobbyTable != 0; }
};

// Opening drops a leftover hold and the no-game notice, copies the server's address, port and
// state from the service, and fills the tables, the own record and the result cells.
TEST_F(FormTour3Test, OpeningShowsTheTablesTheServerAndTheOwnResults) {
    service_.Sit(2, 1, "Olga", 120);
    service_.standing = online::tournament::TStanding{340, 17, 1510};
    service_.place = 4;
    state_.LobbyTable = 9; // left over: the lobby starts without a hold
    noGameNotice_ = true;
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();

    EXPECT_EQ(window.windowTitle(), "WORLD ONLINE TOURNAMENT");
    EXPECT_EQ(window.size(), QSize(940, 550));
    EXPECT_EQ(state_.LobbyTable, 0);
    EXPECT_FALSE(noGameNotice_);
    EXPECT_EQ(state_.TourServerAddress, "192.0.2.10");
    EXPECT_EQ(state_.TourBasePort, 25700);
    EXPECT_EQ(state_.TourServerOn, 'Y');
    EXPECT_EQ(window.LabelWe()->text(), "Welcome to the tournament!");

    // Table 1's button is disabled. Seat buttons are named ButtonT, then the table in two digits,
    // then the seat as a letter: table 7, seat 2 gives ButtonT07b.
    EXPECT_EQ(window.TableButton(1)->text(), "Table 1");
    EXPECT_FALSE(window.TableButton(1)->isEnabled());
    EXPECT_EQ(window.TableButton(5)->toolTip(), "Duration: 3; Quick game: No; No Jokers: Yes");
    EXPECT_EQ(window.TableButton(9)->toolTip(), "Duration: 3; Quick game: Yes; No Jokers: Yes");
    EXPECT_EQ(window.SeatButtonAt(7, 2)->objectName(), "ButtonT07b");
    EXPECT_EQ(window.SeatButtonAt(10, 3)->objectName(), "ButtonT10c");

    // Seats fill in order: an occupied seat shows "nick : score" and is off, the next free seat
    // can be taken, and the seat after it says "Free" and is off. On an empty table seat 1 can be
    // taken.
    EXPECT_EQ(Caption(window, 2, 1), "Olga : 120");
    EXPECT_FALSE(Enabled(window, 2, 1));
    EXPECT_EQ(Caption(window, 2, 2), "Take the place of");
    EXPECT_TRUE(Enabled(window, 2, 2));
    EXPECT_EQ(Caption(window, 2, 3), "Free");
    EXPECT_FALSE(Enabled(window, 2, 3));
    EXPECT_EQ(Caption(window, 1, 1), "Take the place of");
    EXPECT_TRUE(Enabled(window, 1, 1));

    // The own record and results.
    EXPECT_EQ(state_.OwnClient.Nick, "Ivan");
    // The standing {340, 17, 1510} gives score, game count and rating. The place is read once from
    // the Score board with that score, and the fake answers 4.
    EXPECT_EQ(state_.OwnClient.Score, 340);
    EXPECT_EQ(state_.OwnClient.Kon, 17);
    EXPECT_EQ(state_.OwnClient.Rating, 1510);
    EXPECT_EQ(state_.OwnClient.Country, "Russia");
    EXPECT_EQ(state_.OwnClient.IP, "203.0.113.5");
    EXPECT_EQ(state_.PositionClients[3], state_.OwnClient);
    ASSERT_EQ(service_.placeReads.size(), 1u);
    EXPECT_EQ(service_.placeReads[0], std::make_pair(online::tournament::LeaderBoard::Score, 340));
    // The result rows run nick, score, place, rating, games, city, and the games row shows Kon,
    // 17.
    const QStringList labels = {"Nick", "Your score", "Your place", "Rating", "Game", "City"};
    const QStringList values = {"Ivan", "340", "4", "1510", "17", "Moscow"};
    for (int row = 0; row < kOwnResultRows; ++row) {
        EXPECT_EQ(window.ResultCell(0, row), labels[row]);
        EXPECT_EQ(window.ResultCell(1, row), values[row]);
    }

    // Timer1 ticks every 10 s and the Timer2 watch every second; Timer48 is set to 100 ms but is
    // not required to run here.
    EXPECT_EQ(window.Timer1()->interval(), 10000);
    EXPECT_TRUE(window.Timer1()->isActive());
    EXPECT_EQ(window.Timer2()->interval(), 1000);
    EXPECT_TRUE(window.Timer2()->isActive());
    EXPECT_EQ(window.Timer48()->interval(), 100);
    EXPECT_TRUE(window.ButtonUp()->isEnabled());
    EXPECT_TRUE(window.ButtonOk()->isEnabled());
    EXPECT_TRUE(window.ButtonTop()->isEnabled());
}

// Without the service or a public address, all thirty seats read "Server Off" and are disabled.
// The place says "No Connect", the score falls back to "0", and the IP and server state are marked
// 'X'.
TEST_F(FormTour3Test, WithoutTheServiceEverySeatIsServerOffAndThePlaceSaysNoConnect) {
    service_.online = false;
    publicAddress_.reset();
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    for (int t = 1; t <= 10; ++t) {
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(Caption(window, t, s), "Server Off");
            EXPECT_FALSE(Enabled(window, t, s));
        }
    }
    EXPECT_EQ(window.LabelWe()->text(), "No Connect");
    EXPECT_EQ(window.ResultCell(1, 2), "No Connect");
    EXPECT_EQ(window.ResultCell(1, 1), "0");
    EXPECT_EQ(state_.OwnClient.IP, "X");
    EXPECT_EQ(state_.TourServerOn, 'X');
}

TEST_F(FormTour3Test, ANegativeStandingIsTheOwnStanding) {
    // A player who lost his games stands below zero; "no standing" is only
    // a reply without a score.
    for (const auto& [standing, score, games] :
         std::vector<std::tuple<online::tournament::TStanding, QString, QString>>{
             {online::tournament::TStanding{-27, 1, -270}, "-27", "1"},
             {online::tournament::TStanding{-1, 4, -3}, "-1", "4"},
             {online::tournament::TStanding{-1, 0, 0, true, true, false}, "0", "0"},
         }) {
        // A score of -27 is shown as it stands. The third case, with its trailing flags, shows 0
        // and 0 even though its score field is -1.
        service_.standing = standing;
        TTourContext context = Context();
        TFTour3 window(context);
        window.show();
        EXPECT_EQ(window.ResultCell(1, 1), score);
        EXPECT_EQ(window.ResultCell(1, 4), games);
        EXPECT_EQ(state_.OwnClient.Score, score.toInt());
        window.close();
    }
}

// The cases bracket two thresholds: 39 characters keep height 28, 40 and 54 get 24, and 55 gets
// 20.
TEST_F(FormTour3Test, TheWelcomeFontShrinksWithTheTextsLength) {
    const struct {
        int Length;
        double Height;
    } cases[] = {{39, 28}, {40, 24}, {54, 24}, {55, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Length);
        service_.info.Text = std::string(static_cast<std::size_t>(c.Length), 'w');
        TTourContext context = Context();
        TFTour3 window(context);
        window.show();
        EXPECT_EQ(window.LabelWe()->font(), windows::LargeFont(settings_, c.Height, true));
    }
}

// Taking seat 1 sends Take with the own client, stores the seat as both lobby and tour seat and
// starts connecting to (3, 1). No client is read, since no one sits below seat 1.
TEST_F(FormTour3Test, TakingSeatOneThenLeavingItAlsoReleasesSeatTwo) {
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();

    window.SeatButtonAt(3, 1)->click();
    ASSERT_EQ(service_.seatCalls.size(), 1u);
    EXPECT_EQ(service_.seatCalls[0].Action, SeatAction::Take);
    EXPECT_EQ(service_.seatCalls[0].Client, state_.OwnClient);
    EXPECT_EQ(state_.LobbyTable, 3);
    EXPECT_EQ(state_.LobbySeat, 1);
    EXPECT_EQ(state_.TourTable, 3);
    EXPECT_EQ(state_.TourSeat, 1);
    EXPECT_EQ(state_.TourLinkState, kLinkConnecting);
    EXPECT_EQ(connects_, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_TRUE(service_.clientReads.empty()) << "seat 1 has no one to compare with";

    // While a seat is held, only its Log off button stays active; every other seat and the Up, Ok
    // and Top buttons are off.
    EXPECT_EQ(Caption(window, 3, 1), "Log off");
    EXPECT_TRUE(Enabled(window, 3, 1));
    EXPECT_EQ(Caption(window, 3, 2), "Take the place of");
    EXPECT_FALSE(Enabled(window, 3, 2)) << "one seat at a time";
    EXPECT_FALSE(Enabled(window, 1, 1));
    EXPECT_FALSE(window.ButtonUp()->isEnabled());
    EXPECT_FALSE(window.ButtonOk()->isEnabled());
    EXPECT_FALSE(window.ButtonTop()->isEnabled());

    // With the link up, leaving seat 1 sends Leave for it and then Release for seat 2, both with
    // the 'X' empty client. It closes the link once and clears the hold.
    state_.TourLinkState = kLinkConnected;
    window.SeatButtonAt(3, 1)->click();
    ASSERT_EQ(service_.seatCalls.size(), 3u);
    EXPECT_EQ(service_.seatCalls[1].Table, 3);
    EXPECT_EQ(service_.seatCalls[1].Seat, 1);
    EXPECT_EQ(service_.seatCalls[1].Action, SeatAction::Leave);
    EXPECT_EQ(service_.seatCalls[1].Client, EmptyClient('X'));
    EXPECT_EQ(service_.seatCalls[2].Seat, 2);
    EXPECT_EQ(service_.seatCalls[2].Action, SeatAction::Release);
    EXPECT_EQ(service_.seatCalls[2].Client, EmptyClient('X'));
    EXPECT_EQ(disconnects_, 1);
    EXPECT_FALSE(Holding());
    EXPECT_EQ(state_.TourLinkState, kLinkNone);
    EXPECT_EQ(Caption(window, 3, 1), "Take the place of");
    EXPECT_TRUE(window.ButtonOk()->isEnabled());
}

// Seat 3 stays off while seat 2 is free. Taking seat 2 first reads the client on (6, 1); the
// address test below shows that read is what catches a shared address.
TEST_F(FormTour3Test, SeatTwoIsTakenAfterSeatOneAndLeavingItReleasesOnlyItself) {
    service_.Sit(6, 1, "Olga", 120);
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    EXPECT_FALSE(Enabled(window, 6, 3)) << "seat 3 waits for seat 2";

    window.SeatButtonAt(6, 2)->click();
    EXPECT_EQ(service_.clientReads, (std::vector<std::pair<int, int>>{{6, 1}}));
    ASSERT_EQ(service_.seatCalls.size(), 1u);
    EXPECT_EQ(service_.seatCalls[0].Seat, 2);
    EXPECT_EQ(state_.LobbySeat, 2);
    EXPECT_EQ(Caption(window, 6, 2), "Log off");
    EXPECT_EQ(Caption(window, 6, 3), "Take the place of");
    EXPECT_FALSE(Enabled(window, 6, 3));

    // Leaving seat 2 sends only the Leave; seat 3 is not released.
    window.SeatButtonAt(6, 2)->click();
    ASSERT_EQ(service_.seatCalls.size(), 2u) << "no release of a seat 3";
    EXPECT_EQ(service_.seatCalls[1].Action, SeatAction::Leave);
    EXPECT_FALSE(Holding());
}

TEST_F(FormTour3Test, ARefusedTakeOrLeavePlaysTheWrongSoundAndChangesNothing) {
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    // Both Refused and Taken count as a refusal: a WWrongs sound, no hold and no connection.
    for (SeatResult refusal : {SeatResult::Refused, SeatResult::Taken}) {
        service_.seatResults = {refusal};
        window.SeatButtonAt(1, 1)->click();
        EXPECT_FALSE(Holding());
        EXPECT_TRUE(connects_.empty());
    }
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"WWrongs", "WWrongs"}));

    window.SeatButtonAt(1, 1)->click();
    ASSERT_TRUE(Holding());
    service_.seatResults = {SeatResult::Refused};
    // A refused leave keeps the hold and the link, and no Release of seat 2 follows it.
    window.SeatButtonAt(1, 1)->click();
    EXPECT_EQ(state_.LobbyTable, 1) << "the seat is still held";
    EXPECT_EQ(disconnects_, 0);
    EXPECT_EQ(PlayedSounds().size(), 3u);
    EXPECT_EQ(service_.seatCalls.back().Action, SeatAction::Leave)
        << "no release of seat 2 after a refused leave";
}

// The own IP is 203.0.113.5. Taking a seat directly above one held from that address is refused
// with a message before any seat call. A loopback server and addresses hidden as "X" are exempt
// from the check.
TEST_F(FormTour3Test, OneAddressTakesOneSeatOfATableExceptOnTheLoopbackServer) {
    const struct {
        const char* Name;
        std::string Server;
        std::string Seat1Ip;
        std::string Seat2Ip;
        int TakeSeat;
        bool Refused;
    } cases[] = {
        {"seat 2 behind seat 1 of the same address", "192.0.2.10", "203.0.113.5", "", 2, true},
        {"seat 3 behind seat 2 of the same address", "192.0.2.10", "198.51.100.1", "203.0.113.5", 3,
         true},
        {"another address", "192.0.2.10", "198.51.100.1", "198.51.100.2", 3, false},
        {"a server on this machine", "127.0.0.1", "203.0.113.5", "", 2, false},
        {"addresses the service hides", "192.0.2.10", "X", "", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from fresh tables, calls and messages, with every table's server IP set
        // to the case's server.
        service_.tables = test::FakeTableService().tables;
        service_.seatCalls.clear();
        messages_.clear();
        for (auto& table : service_.tables) {
            table.IP = c.Server;
        }
        service_.Sit(4, 1, "Olga", 10, c.Seat1Ip);
        if (!c.Seat2Ip.empty()) {
            service_.Sit(4, 2, "Hans", 20, c.Seat2Ip);
        }
        TTourContext context = Context();
        TFTour3 window(context);
        window.show();
        window.SeatButtonAt(4, c.TakeSeat)->click();
        if (c.Refused) {
            EXPECT_EQ(messages_, std::vector<QString>{
                                     "This table is already occupied by a player with your IP!"});
            EXPECT_TRUE(service_.seatCalls.empty());
            EXPECT_FALSE(Holding());
        } else {
            EXPECT_TRUE(messages_.empty());
            ASSERT_EQ(service_.seatCalls.size(), 1u);
            EXPECT_EQ(state_.LobbySeat, c.TakeSeat);
            // After a successful take the state is reset so that the next case starts without a
            // hold.
            state_ = TTournamentState();
        }
    }
}

// When the server state turns 'N', the held seat is released with the 'X' empty client, the link
// is closed and every seat reads "Server Off". The lamp's description follows the state.
TEST_F(FormTour3Test, TheServerGoingOffReleasesTheHeldSeat) {
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    window.SeatButtonAt(8, 1)->click();
    ASSERT_EQ(state_.LobbyTable, 8);

    service_.info.State = 'N';
    // Holding a seat turned ButtonUp off; it is switched back on by hand before the refresh.
    window.ButtonUp()->setEnabled(true);
    window.TableRefresh();
    EXPECT_EQ(Caption(window, 8, 1), "Server Off");
    EXPECT_FALSE(Enabled(window, 8, 1));
    ASSERT_EQ(service_.seatCalls.size(), 2u);
    EXPECT_EQ(service_.seatCalls[1].Table, 8);
    EXPECT_EQ(service_.seatCalls[1].Seat, 1);
    EXPECT_EQ(service_.seatCalls[1].Action, SeatAction::Release);
    EXPECT_EQ(service_.seatCalls[1].Client, EmptyClient('X'));
    EXPECT_FALSE(Holding());
    EXPECT_EQ(state_.TourLinkState, kLinkNone);
    EXPECT_EQ(disconnects_, 1) << "the link of the released seat is closed";
    EXPECT_TRUE(window.ButtonOk()->isEnabled());
    EXPECT_EQ(window.Image3()->accessibleDescription(), "Server Off");

    // A failed table read counts as the server being off too.
    service_.info.State = 'Y';
    service_.tablesFail = true;
    window.TableRefresh();
    EXPECT_EQ(Caption(window, 1, 1), "Server Off");
    EXPECT_EQ(window.Image3()->accessibleDescription(), "Server On");
}

TEST_F(FormTour3Test, TheHoldIsDroppedWhenTheServiceEmptiesSeatOneOfTheOwnTable) {
    service_.Sit(3, 1, "Olga", 120);
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    window.SeatButtonAt(3, 2)->click();
    ASSERT_EQ(state_.LobbySeat, 2);
    state_.TourLinkState = kLinkConnected;

    // The tables are indexed from zero, so index 2 is table 3. Emptying its seat 1 drops the hold
    // and the link without any seat call of the window's own.
    service_.tables[2].Seats[0] = EmptyClient('X');
    window.TableRefresh();
    EXPECT_FALSE(Holding());
    EXPECT_EQ(state_.TourLinkState, kLinkNone);
    EXPECT_EQ(disconnects_, 1);
    EXPECT_EQ(service_.seatCalls.size(), 1u) << "the service freed the table itself";
    EXPECT_EQ(Caption(window, 3, 1), "Take the place of");
    EXPECT_TRUE(Enabled(window, 3, 1));
}

// While a seat is held, both reject and close are refused, each with a WWrongs sound. After
// leaving, Ok closes the window and stops both timers.
TEST_F(FormTour3Test, TheLobbyDoesNotCloseWhileASeatIsHeld) {
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    window.SeatButtonAt(2, 1)->click();
    window.reject();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"WWrongs", "WWrongs"}));

    window.SeatButtonAt(2, 1)->click();
    window.ButtonOk()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer1()->isActive());
    EXPECT_FALSE(window.Timer2()->isActive());
}

// A tick without a hold reports nothing. After seat 2 is taken and its link is left as the take
// set it, a tick reports the connection error, clears the no-game notice and reads the tables
// again.
TEST_F(FormTour3Test, TheWatchReportsAConnectionErrorAndFreesTheSeatAndThoseAbove) {
    service_.Sit(5, 1, "Olga", 120);
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    window.Timer2Timer();
    EXPECT_TRUE(messages_.empty()) << "nothing to report";

    window.SeatButtonAt(5, 2)->click();
    const int readsBefore = service_.tableReads;
    noGameNotice_ = true;
    window.Timer2Timer();
    EXPECT_FALSE(noGameNotice_);
    EXPECT_EQ(messages_, std::vector<QString>{"Server connection error!"});
    // Call 0 is the take; calls 1 and 2 release seats 2 and 3 with the 'M' empty client.
    ASSERT_EQ(service_.seatCalls.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(service_.seatCalls[static_cast<std::size_t>(i)].Table, 5);
        EXPECT_EQ(service_.seatCalls[static_cast<std::size_t>(i)].Seat, i + 1);
        EXPECT_EQ(service_.seatCalls[static_cast<std::size_t>(i)].Action, SeatAction::Release);
        EXPECT_EQ(service_.seatCalls[static_cast<std::size_t>(i)].Client, EmptyClient('M'));
    }
    EXPECT_FALSE(Holding());
    EXPECT_EQ(state_.TourLinkState, kLinkNone);
    EXPECT_GT(service_.tableReads, readsBefore) << "the tables are read again";
    EXPECT_TRUE(window.ButtonOk()->isEnabled());
}

// Entering a seat opens the "Rules" balloon with its table's three rules, which the accessible
// description joins with "; ". Leaving hides the balloon. Entering the lamp shows the server state
// instead.
TEST_F(FormTour3Test, SeatButtonsAndTheLampOpenTheirBalloons) {
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    QAbstractButton* seat = window.SeatButtonAt(7, 1);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(seat, &enter);
    EXPECT_TRUE(window.Balloon()->isVisible());
    EXPECT_EQ(window.Balloon()->Title(), "Rules");
    EXPECT_EQ(window.Balloon()->Lines(),
              (QStringList{"Duration: 3", "Quick game: Yes", "No Jokers: No"}));
    EXPECT_EQ(seat->accessibleDescription(), "Duration: 3; Quick game: Yes; No Jokers: No");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(seat, &leave);
    EXPECT_FALSE(window.Balloon()->isVisible());

    QApplication::sendEvent(window.Image3(), &enter);
    EXPECT_EQ(window.Balloon()->Title(), "Server");
    EXPECT_EQ(window.Balloon()->Lines(), QStringList{"On"});
    EXPECT_FALSE(window.Image3()->pixmap().isNull());
}

// In the plain design Top opens TFormTourTop10 modally, and a zero-delay timer closes it with OK.
// In the purple design, with the art pack and GIF animation on, Top calls the world top-ten hook
// instead and Timer48 runs.
TEST_F(FormTour3Test, TopTenOpensTheTournamentTopTenOrInPurpleTheWorldTopTen) {
    service_.place = 12;
    TTourContext context = Context();
    {
        TFTour3 window(context);
        window.show();
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* top = dynamic_cast<TFormTourTop10*>(QApplication::activeModalWidget());
            opened = top != nullptr;
            if (top) {
                top->OkButton()->click();
            }
        });
        window.ButtonTop()->click();
        EXPECT_TRUE(opened);
        EXPECT_EQ(worldTopTens_, 0);
    }
    WriteArtPack();
    settings_.PurpleDialogs = true;
    settings_.GifAnimation = true;
    TFTour3 purple(context);
    ASSERT_TRUE(purple.Purple());
    purple.show();
    purple.ButtonTop()->click();
    EXPECT_EQ(worldTopTens_, 1);
    EXPECT_TRUE(purple.Timer48()->isActive()) << "the icon sways";
}

} // namespace
} // namespace viz::tour

namespace viz::tour {
namespace {

// Language 1 switches the title, the seat captions, the no-connect notice and the rule tool tips.
TEST_F(FormTour3Test, TheWindowSpeaksTheChosenLanguage) {
    settings_.Language = 1;
    service_.online = false;
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("МИРОВОЙ ОНЛАЙН-ТУРНИР"));
    EXPECT_EQ(window.SeatButtonAt(1, 1)->text(), QString::fromUtf8("Сервер выключен"));
    EXPECT_EQ(window.LabelWe()->text(), QString::fromUtf8("Нет связи"));
    EXPECT_EQ(window.TableButton(4)->toolTip(),
              QString::fromUtf8("Продолжительность: 3; Быстрая игра: Нет; Без джокеров: Да"));
}

// Checks each TTourText value from 0 through NoConnect, in each of the kLanguageCount languages,
// for a non-empty text.
TEST(TourWords, EveryTextHasACellInEveryLanguage) {
    for (int language = 0; language < i18n::kLanguageCount; ++language) {
        for (int text = 0; text <= static_cast<int>(TTourText::NoConnect); ++text) {
            EXPECT_FALSE(TourText(static_cast<TTourText>(text), i18n::Language(language)).isEmpty())
                << language << " " << text;
        }
    }
}

} // namespace
} // namespace viz::tour
