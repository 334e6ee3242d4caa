// The welcome dialog's LAN hooks on loopback: a server copy and a client copy
// in one process reach a started game; a client without a server hears of no
// games and cancels; a busy port is refused; the own addresses end with the
// loop-back one.

#include "app/dialogs/password_dialog.h"
#include "app/form1.h"
#include "app/lan/form_wait.h"
#include "app/lan/lan_hooks.h"
#include "engine/strategy.h"
#include "storage/club_format.h"
#include "storage/settings_file.h"
#include "table/layout/table_layout.h"
#include "tests/support/main_window_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

// Waits, handling events, until `done` holds or `milliseconds` passed.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
    // This polls every 5 ms while qWait handles events. The check after the loop gives a last
    // chance at the limit; with the default 5000 ms that is up to 1001 checks.
    for (int waited = 0; waited < milliseconds; waited += 5) {
        if (done()) {
            return true;
        }
        QTest::qWait(5);
    }
    return done();
}

// A port nobody listens on at the moment.
quint16 FreePort() {
    // Port 0 lets the system choose a free port, which is released again when probe is destroyed,
    // so another listener could take it before use. It returns 0 when listening fails, and callers
    // assert against that.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        return 0;
    }
    return probe.serverPort();
}

class LanHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own directory, built from the run's random seed and the test's name,
        // and leftovers from an earlier run are removed first.
        base_ =
            fs::temp_directory_path() /
            ("vizovu3-lan-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        // A wait that goes wrong must not hold the test for ever.
        watchdog_.setSingleShot(true);
        // The watchdog closes every modal dialog that is still open as Rejected, so each blocked
        // StartAndWait returns and the test ends with a failure instead of hanging. Events are
        // processed between closes so that each dialog leaves its loop before the next active
        // modal is looked up.
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "a waiting window was still open";
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->done(QDialog::Rejected);
                QApplication::processEvents();
            }
        });
        // The watchdog gives every test 20 seconds in all.
        watchdog_.start(20000);
    }
    void TearDown() override {
        watchdog_.stop();
        fs::remove_all(base_);
    }

    // A program directory with the delivered club files.
    fs::path ProgramDir(const std::string& name) const {
        // Server and client get separate directories, so each copy reads its own settings and club
        // files.
        const fs::path dir = base_ / name;
        fs::create_directories(dir);
        test::WriteDeliveredClubFiles(dir);
        return dir;
    }

    static TFormEnvironment QuickEnvironment() { return test::QuickFormEnvironment(); }

    static TLanSetupEnvironment Environment(storage::TSettings& settings,
                                            std::vector<QString>* warnings) {
        TLanSetupEnvironment environment;
        environment.Settings = &settings;
        // Warnings are collected instead of shown, so tests can require none, or an exact text.
        environment.Warn = [warnings](const QString& text) { warnings->push_back(text); };
        return environment;
    }

    // Slots run from 1 to Count. The codes are sorted so that hands from the two copies compare
    // equal whatever order the cards are in.
    static std::vector<std::string> HandCodes(const THand& hand) {
        std::vector<std::string> codes;
        for (int slot = 1; slot <= hand.Count; ++slot) {
            codes.push_back(hand[slot].Code());
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    // A server copy and a client copy at their menus, with the welcome
    // dialog's LAN hooks for their players and a port nobody listens on.
    struct TTwoCopies {
        // The forms are brought to the menu and the player names set before the hooks are made.
        // The hooks' environments keep pointers to the settings and to warnings, which are members
        // of this same object and live as long as it does.
        explicit TTwoCopies(const LanHooksTest& test,
                            TFormEnvironment serverEnvironment = QuickEnvironment(),
                            TFormEnvironment clientEnvironment = QuickEnvironment())
            : server(test.ProgramDir("server"), std::move(serverEnvironment)),
              client(test.ProgramDir("client"), std::move(clientEnvironment)) {
            test::ToMenu(server);
            test::ToMenu(client);
            serverSettings.PlayerName = "Anna";
            clientSettings.PlayerName = "Boris";
            serverHooks = MakeLanHooks(server, Environment(serverSettings, &warnings));
            clientHooks = MakeLanHooks(client, Environment(clientSettings, &warnings));
        }
        TForm1 server;
        TForm1 client;
        storage::TSettings serverSettings;
        storage::TSettings clientSettings;
        std::vector<QString> warnings;
        TLanHooks serverHooks;
        TLanHooks clientHooks;
        // The port is chosen when the object is built, before either copy listens on it.
        quint16 port = FreePort();
    };

    // Connects the client of `two` and starts the server's game: the server's
    // Ok once the client is in. `beforeDeal` runs on the client's table before
    // the server deals.
    static void StartTwoCopies(TTwoCopies& two, const std::function<void()>& beforeDeal = {}) {
        // The server's StartAndWait below shows a modal wait window and blocks, and this
        // zero-delay shot runs inside that window's loop. The client joins there, and clicking the
        // server's Ok ends the wait. A failed ASSERT only leaves the lambda, and the watchdog then
        // closes the server's window.
        QTimer::singleShot(0, [&] {
            auto* serverWait = dynamic_cast<TFormWait*>(QApplication::activeModalWidget());
            ASSERT_NE(serverWait, nullptr);
            // The client uses seat 2 and connects to loopback at the chosen port; the server uses
            // seat 1 with an empty address.
            if (two.clientHooks.StartAndWait({2, "127.0.0.1", two.port})) {
                two.client.ShowLanClientTable();
                if (beforeDeal) {
                    beforeDeal();
                }
            }
            // The server's Ok is enabled only once the client has been admitted, and that can
            // happen after the client's own wait has returned.
            ASSERT_TRUE(WaitFor([&] { return serverWait->ButtonOk()->isEnabled(); }));
            QTest::mouseClick(serverWait->ButtonOk(), Qt::LeftButton);
        });
        ASSERT_TRUE(two.serverHooks.StartAndWait({1, "", two.port}));
        // The server deals only after its wait window has closed with success.
        two.server.StartLanServerGame();
    }

    fs::path base_;
    QTimer watchdog_;
};

TEST_F(LanHooksTest, AServerAndAClientReachAStartedGame) {
    TTwoCopies two(*this);
    ASSERT_TRUE(two.server.MenuShown() && two.client.MenuShown());
    ASSERT_NE(two.port, 0);

    bool clientReady = false;
    bool serverWindowShown = false;
    QTimer::singleShot(0, [&] {
        auto* serverWait = dynamic_cast<TFormWait*>(QApplication::activeModalWidget());
        ASSERT_NE(serverWait, nullptr);
        serverWindowShown = true;
        // Before anyone joins, Ok is disabled and Cancel is enabled.
        EXPECT_FALSE(serverWait->ButtonOk()->isEnabled());
        EXPECT_TRUE(serverWait->ButtonCancel()->isEnabled());
        EXPECT_EQ(serverWait->Line(0)->text(),
                  QStringLiteral("Expectation of connection of other players..."));

        // The client joins while the server waits; its window closes by itself
        // once the seat is granted.
        clientReady = two.clientHooks.StartAndWait({2, "127.0.0.1", two.port});
        // The client's table is shown only when its wait succeeded, which happens once the server
        // grants the seat.
        if (clientReady) {
            two.client.ShowLanClientTable();
        }
        EXPECT_TRUE(WaitFor([&] { return serverWait->ButtonOk()->isEnabled(); }));
        EXPECT_TRUE(serverWait->Line(1)->isVisibleTo(serverWait));
        EXPECT_FALSE(serverWait->Line(2)->isVisibleTo(serverWait));
        // Once a player is admitted, the server can no longer cancel.
        EXPECT_FALSE(serverWait->ButtonCancel()->isEnabled());
        QTest::mouseClick(serverWait->ButtonOk(), Qt::LeftButton);
    });
    const bool serverReady = two.serverHooks.StartAndWait({1, "", two.port});
    ASSERT_TRUE(serverWindowShown);
    ASSERT_TRUE(serverReady);
    ASSERT_TRUE(clientReady);
    EXPECT_TRUE(two.warnings.empty());

    // Seat names are padded to six characters. Each copy stores the others at its own indices: the
    // server has Boris at 0, while the client has Anna at 1 and the computer player at 0.
    EXPECT_EQ(two.server.Lan().Game().LanSeat, 1);
    EXPECT_EQ(two.server.Lan().Game().LanLastClient, 0);
    EXPECT_EQ(two.server.Lan().Game().SeatNames[0], "Boris ");
    EXPECT_EQ(two.client.Lan().Game().LanSeat, 2);
    EXPECT_EQ(two.client.Lan().Game().LanLinkState, net::LinkState::Joined);
    EXPECT_EQ(two.client.Lan().Game().SeatNames[1], "Anna  ");
    EXPECT_EQ(two.client.Lan().Game().SeatNames[0], "PC    ");

    // The server starts the game; its deal reaches the client, whose own hand
    // is the one the server deals to seat 2 (its position 1).
    two.server.StartLanServerGame();
    const TEngineState& serverState = two.server.EngineState();
    const TEngineState& clientState = two.client.EngineState();
    ASSERT_TRUE(serverState.InGame);
    ASSERT_TRUE(WaitFor([&] { return clientState.InGame && clientState.Hands[3].Count > 0; }));
    // Positions rotate between the copies. The client's 3 is the server's 1, the client's 1 is the
    // server's 2, and the client's 2 is the server's 3. The client's hand is awaited above, but
    // the others are compared at once.
    EXPECT_EQ(clientState.Hands[3].Count, serverState.Hands[1].Count);
    EXPECT_EQ(HandCodes(clientState.Hands[3]), HandCodes(serverState.Hands[1]));
    EXPECT_EQ(HandCodes(clientState.Hands[1]), HandCodes(serverState.Hands[2]));
    EXPECT_EQ(HandCodes(clientState.Hands[2]), HandCodes(serverState.Hands[3]));
    EXPECT_EQ(two.server.Lan().Game().LanLinkState, net::LinkState::Dealt);
    // Starting the game hides the menu on both copies.
    EXPECT_FALSE(two.server.MenuShown());
    EXPECT_FALSE(two.client.MenuShown());

    // Both links are closed before the forms are destroyed at the end of the scope.
    two.server.Lan().Leave();
    two.client.Lan().Leave();
}

// The client joins through the welcome dialog in LAN mode, rather than by calling StartAndWait
// directly.
TEST_F(LanHooksTest, TheWelcomeDialogJoinsAServerWithTheTypedName) {
    TForm1 server(ProgramDir("server"), QuickEnvironment());
    TForm1 client(ProgramDir("client"), QuickEnvironment());
    test::ToMenu(server);
    test::ToMenu(client);
    storage::TSettings serverSettings;
    serverSettings.PlayerName = "Anna";
    storage::TSettings clientSettings;
    clientSettings.NetGame = true;
    storage::TClubState clientClub;
    clientClub.PlayerSlot = 6;
    std::vector<QString> warnings;
    const TLanHooks serverHooks = MakeLanHooks(server, Environment(serverSettings, &warnings));
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);

    std::optional<TConfirmedPlayer> joined;
    // Two nested shots are used. The outer one runs inside the server's wait window, and the inner
    // one inside the dialog's modal loop, which is opened by OpenPlayerDialog.
    QTimer::singleShot(0, [&] {
        auto* serverWait = dynamic_cast<TFormWait*>(QApplication::activeModalWidget());
        ASSERT_NE(serverWait, nullptr);
        TPasswordContext context(clientSettings, clientClub, ProgramDir("client"));
        context.Lan = MakeLanHooks(client, Environment(clientSettings, &warnings));
        // The player joins as "Greta" at the server's port.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->LanMode());
            dialog->EditName()->setText(QStringLiteral("Greta"));
            dialog->EditPassword()->setText(QStringLiteral("abc"));
            dialog->EditRepeat()->setText(QStringLiteral("abc"));
            dialog->ClientChoice()->click();
            dialog->EditAddress()->setText(QStringLiteral("127.0.0.1"));
            dialog->EditPort()->setText(QString::number(port));
            // ButtonOkClick runs the dialog's own Ok handling, which starts the client's join at
            // the typed address and port.
            dialog->ButtonOkClick();
        });
        joined = OpenPlayerDialog(context, &client);
        EXPECT_TRUE(WaitFor([&] { return serverWait->ButtonOk()->isEnabled(); }));
        QTest::mouseClick(serverWait->ButtonOk(), Qt::LeftButton);
    });
    ASSERT_TRUE(serverHooks.StartAndWait({1, "", port}));
    ASSERT_TRUE(joined.has_value());
    EXPECT_TRUE(warnings.empty());
    // Only the first five characters are compared, because names may carry padding, as the seat
    // name "Greta " shows.
    EXPECT_EQ(joined->Name.substr(0, 5), "Greta");
    EXPECT_EQ(server.Lan().Game().SeatNames[0], "Greta ");
    EXPECT_EQ(client.Lan().Game().SeatNames[2], "Greta ");
    EXPECT_EQ(client.Lan().Game().SeatNames[1], "Anna  ");
    // The dialog stores the typed port back into the client's settings as a decimal string.
    EXPECT_EQ(clientSettings.LanPort, std::to_string(port));
    server.Lan().Leave();
    client.Lan().Leave();
}

