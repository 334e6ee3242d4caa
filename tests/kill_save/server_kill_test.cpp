// SIGKILL of the real server while clients write: new accounts, World Top Ten
// results (with the account board's Dide bonus), chat messages and Dide
// transfers. After every kill the server starts again on the same database,
// which passes its own checks, holds every write that was acknowledged, and
// has created or destroyed no Dide.
//
// VIZ_SERVER_KILL_ROUNDS (default 15) and VIZ_SERVER_KILL_SECONDS (default 40)
// bound the test; VIZ_KILL_SAVE_SEED changes the kill moments.

#include "database_fixture.h"
#include "local_server.h"
#include "raw_http.h"

#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

// posix_spawn below hands the spawned server this process's environment through this variable.
extern char** environ;

namespace viz::server::test {
namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Members Kill0..Kill5 exist before the first kill; transfers and account-board results pick among
// them.
constexpr int kMembers = 6;
// Credited to each member through the admin command, so transfers of 1 to 5 Dide have balances to
// draw on.
constexpr long long kStartingDide = 500;
// Client threads writing at the same time in each round.
constexpr int kClients = 4;

// Falls back when the variable is unset, empty, not wholly a decimal number, or not positive: "20"
// gives 20, while "20s" or "0" give the fallback.
long EnvironmentNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return end != nullptr && *end == '\0' && number > 0 ? number : fallback;
}

// Member(3) is "Kill3"; this is used both to create the members and to name them in writes.
std::string Member(int n) {
    return "Kill" + std::to_string(n);
}

// What the clients were told was stored, and what they sent without an
// answer (it may or may not be stored).
struct TLedgerKey {
    // The defaulted ordering lets a key index a std::map; transfers equal in sender, receiver and
    // amount are counted together, because the ledger query can only tell rows apart by these
    // three values.
    int From = 0;
    int To = 0;
    int Amount = 0;
    auto operator<=>(const TLedgerKey&) const = default;
};

// Shared by all client threads and kept across rounds, as the database is; every field is read or
// changed only under Lock.
struct TAcknowledged {
    std::mutex Lock;
    std::vector<std::string> Accounts;
    std::vector<std::pair<std::string, int>> Results; // nick, score
    std::map<long long, std::string> Chats;           // number -> text
    std::map<TLedgerKey, int> Transfers;
    // Counts transfers whose request got no reply; the server may or may not have stored them, so
    // they raise only the upper bound checked against the ledger.
    std::map<TLedgerKey, int> TransfersUnanswered;
    int Writes = 0;
    int Unanswered = 0;
};

class ServerKillTest : public DatabaseTest {
protected:
    // The server is stopped before the database fixture's own teardown runs.
    void TearDown() override {
        server_.reset();
        DatabaseTest::TearDown();
    }

    // Each call replaces server_ with a new server on the same database URL; after a kill this is
    // the restart on whatever the kill left.
    void Start() {
        viz::test::TLocalServerOptions options;
        options.DatabaseUrl = Url();
        // Many writes from the loopback; chat posts name their own address.
        options.ExtraArguments = {"--write-rate",
                                  "1000000",
                                  "--write-burst",
                                  "1000000",
                                  "--trusted-proxy",
                                  "127.0.0.1",
                                  "--connections-per-address",
                                  "1000"};
        server_ = std::make_unique<viz::test::TLocalServer>(options);
    }

    std::optional<viz::test::THttpResponse> Post(const std::string& path, const std::string& body,
                                                 const std::string& headers = {}) {
        // A nullopt result means no reply arrived within 5 s, which the clients treat as
        // unanswered.
        return viz::test::HttpRequest(server_->Port(), "POST", path, body, headers, 5s);
    }

    // "vizovu3-server --database URL admin ..." and its exit code.
    int Admin(const std::string& words) { return viz::test::RunServerAdmin(Url(), words); }

