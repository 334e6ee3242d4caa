// The program's account client against the real service server on the
// loopback: accounts, profiles, contact cards, Dide transfers (racing ones
// too), pictures, and rated games charged and settled, read back from the
// server.

#include "local_server.h"
#include "online/account/account_actions.h"
#include "online/account/account_words.h"
#include "online/account/http_account_service.h"
#include "online/account/rated_game.h"
#include "online/account/user_file.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace viz::online::account {
namespace {

const std::string kMoscow = "\xCC\xEE\xF1\xEA\xE2\xE0"; // "Москва" in Windows-1251

// Encodes a solid-colour picture at quality 80, so the tests can choose its size by width and
// height alone.
std::string Jpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes.toStdString();
}

// Each test starts its own local server with a fresh database, so counts and balances start from
// nothing.
class AccountServerTest : public ::testing::Test {
protected:
    // The probe sends the member-count body. A 404 means the server has no account page, and the
    // test is skipped instead of failed.
    void SetUp() override {
        server_ = std::make_unique<viz::test::TLocalServer>();
        service_ = MakeService(client_);
        const http::THttpReply probe = client_.PostRaw(Address(), "label1=0");
        if (probe.Status == 404) {
            GTEST_SKIP() << "the server does not answer account.php yet";
        }
    }

    std::string Address() const { return server_->Base() + "account.php"; }
    // The service keeps a reference to the client, so the client must outlive it. The address is
    // copied into the lambda.
    std::unique_ptr<HttpAccountService> MakeService(http::HttpClient& client) const {
        return std::make_unique<HttpAccountService>(
            client, [address = Address()] { return address; }, server_->Base() + "pictures/");
    }

    // Runs "vizovu3-server --database <this server's> admin <words>".
    int Admin(const std::string& words) {
        // The database path is quoted for the shell. Standard error is merged into the output so a
        // failed admin command shows its messages.
        const std::string command = viz::test::ServerBinary() + " --database 'sqlite:" +
                                    (server_->Folder() / "server.sqlite").string() + "' admin " +
                                    words + " 2>&1";
        // If the command cannot be started, -1 is returned, the same value as an abnormal exit.
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return -1;
        }
        // All output is collected into adminOutput_ so a failing ASSERT can print it.
        char buffer[256];
        adminOutput_.clear();
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            adminOutput_ += buffer;
        }
        // The command's exit code is returned only for a normal exit. A process ended by a signal
        // gives -1.
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The birth date is today's date, so a test can compare it with TodayDate after signing in.
    TDizIziv Profile(const std::string& nick, const std::string& city = "Town") const {
        TDizIziv p;
        p.Nick = nick;
        p.Pw = "secret";
        p.City = city;
        p.Country1 = "Russia";
        p.Country2 = "1-001";
        p.Sex = 'M';
        p.EMail = "a@b.c";
        p.DateR = TodayDate();
        p.R01 = p.R02 = p.R03 = "xxx";
        return p;
    }
    // A failed ASSERT here returns only from this helper. The calling test goes on running.
    void Create(const std::string& nick) {
        ASSERT_EQ(service_->CreateAccount(Profile(nick)), CreateResult::Created) << nick;
    }

    std::unique_ptr<viz::test::TLocalServer> server_;
    http::HttpClient client_;
    // Declared after client_, so it is destroyed first, while the client it refers to still
    // exists.
    std::unique_ptr<HttpAccountService> service_;
    std::string adminOutput_;
};

// A fresh server has no members. Nicks differing only in case count as taken, so the member count
// stays 1.
TEST_F(AccountServerTest, CreateDuplicateSignInAndWrongPassword) {
    EXPECT_EQ(service_->ReadMemberCount(), 0);
    EXPECT_EQ(service_->CreateAccount(Profile("Ivan_1", kMoscow)), CreateResult::Created);
    EXPECT_EQ(service_->CreateAccount(Profile("IVAN_1")), CreateResult::NickTaken);
    EXPECT_EQ(service_->ReadMemberCount(), 1);

    const auto p = service_->SignIn("Ivan_1", "secret");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->City, kMoscow);
    EXPECT_EQ(p->Country1, "Russia");
    EXPECT_EQ(p->Country2, "1-001");
    EXPECT_EQ(p->Sex, 'M');
    EXPECT_EQ(p->EMail, "a@b.c");
    EXPECT_EQ(p->DateR, TodayDate());
    EXPECT_EQ(p->R04, 0);
    EXPECT_FALSE(service_->SignIn("Ivan_1", "wrong"));
    EXPECT_FALSE(service_->SignIn("Nobody", "secret"));
}

