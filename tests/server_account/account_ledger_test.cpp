/*
 * Checks that Dide moves keep each account's cached balance equal to the sum of its ledger and
 * never below zero. One test races transfers out of and back into the same account from two
 * threads, each with its own database connection. The other test drives the admin credit-dide and
 * show-account commands and checks their exit codes. ExpectBalancesAgreeWithTheLedger closes both
 * tests by comparing every row of the accounts table with TAccountStore::LedgerBalance.
 */
#include "account_fixture.h"
#include "server/admin/admin_commands.h"

#include <QTextStream>
#include <atomic>
#include <gmock/gmock.h>
#include <thread>

namespace viz::server::test {
namespace {

class AccountLedgerTest : public AccountTest {
protected:
    // The cached balance of every member is the ledger's sum.
    void ExpectBalancesAgreeWithTheLedger() {
        // The rows are copied out and the query finished before any Store() call, so the result
        // set is closed before the store runs its own queries on the same database.
        QSqlQuery* query = nullptr;
        ASSERT_TRUE(database_->Run("SELECT id, nick, balance FROM accounts", {}, &query));
        std::vector<std::tuple<long long, QString, long long>> rows;
        while (query->next()) {
            rows.emplace_back(query->value(0).toLongLong(), query->value(1).toString(),
                              query->value(2).toLongLong());
        }
        query->finish();
        for (const auto& [id, nick, balance] : rows) {
            EXPECT_EQ(Store().LedgerBalance(id), balance) << nick.toStdString();
            EXPECT_GE(balance, 0) << nick.toStdString();
        }
    }
};

// Two server processes (two connections) moving Dide out of the same
// account at once, and back into it: nothing is overdrawn, created or lost.
TEST_P(AccountLedgerTest, RacingTransfersNeitherOverdrawNorLoseDide) {
    // Three members are created, but only the first is credited, so every Dide in play starts in
    // that one account.
    for (const char* nick : {"Ann", "Bob", "Cid"}) {
        ASSERT_EQ(Create(nick), "ok");
    }
    Credit("Ann", 1000);
    const long long ann = IdOf("Ann");
    const long long bob = IdOf("Bob");

    struct TCounts {
        std::atomic<int> AnnToBob{0}, AnnToCid{0}, BobToAnn{0}, Short{0}, Failed{0};
    } counts;
    // Each thread opens its own connection, so the two workers behave like two server processes.
    // If the open fails, 1000 is added to Failed so the test cannot pass.
    const auto worker = [&](int which) {
        std::string error;
        auto database = storage::TDatabase::Open(Url(), error);
        if (!database) {
            counts.Failed += 1000;
            return;
        }
        account::TAccountStore store(*database, 50);
        // Worker 0 makes 120 transfers of 7 from Ann to Bob. Worker 1 alternates: on even i (60
        // times) it sends 11 from Ann to Cid, and on odd i (60 times) it sends 3 from Bob back to
        // Ann.
        for (int i = 0; i < 120; ++i) {
            std::optional<account::TMoveResult> result;
            if (which == 0) {
                result = store.Transfer(ann, "Bob", 7, "race");
                if (result == account::TMoveResult::Done)
                    ++counts.AnnToBob;
            } else if (i % 2 == 0) {
                result = store.Transfer(ann, "Cid", 11, "race");
                if (result == account::TMoveResult::Done)
                    ++counts.AnnToCid;
            } else {
                result = store.Transfer(bob, "Ann", 3, "race");
                if (result == account::TMoveResult::Done)
                    ++counts.BobToAnn;
            }
            // An empty result is a store error. Short is a refusal for lack of funds, which the
            // race is expected to produce.
            if (!result) {
                ++counts.Failed;
            } else if (result == account::TMoveResult::Short) {
                ++counts.Short;
            }
        }
    };
    std::thread first(worker, 0);
    std::thread second(worker, 1);
    first.join();
    second.join();

    EXPECT_EQ(counts.Failed, 0);
    EXPECT_GT(counts.Short, 0); // Ann ran dry: 120 x 7 + 60 x 11 > 1000 + what came back
    const auto balance = [&](const char* nick) {
        const auto found = Store().Find(nick);
        return found && *found ? (*found)->Balance : -1;
    };
    // Each balance is rebuilt from the counts of completed moves. For example, 100 to Bob, 30 to
    // Cid and 60 back from Bob leave 1000 - 700 - 330 + 180 = 150.
    EXPECT_EQ(balance("Ann"),
              1000 - 7 * counts.AnnToBob - 11 * counts.AnnToCid + 3 * counts.BobToAnn);
    EXPECT_EQ(balance("Bob"), 7 * counts.AnnToBob - 3 * counts.BobToAnn);
    EXPECT_EQ(balance("Cid"), 11 * counts.AnnToCid);
    // The total stays at the credited 1000, so no transfer created or destroyed Dide.
    EXPECT_EQ(balance("Ann") + balance("Bob") + balance("Cid"), 1000);
    ExpectBalancesAgreeWithTheLedger();
}

TEST_P(AccountLedgerTest, AdminCreditsDideAndShowsTheAccount) {
    ASSERT_EQ(Create("Ann"), "ok");
    QString output;
    QTextStream out(&output);
    // The nick is given in upper case, and the reason has a blank; it is stored as "welcome_gift"
    // below.
    EXPECT_EQ(
        admin::RunAdminCommand({"credit-dide", "ANN", "250", "welcome gift"}, *database_, out), 0)
        << output.toStdString();
    EXPECT_THAT(output.toStdString(), ::testing::HasSubstr("balance 250"));
    EXPECT_EQ(Dide("Ann"), "$250");
    const auto ledger = Store().Ledger(IdOf("Ann"));
    ASSERT_TRUE(ledger);
    ASSERT_EQ(ledger->size(), 1u);
    // A credit has no sending account, so From is empty.
    EXPECT_FALSE(ledger->at(0).From);
    EXPECT_EQ(ledger->at(0).Reason, "welcome_gift");

    output.clear();
    EXPECT_EQ(admin::RunAdminCommand({"show-account", "ann"}, *database_, out), 0);
    out.flush();
    // show-account prints both the cached balance and the ledger sum, along with the registration
    // day and game count.
    EXPECT_THAT(output.toStdString(), ::testing::HasSubstr("Dide:       250 (ledger 250)"));
    EXPECT_THAT(output.toStdString(), ::testing::HasSubstr("registered: 13.12.2026"));
    EXPECT_THAT(output.toStdString(), ::testing::HasSubstr("Kon 0"));

    // Each of these is a usage error with exit code 2: a missing amount, zero, a negative number,
    // a non-number, extra words, or a missing nick.
    for (const QStringList& bad : std::vector<QStringList>{{"credit-dide", "Ann"},
                                                           {"credit-dide", "Ann", "0"},
                                                           {"credit-dide", "Ann", "-5"},
                                                           {"credit-dide", "Ann", "x"},
                                                           {"credit-dide", "Ann", "1", "a", "b"},
                                                           {"show-account"}}) {
        output.clear();
        EXPECT_EQ(admin::RunAdminCommand(bad, *database_, out), 2) << bad.join(' ').toStdString();
    }
    // An unknown nick is a different failure, exit code 1, for both commands.
    EXPECT_EQ(admin::RunAdminCommand({"credit-dide", "Nobody", "5"}, *database_, out), 1);
    EXPECT_EQ(admin::RunAdminCommand({"show-account", "Nobody"}, *database_, out), 1);
    // None of the refused commands changed the balance.
    EXPECT_EQ(Dide("Ann"), "$250");
    ExpectBalancesAgreeWithTheLedger();
}

INSTANTIATE_TEST_SUITE_P(Databases, AccountLedgerTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