    // One client's writes until `stop`.
    void Client(int client, int round, unsigned seed, const std::atomic<bool>& stop,
                TAcknowledged& acked) {
        std::mt19937 random(seed);
        const int port = server_->Port();
        // A request without an answer was in flight at the kill: the client
        // stops there.
        bool answered = true;
        // The loop also ends after the first unanswered request, because `answered` is assigned
        // inside the else-if conditions below.
        for (int i = 0; answered && !stop.load(); ++i) {
            // Round, client and step make the tag unique over the whole test: round 2, client 1,
            // step 7 gives "2x1x7", so nicks and chat texts never repeat.
            const std::string tag =
                std::to_string(round) + "x" + std::to_string(client) + "x" + std::to_string(i);
            const auto post = [&](const std::string& path, const std::string& body,
                                  const std::string& headers = {}) {
                return viz::test::HttpRequest(port, "POST", path, body, headers, 5s);
            };
            // 0 makes an account, 1 a World Top Ten result, 2 an account-board result, 3 a chat
            // post and 4 a transfer.
            const int kind = static_cast<int>(random() % 5);
            // Deferred so the HTTP request runs unlocked and only the bookkeeping is serialized
            // between clients.
            std::unique_lock lock(acked.Lock, std::defer_lock);
            if (kind == 0) {
                const std::string nick = "N" + tag;
                const auto reply =
                    post("/account.php", "nick=" + nick +
                                             "&pw=secret&city=Riga&country1=Latvia&country2=1-021"
                                             "&sex=F&email=a@b.c&dater=01.01.2000&R01=x&R02=x"
                                             "&R03=x");
                lock.lock();
                ++acked.Writes;
                // Only an "ok" body is acknowledged; a reply with another body counts as a write
                // but neither as stored nor as unanswered.
                if (reply && reply->Body == "ok") {
                    acked.Accounts.push_back(nick);
                } else if (!(answered = reply.has_value())) {
                    ++acked.Unanswered;
                }
            } else if (kind == 1 || kind == 2) {
                // A result on the World Top Ten, or on the account board
                // where a place in the ten credits Dide to the member.
                const bool accountBoard = kind == 2;
                // Account-board results go to the fixed members; World Top Ten nicks are unique
                // per step.
                const std::string nick =
                    accountBoard ? Member(static_cast<int>(random() % kMembers)) : "R" + tag;
                const int score = static_cast<int>(random() % 100000);
                const auto reply =
                    post("/wtgames.php", "gid=" + std::string(accountBoard ? "1111" : "811") +
                                             "&nick=" + nick + "&city=Riga&country=1&score=" +
                                             std::to_string(score) + "&R7=M&R8=5.7f&R9=#&R10=#*");
                lock.lock();
                ++acked.Writes;
                // A result counts as stored only with status 200 and a body that starts with "$".
                if (reply && reply->Status == 200 && reply->Body.starts_with("$")) {
                    acked.Results.emplace_back(nick, score);
                } else if (!(answered = reply.has_value())) {
                    ++acked.Unanswered;
                }
            } else if (kind == 3) {
                const std::string text = "m" + tag;
                const std::string address = "10." + std::to_string(client) + "." +
                                            std::to_string((i / 200) % 250) + "." +
                                            std::to_string(i % 200 + 1);
                const auto reply =
                    post("/wtgames.php",
                         "gid=100&nick=C" + tag +
                             "&city=Riga&country=1&score=0&R7=M&R8=5.7f&R9=" + text + "&R10=stamp*",
                         "X-Forwarded-For: " + address + "\r\n");
                lock.lock();
                ++acked.Writes;
                if (reply && reply->Status == 200 && reply->Body.starts_with("$")) {
                    // The digits after "$" key the chat text and are later looked up as the row's
                    // score; std::stoll throws if they are not a number.
                    acked.Chats[std::stoll(reply->Body.substr(1))] = text;
                } else if (!(answered = reply.has_value())) {
                    ++acked.Unanswered;
                }
            } else {
                TLedgerKey key;
                key.From = static_cast<int>(random() % kMembers);
                // Adding 1 to 5 modulo kMembers never lands on the sender: From 4 with a draw of 3
                // gives (4 + 1 + 3) % 6 = 2.
                key.To = (key.From + 1 + static_cast<int>(random() % (kMembers - 1))) % kMembers;
                // Amounts from 1 to 5.
                key.Amount = 1 + static_cast<int>(random() % 5);
                const auto reply =
                    post("/account.php", "nick=" + Member(key.From) +
                                             "&pw=secret&labelwxltransfer=0&to=" + Member(key.To) +
                                             "&R04=" + std::to_string(key.Amount));
                lock.lock();
                ++acked.Writes;
                if (reply && reply->Body == "ok") {
                    ++acked.Transfers[key];
                } else if (!(answered = reply.has_value())) {
                    ++acked.Unanswered;
                    // An unanswered transfer is counted both in the total and under its own key.
                    ++acked.TransfersUnanswered[key];
                }
            }
        }
    }