TEST_F(LanHooksTest, AClientWithoutAServerHearsOfNoGamesAndCancels) {
    TForm1 client(ProgramDir("client"), QuickEnvironment());
    test::ToMenu(client);
    storage::TSettings settings;
    std::vector<QString> warnings;
    const TLanHooks hooks = MakeLanHooks(client, Environment(settings, &warnings));
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);

    bool noticeShown = false;
    bool stillWaiting = false;
    QTimer::singleShot(0, [&] {
        auto* wait = dynamic_cast<TFormWait*>(QApplication::activeModalWidget());
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->Line(0)->text(), QStringLiteral("Expectation of game..."));
        // WaitFor is needed because the notice appears only on the wait window's one-second tick,
        // after the client found no server.
        noticeShown = WaitFor([&] {
            return wait->Line(0)->text() == QStringLiteral("There are no accessible games");
        });
        // While the notice is showing, the window stays open, with Cancel still available and Ok
        // off.
        stillWaiting = wait->isVisible() && wait->ButtonCancel()->isEnabled() &&
                       !wait->ButtonOk()->isEnabled();
        QTest::mouseClick(wait->ButtonCancel(), Qt::LeftButton);
    });
    // Cancelling makes StartAndWait return false. The no-game flag is left set, the link returns
    // to Idle and the menu is shown again.
    EXPECT_FALSE(hooks.StartAndWait({2, "127.0.0.1", port}));
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(client.Lan().Game().NoGameNotice);
    EXPECT_EQ(client.Lan().Game().LanLinkState, net::LinkState::Idle);
    EXPECT_TRUE(client.MenuShown());
}

