// The account service's HTTP client against a scripted server: where each
// request goes, the game account's version carried from the read to the
// save, pictures, and the failures that must not reach the service.

#include "online/account/http_account_service.h"
#include "scripted_http_server.h"

#include <gtest/gtest.h>

namespace viz::online::account {
namespace {

using viz::testing::Answer;
using viz::testing::HttpReply;
using viz::testing::TConnection;
using viz::testing::TRecordedRequest;
using viz::testing::TScriptedHttpServer;

// A plain substring test, used both to route requests in the script and in the assertions.
bool Has(const std::string& body, const std::string& part) {
    return body.find(part) != std::string::npos;
}

// Answers like the account service for one player with version 7.
void AccountScript(const TRecordedRequest& request, TConnection& connection) {
    const std::string& body = request.Body;
    // Any request that no branch recognises gets "no" with status 200.
    std::string reply = "no";
    std::string status = "200 OK";
    if (request.Method == "GET") {
        if (request.Target == "/pictures/Ivan_1.jpg") {
            // Begins with the two bytes that the picture test checks for.
            reply = "\xFF\xD8\xFF\xE0 jpeg";
        } else if (request.Target == "/pictures/Olga.jpg") {
            // Served with status 200, so the client has to reject it by its content rather than by
            // its status.
            reply = "<html>not a picture</html>";
        } else {
            status = "404 Not Found";
        }
    } else if (Has(body, "crdzd3best=0")) {
        // The test expects Kon 8 from this reply, and the number after '#' is the version the
        // following save must carry.
        reply = "$8 120 1.25 2 5 -14 0 # 7*";
    } else if (Has(body, "crdzd3ver=")) {
        reply = "ok";
    } else if (Has(body, "labelwxltransfer=0")) {
        // A wrong password gets 403, and any recipient other than Olga gets "no", which the client
        // reports as NoSuchMember.
        status = Has(body, "pw=secret") ? "200 OK" : "403 Forbidden";
        reply = Has(body, "to=Olga") ? "ok" : "no";
    } else if (Has(body, "labelphotosave=0")) {
        reply = "ok";
    }
    connection.Send(HttpReply(status, reply));
}

class HttpAccountServiceTest : public ::testing::Test {
protected:
    // The service is handed a lambda rather than a fixed address, so it reads address_ each time
    // it sends. address_ can only be set in the body because it needs server_.Base(). service_ is
    // declared last so that client_ exists before the service is built.
    HttpAccountServiceTest()
        : server_(AccountScript),
          service_(
              client_, [this] { return address_; }, server_.Base() + "/pictures/") {
        address_ = server_.Base() + "/account.php";
    }

    std::vector<TRecordedRequest> Requests() const { return server_.Requests(); }

    TScriptedHttpServer server_;
    http::HttpClient client_;
    std::string address_;
    HttpAccountService service_;
};

TEST_F(HttpAccountServiceTest, TheSaveCarriesTheVersionReadAndCountsItsOwnSaves) {
    TWxlGame game;
    // With no version read yet the save fails without sending anything.
    EXPECT_FALSE(service_.SaveGameAccount("Ivan_1", "secret", game)); // nothing read yet
    EXPECT_TRUE(Requests().empty());

    const auto read = service_.ReadGameAccount("Ivan_1", "secret");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kon, 8);
    // The version read for Ivan_1 is used for IVAN_1. After this save succeeds the client raises
    // its version from 7 to 8 itself, which the third request shows.
    EXPECT_TRUE(service_.SaveGameAccount("IVAN_1", "secret", *read)); // nicks ignore case
    EXPECT_TRUE(service_.SaveGameAccount("Ivan_1", "secret", *read));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Target, "/account.php");
    EXPECT_EQ(requests[0].Body, "nick=Ivan_1&&pw=secret&&crdzd3best=0");
    EXPECT_TRUE(Has(requests[1].Body, "&crdzd3ver=7"));
    EXPECT_TRUE(Has(requests[2].Body, "&crdzd3ver=8"));
}

TEST_F(HttpAccountServiceTest, TheAddressIsAskedAtEveryRequest) {
    // With an empty address each call fails locally: no count, Failed, and no profile, and nothing
    // reaches the server.
    address_.clear();
    EXPECT_FALSE(service_.ReadMemberCount());
    EXPECT_EQ(service_.CreateAccount(TDizIziv{}), CreateResult::Failed);
    EXPECT_FALSE(service_.SignIn("Ivan_1", "secret"));
    EXPECT_TRUE(Requests().empty());
    address_ = server_.Base() + "/moved/account.php";
    service_.ReadMemberCount();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].Target, "/moved/account.php");
    EXPECT_EQ(Requests()[0].Body, "label1=0");
}

TEST_F(HttpAccountServiceTest, TransfersAndTheirRefusals) {
    EXPECT_EQ(service_.TransferDide("Ivan_1", "secret", "Olga", 5), TransferResult::Done);
    EXPECT_EQ(service_.TransferDide("Ivan_1", "secret", "Nobody", 5), TransferResult::NoSuchMember);
    EXPECT_EQ(service_.TransferDide("Ivan_1", "wrong", "Olga", 5), TransferResult::Failed);
    const std::size_t sent = Requests().size();
    // A zero or negative amount is refused before any request is sent, so the request count stays
    // unchanged.
    EXPECT_EQ(service_.TransferDide("Ivan_1", "secret", "Olga", 0), TransferResult::Failed);
    EXPECT_EQ(service_.TransferDide("Ivan_1", "secret", "Olga", -5), TransferResult::Failed);
    EXPECT_EQ(Requests().size(), sent);
}

TEST_F(HttpAccountServiceTest, PicturesAreJpegsUnderTheNick) {
    const auto own = service_.FetchPicture("Ivan_1");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->substr(0, 2), "\xFF\xD8");
    EXPECT_FALSE(service_.FetchPicture("Olga"));   // not a JPEG
    EXPECT_FALSE(service_.FetchPicture("Nobody")); // 404
    const std::size_t sent = Requests().size();
    // Nicks with path parts, blanks or no characters are refused before any request.
    EXPECT_FALSE(service_.FetchPicture("../etc"));
    EXPECT_FALSE(service_.FetchPicture("a b"));
    EXPECT_FALSE(service_.FetchPicture(""));
    EXPECT_EQ(Requests().size(), sent);

    // Content that is not a JPEG is refused locally, so again nothing is sent.
    EXPECT_FALSE(service_.UploadPicture("Ivan_1", "secret", "PNG"));
    EXPECT_EQ(Requests().size(), sent);
    EXPECT_TRUE(service_.UploadPicture("Ivan_1", "secret", "\xFF\xD8\xFF"));
    // The picture travels base64-encoded: the bytes FF D8 FF become "/9j/".
    EXPECT_EQ(Requests().back().Body, "nick=Ivan_1&pw=secret&labelphotosave=0&photo=/9j/");
}

} // namespace
} // namespace viz::online::account
