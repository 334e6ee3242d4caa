// Feeds requests to every service route of the server, through the same
// route table the server builds and the same steps its HTTP front takes
// (body limit, write rate limit, handler), with a real SQLite database.
//
// An input is up to 16 requests separated by "\n##\n". Each request is:
//   byte 0   the route: its index in the sorted list of paths, modulo their number
//   byte 1   bit 0: POST (else GET); bits 1-2: the caller's address (one of
//            four); bits 3-4: the Host header (none, two fixed ones, or the
//            request's first line); bits 5-6: how far the clock moves on
//            before the request (50 ms, 2 s, 90 s, an hour)
//   rest     the body (after the Host line when the request carries one)
// The database lives for many inputs, so a sequence of requests (create an
// account, sign in, save a game) reaches as deep as it would on a server;
// it is made afresh every 10000 inputs. Two members with Dide and a running
// tournament are there from the start.
//
// Every reply must have a valid status; an error reply carries none of the
// markers clients look for; a request that is not a write changes nothing
// in the database; no request creates Dide but the account board's bonus of
// a result, and every account's balance is
// its ledger's sum. VIZ_FUZZ_TRACE=1 prints each request's route and reply.

#include "server/account/account_store.h"
#include "server/core/rate_limiter.h"
#include "server/core/route_table.h"
#include "server/radio/radio_broadcast.h"
#include "server/routes/service_routes.h"
#include "server/storage/migrations.h"
#include "server/tournament/tournament_server_state.h"
#include "server/tournament/tournament_store.h"

#include <QCoreApplication>
#include <QDate>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace viz::server;
namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "\n##\n";
constexpr int kMaxRequests = 16;
constexpr int kInputsPerDatabase = 10000;
const std::size_t kMaxBodyBytes = TServerConfig{}.MaxBodyBytes;
constexpr int kGid = 91;
constexpr const char* kPeers[] = {"127.0.0.1", "10.0.0.2", "192.168.1.77", "2001:db8::5"};
constexpr std::chrono::milliseconds kSteps[] = {std::chrono::milliseconds(50),
                                                std::chrono::seconds(2), std::chrono::seconds(90),
                                                std::chrono::hours(1)};

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "server_routes: %s\n", what);
        __builtin_trap();
    }
}

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "server_routes: cannot set up: %s\n", what);
        std::abort();
    }
}

// The harness's own clock: it moves only as the inputs say, and starts again
// with each new database (inputs move it by up to 16 hours, and millions of
// them would run it past the clock's last time).
const TRateLimiter::TClock::time_point kStart =
    TRateLimiter::TClock::time_point() + std::chrono::hours(1);
TRateLimiter::TClock::time_point gNow = kStart;

// The data folder: a song list and one station on the air, so the music
// routes answer with content.
fs::path DataFolder() {
    const fs::path data = fs::current_path() / "server_routes_data";
    std::error_code error;
    fs::create_directories(data / "musik", error);
    fs::create_directories(data / "radio" / "SAMOVAR", error);
    fs::create_directories(data / "pictures", error);
    std::ofstream(data / "musik" / "_playlist.html") << "<html>\nsong1.mp3\nsong2.mp3\n</html>\n";
    std::ofstream(data / "radio" / "SAMOVAR" / "01.mp3") << "ID3";
    return data;
}

struct TServer {
    std::unique_ptr<storage::TDatabase> Database;
    std::unique_ptr<radio::TRadioBroadcast> Radio;
    TRouteTable Routes;
    std::vector<std::string> Paths;
    TRateLimiter Writes{TServerConfig{}.WriteRatePerSecond, TServerConfig{}.WriteBurst};

    explicit TServer(const fs::path& data) {
        std::string error;
        Database = storage::OpenServerDatabase("sqlite::memory:", error);
        Require(Database != nullptr, error.c_str());
        radio::TRadioOptions radioOptions;
        radioOptions.DataDir = data;
        Radio = std::make_unique<radio::TRadioBroadcast>(radioOptions);
        TServiceRouteSettings settings;
        settings.Config.DataDir = data.string();
        settings.ListenPort = 8091;
        settings.PicturesDir = data / "pictures";
        // A stored password costs little here: the fuzzer signs in a lot.
        settings.PasswordIterations = 1;
        settings.Now = [] { return gNow; };
        RegisterServiceRoutes(Routes, *Database, *Radio, settings);
        Paths = Routes.Paths();
        Members();
    }
    ~TServer() {
        // The routes hold the database and the radio.
        Routes = TRouteTable();
        Radio.reset();
        Database.reset();
    }

    // Two members with Dide (only the administrator credits Dide), one of
    // them in the tournament, and the tournament running.
    void Members() {
        account::TAccountStore accounts(*Database, 1);
        for (const char* nick : {"Ann", "Bob"}) {
            account::TNewAccount account;
            account.Nick = nick;
            account.Pw = "secret";
            account.City = "Riga";
            account.Country1 = "Latvia";
            account.Country2 = "1-021";
            account.Sex = "F";
            account.EMail = std::string(nick) + "@example.org";
            account.R01 = account.R02 = account.R03 = "xxx";
            Require(accounts.Create(account, QDate(2026, 1, 1)) == account::TCreateResult::Created,
                    "member");
            const auto found = accounts.Find(nick);
            Require(found && *found, "member found");
            Require(accounts.Credit((*found)->Id, 1000, "fuzz") == account::TMoveResult::Done,
                    "credit");
        }
        tournament::TStanding standing;
        standing.Gid = kGid;
        standing.Nick = "Ann";
        standing.Score = 120;
        standing.Kon = 7;
        standing.Rating = 1500;
        standing.Country = "Latvia";
        standing.City = "Riga";
        standing.Sex = 'F';
        Require(tournament::TTournamentStore(*Database).SetStanding(standing), "standing");
        Require(tournament::TServerStateStore(*Database).SetOn(kGid, true), "tournament on");
    }

