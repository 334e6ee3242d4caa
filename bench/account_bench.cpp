// The account service's costs on one server thread: one password check
// (PBKDF2 at the stored iteration count, which sets what a sign-in costs),
// a sign-in through the route on SQLite, and the account Top 10.

#include "bench_server.h"
#include "server/account/account_routes.h"
#include "server/account/password_hash.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace viz::server;

struct TAccountServer : bench::TBenchServer {
    TAccountServer() {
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
    TServiceReply Post(const std::string& body) const {
        return TBenchServer::Post("account.php", body);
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