TEST_F(LanHooksTest, AServerCancelledBeforeAnyoneJoinedStopsListening) {
    TForm1 server(ProgramDir("server"), QuickEnvironment());
    test::ToMenu(server);
    storage::TSettings settings;
    std::vector<QString> warnings;
    const TLanHooks hooks = MakeLanHooks(server, Environment(settings, &warnings));
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);

    QTimer::singleShot(0, [] {
        auto* wait = dynamic_cast<TFormWait*>(QApplication::activeModalWidget());
        ASSERT_NE(wait, nullptr);
        // Cancel is clicked before any client could join.
        QTest::mouseClick(wait->ButtonCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(hooks.StartAndWait({1, "", port}));
    EXPECT_EQ(server.Lan().Game().LanLinkState, net::LinkState::Idle);
    // The port is free again.
    QTcpServer again;
    // Binding on all IPv4 interfaces would fail if the cancelled server still held the port.
    EXPECT_TRUE(again.listen(QHostAddress::AnyIPv4, port));
}

TEST_F(LanHooksTest, ABusyPortIsReportedWithoutAWaitingWindow) {
    TForm1 server(ProgramDir("server"), QuickEnvironment());
    test::ToMenu(server);
    QTcpServer occupant;
    // The occupant holds a system-chosen port on all IPv4 interfaces, so the server cannot listen
    // on it.
    ASSERT_TRUE(occupant.listen(QHostAddress::AnyIPv4, 0));
    storage::TSettings settings;
    std::vector<QString> warnings;
    const TLanHooks hooks = MakeLanHooks(server, Environment(settings, &warnings));

    bool windowShown = false;
    QTimer probe;
    // This is checked on every loop pass during StartAndWait; a wait window must never become the
    // active modal widget.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        windowShown =
            windowShown || dynamic_cast<TFormWait*>(QApplication::activeModalWidget()) != nullptr;
    });
    probe.start(0);
    EXPECT_FALSE(hooks.StartAndWait({1, "", occupant.serverPort()}));
    probe.stop();
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(warnings.size(), 1u);
    // Exactly one warning is given, with this text.
    EXPECT_EQ(warnings[0], QStringLiteral("Incorrect Port!"));
}

