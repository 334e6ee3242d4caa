// The window's wait for a request: the event loop turns (timers, painting)
// while mouse, keyboard and socket events wait until the reply is in.

#include "app/http/request_wait.h"
#include "scripted_http_server.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace viz::app::http {
namespace {

using online::http::HttpClient;
using online::http::THttpReply;

// A widget that notes what reached it and whether a request was waiting.
class TProbe : public QWidget {
public:
    // Paints counts every paint event. PaintsWhileWaiting counts only those that arrive while
    // RequestInProgress() is true, so painting during the wait can be told apart from painting
    // after it.
    int Paints = 0;
    int PaintsWhileWaiting = 0;
    // Inputs counts mouse presses and key presses together. InputsWhileWaiting counts those seen
    // while a request was in progress; the first test requires it to stay 0.
    int Inputs = 0;
    int InputsWhileWaiting = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++Paints;
        PaintsWhileWaiting += RequestInProgress() ? 1 : 0;
    }
    void mousePressEvent(QMouseEvent*) override { Input(); }
    void keyPressEvent(QKeyEvent*) override { Input(); }

private:
    // Both input handlers share this counter, so the one mouse press and one key press posted by
    // the first test add up to 2.
    void Input() {
        ++Inputs;
        InputsWhileWaiting += RequestInProgress() ? 1 : 0;
    }
};

class RequestWait : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp ends SetUp, and the test body is then not run.
        if (!online::http::HttpTransportAvailable()) {
            GTEST_SKIP() << "libcurl is not installed";
        }
        probe_.resize(200, 100);
        probe_.show();
        // The window must be exposed before the body runs; otherwise the update() posted during
        // the wait might never produce a paint event, and PaintsWhileWaiting would stay 0.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe_));
    }

    TProbe probe_;
};

TEST_F(RequestWait, TheLoopTurnsWhileInputWaitsForTheReply) {
    // The server answers slowly with the body "ok$5", which keeps PostRaw blocked long enough for
    // the 100 ms single shot below to fire inside the wait.
    testing::TScriptedHttpServer server(testing::SlowAnswer(600, "ok$5"));
    HttpClient client;
    // With WaitingRunner() set, the client's transfer goes through the waiting path, so timers can
    // fire and RequestInProgress() is true while PostRaw blocks.
    client.SetRunner(WaitingRunner());

    int ticks = 0;
    bool waitingSeenByTimer = false;
    bool waitCursorShown = false;
    QTimer ticker;
    // An interval of 0 fires on every pass of the event loop, so ticks counts how often the loop
    // turned while PostRaw was blocked; more than 10 is required.
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        waitingSeenByTimer = waitingSeenByTimer || RequestInProgress();
    });
    ticker.start();
    // This runs inside the wait. It samples the override cursor, asks for a repaint, and posts one
    // mouse press and one key press, which must not reach the probe before PostRaw returns.
    QTimer::singleShot(100, [&] {
        waitCursorShown = QApplication::overrideCursor() &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        probe_.update();
        const QPointF at(10, 10);
        QCoreApplication::postEvent(&probe_, new QMouseEvent(QEvent::MouseButtonPress, at, at,
                                                             probe_.mapToGlobal(at), Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&probe_,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    });

    // The flag is clear before the call and again after it, so it covers only the span of the
    // request.
    EXPECT_FALSE(RequestInProgress());
    const THttpReply reply = client.PostRaw(server.Base() + "/", "gid=91");
    EXPECT_FALSE(RequestInProgress());
    ticker.stop();

    EXPECT_TRUE(reply.Ok) << reply.Error;
    EXPECT_EQ(reply.Body, "ok$5");
    EXPECT_GT(ticks, 10);
    EXPECT_TRUE(waitingSeenByTimer);
    EXPECT_TRUE(waitCursorShown);
    // Once the request has ended, no override cursor may remain pushed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_GE(probe_.PaintsWhileWaiting, 1);
    EXPECT_EQ(probe_.Inputs, 0); // held back until the request is over

    // qWait turns the loop again, so the held input is delivered now: two events, neither counted
    // as arriving while waiting.
    QTest::qWait(50);
    EXPECT_EQ(probe_.Inputs, 2);
    EXPECT_EQ(probe_.InputsWhileWaiting, 0);
}

// A connection to a QTcpServer is opened during a slow Get; the listener's newConnection must not
// fire until the reply is in.
TEST_F(RequestWait, SocketEventsWaitForTheReply) {
    testing::TScriptedHttpServer server(testing::SlowAnswer(400, "ok"));
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    int connections = 0;
    bool connectedWhileWaiting = false;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        ++connections;
        connectedWhileWaiting = connectedWhileWaiting || RequestInProgress();
    });
    int peer = -1;
    QTimer::singleShot(50, [&] {
        // A plain POSIX socket is used so that the TCP handshake to loopback completes in the
        // kernel without Qt's loop; only the listener's notice of it depends on event delivery.
        peer = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(listener.serverPort());
        ::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address);
    });

    HttpClient client;
    client.SetRunner(WaitingRunner());
    EXPECT_TRUE(client.Get(server.Base() + "/").Ok);
    // peer holding a descriptor shows that the 50 ms timer did run during the Get.
    EXPECT_NE(peer, -1);
    // No connection has been reported yet, because the socket notification was held back until the
    // Get returned.
    EXPECT_EQ(connections, 0);

    // This allows up to 2000 ms for the held notification to be delivered now that nothing is
    // waiting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return connections == 1; }, 2000));
    EXPECT_FALSE(connectedWhileWaiting);
    ::close(peer);
}

// A second RunWaiting is started from a timer that fires inside the first one. Both must return
// replies, and the outer one must stay marked as waiting after the inner one ends.
TEST_F(RequestWait, ARequestStartedWhileAnotherWaitsNestsAndBothEnd) {
    testing::TScriptedHttpServer server(testing::SlowAnswer(200, "ok"));
    THttpReply inner;
    int depthSeen = 0;
    QTimer::singleShot(20, [&] {
        inner = RunWaiting([&] {
            HttpClient client;
            return client.Get(server.Base() + "/inner");
        });
        // The inner call has already returned here, so true can only come from the outer call.
        // Ending the inner wait therefore must not clear the in-progress state.
        depthSeen = RequestInProgress() ? 1 : 0; // the outer one still waits
    });
    const THttpReply outer = RunWaiting([&] {
        HttpClient client;
        return client.Get(server.Base() + "/outer");
    });
    EXPECT_TRUE(outer.Ok) << outer.Error;
    EXPECT_TRUE(inner.Ok) << inner.Error;
    EXPECT_EQ(depthSeen, 1);
    // After both calls have ended, nothing is in progress any more.
    EXPECT_FALSE(RequestInProgress());
}

// Called from a thread other than the window's, RunWaiting runs the callable on that same thread
// and does not report a request in progress.
TEST(RequestWaitOffThread, ATransferOffTheWindowsThreadRunsInPlace) {
    bool sameThread = false;
    // The value starts as true, so a false result proves the callable ran and saw no waiting
    // state.
    bool waiting = true;
    std::thread other([&] {
        const std::thread::id caller = std::this_thread::get_id();
        RunWaiting([&] {
            sameThread = std::this_thread::get_id() == caller;
            waiting = RequestInProgress();
            return THttpReply{};
        });
    });
    other.join();
    EXPECT_TRUE(sameThread);
    EXPECT_FALSE(waiting);
}

} // namespace
} // namespace viz::app::http
