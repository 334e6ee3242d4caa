// Many clients writing at once through several server processes on one
// database (SQLite, and PostgreSQL under pg_virtualenv): Dide transfers,
// spends and bonuses, game account saves, World Top Ten results, chat
// messages and statistics, in a seeded random interleaving. Afterwards every
// write a server acknowledged must be stored exactly once, every refused one
// must have left nothing, no Dide may have appeared or vanished, and no
// update of a game account may be lost.
//
// The test command runs a light load (16 clients doing 60 requests each
// through 2 servers). Set VIZ_CONCURRENCY_HEAVY=1 for 32 clients doing 300
// requests each through 3 servers; VIZ_CONCURRENCY_SEED=<n> replays another
// interleaving.

#include "database_fixture.h"
#include "engine/scoring.h"
#include "online/account/account_requests.h"
#include "online/chat/chat_post.h"
#include "online/http/request_body.h"
#include "online/world/world_requests.h"
#include "server/account/account_store.h"
#include "server_pool.h"

#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace viz::server::test {
namespace {

namespace account = viz::online::account;
namespace members = viz::server::account;

constexpr int kMembers = 6;      // accounts that move Dide
constexpr int kGameAccounts = 3; // of them, the ones whose game accounts are raced
constexpr int kOpeningBalance = 1000;
// The plain result board. The statistics posts use the same number as their gid, which Statistic
// reads back.
constexpr int kResultBoard = 811;
// Results on this board earn members a bonus by place, as computed in Bonus.
constexpr int kAccountBoard = 1111;
// Chat messages are read back from board_rows under this board, with the message number in score
// and the text in r09.
constexpr int kChatBoard = 100;

// The light load. AdminCredits is the number of 100-Dide credits run through the admin tool while
// the clients work.
struct TVolume {
    int Clients = 16;
    int RequestsPerClient = 60;
    int Servers = 2;
    int AdminCredits = 2;
};

// Only the exact value 1 selects the heavy load.
TVolume Volume() {
    const char* heavy = std::getenv("VIZ_CONCURRENCY_HEAVY");
    if (heavy != nullptr && std::string(heavy) == "1") {
        return {32, 300, 3, 8};
    }
    return {};
}

unsigned Seed() {
    const char* seed = std::getenv("VIZ_CONCURRENCY_SEED");
    // Without the variable, the fixed default is used. A value that is not a number reads as 0
    // through strtoul.
    return seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20240611u;
}

std::string MemberNick(int member) {
    return "Mem" + std::to_string(member);
}

std::string MemberPw(int member) {
    return "pass" + std::to_string(member);
}

// The Dide a place on the account board earns.
long long Bonus(long long place) {
    if (place == 1) {
        return 25;
    }
    return place >= 2 && place <= 10 ? 10 : 0;
}

// What one client saw acknowledged.
struct TClientLog {
    // Net change per member index: a transfer adds to one entry what it takes from another.
    std::array<long long, kMembers> DideChange{}; // bonuses, transfers, spends
    long long Transfers = 0, Spends = 0, Bonuses = 0;
    long long BonusDide = 0, SpentDide = 0;
    std::set<std::string> ResultCities;    // both result boards: unique cities acknowledged
    std::set<std::string> RefusedCities;   // posts that were not acknowledged
    std::map<long long, std::string> Chat; // message number -> text
    long long Starts = 0, FirstStarts = 0, Likes = 0;
    // Running sums of R1..R12 as posted, matched later against columns x1..x12.
    std::array<long long, 12> Counters{};
    // Accepted saves per raced account, charges and settlements alike, to match its stored
    // Version. GameCharges alone must match its Kon.
    std::array<long long, kGameAccounts> GameSaves{};
    std::array<long long, kGameAccounts> GameCharges{};
    std::vector<std::string> Failures; // replies that were neither success nor a refusal
};

class ConcurrentWritesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Stops on a fatal fixture failure, so no members or servers are set up on a broken
        // database.
        if (HasFatalFailure()) {
            return;
        }
        volume_ = Volume();
        // The members are made here with a cheap password hash (the stored
        // count of iterations is what a sign-in uses), so the load measures
        // the database rather than the password checks.
        {
            // The store's connection lives only in this block and is closed before the server
            // processes start.
            std::unique_ptr<storage::TDatabase> database = OpenMigrated();
            ASSERT_TRUE(database);
            members::TAccountStore store(*database, 1);
            for (int member = 0; member < kMembers; ++member) {
                ASSERT_EQ(store.Create({MemberNick(member), MemberPw(member), "Riga", "Latvia",
                                        "1-021", "F", "m@example.org", "", "", ""},
                                       QDate(2020, 1, 1)),
                          members::TCreateResult::Created);
                const auto profile = store.Find(MemberNick(member));
                ASSERT_TRUE(profile && *profile);
                // The opening credit is a ledger row with no sender, which the final count of
                // credits includes.
                ASSERT_EQ(store.Credit((*profile)->Id, kOpeningBalance, "opening"),
                          members::TMoveResult::Done);
            }
        }
        // The servers start only after every member exists and holds kOpeningBalance.
        pool_ = std::make_unique<TServerPool>(Url(), volume_.Servers);
    }

    void TearDown() override {
        // The test body stops and drops the pool itself; this covers a test that ended early.
        if (pool_) {
            EXPECT_TRUE(pool_->Stop());
        }
        pool_.reset();
        DatabaseTest::TearDown();
    }

    // One client's seeded run of requests.
    void RunClient(int client, TClientLog& log) {
        // Each client's choices are fixed by the seed and the client number, so they replay,
        // though the timing between threads does not.
        std::mt19937 random(Seed() * 7919u + static_cast<unsigned>(client));
        const auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int i = 0; i < volume_.RequestsPerClient; ++i) {
            // The server is picked per request, so one client's writes spread over every process.
            const int server = pick(0, pool_->Size() - 1);
            // Every request from an address of its own.
            const std::string address = "10." + std::to_string(1 + client) + "." +
                                        std::to_string(i / 250) + "." + std::to_string(1 + i % 250);
            // Unique per client and request, so cities, guest nicks, chat texts and likes each
            // trace back to one post.
            const std::string tag = std::to_string(client) + "x" + std::to_string(i);
            // A missing or non-200 reply is logged as a failure and returned empty, so callers
            // treat it as unacknowledged.
            const auto post = [&](const std::string& path, const std::string& body) {
                auto reply = pool_->Post(server, path, body, address);
                if (!reply) {
                    log.Failures.push_back(path + ": no reply");
                } else if (reply->Status != 200) {
                    log.Failures.push_back(path + ": " + std::to_string(reply->Status) + " " +
                                           reply->Body);
                    reply.reset();
                }
                return reply;
            };
            // Shares out of 100: 22 transfers, 10 spends, 10 account-board results, 10 plain
            // results, 10 chat posts, 8 starts, 4 likes, 6 counter posts and 20 games.
            const int kind = pick(0, 99);
            if (kind < 22) {
                const int from = pick(0, kMembers - 1);
                // Adding 1 to 5 modulo 6 never lands back on the sender.
                const int to = (from + pick(1, kMembers - 1)) % kMembers;
                const int amount = pick(1, 400);
                const auto reply =
                    post("/account.php", account::TransferBody(MemberNick(from), MemberPw(from),
                                                               MemberNick(to), amount));
                if (!reply) {
                    continue;
                }
                const auto result = account::ReadTransferReply(reply->Body);
                if (result == account::TransferResult::Done) {
                    log.DideChange[static_cast<std::size_t>(from)] -= amount;
                    log.DideChange[static_cast<std::size_t>(to)] += amount;
                    ++log.Transfers;
                } else if (result != account::TransferResult::NotEnoughDide) {
                    log.Failures.push_back("transfer: " + reply->Body);
                }
            } else if (kind < 32) {
                const int member = pick(0, kMembers - 1);
                const int amount = pick(1, 300);
                // A spend is a negative AddDide. "ok" counts it, "no" is the expected refusal, and
                // any other body is a failure.
                const auto reply =
                    post("/account.php",
                         account::AddDideBody(MemberNick(member), MemberPw(member), -amount));
                if (reply && reply->Body == "ok") {
                    log.DideChange[static_cast<std::size_t>(member)] -= amount;
                    log.SpentDide += amount;
                    ++log.Spends;
                } else if (reply && reply->Body != "no") {
                    log.Failures.push_back("spend: " + reply->Body);
                }
            } else if (kind < 52) {
                // A result on the account board (a member's earns a bonus)
                // or on a plain board; the city tells the posts apart.
                const bool accountBoard = kind < 42;
                const int member = pick(0, kMembers); // kMembers: not a member
                online::world::TWorldResult result;
                result.Board = accountBoard ? kAccountBoard : kResultBoard;
                result.Nick = member < kMembers ? MemberNick(member) : "Guest" + tag;
                result.City = "c" + tag;
                result.Country = "1-001";
                result.Sex = "M";
                result.Score = pick(0, 5000);
                const auto reply = post(
                    "/wtgames.php", online::RawPostBody(online::world::ResultPostFields(result)));
                long long place = 0;
                // An acknowledged post replies "$" and the place; anything else leaves place 0.
                if (reply && reply->Body.size() > 1 && reply->Body[0] == '$') {
                    place = std::strtoll(reply->Body.c_str() + 1, nullptr, 10);
                }
                // No result is expected to be refused. The city is kept as refused, and if a reply
                // came at all it is also a failure.
                if (place <= 0) {
                    log.RefusedCities.insert(result.City);
                    if (reply) {
                        log.Failures.push_back("result: " + reply->Body);
                    }
                    continue;
                }
                log.ResultCities.insert(result.City);
                // Bonuses are counted only where this client saw the place, matching what the
                // server is expected to have credited.
                if (accountBoard && member < kMembers && Bonus(place) > 0) {
                    log.DideChange[static_cast<std::size_t>(member)] += Bonus(place);
                    log.BonusDide += Bonus(place);
                    ++log.Bonuses;
                }
            } else if (kind < 62) {
                online::TChatPost message;
                message.Nick = "Ch" + tag;
                message.City = "Riga";
                message.Country = "1-001";
                message.Sex = "F";
                message.Score = 1;
                message.Text = "hello" + tag;
                message.Stamp = "now";
                const auto reply =
                    post("/wtgames.php", online::RawPostBody(online::ChatPostFields(message)));
                if (reply && reply->Body.size() > 1 && reply->Body[0] == '$') {
                    const long long number = std::strtoll(reply->Body.c_str() + 1, nullptr, 10);
                    // Numbers must be unique within a client here, and across clients when the
                    // logs are merged.
                    if (!log.Chat.emplace(number, message.Text).second) {
                        log.Failures.push_back("chat number given twice: " + reply->Body);
                    }
                } else if (reply) {
                    log.Failures.push_back("chat: " + reply->Body);
                }
            } else if (kind < 70) {
                const bool first = pick(0, 1) == 1;
                const auto reply =
                    post("/stat.php", "gid=811&stat1=1&stat2=" + std::string(first ? "1" : "0"));
                if (reply && reply->Body == "$1ok#") {
                    ++log.Starts;
                    log.FirstStarts += first ? 1 : 0;
                }
            } else if (kind < 74) {
                // stat3 counts a like, and stat4 carries a text unique to this request.
                const auto reply = post("/stat.php", "gid=811&stat3=1&stat4=Like" + tag);
                if (reply && reply->Body == "$1ok#") {
                    ++log.Likes;
                }
            } else if (kind < 80) {
                // Twelve random counters from 0 to 1000 posted as R1..R12; only an acknowledged
                // post adds them to the log.
                std::array<long long, 12> counters{};
                std::string body = "gid=811";
                for (std::size_t c = 0; c < counters.size(); ++c) {
                    counters[c] = pick(0, 1000);
                    body += "&R" + std::to_string(c + 1) + "=" + std::to_string(counters[c]);
                }
                const auto reply = post("/stat.php", body);
                if (reply && reply->Body == "$1ok#") {
                    for (std::size_t c = 0; c < counters.size(); ++c) {
                        log.Counters[c] += counters[c];
                    }
                }
            } else {
                // A game on one of the raced accounts, with a result from -200 to 200.
                PlayGame(pick(0, kGameAccounts - 1), pick(-200, 200), post, log);
            }
        }
    }

    // A rated game as the program plays it: read the record, charge it, and
    // settle it at once; other clients race for the same account, so either
    // save may find the record changed and be refused.
    template <typename TPost>
    void PlayGame(int member, int gameResult, const TPost& post, TClientLog& log) {
        const std::string nick = MemberNick(member);
        const std::string pw = MemberPw(member);
        const auto read = post("/account.php",
                               online::http::FieldsBody(account::ReadGameAccountFields(nick, pw)));
        if (!read) {
            return;
        }
        const auto record = account::ReadGameAccountReply(read->Body);
        if (!record) {
            log.Failures.push_back("game read: " + read->Body);
            return;
        }
        // The charge is the provisional copy of what was read, saved against the version read. If
        // another client saved in between, the reply is "no" and nothing is counted.
        const TWxlGame charged = ProvisionalAccountCopy(record->Game);
        const auto charge =
            post("/account.php", account::SaveGameAccountBody(nick, pw, charged, record->Version));
        if (!charge || charge->Body != "ok") {
            if (charge && charge->Body != "no") {
                log.Failures.push_back("charge: " + charge->Body);
            }
            return;
        }
        // An accepted charge is both a save and a charge, so Kon has grown by one even if the
        // settlement below is refused.
        ++log.GameSaves[static_cast<std::size_t>(member)];
        ++log.GameCharges[static_cast<std::size_t>(member)];
        TWxlGame settled = charged;
        // Settles from the record as read, because the charged copy does not keep KonL and Score.
        SettleAccountGame(settled, record->Game.KonL, gameResult, record->Game.Score + gameResult);
        const auto settle = post(
            "/account.php", account::SaveGameAccountBody(nick, pw, settled, record->Version + 1));
        if (settle && settle->Body == "ok") {
            ++log.GameSaves[static_cast<std::size_t>(member)];
        } else if (settle && settle->Body != "no") {
            log.Failures.push_back("settle: " + settle->Body);
        }
    }

    // The admin's credits, from processes of their own while the clients run.
    void RunAdminCredits(std::array<long long, kMembers>& credited,
                         std::vector<std::string>& failures) {
        for (int i = 0; i < volume_.AdminCredits; ++i) {
            // Credits cycle through the members from 0; under the light load, members 0 and 1 get
            // 100 each.
            const int member = i % kMembers;
            std::string output;
            // Only exit status 0 counts as credited; otherwise the tool's output is kept as the
            // failure.
            if (viz::test::RunServerAdmin(Url(), "credit-dide " + MemberNick(member) + " 100", &output) == 0) {
                credited[static_cast<std::size_t>(member)] += 100;
            } else {
                failures.push_back("credit-dide: " + output);
            }
        }
    }

    long long Scalar(storage::TDatabase& database, const std::string& sql,
                     std::initializer_list<QVariant> values) {
        // A failed query is recorded as a test failure and reads as -1.
        const auto value = database.Scalar(sql, values);
        EXPECT_TRUE(value) << sql << ": " << database.LastError();
        return value ? value->toLongLong() : -1;
    }

    // A counter of game 811's statistics (0 when nothing was counted).
    long long Statistic(storage::TDatabase& database, const std::string& column) {
        // COALESCE gives 0 when game 811 has no statistics row.
        return Scalar(database,
                      "SELECT COALESCE((SELECT " + column + " FROM statistics WHERE gid = 811), 0)",
                      {});
    }

    TVolume volume_;
    std::unique_ptr<TServerPool> pool_;
};