    // The database as the restarted server left it: sound, complete, and
    // with as much Dide as was credited.
    void CheckDatabase(TAcknowledged& acked, const std::map<int, long long>& memberIds, int round) {
        // A fresh connection sees what the restarted server left.
        auto database = Open();
        ASSERT_TRUE(database);
        // A failed query records a failure and yields -1, which matches none of the expected
        // counts.
        const auto scalar = [&](const std::string& sql, std::initializer_list<QVariant> values) {
            const auto value = database->Scalar(sql, values);
            EXPECT_TRUE(value) << sql << ": " << database->LastError();
            return value ? value->toLongLong() : -1;
        };
        // On SQLite, integrity_check returns the single row "ok" for a sound file, and
        // foreign_key_check returns one row for each reference to a missing row.
        if (Backend() == TBackend::SQLite) {
            const auto check = database->Scalar("PRAGMA integrity_check", {});
            ASSERT_TRUE(check);
            EXPECT_EQ(check->toString().toStdString(), "ok") << "round " << round;
            QSqlQuery* keys = nullptr;
            ASSERT_TRUE(database->Run("PRAGMA foreign_key_check", {}, &keys));
            EXPECT_FALSE(keys->next()) << "round " << round << ": a row refers to nothing";
            keys->finish();
        }
        // An account is made with its game account in one write.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM accounts a WHERE NOT EXISTS"
                         " (SELECT 1 FROM game_accounts g WHERE g.account_id = a.id)",
                         {}),
                  0)
            << "round " << round << ": an account without its game account";
        // Every balance is what its ledger says, so no Dide came or went
        // without its ledger row; none is negative.
        EXPECT_EQ(
            scalar("SELECT COUNT(*) FROM accounts a WHERE a.balance <>"
                   " COALESCE((SELECT SUM(amount) FROM dide_ledger WHERE to_account = a.id), 0)"
                   " - COALESCE((SELECT SUM(amount) FROM dide_ledger"
                   " WHERE from_account = a.id), 0)",
                   {}),
            0)
            << "round " << round << ": a balance differs from its ledger";
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM accounts WHERE balance < 0", {}), 0);
        // Transfers move Dide: the members hold what was credited to them.
        EXPECT_EQ(scalar("SELECT COALESCE(SUM(balance), 0) FROM accounts", {}),
                  scalar("SELECT COALESCE(SUM(amount), 0) FROM dide_ledger"
                         " WHERE from_account IS NULL",
                         {}) -
                      scalar("SELECT COALESCE(SUM(amount), 0) FROM dide_ledger"
                             " WHERE to_account IS NULL",
                             {}))
            << "round " << round;

        // Held for the reads below, though the client threads have already been joined by now.
        std::lock_guard lock(acked.Lock);
        for (const std::string& nick : acked.Accounts) {
            // Each acknowledged account must be there exactly once.
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM accounts WHERE nick = ?",
                             {QString::fromStdString(nick)}),
                      1)
                << "round " << round << ": acknowledged account " << nick << " is missing";
        }
        // The same nick and score can be acknowledged more than once, so pairs are counted; GE
        // allows extra rows from posts that went unanswered.
        std::map<std::pair<std::string, int>, int> results;
        for (const auto& result : acked.Results) {
            ++results[result];
        }
        for (const auto& [result, count] : results) {
            // Boards 811 and 1111 are the gids the clients post results to.
            EXPECT_GE(scalar("SELECT COUNT(*) FROM board_rows WHERE board IN (811, 1111)"
                             " AND nick = ? AND score = ?",
                             {QString::fromStdString(result.first), result.second}),
                      count)
                << "round " << round << ": acknowledged result " << result.first << " "
                << result.second << " is missing";
        }
        // Exactly one row on board 100 must carry the returned number as its score and the chat
        // text in r09.
        for (const auto& [number, text] : acked.Chats) {
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM board_rows WHERE board = 100 AND score = ?"
                             " AND r09 = ?",
                             {number, QString::fromStdString(text)}),
                      1)
                << "round " << round << ": acknowledged chat message " << number << " is missing";
        }
        // The union of keys from both maps; `+= 0` only inserts the key.
        std::map<TLedgerKey, int> keys;
        for (const auto& [key, count] : acked.Transfers) {
            keys[key] += 0;
        }
        for (const auto& [key, count] : acked.TransfersUnanswered) {
            keys[key] += 0;
        }
        for (const auto& [key, ignored] : keys) {
            const long long stored =
                scalar("SELECT COUNT(*) FROM dide_ledger WHERE from_account = ? AND to_account = ?"
                       " AND amount = ? AND reason = 'transfer'",
                       {memberIds.at(key.From), memberIds.at(key.To), key.Amount});
            const int told = acked.Transfers.contains(key) ? acked.Transfers.at(key) : 0;
            const int unanswered =
                acked.TransfersUnanswered.contains(key) ? acked.TransfersUnanswered.at(key) : 0;
            EXPECT_GE(stored, told) << "round " << round << ": an acknowledged transfer is lost";
            // Told 2 and unanswered 1 lets 2 or 3 ledger rows pass, while 1 row means a lost
            // transfer and 4 rows a duplicated one.
            EXPECT_LE(stored, told + unanswered)
                << "round " << round << ": a transfer was stored twice";
        }
    }

    std::unique_ptr<viz::test::TLocalServer> server_;
};

