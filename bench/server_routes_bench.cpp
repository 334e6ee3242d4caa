// The World Top Ten board read through its route handler, without HTTP: what
// one request costs the server's single thread on SQLite, from the ready
// reply and when the board must be read again.

#include "bench_server.h"
#include "server/admin/admin_commands.h"
#include "server/world/board_store.h"
#include "server/world/world_routes.h"

#include <QTextStream>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace viz::server;

struct TSeededServer : bench::TBenchServer {
    TSeededServer() {
        QString output;
        QTextStream out(&output);
        admin::RunAdminCommand({"seed-board", "811", "1000"}, *Database, out);
        world::RegisterWorldRoutes(Routes, *Database);
    }
    TServiceReply Post(const std::string& body) const {
        return TBenchServer::Post("wtgames.php", body);
    }
};

void BM_BoardTopTenReady(benchmark::State& state) {
    TSeededServer server;
    for (auto _ : state) {
        benchmark::DoNotOptimize(server.Post("gid=811"));
    }
}
BENCHMARK(BM_BoardTopTenReady);

// Every read after a write of the same board: the reply is built anew.
void BM_BoardTopTenAfterWrite(benchmark::State& state) {
    TSeededServer server;
    for (auto _ : state) {
        state.PauseTiming();
        server.Database->Notify(world::TBoardStore::kChangeChannel, "811");
        state.ResumeTiming();
        benchmark::DoNotOptimize(server.Post("gid=811"));
    }
}
BENCHMARK(BM_BoardTopTenAfterWrite);

void BM_BoardAroundPlayer(benchmark::State& state) {
    TSeededServer server;
    for (auto _ : state) {
        benchmark::DoNotOptimize(server.Post("gid=811&nick=Player500&city=Berlin"));
    }
}
BENCHMARK(BM_BoardAroundPlayer);

} // namespace