TEST_P(ConcurrentWritesTest, EveryAcknowledgedWriteIsStoredOnceAndDideIsKept) {
    ASSERT_TRUE(pool_);
    // One log per client, indexed by client number, so no two threads write the same log.
    std::vector<TClientLog> logs(static_cast<std::size_t>(volume_.Clients));
    std::array<long long, kMembers> adminCredits{};
    std::vector<std::string> adminFailures;
    const auto started = std::chrono::steady_clock::now();
    {
        std::vector<std::thread> clients;
        for (int client = 0; client < volume_.Clients; ++client) {
            // Each thread captures its own index by value. The logs outlive the threads, which are
            // all joined inside this block.
            clients.emplace_back([this, client, &logs] {
                RunClient(client, logs[static_cast<std::size_t>(client)]);
            });
        }
        // One extra thread runs the admin credits alongside the clients.
        clients.emplace_back([&] { RunAdminCredits(adminCredits, adminFailures); });
        for (std::thread& thread : clients) {
            thread.join();
        }
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    // The time is printed only; no limit is checked.
    std::printf("%d clients x %d requests through %d servers: %lld ms\n", volume_.Clients,
                volume_.RequestsPerClient, volume_.Servers,
                static_cast<long long>(elapsed.count()));

    // Every request had an answer that meant something.
    TClientLog total;
    // Failures are reported, but the totals are still summed and checked.
    for (const TClientLog& log : logs) {
        for (const std::string& failure : log.Failures) {
            ADD_FAILURE() << failure;
        }
        for (std::size_t m = 0; m < kMembers; ++m) {
            total.DideChange[m] += log.DideChange[m];
        }
        total.Transfers += log.Transfers;
        total.Spends += log.Spends;
        total.Bonuses += log.Bonuses;
        total.BonusDide += log.BonusDide;
        total.SpentDide += log.SpentDide;
        total.ResultCities.insert(log.ResultCities.begin(), log.ResultCities.end());
        total.RefusedCities.insert(log.RefusedCities.begin(), log.RefusedCities.end());
        for (const auto& [number, text] : log.Chat) {
            // A chat number given to two clients fails here.
            EXPECT_TRUE(total.Chat.emplace(number, text).second) << "chat number " << number;
        }
        total.Starts += log.Starts;
        total.FirstStarts += log.FirstStarts;
        total.Likes += log.Likes;
        for (std::size_t c = 0; c < 12; ++c) {
            total.Counters[c] += log.Counters[c];
        }
        for (std::size_t g = 0; g < kGameAccounts; ++g) {
            total.GameSaves[g] += log.GameSaves[g];
            total.GameCharges[g] += log.GameCharges[g];
        }
    }
    for (const std::string& failure : adminFailures) {
        ADD_FAILURE() << failure;
    }
    // The load did what it is for: money moved and records were raced.
    EXPECT_GT(total.Transfers, 0);
    // Without these, the checks below could pass on a run in which every write was refused.
    EXPECT_GT(total.GameSaves[0] + total.GameSaves[1] + total.GameSaves[2], 0);

    // Through the servers' own read routes: each member's balance is exactly
    // what the acknowledged writes make of it, and so is each game account.
    long long adminTotal = 0;
    for (int member = 0; member < kMembers; ++member) {
        const auto m = static_cast<std::size_t>(member);
        adminTotal += adminCredits[m];
        // For example, 1000, plus 100 from the admin, plus this member's net transfers, spends and
        // bonuses.
        const long long expected = kOpeningBalance + adminCredits[m] + total.DideChange[m];
        // Each server process must read the same balance.
        for (int server = 0; server < pool_->Size(); ++server) {
            const auto read = pool_->Post(
                server, "/account.php",
                online::http::FieldsBody(account::ReadDideFields(MemberNick(member))), "10.0.0.2");
            ASSERT_TRUE(read);
            EXPECT_EQ(account::ReadDideReply(read->Body), expected) << MemberNick(member);
        }
    }
    for (int member = 0; member < kGameAccounts; ++member) {
        const auto g = static_cast<std::size_t>(member);
        const auto read = pool_->Post(0, "/account.php",
                                      online::http::FieldsBody(account::ReadGameAccountFields(
                                          MemberNick(member), MemberPw(member))),
                                      "10.0.0.2");
        ASSERT_TRUE(read);
        const auto record = account::ReadGameAccountReply(read->Body);
        ASSERT_TRUE(record) << read->Body;
        // Version counts every accepted save and Kon every accepted charge, so a lost update of
        // either shows here.
        EXPECT_EQ(record->Version, total.GameSaves[g]) << MemberNick(member);
        EXPECT_EQ(record->Game.Kon, total.GameCharges[g]) << MemberNick(member);
    }
    // The size of board 811 is read through the second server when there is one, before the
    // servers stop. It is compared with the stored row count below.
    const auto size = pool_->Post(
        1 % pool_->Size(), "/wtgames.php",
        online::http::FieldsBody(online::world::BoardSizeField(kResultBoard)), "10.0.0.2");
    ASSERT_TRUE(size);

    // Stopping must succeed; the database is then read directly.
    ASSERT_TRUE(pool_->Stop());
    pool_.reset();

    // In the database itself.
    std::unique_ptr<storage::TDatabase> database = Open();
    ASSERT_TRUE(database);
    storage::TDatabase& db = *database;
    // Each cached balance is its ledger's sum and no Dide came from nowhere:
    // what is held is what was credited and won, less what was spent.
    long long held = 0;
    for (int member = 0; member < kMembers; ++member) {
        const long long id = Scalar(db, "SELECT id FROM accounts WHERE nick = ?",
                                    {QString::fromStdString(MemberNick(member))});
        const long long balance = Scalar(db, "SELECT balance FROM accounts WHERE id = ?", {id});
        // Dide received minus Dide sent by this account. Spends and credits are rows with only one
        // side set.
        const long long ledger =
            Scalar(db,
                   "SELECT COALESCE(SUM(CASE WHEN to_account = ? THEN amount ELSE 0 END), 0)"
                   " - COALESCE(SUM(CASE WHEN from_account = ? THEN amount ELSE 0 END), 0)"
                   " FROM dide_ledger",
                   {id, id});
        EXPECT_EQ(balance, ledger) << MemberNick(member);
        // No acknowledged spend or transfer may have overdrawn an account.
        EXPECT_GE(balance, 0) << MemberNick(member);
        held += balance;
    }
    // Under the light load, for example: 6 × 1000 opening, plus 200 from two admin credits, plus
    // bonuses, less spends. Transfers cancel out.
    EXPECT_EQ(held, kMembers * kOpeningBalance + adminTotal + total.BonusDide - total.SpentDide);
    EXPECT_EQ(Scalar(db, "SELECT COALESCE(SUM(balance), 0) FROM accounts", {}), held);
    // Transfers are the only rows with both sides set. Spends have no receiver, and openings,
    // admin credits and bonuses have no sender.
    EXPECT_EQ(Scalar(db,
                     "SELECT COUNT(*) FROM dide_ledger WHERE from_account IS NOT NULL"
                     " AND to_account IS NOT NULL",
                     {}),
              total.Transfers);
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM dide_ledger WHERE to_account IS NULL", {}),
              total.Spends);
    // Six opening credits, the admin credits, and one row per acknowledged bonus.
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM dide_ledger WHERE from_account IS NULL", {}),
              kMembers + volume_.AdminCredits + total.Bonuses);

    // Every acknowledged result is stored once; a refused one left nothing.
    std::multiset<std::string> storedCities;
    {
        // Cities from both result boards, kept in a multiset so a result stored twice shows up.
        QSqlQuery* query = nullptr;
        ASSERT_TRUE(db.Run("SELECT city FROM board_rows WHERE board IN (?, ?)",
                           {kResultBoard, kAccountBoard}, &query))
            << db.LastError();
        while (query->next()) {
            storedCities.insert(query->value(0).toString().toStdString());
        }
        query->finish();
    }
    // An equal set proves that no acknowledged result is missing and no refused one was stored. An
    // equal size proves none was stored twice.
    EXPECT_EQ(std::set<std::string>(storedCities.begin(), storedCities.end()), total.ResultCities);
    EXPECT_EQ(storedCities.size(), total.ResultCities.size());
    // The size the server gave after all clients finished must equal the rows of board 811.
    EXPECT_EQ(size->Body, "$" + std::to_string(Scalar(db,
                                                      "SELECT COUNT(*) FROM board_rows"
                                                      " WHERE board = ?",
                                                      {kResultBoard})))
        << "the size read once the writes were done";

    // Every acknowledged chat message under the number it was given.
    std::map<long long, std::string> storedChat;
    {
        QSqlQuery* query = nullptr;
        ASSERT_TRUE(
            db.Run("SELECT score, r09 FROM board_rows WHERE board = ?", {kChatBoard}, &query))
            << db.LastError();
        while (query->next()) {
            // Message number from score, text from r09.
            storedChat.emplace(query->value(0).toLongLong(),
                               query->value(1).toString().toStdString());
        }
        query->finish();
    }
    // Equal maps: every acknowledged message is stored under its number, and no other message is
    // stored.
    EXPECT_EQ(storedChat, total.Chat);

    // No increment of the statistics was lost.
    EXPECT_EQ(Statistic(db, "starts"), total.Starts);
    EXPECT_EQ(Statistic(db, "first_starts"), total.FirstStarts);
    EXPECT_EQ(Statistic(db, "likes"), total.Likes);
    for (std::size_t c = 0; c < 12; ++c) {
        // Counter R(n) is stored in column x(n).
        EXPECT_EQ(Statistic(db, "x" + std::to_string(c + 1)), total.Counters[c]) << "x" << c + 1;
    }
}

// Runs once per backend from TestBackends, each named by BackendName.
INSTANTIATE_TEST_SUITE_P(Databases, ConcurrentWritesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
