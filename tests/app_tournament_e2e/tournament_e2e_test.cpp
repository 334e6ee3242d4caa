// Tournament games through the real server with the program's own windows:
// three main windows in one process, each with its own program folder and
// signed-in account, open their lobbies from the tournament picture, take
// the seats of one table in order, play the server's deals through their
// own buttons and cards, leave with "Exit to menu" and find the standings
// the server recorded. And one window alone at a table the server fills
// with computer players.

#include "app/form1.h"
#include "app/services/online_services.h"
#include "app/tour/form_tour3.h"
#include "engine/strategy.h"
#include "local_server.h"
#include "main_window_support.h"
#include "online/account/user_file.h"
#include "online/tournament/tournament_requests.h"
#include "online/tournament/tournament_top_ten.h"
#include "raw_http.h"
#include "table/layout/table_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::app {
namespace {

using namespace std::chrono_literals;

// All players sit at this one table; the lobby's seat buttons and the checks use it.
constexpr int kTable = 1;
constexpr const char* kPassword = "secret1";
constexpr std::string_view kFormType = "Content-Type: application/x-www-form-urlencoded\r\n";
// Indexed by seat minus one; the seat-name and top-ten checks map nicks back to seats through this
// order.
const std::array<const char*, 3> kNicks = {"Anna_T", "Boris_T", "Clara_T"};

// Saves a grab of the widget as name.png under the build's screenshot folder, creating the folder
// first; a failed save is a non-fatal failure.
void Screenshot(QWidget& widget, const QString& name) {
    const QString dir = VIZ_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    const QString file = dir + "/" + name + ".png";
    EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
}

QAbstractButton* FormButton(TForm1& form, const char* name) {
    return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// Recomputes the small-window fan for the hand's current card count and clicks 2 pixels past the
// slot's fan position at mid-height, so the click lands on that card.
void ClickCard(TForm1& form, int slot) {
    auto* hand = form.findChild<QWidget*>(QStringLiteral("ImageCards3"));
    const int count = form.EngineState().Hands[kHumanSeat].Count;
    const auto geometry = layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true);
    const layout::TFan fan = layout::FanPositions(0, hand->width(), count, geometry.CellWidth);
    QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(fan[slot] + 2, hand->height() / 2));
}

// One player: a program folder of its own (the user file beside it) and
// its main window.
struct TPlayer {
    std::string Nick;
    int Seat = 0;
    // root_/nick/Game, holding the settings file and the user file.
    std::filesystem::path Folder;
    std::unique_ptr<TForm1> Form;
    // Attention lines this player's window showed; the tests expect it to stay empty.
    QStringList Notices;
    // The lobby's own results after the game: score and games.
    QString ScoreShown, GamesShown;
};

class TournamentEndToEnd : public test::MainWindowTest {
protected:
    void StartServer(std::vector<std::string> extra = {}) {
        base_ = viz::test::FreePortRun(10);
        ASSERT_NE(base_, 0);
        viz::test::TLocalServerOptions options;
        options.ExtraArguments = {"--tournament", "127.0.0.1:" + std::to_string(base_)};
        options.ExtraArguments.insert(options.ExtraArguments.end(), extra.begin(), extra.end());
        server_ = std::make_unique<viz::test::TLocalServer>(options);
    }

    // A failed request is recorded as a non-fatal failure and gives an empty body, so callers
    // comparing the body fail too instead of crashing.
    std::string Post(const std::string& path, const std::string& body) {
        const auto response =
            viz::test::HttpRequest(server_->Port(), "POST", path, body, kFormType);
        EXPECT_TRUE(response) << path << " " << body;
        return response ? response->Body : std::string();
    }

