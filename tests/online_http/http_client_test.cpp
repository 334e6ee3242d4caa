// The HTTP client against a scripted server on the loopback: the exact bytes
// of its requests, cookies, redirects, and every way a server can fail it.

#include "online/http/http_client.h"
#include "online/http/request_body.h"
#include "scripted_http_server.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

namespace viz::online::http {
namespace {

using viz::testing::Answer;
using viz::testing::TConnection;
using viz::testing::TRecordedRequest;
using viz::testing::TScriptedHttpServer;
using Clock = std::chrono::steady_clock;

// Small limits so that the fault cases end quickly.
THttpLimits TestLimits() {
    // Both time-outs are 1 s and the reply cap is 64 KiB; the cap cases below use 64 * 1024 bytes
    // and one byte more.
    THttpLimits limits;
    limits.ConnectTimeoutMs = 1000;
    limits.TotalTimeoutMs = 1000;
    limits.MaxReplyBytes = 64 * 1024;
    return limits;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class HttpClientTest : public ::testing::Test {
protected:
    // Every test in this fixture, and in DownloadTest, which calls this SetUp, is skipped when no
    // HTTP transport is available.
    void SetUp() override {
        if (!HttpTransportAvailable()) {
            GTEST_SKIP() << "libcurl is not installed";
        }
    }
};

TEST_F(HttpClientTest, RawPostSendsTheBodyByteForByteWithTheServiceHeaders) {
    TScriptedHttpServer server(Answer("200 OK", "ok$17"));
    HttpClient client(TestLimits());
    // Windows-1251 letters, a blank, "+", "%" and "&" stay exactly as given.
    const std::string body = "gid=91&nick=\xC0\xED\xED\xE0 \xFF+%41&pw=";
    const THttpReply reply = client.PostRaw(server.Base() + "/acc/srv.php", body);
    EXPECT_TRUE(reply.Ok) << reply.Error;
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, "ok$17");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const TRecordedRequest& request = requests[0];
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, "/acc/srv.php");
    EXPECT_EQ(request.Body, body);
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.Header("User-Agent"), "VavAverEvadid");
    EXPECT_EQ(request.Header("Accept"), "text/html, */*");
    // Without an "Expect" header the server never has to send "100 Continue" before it gets the
    // body.
    EXPECT_FALSE(request.HasHeader("Expect"));
}

TEST_F(HttpClientTest, FieldsPostSendsThePercentEncodedFields) {
    TScriptedHttpServer server(Answer("200 OK", "is"));
    HttpClient client(TestLimits());
    const std::string text =
        FieldsText({{"nick", "Anna Li"}, {"pw", "\xD0\x96&="}, {"label0", "0"}});
    const THttpReply reply = client.PostFields(server.Base() + "/p", text);
    EXPECT_TRUE(reply.Ok) << reply.Error;
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Body, "nick=Anna+Li&&pw=%D0%96%26%3D&&label0=0");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Header("User-Agent"), "VavAverEvadid");
}

TEST_F(HttpClientTest, ALargeBodyIsSentWithoutWaitingForContinue) {
    TScriptedHttpServer server(Answer("200 OK", "ok"));
    HttpClient client(TestLimits());
    // 200 KiB is well over the 64 KiB cap and still goes through, so the cap is on replies, not on
    // request bodies.
    const std::string body(200 * 1024, 'z');
    const auto start = Clock::now();
    const THttpReply reply = client.PostRaw(server.Base() + "/", body);
    EXPECT_TRUE(reply.Ok) << reply.Error;
    EXPECT_LT(SecondsSince(start), 0.9); // curl would wait 1 s for a "100 Continue"
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Body, body);
}

TEST_F(HttpClientTest, ACookieSetByOneReplyGoesWithTheNextPostButNotWithAGet) {
    int answered = 0;
    // Only the first reply sets the cookie (answered is 0 only once), so the Cookie header on the
    // second request can only come from the client's store.
    TScriptedHttpServer server([&answered](const TRecordedRequest&, TConnection& connection) {
        const std::string cookie = answered++ == 0 ? "Set-Cookie: sid=a1b2; Path=/\r\n" : "";
        connection.Send(viz::testing::HttpReply("200 OK", "ok", cookie));
    });
    HttpClient client(TestLimits());
    EXPECT_TRUE(client.PostRaw(server.Base() + "/login", "nick=a").Ok);
    EXPECT_TRUE(client.PostRaw(server.Base() + "/list", "gid=91").Ok);
    EXPECT_TRUE(client.Get(server.Base() + "/news.txt").Ok);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].HasHeader("Cookie"));
    EXPECT_EQ(requests[1].Header("Cookie"), "sid=a1b2");
    // A GET is a transfer of its own: the default headers, no cookies.
    EXPECT_EQ(requests[2].Method, "GET");
    EXPECT_FALSE(requests[2].HasHeader("Cookie"));
    // The GET has a User-Agent other than the one the POSTs send.
    EXPECT_NE(requests[2].Header("User-Agent"), "VavAverEvadid");
    EXPECT_FALSE(requests[2].HasHeader("Content-Type"));
}

