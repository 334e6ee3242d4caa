// The connection guard and its listening server under a burst of clients and
// when the process runs out of open files.

#include "server/front/connection_guard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace viz::server {
namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "connection_guard_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until `done` or `ms` have passed.
bool SpinUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

int Connect(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What the server sent before it closed (or what came within `ms`).
std::string ReadAll(int fd, int ms) {
    std::string text;
    char buffer[1024];
    pollfd poller{fd, POLLIN, 0};
    while (::poll(&poller, 1, ms) > 0) {
        const auto got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

struct TServerUnderTest {
    explicit TServerUnderTest(TConnectionLimits limits) : Guard(std::move(limits)), Server(Guard) {
        Server.setListenBacklogSize(1024);
        EXPECT_TRUE(Server.listen(QHostAddress::LocalHost, 0));
        // What the HTTP server does: take every connection the guard lets through.
        QObject::connect(&Server, &QTcpServer::pendingConnectionAvailable, &Server, [this] {
            while (auto* socket = Server.nextPendingConnection())
                Admitted.push_back(socket);
            Peak = std::max(Peak, Guard.Connections() + Guard.OpenRefusals());
        });
    }
    QCoreApplication& Application = App(); // before the guard starts its timer
    TConnectionGuard Guard;
    TGuardedTcpServer Server;
    std::vector<QTcpSocket*> Admitted;
    std::size_t Peak = 0;
};

TEST(ConnectionGuard, BurstBeyondTheCapIsAnswered503WithoutHoldingAFileEach) {
    TConnectionLimits limits;
    limits.ConnectionsPerAddress = 1000;
    limits.MaxConnections = 40;
    limits.LingeringRefusals = 8;
    TServerUnderTest test(limits);

    // The whole burst waits in the backlog and is accepted in one go.
    std::vector<int> clients;
    for (int i = 0; i < 120; ++i) {
        const int fd = Connect(test.Server.serverPort());
        ASSERT_GE(fd, 0) << "client " << i;
        clients.push_back(fd);
    }
    ASSERT_TRUE(SpinUntil([&] { return test.Admitted.size() == 40; }, 5000));
    SpinUntil([] { return false; }, 200);

    // The admitted and the refused ones still open never exceed the cap and
    // the lingering allowance (40 / 4 = 10, at most 8).
    EXPECT_LE(test.Peak, 40u + 8u);
    int refused = 0;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const auto answer = ReadAll(clients[i], i < 40 ? 0 : 2000);
        if (!answer.empty()) {
            EXPECT_EQ(answer.rfind("HTTP/1.1 503 ", 0), 0u) << answer;
            ++refused;
        }
        ::close(clients[i]);
    }
    EXPECT_EQ(refused, 80);
    SpinUntil([&] { return test.Guard.Connections() == 0 && test.Guard.OpenRefusals() == 0; },
              5000);
    EXPECT_EQ(test.Guard.Connections(), 0u);
    EXPECT_EQ(test.Guard.OpenRefusals(), 0u);
}

TEST(ConnectionGuard, ListeningResumesAfterOpenFilesRanOut) {
    TConnectionLimits limits;
    TServerUnderTest test(limits);
    bool acceptFailed = false;
    QObject::connect(&test.Server, &QTcpServer::acceptError, &test.Server,
                     [&acceptFailed] { acceptFailed = true; });
    // Once through the error path with files to spare: the sanitizers' first
    // look at a type needs a pipe, which they could not have below.
    emit test.Server.acceptError(QAbstractSocket::SocketResourceError);
    SpinUntil([] { return false; }, 400);
    acceptFailed = false;

    // The client's socket is made first; then the open files are used up, so
    // that the server cannot accept it.
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 4096);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        filler.push_back(fd);
    const int openError = errno;

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(test.Server.serverPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connected = ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    SpinUntil([&] { return acceptFailed; }, 2000);

    for (const int fd : filler)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_EQ(openError, EMFILE);
    ASSERT_EQ(connected, 0);
    ASSERT_TRUE(acceptFailed);

    // Once files are free again the waiting client is taken, and so are new ones.
    EXPECT_TRUE(SpinUntil([&] { return test.Admitted.size() == 1; }, 3000));
    const int later = Connect(test.Server.serverPort());
    ASSERT_GE(later, 0);
    EXPECT_TRUE(SpinUntil([&] { return test.Admitted.size() == 2; }, 3000));
    ::close(client);
    ::close(later);
}

} // namespace
} // namespace viz::server