// Members are created and credited once, before the first round, so balances and ledger rows carry
// across every kill.
TEST_P(ServerKillTest, KilledWhileWritingKeepsEveryAcknowledgedWrite) {
    Start();
    for (int n = 0; n < kMembers; ++n) {
        const auto reply =
            Post("/account.php", "nick=" + Member(n) +
                                     "&pw=secret&city=Riga&country1=Latvia&country2=1-021&sex=M"
                                     "&email=a@b.c&dater=01.01.2000&R01=x&R02=x&R03=x");
        ASSERT_TRUE(reply && reply->Body == "ok");
    }
    for (int n = 0; n < kMembers; ++n) {
        ASSERT_EQ(Admin("credit-dide " + Member(n) + " " + std::to_string(kStartingDide)), 0);
    }
    // Maps each member index to its account id for the ledger queries.
    std::map<int, long long> memberIds;
    {
        auto database = Open();
        ASSERT_TRUE(database);
        for (int n = 0; n < kMembers; ++n) {
            const auto id = database->Scalar("SELECT id FROM accounts WHERE nick = ?",
                                             {QString::fromStdString(Member(n))});
            ASSERT_TRUE(id);
            memberIds[n] = id->toLongLong();
        }
    }

    const long rounds = EnvironmentNumber("VIZ_SERVER_KILL_ROUNDS", 15);
    const auto timeBox = std::chrono::seconds(EnvironmentNumber("VIZ_SERVER_KILL_SECONDS", 40));
    const unsigned seed = static_cast<unsigned>(EnvironmentNumber("VIZ_KILL_SAVE_SEED", 1919));
    std::mt19937 random(seed);
    // Each round's server lives for 50 to 600 ms before the kill.
    std::uniform_int_distribution<int> killAfterMs(50, 600);
    TAcknowledged acked;
    const auto started = TClock::now();
    int kills = 0;
    // Ends at the round count or the time box, whichever comes first; a round that has begun
    // always runs to its check.
    for (int round = 0; round < rounds && TClock::now() - started < timeBox; ++round) {
        std::atomic<bool> stop{false};
        std::vector<std::thread> clients;
        for (int client = 0; client < kClients; ++client) {
            // Client seeds and kill delays all come from one generator, so they follow from
            // VIZ_KILL_SAVE_SEED alone.
            clients.emplace_back([&, client, clientSeed = static_cast<unsigned>(random())] {
                Client(client, round, clientSeed, stop, acked);
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        // The status is checked only after the threads are joined, so a failing ASSERT never
        // destroys joinable std::thread objects, which would call std::terminate.
        const int status = server_->Stop(SIGKILL);
        // Clients caught in a request at the kill get no reply and stop on their own; the flag
        // stops the rest.
        stop = true;
        for (std::thread& client : clients) {
            client.join();
        }
        ASSERT_EQ(status, 128 + SIGKILL);
        ++kills;
        // The server comes up again on what the kill left.
        ASSERT_NO_THROW(Start()) << "round " << round;
        CheckDatabase(acked, memberIds, round);
        // Stops at the first failing round, so the later rounds do not repeat failures on the same
        // database.
        if (HasFailure()) {
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
    std::printf(
        "[server_kill] %s: %d kills in %.1f s (seed %u); %d writes, %zu accounts, %zu "
        "results, %zu chat messages, %d transfers acknowledged, %d unanswered at a "
        "kill\n",
        Backend() == TBackend::SQLite ? "SQLite" : "PostgreSQL", kills, seconds, seed, acked.Writes,
        acked.Accounts.size(), acked.Results.size(), acked.Chats.size(),
        [&] {
            // Sums the acknowledged count of every transfer key.
            int n = 0;
            for (const auto& [key, count] : acked.Transfers) {
                n += count;
            }
            return n;
        }(),
        acked.Unanswered);
    // With the default 15 rounds at least 3 kills are needed even when the time box ends early;
    // with 2 rounds, 2 are needed.
    EXPECT_GE(kills, std::min<long>(rounds, 3));
    EXPECT_GT(acked.Writes, 0);
}

// Killed while it sets up a new database: the next start finds a schema it
// can finish or use.
TEST_P(ServerKillTest, KilledWhileCreatingTheSchemaStartsAfterwards) {
    // Ten rounds by default here, fewer than in the writing test.
    const long rounds = EnvironmentNumber("VIZ_SERVER_KILL_ROUNDS", 10);
    std::mt19937 random(static_cast<unsigned>(EnvironmentNumber("VIZ_KILL_SAVE_SEED", 1919)));
    // A kill 0 to 150 ms after the spawn, which can fall anywhere in the server's start-up.
    std::uniform_int_distribution<int> killAfterUs(0, 150000);
    const std::string folder = ::testing::TempDir();
    for (long round = 0; round < rounds; ++round) {
        // argv points into these strings, so `arguments` must outlive posix_spawn.
        std::vector<std::string> arguments{viz::test::ServerBinary(), "--listen", "127.0.0.1:0",
                                           "--database", Url()};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        // posix_spawn needs a null-terminated argument vector.
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server's output is sent to /dev/null.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        // posix_spawn takes argv[0] as a path and does not search PATH.
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        ::kill(pid, SIGKILL);
        // Reaping the server here lets the next round start only after the killed process is fully
        // gone.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    // After all the kills, one normal start must succeed and must accept a new account.
    ASSERT_NO_THROW(Start());
    const auto reply = Post("/account.php", "nick=After&pw=secret&city=Riga&country1=Latvia"
                                            "&country2=1-021&sex=M&email=a@b.c&dater=01.01.2000"
                                            "&R01=x&R02=x&R03=x");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Body, "ok");
    if (Backend() == TBackend::SQLite) {
        auto database = Open();
        const auto check = database->Scalar("PRAGMA integrity_check", {});
        ASSERT_TRUE(check);
        EXPECT_EQ(check->toString().toStdString(), "ok");
    }
}

// Each test runs once for each backend TestBackends returns, named by BackendName.
INSTANTIATE_TEST_SUITE_P(Databases, ServerKillTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
