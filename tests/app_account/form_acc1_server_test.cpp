// The account window against the real service server on the loopback with
// the program's HTTP account service: an account created in the window, the
// player signed out and in again, and the results and Top 10 read back.
// Skipped while the server does not serve account.php.

#include "account_fixture.h"
#include "local_server.h"
#include "online/account/http_account_service.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace viz::account {
namespace {

namespace acc = online::account;

// Runs the account window end to end against a local server started for each test, through
// HttpAccountService rather than the scripted service. SetUp points the service at the server's
// account.php and pictures/ paths and probes the endpoint once. It skips the test on a 404, then
// rebuilds context_ around the HTTP service while keeping the fixture's recorders for changes,
// messages, questions and opened links. The single test creates an account, signs out, fails to
// reuse the nick, signs in again and refreshes every page.
class AccountWindowServer : public test::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        server_ = std::make_unique<viz::test::TLocalServer>();
        const std::string address = server_->Base() + "account.php";
        http_ = std::make_unique<acc::HttpAccountService>(
            client_, [address] { return address; }, server_->Base() + "pictures/");
        // One raw POST is enough to tell a 404 from a served script. GTEST_SKIP returns from SetUp
        // at once, so context_ is then left as the fixture built it.
        if (client_.PostRaw(address, "label1=0").Status == 404) {
            GTEST_SKIP() << "the server does not answer account.php yet";
        }
        // The question callback records each text and answers with answer_; the last field is
        // given empty.
        context_ = std::make_unique<TAccountContext>(
            TAccountContext{*window_, *http_, session_, [this] { ++changed_; }, MessageHook(),
                            [this](const QString& text) {
                                questions_.push_back(text);
                                return answer_;
                            },
                            [this](const std::string& url) { opened_.push_back(url); }, ""});
    }

    // selectAll first, so the inserted text replaces whatever the edit already holds.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        edit->insert(text);
    }

    std::unique_ptr<viz::test::TLocalServer> server_;
    online::http::HttpClient client_;
    std::unique_ptr<acc::HttpAccountService> http_;
};

TEST_F(AccountWindowServer, CreateSignOutSignInAndSeeTheResults) {
    {
        const auto window = Open(true);
        EXPECT_TRUE(window->TopTenRead());
        // A fresh server has no members, so the count reads 0 before the create and 1 after it.
        EXPECT_EQ(window->MemberCountText(), "0");
        Type(window->EditNick(), "Ivan_K");
        Type(window->EditPw(), "secret1");
        Type(window->EditMail(), "ivan@example.org");
        Type(window->EditCity(), "Москва");
        window->ComboContinent()->setCurrentIndex(0);
        ASSERT_TRUE(window->ButtonCreate()->isEnabled());
        window->ButtonCreate()->click();
        ASSERT_EQ(messages_, std::vector<QString>{"Your account has been successfully created!"})
            << server_->Log();
        EXPECT_EQ(session_.State, acc::AccountState::SignedIn);
        // The city reaches the session as this byte string, not as the Qt text that was typed.
        EXPECT_EQ(session_.Player.City, "\xCC\xEE\xF1\xEA\xE2\xE0");
        EXPECT_EQ(window->MemberCountText(), "1");
        EXPECT_TRUE(window->GameRead());
        EXPECT_TRUE(window->OwnCard());

        window->ButtonLogin()->click();
        EXPECT_EQ(session_.State, acc::AccountState::SignedOut);
    }

    // The same nick again is taken.
    messages_.clear();
    {
        const auto window = Open();
        // The same nick in different case is still refused, so the server compares nicks without
        // regard to case.
        Type(window->EditNick(), "ivan_k");
        Type(window->EditPw(), "other12");
        Type(window->EditMail(), "x@example.org");
        Type(window->EditCity(), "Kazan");
        window->ButtonCreate()->click();
        EXPECT_EQ(messages_,
                  std::vector<QString>{"The club already has a player with the same Nick!"});
        EXPECT_EQ(session_.State, acc::AccountState::SignedOut);
    }

    messages_.clear();
    const auto window = Open(true);
    Type(window->EditNick(), "Ivan_K");
    Type(window->EditPw(), "secret1");
    window->ButtonLogin()->click();
    ASSERT_TRUE(messages_.empty()) << messages_.front().toStdString();
    EXPECT_EQ(session_.State, acc::AccountState::SignedIn);
    // The code comes back as stored at create time, when the continent combo was at index 0.
    EXPECT_EQ(session_.Player.Country2, "1-001");
    window->ButtonResultsRefreshClick();
    EXPECT_TRUE(window->GameRead());
    // A new account has played nothing, so Kon is 0, yet the rating place is still read.
    EXPECT_EQ(session_.Game.Kon, 0);
    EXPECT_TRUE(session_.Place.has_value());
    window->ButtonTopRefreshClick();
    EXPECT_TRUE(window->TopTenRead());
    window->ButtonDideRefreshClick();
    EXPECT_EQ(window->DideText(), "0");
    // Ticking moves the session to Rated, since this window was opened with true.
    window->CheckRating()->click();
    EXPECT_EQ(session_.State, acc::AccountState::Rated);
}

} // namespace
} // namespace viz::account
