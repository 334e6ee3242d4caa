#pragma once
// A service server's routes without HTTP, on a fresh SQLite database in a
// temporary folder: what one request costs the server's single thread.

#include "server/core/route_table.h"
#include "server/storage/migrations.h"

#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>

namespace viz::server::bench {

struct TBenchServer {
    QTemporaryDir Folder;
    std::unique_ptr<storage::TDatabase> Database;
    TRouteTable Routes;

    TBenchServer() {
        std::string error;
        Database = storage::OpenServerDatabase(
            "sqlite:" + Folder.path().toStdString() + "/bench.sqlite", error);
        if (!Database) {
            throw std::runtime_error(error);
        }
    }
    ~TBenchServer() { Routes = TRouteTable(); }

    TServiceReply Post(const std::string& path, const std::string& body) const {
        TServiceRequest request;
        request.Method = "POST";
        request.Path = path;
        request.Body = body;
        request.Peer = "127.0.0.1";
        return Routes.Find(path)->Handler(request);
    }
};

} // namespace viz::server::bench
