#pragma once
// The account service on a test database: requests go straight to the
// route's handler, as the HTTP front hands them over.

#include "database_fixture.h"
#include "online/http/reply_grammar.h"
#include "server/account/account_routes.h"
#include "server/account/account_store.h"

#include <QTemporaryDir>
#include <memory>
#include <string>

namespace viz::server::test {

// The day every test account is registered on.
inline QDate TestDay() {
    return QDate(2026, 12, 13);
}

class AccountTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        database_ = OpenMigrated();
        ASSERT_TRUE(database_);
        ASSERT_TRUE(pictures_.isValid());
        account::TAccountOptions options;
        options.PicturesDir = PicturesDir();
        options.FailedSignInBurst = failedSignInBurst_;
        options.PasswordIterations = 50; // the cost is the benchmark's business
        options.Today = TestDay;
        account::RegisterAccountRoutes(routes_, *database_, options);
    }
    void TearDown() override {
        routes_ = TRouteTable();
        database_.reset();
        DatabaseTest::TearDown();
    }

    std::filesystem::path PicturesDir() const {
        return std::filesystem::path(pictures_.path().toStdString()) / "pictures";
    }

    TServiceReply Post(const std::string& body, const std::string& peer = "127.0.0.1") {
        TServiceRequest request;
        request.Method = "POST";
        request.Path = "account.php";
        request.Body = body;
        request.Peer = peer;
        return routes_.Find("account.php")->Handler(request);
    }
    std::string Body(const std::string& body) { return Post(body).Body; }

    // Creates an account the way the game does; the reply.
    std::string Create(const std::string& nick, const std::string& pw = "secret",
                       const std::string& city = "Riga") {
        return Body("nick=" + nick + "&pw=" + pw + "&city=" + city +
                    "&country1=Latvia&country2=1-021&sex=F&email=" + nick +
                    "@example.org&dater=01.01.2000&R01=xxx&R02=xxx&R03=xxx&R04=500&R05=7&R06=8");
    }

    account::TAccountStore Store() { return account::TAccountStore(*database_, 50); }
    long long IdOf(const std::string& nick) {
        const auto found = Store().Find(nick);
        EXPECT_TRUE(found && *found) << nick;
        return found && *found ? (*found)->Id : 0;
    }
    void Credit(const std::string& nick, long long amount) {
        ASSERT_EQ(Store().Credit(IdOf(nick), amount, "test"), account::TMoveResult::Done);
    }
    std::string Dide(const std::string& nick) { return Body("nick=" + nick + "&&labelwxlread=0"); }

    std::unique_ptr<storage::TDatabase> database_;
    TRouteTable routes_;
    QTemporaryDir pictures_;
    int failedSignInBurst_ = 1000;
};

// No marker a client could read in an error reply.
inline void ExpectNoMarkers(const TServiceReply& reply) {
    for (const char* marker : {"ok", "no", "is", "$"}) {
        EXPECT_FALSE(online::http::HasMarker(reply.Body, marker)) << reply.Body;
    }
}

} // namespace viz::server::test