    // An account on the server and a program folder signed in to it.
    TPlayer& AddPlayer(const std::string& nick, int seat) {
        // Creates the account on the server; the reply body must be exactly ok.
        EXPECT_EQ(Post("/account.php", "nick=" + nick + "&pw=" + kPassword +
                                           "&city=Riga&country1=Latvia&country2=1-021&sex=F"
                                           "&email=" +
                                           nick +
                                           "@example.org&dater=01.01.2000&R01=x&R02=x&R03=x"
                                           "&R04=500&R05=7&R06=8"),
                  "ok");
        auto player = std::make_unique<TPlayer>();
        player->Nick = nick;
        player->Seat = seat;
        player->Folder = root_ / nick / "Game";
        std::filesystem::create_directories(player->Folder);
        test::WriteDeliveredClubFiles(player->Folder);
        TOnlineServices services(server_->Base());
        std::string text;
        // The settings file holds the delivered settings with this server's addresses, one line
        // each, ended by CR LF.
        for (const std::string& line :
             storage::BuildSettingsLines(storage::DeliveredSettings(services.BuiltInAddresses()))) {
            text += line + "\r\n";
        }
        std::ofstream(player->Folder / "Vizovu3.ini", std::ios::binary) << text;
        EXPECT_TRUE(online::account::WriteUserFile(online::account::UserFilePath(player->Folder),
                                                   nick, kPassword));

        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = server_->Base();
        // The lambda keeps a raw pointer: the TPlayer lives on the heap, so moving the unique_ptr
        // into players_ leaves the pointer valid.
        TPlayer* raw = player.get();
        environment.Attention = [raw](const QString& line) { raw->Notices << line; };
        player->Form = std::make_unique<TForm1>(player->Folder, environment);
        test::ToMenu(*player->Form);
        players_.push_back(std::move(player));
        // The reference stays valid when players_ grows later, since only the unique_ptrs move.
        return *players_.back();
    }

    static tour::TFTour3* LobbyOf(TPlayer& player) {
        // Only a visible modal lobby whose parent is this player's window counts; another window's
        // lobby gives null, so the driver keeps waiting.
        auto* lobby = dynamic_cast<tour::TFTour3*>(QApplication::activeModalWidget());
        return lobby && lobby->isVisible() && lobby->parentWidget() == player.Form.get() ? lobby
                                                                                         : nullptr;
    }