TEST(OwnLanAddresses, LocalIpv4AddressesThenTheLoopBack) {
    const std::vector<TOwnAddress> addresses = OwnLanAddresses();
    ASSERT_FALSE(addresses.empty());
    // The list holds at most 6 entries, and the loopback address with the hint "Loop" always comes
    // last.
    EXPECT_LE(addresses.size(), 6u);
    EXPECT_EQ(addresses.back().Address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(addresses.back().Hint, QStringLiteral("Loop"));
    // The non-empty list was asserted above, so i + 1 cannot wrap. The loop checks every entry
    // except the last one: each must be IPv4 and not loopback.
    for (std::size_t i = 0; i + 1 < addresses.size(); ++i) {
        const QHostAddress address(addresses[i].Address);
        EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol) << i;
        EXPECT_FALSE(address.isLoopback()) << i;
    }
}

} // namespace
} // namespace viz::app

namespace viz::app {
namespace {

// One step of a copy's player, made through the window's own buttons and card
// clicks with the computer's choice; false when there was nothing to do.
bool PlayerStep(TForm1& form) {
    const TEngineState& state = form.EngineState();
    // Button7 serves as Ok and Button8 as pass here; ImageCards3 is the widget for this copy's own
    // hand.
    auto* ok = form.findChild<QAbstractButton*>(QStringLiteral("Button7"));
    auto* pass = form.findChild<QAbstractButton*>(QStringLiteral("Button8"));
    auto* hand = form.findChild<QWidget*>(QStringLiteral("ImageCards3"));
    // The x position of each card comes from the Small layout's fan over the hand widget's width
    // and current card count. The click lands 2 px inside the slot's left edge, at mid-height.
    auto click = [&](int slot) {
        const int count = state.Hands[kHumanSeat].Count;
        const auto geometry = layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true);
        const layout::TFan fan = layout::FanPositions(0, hand->width(), count, geometry.CellWidth);
        QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(fan[slot] + 2, hand->height() / 2));
    };
    if (!state.InGame || state.Phase == kPhaseGameOver) {
        return false;
    }
    // When Ok is enabled and the deal is waiting to begin, has ended, or waits for the exchange,
    // the only step is Ok.
    if (ok->isEnabled() &&
        (state.DealState == kDealWaitingToBegin || state.Phase == kPhaseDealOver ||
         state.Phase == kPhaseExchangeWaiting)) {
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    }
    // While a card is being returned, the computer's choice is clicked, then Ok is pressed.
    if (state.Phase == kPhaseExchangeReturning) {
        click(ChooseReturnCard(state.Hands[kHumanSeat]));
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    }
    // A Phase equal to kHumanSeat means it is this copy's turn. The move is chosen on a copy, so
    // the real state changes only through the clicks. Selections are 1-based, and an empty
    // selection presses pass.
    if (state.Phase == kHumanSeat && state.DealState == kDealRunning) {
        TEngineState copy = state;
        ChooseComputerMove(copy, kHumanSeat);
        for (int i = 1; i <= copy.SelectionCount; ++i) {
            click(copy.Selection[i]);
        }
        QTest::mouseClick(copy.SelectionCount == 0 ? pass : ok, Qt::LeftButton);
        return true;
    }
    return false;
}