// Two clients on one server: the cookie the first client got is not sent by the second.
TEST_F(HttpClientTest, CookiesBelongToTheirClient) {
    TScriptedHttpServer server(Answer("200 OK", "ok", "Set-Cookie: sid=1\r\n"));
    HttpClient first(TestLimits());
    HttpClient second(TestLimits());
    EXPECT_TRUE(first.PostRaw(server.Base() + "/", "a").Ok);
    EXPECT_TRUE(second.PostRaw(server.Base() + "/", "b").Ok);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[1].HasHeader("Cookie"));
}

// Answers "/r<n>" with a redirect to "/r<n-1>" and "/r0" with the document.
viz::testing::TScript RedirectChain() {
    return [](const TRecordedRequest& request, TConnection& connection) {
        // substr(2) drops "/r", so "/r5" gives 5; each request is sent on to "/r<n-1>" until "/r0"
        // answers, which makes "/r5" take five redirects and "/r6" six.
        const int n = std::stoi(request.Target.substr(2));
        connection.Send(
            n == 0 ? viz::testing::HttpReply("200 OK", "document")
                   : viz::testing::HttpReply("302 Found", "",
                                             "Location: /r" + std::to_string(n - 1) + "\r\n"));
    };
}

TEST_F(HttpClientTest, AGetFollowsUpToFiveRedirects) {
    TScriptedHttpServer server(RedirectChain());
    HttpClient client(TestLimits());
    const THttpReply five = client.Get(server.Base() + "/r5");
    EXPECT_TRUE(five.Ok) << five.Error;
    EXPECT_EQ(five.Body, "document");
    // Six redirects are one too many: the reply fails with an empty body.
    const THttpReply six = client.Get(server.Base() + "/r6");
    EXPECT_FALSE(six.Ok);
    EXPECT_TRUE(six.Body.empty());
}

TEST_F(HttpClientTest, APostDoesNotFollowARedirect) {
    TScriptedHttpServer server(RedirectChain());
    HttpClient client(TestLimits());
    // The POST stops at the 302: the reply fails but reports status 302, and only one request
    // reached the server.
    const THttpReply reply = client.PostRaw(server.Base() + "/r1", "a=1");
    EXPECT_FALSE(reply.Ok);
    EXPECT_EQ(reply.Status, 302);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, ARedirectToAnotherSchemeIsRefused) {
    TScriptedHttpServer server(Answer("302 Found", "", "Location: file:///etc/passwd\r\n"));
    HttpClient client(TestLimits());
    // The file: target is never fetched; the reply fails with no body.
    const THttpReply reply = client.Get(server.Base() + "/");
    EXPECT_FALSE(reply.Ok);
    EXPECT_TRUE(reply.Body.empty());
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
    HttpClient client(TestLimits());
    int ran = 0;
    // The runner counts transfers; ran staying 0 shows each bad address is refused before a
    // transfer is handed to the runner.
    client.SetRunner([&ran](const std::function<THttpReply()>& transfer) {
        ++ran;
        return transfer();
    });
    // Bad addresses: empty, other schemes, no host, no scheme, a blank, a newline and, by the
    // length-11 constructor, a NUL inside the host.
    const std::vector<std::string> urls = {"",
                                           "ftp://127.0.0.1/x",
                                           "file:///etc/passwd",
                                           "gopher://127.0.0.1/",
                                           "http://",
                                           "127.0.0.1/page",
                                           "http://exa mple.org/",
                                           "http://a\nb/",
                                           std::string("http://a\0b/", 11)};
    for (const std::string& url : urls) {
        const THttpReply reply = client.PostRaw(url, "a=1");
        EXPECT_FALSE(reply.Ok) << url;
        EXPECT_FALSE(reply.Error.empty()) << url;
        EXPECT_FALSE(client.Get(url).Ok) << url;
    }
    EXPECT_EQ(ran, 0);
}

