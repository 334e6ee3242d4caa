// The server over HTTPS with a certificate of its own.

#include "local_server.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace viz::test {
namespace {

TEST(ServerTls, ServesHttpsWithTheGivenCertificate) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vizovu3-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto key = (folder / "key.pem").string();
    const auto cert = (folder / "cert.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -keyout " + key + " -out " +
                             cert + " -days 2 -subj /CN=127.0.0.1 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "openssl is not available to make a certificate";
    }
    {
        TLocalServerOptions options;
        options.ExtraArguments = {"--tls-cert", cert, "--tls-key", key};
        TLocalServer server(options);

        int argc = 1;
        char name[] = "server_tls_test";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        QSslSocket socket;
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(server.Port()));
        ASSERT_TRUE(socket.waitForEncrypted(10000)) << socket.errorString().toStdString();
        EXPECT_EQ(socket.peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0),
                  "127.0.0.1");
        socket.write("GET /get_ip.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QByteArray reply;
        while (socket.waitForReadyRead(5000))
            reply += socket.readAll();
        reply += socket.readAll();
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << reply.toStdString();
        EXPECT_TRUE(reply.endsWith("\r\n\r\n127.0.0.1")) << reply.toStdString();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace viz::test