    // Opens every player's lobby in turn and takes seats 1, 2, 3 of the
    // table; returns when the server's first deal has closed the lobbies.
    void TakeSeatsInOrder() {
        std::size_t next = 0; // the player whose lobby is expected
        bool failed = false;
        // The driver timer fires inside the lobbies' modal loops and handles at most one seat per
        // tick.
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            // After the last seat or a failure, further ticks do nothing.
            if (next >= players_.size() || failed) {
                return;
            }
            TPlayer& player = *players_[next];
            tour::TFTour3* lobby = LobbyOf(player);
            if (lobby == nullptr) {
                return;
            }
            QAbstractButton* seat = lobby->SeatButtonAt(kTable, player.Seat);
            // The seat must offer Take and be clickable; otherwise the run stops with a failure.
            if (lobby->Seat(kTable, player.Seat).Caption != tour::TSeatCaption::Take ||
                !seat->isEnabled()) {
                ADD_FAILURE() << player.Nick << " finds seat " << player.Seat << " not offered";
                failed = true;
                return;
            }
            QTest::mouseClick(seat, Qt::LeftButton);
            const tour::TTournamentState& tour = player.Form->TourState();
            // After the click, the window's tournament state must record this table and seat.
            if (tour.LobbyTable != kTable || tour.LobbySeat != player.Seat) {
                ADD_FAILURE() << player.Nick << " did not get seat " << player.Seat;
                failed = true;
                return;
            }
            ++next;
            if (next == players_.size()) {
                // The lobby is pictured only when three players took their seats.
                if (players_.size() == 3) {
                    Screenshot(*lobby, "lobby_three_seats_taken");
                }
                return;
            }
            // The next window's lobby opens from an event of its own (the
            // driver must not block in the nested loop).
            TForm1* form = players_[next]->Form.get();
            QTimer::singleShot(0, form, [form] {
                QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("ImTR")),
                                  Qt::LeftButton);
            });
        });
        driver.start(5);
        // This click opens the first lobby and returns only when its modal loop ends; the other
        // lobbies open nested inside it, so driver.stop runs after all of them have closed.
        QTest::mouseClick(players_[0]->Form->findChild<QWidget*>(QStringLiteral("ImTR")),
                          Qt::LeftButton);
        driver.stop();
        ASSERT_FALSE(failed);
        // next equal to the player count proves each player took his seat.
        ASSERT_EQ(next, players_.size());
    }

    // One decision of a player when it is his to take; false when there is
    // none. Only seat 1 begins a deal, confirms the exchange and asks for the
    // next deal.
    static bool Step(TPlayer& player) {
        TForm1& form = *player.Form;
        const TEngineState& state = form.EngineState();
        // Nothing to do outside a running game, once it is over, or after the tournament link
        // halted it.
        if (!state.InGame || state.Phase == kPhaseGameOver ||
            state.Phase == kPhaseTournamentHalted) {
            return false;
        }
        QAbstractButton* ok = FormButton(form, "Button7");
        QAbstractButton* pass = FormButton(form, "Button8");
        // Beginning a deal, the end of a deal and a waiting exchange are all seat 1's decisions;
        // every other seat must see Button7 disabled then.
        const bool seatOnesStep = state.DealState == kDealWaitingToBegin ||
                                  state.Phase == kPhaseDealOver ||
                                  state.Phase == kPhaseExchangeWaiting;
        if (seatOnesStep) {
            if (player.Seat != 1) {
                EXPECT_FALSE(ok->isEnabled()) << player.Nick << " may begin a tournament deal";
                return false;
            }
            // Seat 1 only clicks once Button7 is enabled; until then the step is skipped and
            // polled again.
            if (!ok->isEnabled()) {
                return false;
            }
            QTest::mouseClick(ok, Qt::LeftButton);
            return true;
        }
        if (state.Phase == kPhaseExchangeReturning) {
            // The exchange is answered by clicking the card ChooseReturnCard picks and confirming
            // with Button7.
            ClickCard(form, ChooseReturnCard(state.Hands[kHumanSeat]));
            QTest::mouseClick(ok, Qt::LeftButton);
            return true;
        }
        // A Phase equal to kHumanSeat while the deal runs is this window's own turn.
        if (state.Phase == kHumanSeat && state.DealState == kDealRunning) {
            // The strategy runs on a copy, so the real state changes only through the clicks
            // below; the selection is read from index 1 up to SelectionCount.
            TEngineState copy = state;
            ChooseComputerMove(copy, kHumanSeat);
            for (int i = 1; i <= copy.SelectionCount; ++i) {
                ClickCard(form, copy.Selection[i]);
            }
            // No selected card means passing with Button8.
            QTest::mouseClick(copy.SelectionCount == 0 ? pass : ok, Qt::LeftButton);
            return true;
        }
        return false;
    }

    static bool ExitEnabled(TPlayer& player) {
        const TEngineState& state = player.Form->EngineState();
        QAbstractButton* exit = FormButton(*player.Form, "Button8");
        // Requiring the link's game-over state as well means the server's end of the game arrived,
        // not only the local engine's.
        return state.InGame && state.Phase == kPhaseGameOver && exit->isEnabled() &&
               player.Form->TourState().TourLinkState == tour::kLinkGameOver;
    }

    // Plays every window's turns until all of them can leave the game.
    void PlayToTheEnd(std::chrono::seconds deadline = 120s) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        bool pictured = false;
        int moves = 0;
        // Polls all windows until each can leave, or the deadline passes.
        while (std::chrono::steady_clock::now() < end) {
            if (std::all_of(players_.begin(), players_.end(),
                            [](const auto& p) { return ExitEnabled(*p); })) {
                return;
            }
            bool acted = false;
            for (auto& player : players_) {
                // Each Step makes at most one decision, counted in moves.
                if (Step(*player)) {
                    acted = true;
                    ++moves;
                }
                for (const auto& other : players_) {
                    // A halted window fails at once with its notices, returning from this
                    // function.
                    ASSERT_NE(other->Form->EngineState().Phase, kPhaseTournamentHalted)
                        << other->Nick << ": " << other->Notices.join(" | ").toStdString();
                }
            }
            // One picture of the first window once the count reaches twelve, named after the kind
            // of table.
            if (!pictured && moves == 12) {
                pictured = true;
                Screenshot(*players_[0]->Form, players_.size() == 3
                                                   ? QStringLiteral("table_mid_game")
                                                   : QStringLiteral("table_with_computers"));
            }
            // When nobody could act, a 2 ms wait lets the event loop deliver the server's next
            // units.
            if (!acted) {
                QTest::qWait(2);
            }
        }
        // Reached only on timeout: each player's phase, deal number, link state and notices are
        // reported as failures.
        for (const auto& player : players_) {
            const TEngineState& state = player->Form->EngineState();
            ADD_FAILURE() << player->Nick << " phase " << int(state.Phase) << " deal "
                          << int(state.DealNumber) << " link "
                          << int(player->Form->TourState().TourLinkState) << " notices "
                          << player->Notices.join(" | ").toStdString();
        }
    }

    // "Exit to menu": the game ends and the lobby opens again; its own
    // results are read and it is closed.
    void LeaveToTheLobby(TPlayer& player, bool picture) {
        bool seen = false;
        QTimer closer;
        // Acts once on this player's lobby: reads the score from cell (1,1) and the game count
        // from cell (1,4), optionally grabs a picture, then presses OK.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            tour::TFTour3* lobby = LobbyOf(player);
            if (lobby == nullptr || seen) {
                return;
            }
            seen = true;
            player.ScoreShown = lobby->ResultCell(1, 1);
            player.GamesShown = lobby->ResultCell(1, 4);
            if (picture) {
                Screenshot(*lobby, "lobby_after_the_game");
            }
            EXPECT_TRUE(lobby->ButtonOk()->isEnabled());
            QTest::mouseClick(lobby->ButtonOk(), Qt::LeftButton);
        });
        closer.start(5);
        // Button8 is Exit to menu here; the closer timer runs while the reopened lobby is modal.
        QTest::mouseClick(FormButton(*player.Form, "Button8"), Qt::LeftButton);
        closer.stop();
        EXPECT_TRUE(seen) << player.Nick << ": the lobby did not open again";
        EXPECT_TRUE(player.Form->MenuShown());
        // After leaving, the window is on the menu and no longer in a tournament game.
        EXPECT_FALSE(player.Form->TourState().TourGame);
    }

    std::optional<online::tournament::TStanding> Standing(const std::string& nick) {
        // Reads the player's standing from the server's tables page; the tests assert that a
        // standing came back.
        return online::tournament::ReadStandingReply(
            Post("/tables.php", online::tournament::ReadStandingBody(nick)));
    }

    // Zero until StartServer has found a port base.
    int base_ = 0;
    std::unique_ptr<viz::test::TLocalServer> server_;
    std::vector<std::unique_ptr<TPlayer>> players_;
};

