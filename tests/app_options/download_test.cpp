// The pack download against a one-shot HTTP server on the loopback.

#include "app/options/pack_files.h"
#include "options_fixture.h"

#include <arpa/inet.h>
#include <filesystem>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace viz::options {
namespace {

// Answers one request with `status` and `body`, and remembers the request line.
class OneShotServer {
public:
    // Binds a loopback listener to port 0 so the system picks a free port, then reads the chosen
    // port back with getsockname for Base().
    OneShotServer(std::string status, std::string body) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The status and body move into the thread. It calls accept once, so only one connection
        // is ever served.
        thread_ = std::thread([this, status = std::move(status), body = std::move(body)] {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            std::string request;
            char buffer[1024];
            // Reads until the blank line that ends the headers; a request body is left unread, and
            // a closed or failed read ends the loop with whatever arrived.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // Keeps only the request line. requestLine_ is written on this thread and read by
            // Finish only after join.
            requestLine_ = request.substr(0, request.find("\r\n"));
            // Content-Length and Connection: close tell the client where the body ends.
            const std::string reply = "HTTP/1.1 " + status +
                                      "\r\nContent-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            ::send(client, reply.data(), reply.size(), 0);
            ::close(client);
        });
    }
    ~OneShotServer() { Finish(); }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Stops the server (an unanswered accept returns) and gives the request
    // line it saw.
    std::string Finish() {
        // joinable guards a second call, so the destructor after an explicit Finish only returns
        // the stored line.
        if (thread_.joinable()) {
            ::shutdown(listener_, SHUT_RDWR);
            thread_.join();
            ::close(listener_);
        }
        return requestLine_;
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string requestLine_;
};

using PackDownload = testing::OptionsTest;

// The trailing slash on the base and the path in the request line show that the pack's path is
// appended to DownloadBase. Success disables the pack's button, writes the file into parent() and
// plays WToMenK.
TEST_F(PackDownload, APackFromTheServiceLandsInTheParentFolder) {
    OneShotServer server("200 OK", "radio stations");
    TOptionsContext context = Context();
    context.DownloadBase = server.Base() + "/";
    TFormOptions form(std::move(context));
    ASSERT_TRUE(form.DownloadButtons(5).front()->isEnabled());
    EXPECT_TRUE(form.DownloadPack(5));
    EXPECT_FALSE(form.DownloadButtons(5).front()->isEnabled());
    EXPECT_EQ(server.Finish(), "GET /downloads/progr/cards/ZazOdizo.rad HTTP/1.1");
    std::ifstream file(parent() / "ZazOdizo.rad");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "radio stations");
    EXPECT_EQ(sounds_, std::vector<std::string>{"WToMenK"});
}

// The inner scope destroys the server and the form before the folder is checked.
TEST_F(PackDownload, AFailedTransferLeavesNoFileAndPlaysWrongs) {
    {
        OneShotServer server("404 Not Found", "no such pack");
        TOptionsContext context = Context();
        context.DownloadBase = server.Base();
        TFormOptions form(std::move(context));
        EXPECT_FALSE(form.DownloadPack(3));
        EXPECT_TRUE(form.DownloadButtons(3).front()->isEnabled());
    }
    EXPECT_FALSE(std::filesystem::exists(parent() / "RudUrarO03.dll"));
    // rfind(name, 0) == 0 tests for a name starting with the pack's file name, so no partial file
    // with that prefix may remain either.
    for (const auto& entry : std::filesystem::directory_iterator(parent())) {
        EXPECT_NE(entry.path().filename().string().rfind("RudUrarO03.dll", 0), 0u)
            << entry.path() << " is left";
    }
    EXPECT_EQ(sounds_, std::vector<std::string>{"WWrongs"});
}

} // namespace
} // namespace viz::options