    long long Number(std::string_view sql) {
        const auto value = Database->Scalar(sql, {});
        Check(value.has_value(), "a check query failed");
        return value->toLongLong();
    }
    long long Changes() { return Number("SELECT total_changes()"); }
    long long TotalDide() { return Number("SELECT COALESCE(SUM(balance), 0) FROM accounts"); }
    // Accounts whose cached balance is not their ledger's sum.
    long long BalancesOffLedger() {
        return Number("SELECT COUNT(*) FROM accounts a LEFT JOIN"
                      " (SELECT account, SUM(delta) AS total FROM"
                      "  (SELECT to_account AS account, amount AS delta FROM dide_ledger"
                      "   WHERE to_account IS NOT NULL"
                      "   UNION ALL SELECT from_account, -amount FROM dide_ledger"
                      "   WHERE from_account IS NOT NULL) GROUP BY account) l"
                      " ON l.account = a.id WHERE a.balance <> COALESCE(l.total, 0)");
    }
};

// Made once and never destroyed: at exit Qt's own globals (the SQL
// connections) may already be gone.
void StartApplication() {
    static int argc = 1;
    static char name[] = "server_routes_fuzz";
    static char* argv[] = {name, nullptr};
    static auto* application = new QCoreApplication(argc, argv);
    (void)application;
}

bool HasMarker(std::string_view body) {
    for (const std::string_view marker : {"ok", "no", "is", "$"})
        if (body.find(marker) != std::string_view::npos)
            return true;
    return false;
}

void Serve(TServer& server, std::string_view request) {
    if (request.size() < 2)
        return;
    const auto& path = server.Paths[static_cast<std::uint8_t>(request[0]) % server.Paths.size()];
    const auto flags = static_cast<std::uint8_t>(request[1]);
    request.remove_prefix(2);
    gNow += kSteps[(flags >> 5) & 3];

    TServiceRequest serviceRequest;
    serviceRequest.Method = flags & 1 ? "POST" : "GET";
    serviceRequest.Path = path;
    serviceRequest.Peer = kPeers[(flags >> 1) & 3];
    switch ((flags >> 3) & 3) {
    case 0:
        break;
    case 1:
        serviceRequest.Host = "127.0.0.1:8091";
        break;
    case 2:
        serviceRequest.Host = "games.example.org";
        break;
    default: {
        const auto end = request.find('\n');
        serviceRequest.Host = request.substr(0, end);
        request = end == std::string_view::npos ? std::string_view() : request.substr(end + 1);
    }
    }
    // The front refuses a longer body before any route sees it.
    serviceRequest.Body = request.substr(0, kMaxBodyBytes);

    const auto* route = server.Routes.Find(path);
    Check(route != nullptr, "a listed path has no route");
    const bool writes = route->Writes(serviceRequest);
    if (writes && !server.Writes.Allow(serviceRequest.Peer, gNow)) {
        if (std::getenv("VIZ_FUZZ_TRACE"))
            std::fprintf(stderr, "%s %s: 429\n", serviceRequest.Method.c_str(), path.c_str());
        return; // answered 429 by the front
    }
    const long long changesBefore = server.Changes();
    const long long dideBefore = server.TotalDide();

    TServiceReply reply;
    try {
        reply = route->Handler(serviceRequest);
    } catch (...) {
        Check(false, "a route threw");
    }

    if (std::getenv("VIZ_FUZZ_TRACE"))
        std::fprintf(stderr, "%s %s from %s: %d %.60s\n", serviceRequest.Method.c_str(),
                     path.c_str(), serviceRequest.Peer.c_str(), reply.Status, reply.Body.c_str());
    Check(reply.Status >= 100 && reply.Status <= 599, "status out of range");
    Check(reply.Status < 400 || !HasMarker(reply.Body), "an error reply carries a marker");
    Check(!reply.ContentType.empty() &&
              reply.ContentType.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
          "content type is not a header value");
    const long long changesAfter = server.Changes();
    if (!writes)
        Check(changesAfter == changesBefore, "a read changed the database");
    if (changesAfter != changesBefore) {
        // Only a result on the account board earns Dide: a bonus of at most
        // 25; every other request moves or spends Dide, never makes it.
        const long long made = server.TotalDide() - dideBefore;
        Check(made <= (path == "wtgames.php" ? 25 : 0), "a request created Dide");
        Check(server.BalancesOffLedger() == 0, "a balance is not its ledger's sum");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4 * kMaxBodyBytes)
        return 0;
    StartApplication();
    static const fs::path dataFolder = DataFolder();
    static TServer* server = nullptr; // kept to the end, as the application
    static int inputs = 0;
    if (!server || ++inputs % kInputsPerDatabase == 0) {
        delete server;
        std::error_code error;
        fs::remove_all(dataFolder / "pictures", error);
        fs::create_directories(dataFolder / "pictures", error);
        gNow = kStart;
        server = new TServer(dataFolder);
    }

    std::string_view input(reinterpret_cast<const char*>(data), data ? size : 0);
    for (int i = 0; i < kMaxRequests && !input.empty(); ++i) {
        const auto end = input.find(kSeparator);
        Serve(*server, input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view()
                                              : input.substr(end + kSeparator.size());
    }
    return 0;
}