TEST_F(TournamentEndToEnd, ThreeWindowsPlayAGameAndTheServerRecordsItOnce) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    // Seat 1 gets kNicks[0], seat 2 kNicks[1], seat 3 kNicks[2].
    for (int seat = 1; seat <= 3; ++seat) {
        AddPlayer(kNicks[static_cast<std::size_t>(seat - 1)], seat);
    }
    // Records any message box shown during the test; both tests require that list to stay empty.
    test::TMessageBoxCloser boxes;
    ASSERT_NO_FATAL_FAILURE(TakeSeatsInOrder());
    for (const auto& player : players_) {
        const tour::TTournamentState& tour = player->Form->TourState();
        EXPECT_TRUE(tour.TourGame) << player->Nick;
        EXPECT_EQ(tour.TourSeat, player->Seat);
        // The lobby seat is cleared once the game has started.
        EXPECT_EQ(tour.LobbyTable, 0);
        EXPECT_TRUE(player->Form->EngineState().InGame) << player->Nick;
        EXPECT_FALSE(player->Form->MenuShown());
    }
    // Every window names its opponents by their seats.
    for (const auto& player : players_) {
        for (int position = 1; position <= 2; ++position) {
            // Positions 1 and 2 are the next two seats, wrapping after 3: for seat 3, position 1
            // gives (3+0)%3+1 = 1 and position 2 gives (3+1)%3+1 = 2.
            const int seat = (player->Seat + position - 1) % 3 + 1;
            EXPECT_EQ(player->Form->EngineState().SeatNames[position],
                      kNicks[static_cast<std::size_t>(seat - 1)])
                << player->Nick << " position " << position;
        }
    }
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_TRUE(boxes.Shown().isEmpty()) << boxes.Shown().toStdString();

    // The three copies agree on the game.
    std::array<std::int32_t, 3> results{};
    for (const auto& player : players_) {
        results[static_cast<std::size_t>(player->Seat - 1)] =
            player->Form->EngineState().GameResult;
        EXPECT_TRUE(player->Notices.isEmpty()) << player->Notices.join(" | ").toStdString();
    }
    // The three copies' results must sum to zero.
    EXPECT_EQ(results[0] + results[1] + results[2], 0);

    for (std::size_t i = 0; i < players_.size(); ++i) {
        // Only the first player's reopened lobby is pictured.
        LeaveToTheLobby(*players_[i], i == 0);
    }
    for (const auto& player : players_) {
        const std::int32_t result = results[static_cast<std::size_t>(player->Seat - 1)];
        const auto standing = Standing(player->Nick);
        ASSERT_TRUE(standing) << player->Nick;
        EXPECT_EQ(standing->Score, result) << player->Nick;
        // Kon must be 1: the game played by three copies counts once per player, not once per
        // copy.
        EXPECT_EQ(standing->Kon, 1) << player->Nick << ": recorded once\n" << server_->Log();
        EXPECT_EQ(player->ScoreShown, QString::number(result)) << player->Nick;
        EXPECT_EQ(player->GamesShown, QStringLiteral("1")) << player->Nick;
        // The window's own client record carries the same score.
        EXPECT_EQ(player->Form->TourState().OwnClient.Score, result);
    }
    // The top ten by score lists the three, best first.
    const auto rows =
        online::tournament::ParseTournamentTopTen(Post("/tables.php", "top10s91=0&nick=z"));
    std::vector<std::string> listed;
    for (const auto& row : rows) {
        if (!row.Empty()) {
            listed.push_back(row.Nick);
        }
    }
    ASSERT_EQ(listed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Maps each listed nick back to its seat index; an unknown nick gives 3, which the next
        // line rejects.
        const auto seat = static_cast<std::size_t>(
            std::find(kNicks.begin(), kNicks.end(), listed[i]) - kNicks.begin());
        ASSERT_LT(seat, 3u) << listed[i];
        EXPECT_EQ(rows[i].Score, results[seat]) << listed[i];
        if (i > 0) {
            // Scores must not rise down the list.
            EXPECT_GE(rows[i - 1].Score, rows[i].Score);
        }
    }
    for (const auto& player : players_) {
        player->Form->close();
    }
}

