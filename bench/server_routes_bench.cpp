// The World Top Ten board read through its route handler, without HTTP: what
// one request costs the server's single thread on SQLite, from the ready
// reply and when the board must be read again.

#include "server/admin/admin_commands.h"
#include "server/core/route_table.h"
#include "server/storage/migrations.h"
#include "server/world/board_store.h"
#include "server/world/world_routes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace viz::server;

struct TSeededServer {
    QTemporaryDir Folder;
    std::unique_ptr<storage::TDatabase> Database;
    TRouteTable Routes;

    TSeededServer() {
        std::string error;
        Database = storage::OpenServerDatabase(
            "sqlite:" + Folder.path().toStdString() + "/bench.sqlite", error);
        if (!Database) {
            throw std::runtime_error(error);
        }
        QString output;
        QTextStream out(&output);
        admin::RunAdminCommand({"seed-board", "811", "1000"}, *Database, out);
        world::RegisterWorldRoutes(Routes, *Database);
    }
    ~TSeededServer() { Routes = TRouteTable(); }

    TServiceReply Post(const std::string& body) {
        TServiceRequest request;
        request.Method = "POST";
        request.Path = "wtgames.php";
        request.Body = body;
        return Routes.Find("wtgames.php")->Handler(request);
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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