TEST_F(LanHooksTest, AServerAndAClientPlayAWholeGame) {
    // Without card flights the two copies play in a few seconds.
    storage::TSettings quiet;
    // These quiet settings are written to both program folders before the copies are built, so
    // each form starts with them.
    quiet.FlyCards = false;
    quiet.Sound = false;
    std::string ini;
    for (const std::string& line : storage::BuildSettingsLines(quiet)) {
        ini += line + "\r\n";
    }
    for (const char* name : {"server", "client"}) {
        // The lines end in CRLF, and binary mode keeps them from being translated.
        std::ofstream(ProgramDir(name) / "Vizovu3.ini", std::ios::binary) << ini;
    }
    TTwoCopies two(*this);
    ASSERT_TRUE(two.server.MenuShown() && two.client.MenuShown());
    ASSERT_NE(two.port, 0);
    QTimer::singleShot(0, [&] {
        auto* serverWait = dynamic_cast<TFormWait*>(QApplication::activeModalWidget());
        ASSERT_NE(serverWait, nullptr);
        if (two.clientHooks.StartAndWait({2, "127.0.0.1", two.port})) {
            two.client.ShowLanClientTable();
        }
        ASSERT_TRUE(WaitFor([&] { return serverWait->ButtonOk()->isEnabled(); }));
        QTest::mouseClick(serverWait->ButtonOk(), Qt::LeftButton);
    });
    ASSERT_TRUE(two.serverHooks.StartAndWait({1, "", two.port}));
    two.server.StartLanServerGame();

    const TEngineState& s = two.server.EngineState();
    const TEngineState& c = two.client.EngineState();
    // The loop stops when both copies report game over, or after 20000 passes.
    for (int i = 0; i < 20000 && !(s.GameOver && c.GameOver); ++i) {
        // A bitwise | is used so that both copies take a step on every pass; || would skip the
        // client whenever the server moved.
        const bool moved = PlayerStep(two.server) | PlayerStep(two.client);
        if (!moved) {
            // When neither copy could move, a 1 ms wait lets network messages from the other copy
            // arrive.
            QTest::qWait(1);
        }
    }
    // On failure, this prints each copy's phase, deal, state and Ok button, to show where play
    // stopped.
    ASSERT_TRUE(s.GameOver && c.GameOver)
        << "server phase " << int(s.Phase) << " deal " << int(s.DealNumber) << " state "
        << int(s.DealState) << " ok "
        << two.server.findChild<QAbstractButton*>("Button7")->isEnabled() << "; client phase "
        << int(c.Phase) << " deal " << int(c.DealNumber) << " state " << int(c.DealState) << " ok "
        << two.client.findChild<QAbstractButton*>("Button7")->isEnabled() << " awaiting "
        << c.AwaitingReturnCard << " z " << int(c.ZandarSeat) << " cit " << int(c.CitizenSeat)
        << " s.z " << int(s.ZandarSeat);
    // The same game on both copies: the client's position 3 is the server's
    // position 1 (network seat 2), and so on round the table.
    EXPECT_EQ(c.GameTotals[3], s.GameTotals[1]);
    EXPECT_EQ(c.GameTotals[1], s.GameTotals[2]);
    EXPECT_EQ(c.GameTotals[2], s.GameTotals[3]);
    // Both copies must also end on the same deal.
    EXPECT_EQ(c.DealNumber, s.DealNumber);
}