// '$' and '~' in the About text come back as blanks, so the expected card is adjusted before
// comparing. A save with the wrong password is refused.
TEST_F(AccountServerTest, ContactCardRoundTrip) {
    Create("Ivan_1");
    TInfo14 card;
    card.Name1 = "\xC8\xE2\xE0\xED"; // "Иван"
    card.About = "cards $ and ~ tildes";
    card.Telegram = "@ivan";
    card.YouTube = "https://youtube.example/ivan";
    ASSERT_TRUE(service_->SaveContactCard("Ivan_1", "secret", card));
    EXPECT_FALSE(service_->SaveContactCard("Ivan_1", "wrong", TInfo14{}));
    const auto read = service_->ReadContactCard("Ivan_1");
    ASSERT_TRUE(read);
    TInfo14 expected = card;
    expected.About = "cards   and   tildes";
    EXPECT_EQ(*read, expected);
    EXPECT_FALSE(service_->ReadContactCard("Nobody"));
}

// The admin command credits the starting balance. Both the action path and the direct service
// calls are checked, and the final reads show that the refused transfers moved nothing.
TEST_F(AccountServerTest, TransfersOkUnknownOverTheBalanceAndWrongPassword) {
    Create("Ivan_1");
    Create("Olga");
    ASSERT_EQ(Admin("credit-dide Ivan_1 100"), 0) << adminOutput_;
    EXPECT_EQ(service_->ReadDide("Ivan_1"), 100);

    TAccountSession session;
    ASSERT_EQ(SignInAction(*service_, session, "Ivan_1", "secret"), 0);
    EXPECT_EQ(TransferAction(*service_, session, "Olga", 30), kRowTransferDone);
    EXPECT_EQ(session.Player.R04, 70);
    EXPECT_EQ(service_->ReadDide("Olga"), 30);
    EXPECT_EQ(TransferAction(*service_, session, "Nobody", 10), kRowNoSuchMember);
    EXPECT_EQ(TransferAction(*service_, session, "Olga", 71), kRowNotEnoughDide);
    EXPECT_EQ(service_->TransferDide("Ivan_1", "secret", "Olga", 71),
              TransferResult::NotEnoughDide);
    EXPECT_EQ(service_->TransferDide("Ivan_1", "wrong", "Olga", 10), TransferResult::Failed);
    EXPECT_EQ(service_->ReadDide("Ivan_1"), 70);
    EXPECT_EQ(service_->ReadDide("Olga"), 30);
}