// Every way a server can fail a request: the reply comes back with Ok
// cleared, no body, and the status when one arrived.
TEST_F(HttpClientTest, ServerFaultsFailTheRequest) {
    const struct {
        const char* name;
        viz::testing::TScript script;
        // The status expected in the reply, or 0 where no status line arrives.
        long status;
    } cases[] = {
        {"server error", Answer("500 Internal Server Error", "ok$1"), 500},
        {"not found", Answer("404 Not Found", "ok"), 404},
        {"no content yet", Answer("100 Continue", ""), 0},
        {"garbage instead of HTTP", viz::testing::Garbage(), 0},
        {"silence until the total time-out", viz::testing::Silence(), 0},
        {"a body that never ends", viz::testing::EndlessBody(), 200},
        {"a length over the cap", Answer("200 OK", std::string(64 * 1024 + 1, 'x')), 200},
        {"a closed connection", [](const TRecordedRequest&, TConnection&) {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TScriptedHttpServer server(c.script);
        HttpClient client(TestLimits());
        const auto start = Clock::now();
        const THttpReply post = client.PostRaw(server.Base() + "/", "a=1");
        EXPECT_FALSE(post.Ok);
        EXPECT_TRUE(post.Body.empty());
        EXPECT_FALSE(post.Error.empty());
        // The status of the "no content yet" case is not checked.
        if (std::string(c.name) != "no content yet") {
            EXPECT_EQ(post.Status, c.status);
        }
        // A GET against the same failing server must fail the same way.
        const THttpReply get = client.Get(server.Base() + "/");
        EXPECT_FALSE(get.Ok);
        EXPECT_TRUE(get.Body.empty());
        // Within the total time-out (1 s each) and some slack.
        EXPECT_LT(SecondsSince(start), 3.0);
    }
}

// A reply of exactly 64 * 1024 bytes is accepted; the case with one byte more fails above, so the
// cap itself is allowed.
TEST_F(HttpClientTest, AReplyExactlyAtTheCapArrives) {
    TScriptedHttpServer server(Answer("200 OK", std::string(64 * 1024, 'x')));
    HttpClient client(TestLimits());
    const THttpReply reply = client.PostRaw(server.Base() + "/", "");
    EXPECT_TRUE(reply.Ok) << reply.Error;
    EXPECT_EQ(reply.Body.size(), 64u * 1024);
}

TEST_F(HttpClientTest, AnEndlessBodyIsCutAtTheCapBeforeTheTimeOut) {
    TScriptedHttpServer server(viz::testing::EndlessBody());
    THttpLimits limits = TestLimits();
    // With a 20 s total time-out, finishing under 2 s shows the cap ended the transfer, not a
    // timer.
    limits.TotalTimeoutMs = 20000;
    HttpClient client(limits);
    const auto start = Clock::now();
    const THttpReply reply = client.PostRaw(server.Base() + "/", "");
    EXPECT_FALSE(reply.Ok);
    EXPECT_NE(reply.Error.find("larger than"), std::string::npos) << reply.Error;
    EXPECT_LT(SecondsSince(start), 2.0);
}

TEST_F(HttpClientTest, AClosedPortFailsAtOnce) {
    HttpClient client(TestLimits());
    // ClosedPort gives a loopback port with no listener; the refused connection fails with status
    // 0 well before the 1 s connect time-out.
    const std::string url = "http://127.0.0.1:" + std::to_string(viz::testing::ClosedPort()) + "/";
    const auto start = Clock::now();
    const THttpReply reply = client.PostRaw(url, "a=1");
    EXPECT_FALSE(reply.Ok);
    EXPECT_EQ(reply.Status, 0);
    EXPECT_FALSE(client.Get(url).Ok);
    EXPECT_LT(SecondsSince(start), 0.5);
}

TEST_F(HttpClientTest, TheReadTimeOutEndsASilentRequestAndStaysSet) {
    TScriptedHttpServer server(viz::testing::Silence());
    THttpLimits limits = TestLimits();
    limits.TotalTimeoutMs = 20000;
    HttpClient client(limits);
    // The read time-out is off (0) until set; once set to 3000 it ends a silent request after
    // about 3 s despite the 20 s total, names "3000 ms" in the error, and keeps its value
    // afterwards.
    EXPECT_EQ(client.ReadTimeout(), 0);
    client.SetReadTimeout(3000);
    const auto start = Clock::now();
    const THttpReply reply = client.PostRaw(server.Base() + "/", "gid=91");
    const double seconds = SecondsSince(start);
    EXPECT_FALSE(reply.Ok);
    EXPECT_NE(reply.Error.find("3000 ms"), std::string::npos) << reply.Error;
    EXPECT_GE(seconds, 2.95);
    EXPECT_LT(seconds, 3.5);
    EXPECT_EQ(client.ReadTimeout(), 3000);
}

TEST_F(HttpClientTest, TheReadTimeOutCountsFromTheLastByte) {
    // Six bytes 150 ms apart take 0.9 s in all, more than the read time-out
    // of 400 ms but never that long without a byte.
    TScriptedHttpServer server(viz::testing::Trickle(6, 150));
    THttpLimits limits = TestLimits();
    // The total time-out of 5 s is well above the 0.9 s the trickle takes, so only the read
    // time-out can end these requests.
    limits.TotalTimeoutMs = 5000;
    HttpClient client(limits);
    client.SetReadTimeout(400);
    const THttpReply slow = client.PostRaw(server.Base() + "/", "");
    EXPECT_TRUE(slow.Ok) << slow.Error;
    EXPECT_EQ(slow.Body, "abcdef");

    // A gap longer than the time-out in the middle of the body fails.
    TScriptedHttpServer stalling(viz::testing::Trickle(3, 600));
    const auto start = Clock::now();
    // Three bytes 600 ms apart: the first gap is over 400 ms, so the request fails within 0.55 s.
    // This also shows the read time-out set before still applies to a later GET.
    const THttpReply stalled = client.Get(stalling.Base() + "/");
    EXPECT_FALSE(stalled.Ok);
    EXPECT_LT(SecondsSince(start), 0.55);
}

TEST_F(HttpClientTest, EveryRequestGoesThroughTheRunnerOneAtATime) {
    TScriptedHttpServer server(Answer("200 OK", "ok"));
    HttpClient client(TestLimits());
    int ran = 0;
    THttpReply nested;
    // A runner for every kind of request. ran ends at 4 for the four outer calls and the server
    // sees 4 requests, so the nested request is refused before it reaches the runner or the
    // network.
    client.SetRunner([&](const std::function<THttpReply()>& transfer) {
        ++ran;
        // A request made while another one waits (say from a timer) is
        // refused rather than sharing the client's connection.
        if (ran == 1) {
            nested = client.PostRaw(server.Base() + "/", "nested");
        }
        return transfer();
    });
    EXPECT_TRUE(client.PostRaw(server.Base() + "/", "a").Ok);
    EXPECT_FALSE(nested.Ok);
    EXPECT_FALSE(nested.Error.empty());
    EXPECT_TRUE(client.PostFields(server.Base() + "/", "b=2").Ok);
    EXPECT_TRUE(client.Get(server.Base() + "/").Ok);
    // DownloadToFile also goes through the runner; its temporary folder is made only for this call
    // and removed after it.
    const auto folder = std::filesystem::temp_directory_path() / "viz_http_runner_test";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(client.DownloadToFile(server.Base() + "/", folder / "file", 1024));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(HttpClientTest, ARunnerThatThrowsFailsOnlyItsRequest) {
    TScriptedHttpServer server(Answer("200 OK", "ok"));
    HttpClient client(TestLimits());
    // An exception thrown by the runner becomes the failed reply's Error text; SetRunner({}) then
    // takes the runner away and requests run directly again.
    client.SetRunner([](const std::function<THttpReply()>&) -> THttpReply {
        throw std::runtime_error("no worker thread");
    });
    const THttpReply failed = client.PostRaw(server.Base() + "/", "a");
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.Error, "no worker thread");
    client.SetRunner({});
    EXPECT_TRUE(client.PostRaw(server.Base() + "/", "b").Ok);
}

TEST_F(HttpClientTest, TheTransferMayRunOnAnotherThread) {
    TScriptedHttpServer server(Answer("200 OK", "ok", "Set-Cookie: s=1\r\n"));
    HttpClient client(TestLimits());
    // The runner moves each transfer to a worker thread and joins it; the cookie from the first
    // reply is still sent with the second request.
    client.SetRunner([](const std::function<THttpReply()>& transfer) {
        THttpReply reply;
        std::thread worker([&] { reply = transfer(); });
        worker.join();
        return reply;
    });
    EXPECT_TRUE(client.PostRaw(server.Base() + "/", "a").Ok);
    EXPECT_TRUE(client.PostRaw(server.Base() + "/", "b").Ok);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].Header("Cookie"), "s=1");
}