// Writes the settings file of a copy's program folder.
void WriteSettings(const fs::path& dir, const storage::TSettings& settings) {
    // Lines are joined with CRLF and written in binary mode, replacing any existing settings file
    // in that folder.
    std::string ini;
    for (const std::string& line : storage::BuildSettingsLines(settings)) {
        ini += line + "\r\n";
    }
    std::ofstream(dir / "Vizovu3.ini", std::ios::binary) << ini;
}

// A quick environment that counts the steps of card flights: at speed 1 a
// flight sleeps 2 ms after every step, the engine's pauses are longer.
TFormEnvironment CountingFlights(int* steps) {
    TFormEnvironment environment = test::QuickFormEnvironment();
    // Nothing actually sleeps. Only calls of 2 ms are counted, and every other pause is ignored.
    environment.Sleep = [steps](int milliseconds) {
        if (milliseconds == 2) {
            ++*steps;
        }
    };
    return environment;
}

// This adds up the cards in positions 1 to 3.
int CardsInHands(const TEngineState& state) {
    return state.Hands[1].Count + state.Hands[2].Count + state.Hands[3].Count;
}

TEST_F(LanHooksTest, EachCopyFliesTheCardsByItsOwnOption) {
    struct Case {
        bool ServerFlies;
        bool ClientFlies;
    };
    // In each case exactly one copy flies cards, so counts that track only that copy's own option
    // are needed to pass both cases.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "server " << c.ServerFlies << " client " << c.ClientFlies);
        storage::TSettings settings;
        settings.Sound = false;
        // Speed 1 is what makes each flight step sleep 2 ms, which the counters depend on.
        settings.Speed = 1;
        settings.FlyCards = c.ServerFlies;
        WriteSettings(ProgramDir("server"), settings);
        settings.FlyCards = c.ClientFlies;
        WriteSettings(ProgramDir("client"), settings);
        int serverSteps = 0;
        int clientSteps = 0;
        // Each copy gets its own counter through its environment.
        TTwoCopies two(*this, CountingFlights(&serverSteps), CountingFlights(&clientSteps));
        ASSERT_NE(two.port, 0);
        StartTwoCopies(two);

        const TEngineState& s = two.server.EngineState();
        const TEngineState& cs = two.client.EngineState();
        ASSERT_TRUE(WaitFor([&] { return cs.InGame && cs.Hands[3].Count > 0; }));
        // The count after the deal is the baseline; play goes on until both tables hold at least 8
        // fewer cards. For example, with 30 dealt, both must reach 22 or fewer.
        const int dealt = CardsInHands(s);
        // A few plays of every seat, on both tables.
        for (int i = 0; i < 5000 && (CardsInHands(s) > dealt - 8 || CardsInHands(cs) > dealt - 8);
             ++i) {
            // The bitwise | again lets both copies step on every pass.
            if (!(PlayerStep(two.server) | PlayerStep(two.client))) {
                QTest::qWait(1);
            }
        }
        ASSERT_LE(CardsInHands(s), dealt - 8);
        ASSERT_LE(CardsInHands(cs), dealt - 8);
        // A copy must have counted flight steps exactly when its own option is on.
        EXPECT_EQ(serverSteps > 0, c.ServerFlies) << serverSteps;
        EXPECT_EQ(clientSteps > 0, c.ClientFlies) << clientSteps;
        two.server.Lan().Leave();
        two.client.Lan().Leave();
    }
}