TEST_F(TournamentEndToEnd, OnePlayerPlaysATableAloneWithComputerPlayers) {
    // Started with extra arguments under which the server fills the two other seats with computer
    // players, named as checked below.
    ASSERT_NO_FATAL_FAILURE(StartServer({"--computer-seats", "1"}));
    TPlayer& player = AddPlayer(kNicks[0], 1);
    test::TMessageBoxCloser boxes;
    // With one player, the driver stops after his seat and opens no further lobby.
    ASSERT_NO_FATAL_FAILURE(TakeSeatsInOrder());
    ASSERT_TRUE(player.Form->TourState().TourGame);
    EXPECT_EQ(player.Form->EngineState().SeatNames[1], "Computer-1-2");
    EXPECT_EQ(player.Form->EngineState().SeatNames[2], "Computer-1-3");
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_TRUE(boxes.Shown().isEmpty()) << boxes.Shown().toStdString();
    EXPECT_TRUE(player.Notices.isEmpty()) << player.Notices.join(" | ").toStdString();
    LeaveToTheLobby(player, false);
    // A practice game with computer players changes no standing.
    const auto standing = Standing(player.Nick);
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->Score, 0);
    EXPECT_EQ(standing->Kon, 0);
    player.Form->close();
}

} // namespace
} // namespace viz::app