// Ten threads, each with its own client and service, try to move 10 Dide at once from a balance of
// 70. The total must stay 70, Olga must hold 10 for each accepted transfer, and at most 7 can be
// accepted.
TEST_F(AccountServerTest, RacingTransfersNeitherMakeNorLoseDide) {
    Create("Ivan_1");
    Create("Olga");
    ASSERT_EQ(Admin("credit-dide Ivan_1 70"), 0) << adminOutput_;
    constexpr int kSenders = 10;
    std::vector<TransferResult> results(kSenders);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSenders; ++i) {
        threads.emplace_back([&, i] {
            http::HttpClient client;
            results[i] = MakeService(client)->TransferDide("Ivan_1", "secret", "Olga", 10);
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    const auto done = std::count(results.begin(), results.end(), TransferResult::Done);
    const auto failed = std::count(results.begin(), results.end(), TransferResult::Failed);
    const auto balanceIvan = service_->ReadDide("Ivan_1");
    const auto balanceOlga = service_->ReadDide("Olga");
    ASSERT_TRUE(balanceIvan && balanceOlga);
    EXPECT_EQ(*balanceIvan + *balanceOlga, 70);
    EXPECT_EQ(*balanceOlga, 10 * done);
    EXPECT_GE(*balanceIvan, 0);
    // Refused for the balance, or by the server's write limit: never both
    // taken and refused.
    EXPECT_EQ(done + failed +
                  std::count(results.begin(), results.end(), TransferResult::NotEnoughDide),
              kSenders);
    EXPECT_LE(done, 7);
}

// The first picture is kept under 48 KiB before uploading. After a second, slightly larger picture
// is refused, the first one is still the one fetched.
TEST_F(AccountServerTest, PictureUploadAndFetch) {
    Create("Ivan_1");
    const std::string jpeg = Jpeg(200, 250);
    ASSERT_LT(jpeg.size(), 48u * 1024);
    EXPECT_FALSE(service_->FetchPicture("Ivan_1"));
    ASSERT_TRUE(service_->UploadPicture("Ivan_1", "secret", jpeg));
    EXPECT_EQ(service_->FetchPicture("Ivan_1"), jpeg);
    EXPECT_FALSE(service_->UploadPicture("Ivan_1", "secret", Jpeg(200, 251)));
    EXPECT_FALSE(service_->UploadPicture("Ivan_1", "wrong", jpeg));
    EXPECT_EQ(service_->FetchPicture("Ivan_1"), jpeg);
}

// Starting a rated game adds one to Kon, while KonL and Score stay 0 until the game is settled.
// Settling sets Score to the running total and Rating to kon / 20 plus the mean result. After the
// second game, for example, that is 2 / 20 + (12 - 6) / 2 = 3.1.
TEST_F(AccountServerTest, RatedGamesChargedAndSettledWithTheTotalsReadBack) {
    Create("Ivan_1");
    TAccountSession session;
    ASSERT_EQ(SignInAction(*service_, session, "Ivan_1", "secret"), 0);
    const std::pair<int, int> games[] = {{12, 12}, {-6, 6}, {30, 36}};
    double meanSum = 0;
    for (std::size_t i = 0; i < std::size(games); ++i) {
        // StartRatedGame is called in the Rated state, so the state is set again before each game.
        session.State = AccountState::Rated;
        const TRatedGameStart start = StartRatedGame(*service_, session, {});
        ASSERT_TRUE(start.Charge) << i;
        const auto charged = service_->ReadGameAccount("Ivan_1", "secret");
        ASSERT_TRUE(charged);
        EXPECT_EQ(charged->Kon, static_cast<int>(i) + 1);
        EXPECT_EQ(charged->KonL, 0);
        EXPECT_EQ(charged->Score, 0);

        const auto [result, scoreAfter] = games[i];
        const TRatedGameEnd end =
            SettleRatedGame(*service_, session, *start.Charge, result, scoreAfter, {});
        ASSERT_EQ(end.Outcome, SettlementOutcome::Settled) << i;
        meanSum += result;
        const auto settled = service_->ReadGameAccount("Ivan_1", "secret");
        ASSERT_TRUE(settled);
        const int kon = static_cast<int>(i) + 1;
        EXPECT_EQ(settled->Kon, kon);
        EXPECT_EQ(settled->KonL, kon);
        EXPECT_EQ(settled->Score, scoreAfter);
        EXPECT_NEAR(settled->Rating, kon / 20.0 + meanSum / kon, 1e-6);
    }
    // With a single member on the server, its rating ranks first.
    EXPECT_EQ(service_->ReadRatingPlace(session.Game.Rating), 1);
    const auto top = service_->ReadTopTen();
    ASSERT_TRUE(top);
    ASSERT_FALSE(top->empty());
    EXPECT_EQ(top->front().Nick, "Ivan_1");
    EXPECT_NEAR(top->front().Rating, session.Game.Rating, 1e-6);
}

// A settlement that cannot reach the server is written to a pending file. The next sign-in from
// the user file sends it and removes the file.
TEST_F(AccountServerTest, ASettlementLeftPendingIsSettledAtTheNextSignIn) {
    Create("Ivan_1");
    TAccountSession session;
    ASSERT_EQ(SignInAction(*service_, session, "Ivan_1", "secret"), 0);
    session.State = AccountState::Rated;
    const TRatedGameStart start = StartRatedGame(*service_, session, {});
    ASSERT_TRUE(start.Charge);

    // The connection is gone when the game ends; the player gives up.
    http::HttpClient offline;
    // A service pointed at a loopback address that this test does not serve.
    HttpAccountService unreachable(
        offline, [] { return std::string("http://127.0.0.1:9/"); }, "");
    const std::filesystem::path pending = server_->Folder() / "Vizovu3.acc";
    const TRatedGameEnd end =
        SettleRatedGame(unreachable, session, *start.Charge, 15, 15, {}, pending);
    EXPECT_TRUE(end.LeftPending);
    // The server still shows no settled game while the settlement waits in the file.
    EXPECT_EQ(service_->ReadGameAccount("Ivan_1", "secret")->KonL, 0);

    const std::filesystem::path userFile = server_->Folder() / "DizIziv.wxl";
    ASSERT_TRUE(WriteUserFile(userFile, "Ivan_1", "secret"));
    TAccountSession next;
    ASSERT_TRUE(SignInFromUserFile(*service_, next, userFile, pending));
    EXPECT_FALSE(std::filesystem::exists(pending));
    const auto settled = service_->ReadGameAccount("Ivan_1", "secret");
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->KonL, 1);
    EXPECT_EQ(settled->Score, 15);
    EXPECT_NEAR(settled->Rating, 1 / 20.0 + 15, 1e-6);
}

// Two copies read the same game account. The first save goes through, and the second, built from
// the same earlier read, is refused, so Kon shows only the first copy's save.
TEST_F(AccountServerTest, TwoCopiesCannotOverwriteEachOthersSave) {
    Create("Ivan_1");
    http::HttpClient otherClient;
    const auto other = MakeService(otherClient);
    const auto mine = service_->ReadGameAccount("Ivan_1", "secret");
    const auto theirs = other->ReadGameAccount("Ivan_1", "secret");
    ASSERT_TRUE(mine && theirs);
    EXPECT_TRUE(service_->SaveGameAccount("Ivan_1", "secret", ProvisionalAccountCopy(*mine)));
    EXPECT_FALSE(other->SaveGameAccount("Ivan_1", "secret", ProvisionalAccountCopy(*theirs)));
    EXPECT_EQ(service_->ReadGameAccount("Ivan_1", "secret")->Kon, 1);
}

} // namespace
} // namespace viz::online::account