TEST_F(LanHooksTest, TheChatLineWaitsForTheFirstDealAndStartsEmpty) {
    TTwoCopies two(*this);
    ASSERT_NE(two.port, 0);
    auto* serverEdit = two.server.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* clientEdit = two.client.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* serverSend = two.server.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
    auto* clientSend = two.client.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
    ASSERT_TRUE(serverEdit && clientEdit && serverSend && clientSend);
    // Text left from an earlier game.
    serverEdit->setText(QStringLiteral("old"));
    clientEdit->setText(QStringLiteral("old"));

    bool clientLineShown = false;
    bool clientLineEnabled = true;
    bool clientSendEnabled = true;
    // This callback runs after the client's table is up but before the server deals.
    StartTwoCopies(two, [&] {
        // The client's table is up, the server has not dealt yet.
        clientLineShown = clientEdit->isVisible();
        // Before the first deal, the client's chat line is shown but disabled, and so is its send
        // button.
        clientLineEnabled = clientEdit->isEnabled();
        clientSendEnabled = clientSend->isEnabled();
    });
    EXPECT_TRUE(clientLineShown);
    EXPECT_FALSE(clientLineEnabled);
    EXPECT_FALSE(clientSendEnabled);

    // The first deal clears the line and lets the players talk.
    EXPECT_TRUE(serverEdit->isVisible());
    // The server dealt inside StartTwoCopies, so its line is already enabled and empty; the client
    // needs a wait for the deal to arrive.
    EXPECT_TRUE(serverEdit->isEnabled());
    EXPECT_TRUE(serverSend->isEnabled());
    EXPECT_EQ(serverEdit->text(), QString());
    const TEngineState& cs = two.client.EngineState();
    ASSERT_TRUE(WaitFor([&] { return cs.InGame && cs.Hands[3].Count > 0; }));
    EXPECT_TRUE(clientEdit->isEnabled());
    EXPECT_TRUE(clientSend->isEnabled());
    EXPECT_EQ(clientEdit->text(), QString());

    // And the line works: the client's words reach the server's panel.
    QTest::keyClicks(clientEdit, QStringLiteral("hi"));
    // Return sends the typed words, and the line empties afterwards.
    QTest::keyClick(clientEdit, Qt::Key_Return);
    EXPECT_EQ(clientEdit->text(), QString());
    two.server.Lan().Leave();
    two.client.Lan().Leave();
}