// Gives each run a folder named by process id, with Pack.dll as the download target.
class DownloadTest : public HttpClientTest {
protected:
    void SetUp() override {
        HttpClientTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("viz_download_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        target_ = folder_ / "Pack.dll";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Known old content, so a failed download can be shown to leave the target as it was.
    void WriteOld() { std::ofstream(target_, std::ios::binary) << "old pack"; }
    // Any file in the folder besides the target is a temporary file left.
    bool PartLeft() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path() != target_) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path folder_;
    std::filesystem::path target_;
};

TEST_F(DownloadTest, AWholeTransferReplacesTheTarget) {
    // The length-10 constructor keeps the NUL and 0xFF bytes, so the download must copy binary
    // bytes unchanged over the old file with a single GET.
    const std::string bytes("MZ\0\x01\xFF pack", 10);
    TScriptedHttpServer server(Answer("200 OK", bytes));
    WriteOld();
    HttpClient client(TestLimits());
    EXPECT_TRUE(client.DownloadToFile(server.Base() + "/downloads/Pack.dll", target_, 1024));
    EXPECT_EQ(Read(target_), bytes);
    EXPECT_FALSE(PartLeft());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Method, "GET");
}

TEST_F(DownloadTest, AFailedTransferKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const struct {
        const char* name;
        viz::testing::TScript script;
        std::size_t cap;
    } cases[] = {
        {"not found", Answer("404 Not Found", "no such file"), 1024},
        {"empty", Answer("200 OK", ""), 1024},
        {"over the cap", Answer("200 OK", std::string(2000, 'x')), 1024},
        {"endless", viz::testing::EndlessBody(), 100 * 1024},
        {"cut short",
         [](const TRecordedRequest&, TConnection& connection) {
             connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
         },
         1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TScriptedHttpServer server(c.script);
        // The old content is written again before each case, so every case starts from the same
        // target.
        WriteOld();
        HttpClient client(TestLimits());
        EXPECT_FALSE(client.DownloadToFile(server.Base() + "/Pack.dll", target_, c.cap));
        EXPECT_EQ(Read(target_), "old pack");
        EXPECT_FALSE(PartLeft());
    }
}

TEST_F(DownloadTest, TwoTransfersToOneTargetAtOnceBothSucceedAndTheFileIsWhole) {
    // Each server sends half its body, then waits until the other transfer
    // has started too, so both temporary files are open at once.
    std::atomic<int> started{0};
    // Each script sends the headers and the first half of its body, counts itself as started,
    // waits until both have started (giving up after 5 s), and then sends the rest.
    const auto halves = [&started](std::string body) {
        return [&started, body](const TRecordedRequest&, TConnection& connection) {
            connection.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\n\r\n" + body.substr(0, body.size() / 2));
            ++started;
            const auto give_up = Clock::now() + std::chrono::seconds(5);
            while (started < 2 && Clock::now() < give_up) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            connection.Send(body.substr(body.size() / 2));
        };
    };
    const std::string first(3000, 'a');
    const std::string second(5000, 'b');
    TScriptedHttpServer one(halves(first));
    TScriptedHttpServer two(halves(second));
    WriteOld();
    bool firstOk = false;
    bool secondOk = false;
    std::thread other([&] {
        HttpClient client(TestLimits());
        secondOk = client.DownloadToFile(two.Base() + "/Pack.dll", target_, 100 * 1024);
    });
    HttpClient client(TestLimits());
    firstOk = client.DownloadToFile(one.Base() + "/Pack.dll", target_, 100 * 1024);
    other.join();
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(firstOk);
    EXPECT_TRUE(secondOk);
    const std::string kept = Read(target_);
    // Both downloads succeed; the target then holds one body whole, never a mix of the two, and no
    // temporary file is left.
    EXPECT_TRUE(kept == first || kept == second) << kept.size() << " bytes";
    EXPECT_FALSE(PartLeft());
}

TEST_F(DownloadTest, AnUnwritableFolderFails) {
    TScriptedHttpServer server(Answer("200 OK", "bytes"));
    HttpClient client(TestLimits());
    // The target's folder does not exist: the download fails and does not create that folder.
    EXPECT_FALSE(
        client.DownloadToFile(server.Base() + "/", folder_ / "missing" / "Pack.dll", 1024));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

} // namespace
} // namespace viz::online::http
