/*
 * Starts the real server program on the loopback for each test database backend and talks to it
 * over raw HTTP, as the game client would. The tests cover creating an account, signing in,
 * uploading a picture and fetching it back, crediting Dide through the admin tool while the server
 * runs, the refill page, and the write limit. Each test must call Start before any Request,
 * because Request reads the port of the running server. TearDown stops the process before the
 * database is torn down.
 */
#include "database_fixture.h"
#include "local_server.h"
#include "online/http/reply_grammar.h"
#include "raw_http.h"
#include "test_pictures.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace viz::server::test {
namespace {

// Only POST requests carry this header; every other method is sent with an empty header string.
constexpr const char* kFormType = "Content-Type: application/x-www-form-urlencoded\r\n";

// The account service of the real program on the loopback.
class AccountEndToEndTest : public DatabaseTest {
protected:
    // Any extra arguments come after the pictures folder, so a test can add options such as the
    // write limit. The server points at the same database URL the fixture migrated.
    void Start(std::vector<std::string> arguments = {}) {
        ASSERT_TRUE(pictures_.isValid());
        viz::test::TLocalServerOptions options;
        options.DatabaseUrl = Url();
        options.ExtraArguments = {"--pictures", pictures_.path().toStdString()};
        options.ExtraArguments.insert(options.ExtraArguments.end(), arguments.begin(),
                                      arguments.end());
        server_ = std::make_unique<viz::test::TLocalServer>(options);
    }
    viz::test::THttpResponse Request(const std::string& method, const std::string& path,
                                     const std::string& body = {}) {
        // If no response arrives, a failure is recorded and an empty response is returned. The
        // caller's own checks then fail instead of crashing.
        const auto response = viz::test::HttpRequest(server_->Port(), method, path, body,
                                                     method == "POST" ? kFormType : "");
        EXPECT_TRUE(response) << method << " " << path;
        return response.value_or(viz::test::THttpResponse{});
    }
    std::string Account(const std::string& body) {
        return Request("POST", "/account.php", body).Body;
    }
    // Runs the admin tool against the same database and returns its exit code; zero means success.
    int Admin(const std::string& words) { return viz::test::RunServerAdmin(Url(), words); }
    void TearDown() override {
        // The server process is stopped first so that it no longer holds the database when the
        // base fixture tears it down.
        server_.reset();
        DatabaseTest::TearDown();
    }

    QTemporaryDir pictures_;
    std::unique_ptr<viz::test::TLocalServer> server_;
};

const std::string kCreateAnn = "nick=Ann.Lee&pw=secret&city=Riga&country1=Latvia&country2=1-021"
                               "&sex=F&email=ann@example.org&dater=13.12.2026&R01=xxx&R02=xxx"
                               "&R03=xxx&R04=0&R05=0&R06=0";

TEST_P(AccountEndToEndTest, AccountPictureAndDideThroughTheServer) {
    Start();
    EXPECT_EQ(Account(kCreateAnn), "ok");
    // A lower-case nick and "&&" separators still sign in; the profile reply opens with the city.
    EXPECT_THAT(Account("nick=ann.lee&&pw=secret&&label0=0"), ::testing::StartsWith("ok$Riga "));

    // A picture of 48 KiB travels as 64 KiB of base64 with its fields.
    const std::string picture = PaddedJpeg(MakeJpeg(200, 250), 48 * 1024);
    const std::string upload = "nick=Ann.Lee&pw=secret&labelphotosave=0&photo=" +
                               QByteArray::fromStdString(picture).toBase64().toStdString();
    // A 48 KiB file grows by 4/3 to 64 KiB of base64, and the other fields push it past 64 KiB.
    // This proves the server accepts a body of that size.
    ASSERT_GT(upload.size(), 64u * 1024);
    EXPECT_EQ(Account(upload), "ok");
    // The picture is served under the nick in any letter case, with a JPEG content type.
    for (const char* path : {"/pictures/Ann.Lee.jpg", "/pictures/ANN.LEE.jpg"}) {
        const auto fetched = Request("GET", path);
        EXPECT_EQ(fetched.Status, 200) << path;
        EXPECT_EQ(fetched.Header("content-type"), "image/jpeg");
        EXPECT_TRUE(fetched.Body == picture) << path;
    }
    // A nick with no stored picture gets a 404.
    EXPECT_EQ(Request("GET", "/pictures/Bob.jpg").Status, 404);

    // Dide come from the administrator, even while the server runs.
    ASSERT_EQ(Admin("credit-dide Ann.Lee 40"), 0);
    EXPECT_EQ(Account("nick=Ann.Lee&&labelwxlread=0"), "$40");

    // The refill page tells how Dide are given.
    const auto refill = Request("GET", "/refill.html");
    EXPECT_EQ(refill.Status, 200);
    EXPECT_THAT(refill.Body, ::testing::HasSubstr("credit-dide"));
}

TEST_P(AccountEndToEndTest, TheWriteLimitCountsWritesOnly) {
    // A burst of two writes with a very slow refill, so the third write in quick succession is
    // refused.
    Start({"--write-burst", "2", "--write-rate", "0.01"});
    EXPECT_EQ(Account(kCreateAnn), "ok");
    EXPECT_EQ(Account("nick=Ann.Lee&pw=secret&labelinfosave=0&namei=Ann"), "ok");
    // The third write waits; reads go on.
    const auto third = Request("POST", "/account.php", "nick=Ann.Lee&pw=secret&labelinfosave=0");
    EXPECT_EQ(third.Status, 429);
    for (int i = 0; i < 5; ++i) {
        // "label1=0" is a read that replies with the member count; it keeps working while writes
        // are refused.
        EXPECT_EQ(Account("label1=0"), "$1");
        EXPECT_EQ(Account("nick=Ann.Lee&&labelinforead=0"), "ok$~Ann~~~~~~~~~~~~~~$");
    }
}

// Runs every test once per backend returned by TestBackends, named by BackendName.
INSTANTIATE_TEST_SUITE_P(Databases, AccountEndToEndTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