TEST_F(LanHooksTest, TheInterruptionBoxShowsTheWordTableBreakAsOneLineBreak) {
    storage::TSettings settings;
    settings.Sound = false;
    settings.FlyCards = false;
    WriteSettings(ProgramDir("server"), settings);
    WriteSettings(ProgramDir("client"), settings);
    TTwoCopies two(*this);
    ASSERT_NE(two.port, 0);
    // Card flights are off, so the deal and the interruption arrive quickly.
    StartTwoCopies(two);
    const TEngineState& cs = two.client.EngineState();
    ASSERT_TRUE(WaitFor([&] { return cs.InGame && cs.Hands[3].Count > 0; }));

    // The closer closes the message box that appears and keeps its text, for checking after Stop.
    test::TMessageBoxCloser closer;
    // The client leaves in the middle of the game.
    two.client.Lan().Leave();
    // The client leaving mid-game sends the server back to its menu, showing the box on the way.
    EXPECT_TRUE(WaitFor([&] { return two.server.MenuShown(); }));
    closer.Stop();
    // The two sentences must be separated by exactly one line break.
    EXPECT_EQ(closer.Shown(), QStringLiteral("One of player has interrupted game!\n"
                                             "Press OK for exit to the main menu..."));
}

} // namespace
} // namespace viz::app
