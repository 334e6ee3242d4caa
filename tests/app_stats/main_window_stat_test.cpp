// The main window's statistics against the real server: the popup item waits
// for the intro and stands after "Chat"; the item and the menu's statistics
// panel open the window on the server's figures; a like reaches the server
// and the settings file at once.

#include "app/form1.h"
#include "app/services/online_services.h"
#include "app/stats/form_stat.h"
#include "local_server.h"
#include "main_window_support.h"
#include "online/http/http_client.h"
#include "online/stats/http_statistics_service.h"
#include "table/controls/image_control.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

namespace viz::app {
namespace {

// Gives each test its own loopback server and a settings file that matches it.
class MainWindowStat : public test::MainWindowTest {
protected:
    // The server has to exist before the settings are written, because the delivered settings take
    // their addresses from a TOnlineServices built on the server's base. The nick "Ivan" is what a
    // like sends, and it comes back later as Stat4.
    void SetUp() override {
        MainWindowTest::SetUp();
        server_ = std::make_unique<viz::test::TLocalServer>();
        // A complete settings file for this server, from a player who has
        // not liked the game yet.
        TOnlineServices services(server_->Base());
        storage::TSettings settings = storage::DeliveredSettings(services.BuiltInAddresses());
        settings.Liked = false;
        settings.TopNick = "Ivan";
        WriteSettings(settings);
    }

    // The quick form environment, aimed at this test's server.
    TFormEnvironment Environment() const {
        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = server_->Base();
        return environment;
    }

    // Runs `act` once on the statistics window as soon as it is up.
    static void OnStatWindow(std::function<void(stats::TFStat&)> act) {
        // The timer lives on the heap because the caller blocks in the modal window. It polls
        // every 5 ms, stops and schedules its own deletion on the first tick that finds a visible
        // statistics window, and only then calls `act`, so `act` cannot run twice.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            auto* window = dynamic_cast<stats::TFStat*>(QApplication::activeModalWidget());
            if (window && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(*window);
            }
        });
        timer->start(5);
    }

    // Reads the figures straight from the server, apart from any window, so the tests can compare
    // the two.
    std::optional<online::TWxlStat> ServerStatistics() {
        online::http::HttpClient client;
        online::HttpStatisticsService service(client,
                                              [this] { return server_->Base() + "stat.php"; });
        return service.ReadStatistics();
    }

    std::unique_ptr<viz::test::TLocalServer> server_;
};

// The Statistics item stays disabled while the intro runs; a click on the form ends the intro and
// shows the menu, and only then is the item enabled.
TEST_F(MainWindowStat, TheItemWaitsForTheIntroAndOpensTheWindowOnTheServersFigures) {
    TForm1 form(dir_, Environment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    auto* item = form.findChild<QAction*>(QStringLiteral("MStat"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), "Statistics");
    EXPECT_FALSE(item->isEnabled());
    QTest::mouseClick(&form, Qt::LeftButton);
    ASSERT_TRUE(form.MenuShown());
    EXPECT_TRUE(item->isEnabled());
    const QList<QAction*> actions = form.findChild<QMenu*>()->actions();
    const auto chat = actions.indexOf(form.findChild<QAction*>(QStringLiteral("MChat")));
    EXPECT_EQ(actions.indexOf(item), chat + 1) << "right after the chat";

    const auto onServer = ServerStatistics();
    ASSERT_TRUE(onServer);
    // The form's own start has already been counted, so the server reports at least one start.
    EXPECT_GE(onServer->Stat1, 1) << "the start was counted";
    std::string starts;
    bool likeOn = false;
    OnStatWindow([&](stats::TFStat& window) {
        starts = window.Cell(1, 0).toStdString();
        likeOn = window.ButtonLike()->isEnabled();
        window.accept();
    });
    // The trigger blocks until the callback has read the window and accepted it.
    item->trigger();
    EXPECT_EQ(starts, std::to_string(onServer->Stat1));
    EXPECT_TRUE(likeOn);
}

// A mouse release on the ImClock2 panel opens the same window. A like made there raises the
// server's Stat3 by one, names "Ivan" as Stat4 and writes Liked to the settings file before the
// window closes.
TEST_F(MainWindowStat, ThePanelOpensTheWindowAndALikeIsSavedAtOnce) {
    TForm1 form(dir_, Environment());
    test::ToMenu(form);
    const auto before = ServerStatistics();
    ASSERT_TRUE(before);

    auto* panel = form.findChild<table::TImageControl*>(QStringLiteral("ImClock2"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->OnMouseUp);
    std::string lastLike;
    OnStatWindow([&](stats::TFStat& window) {
        window.ButtonLike()->click();
        lastLike = window.Cell(1, 3).toStdString();
        window.accept();
    });
    // A synthetic left-button release at (5, 5), handed straight to the panel's OnMouseUp handler.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    panel->OnMouseUp(&release);
    EXPECT_EQ(lastLike, "Ivan");

    const auto after = ServerStatistics();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Stat3, before->Stat3 + 1);
    EXPECT_EQ(after->Stat4, "Ivan");
    EXPECT_TRUE(ReadSettings().Liked) << "the settings file was written after the like";

    // The next opening finds the button off.
    bool likeOn = true;
    OnStatWindow([&](stats::TFStat& window) {
        likeOn = window.ButtonLike()->isEnabled();
        window.accept();
    });
    // The menu item opens a fresh window, and it finds the button off because the saved settings
    // already record the like.
    form.findChild<QAction*>(QStringLiteral("MStat"))->trigger();
    EXPECT_FALSE(likeOn);
}

} // namespace
} // namespace viz::app
