// The account service's costs on one server thread: one password check
// (PBKDF2 at the stored iteration count, which sets what a sign-in costs),
// a sign-in through the route on SQLite, and the account Top 10.

#include "server/account/account_routes.h"
#include "server/account/password_hash.h"
#include "server/core/route_table.h"
#include "server/storage/migrations.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace viz::server;

struct TAccountServer {
    QTemporaryDir Folder;
    std::unique_ptr<storage::TDatabase> Database;
    TRouteTable Routes;

    TAccountServer() {
        std::string error;
        Database = storage::OpenServerDatabase(
            "sqlite:" + Folder.path().toStdString() + "/bench.sqlite", error);
        if (!Database) {
            throw std::runtime_error(error);
        }
        account::TAccountOptions options;
        options.PicturesDir = Folder.path().toStdString() + "/pictures";
        options.FailedSignInBurst = 1'000'000;
        account::RegisterAccountRoutes(Routes, *Database, options);
        for (int i = 0; i < 200; ++i) {
            Post("nick=Player" + std::to_string(i) +
                 "&pw=secret&city=Riga&country1=Latvia&country2=1-021&sex=M&email=a@b"
                 "&dater=01.01.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0");
        }
    }
    ~TAccountServer() { Routes = TRouteTable(); }

    TServiceReply Post(const std::string& body) {
        TServiceRequest request;
        request.Method = "POST";
        request.Path = "account.php";
        request.Body = body;
        request.Peer = "127.0.0.1";
        return Routes.Find("account.php")->Handler(request);
    }
};

void BM_PasswordCheck(benchmark::State& state) {
    const account::TPasswordHash stored = account::HashPassword("secret");
    for (auto _ : state) {
        benchmark::DoNotOptimize(account::PasswordMatches("secret", stored));
    }
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

void BM_AccountSignIn(benchmark::State& state) {
    TAccountServer server;
    for (auto _ : state) {
        benchmark::DoNotOptimize(server.Post("nick=Player7&&pw=secret&&label0=0"));
    }
}
BENCHMARK(BM_AccountSignIn)->Unit(benchmark::kMillisecond);

void BM_AccountTopTen(benchmark::State& state) {
    TAccountServer server;
    for (auto _ : state) {
        benchmark::DoNotOptimize(server.Post("crdzd3kon=0"));
    }
}
BENCHMARK(BM_AccountTopTen);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
