#pragma once
// Tests that run against real databases: a fresh SQLite file always, and a
// PostgreSQL schema of their own when one is configured (VIZ_TEST_POSTGRES_URL,
// or the PG* variables that pg_virtualenv sets).

#include "server/core/route_table.h"
#include "server/storage/database.h"

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace viz::server::test {

enum class TBackend { SQLite, PostgreSQL };

// The backends to test on: SQLite, and PostgreSQL when configured.
std::vector<TBackend> TestBackends();
std::string BackendName(const ::testing::TestParamInfo<TBackend>& info);

class DatabaseTest : public ::testing::TestWithParam<TBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    TBackend Backend() const { return GetParam(); }
    // The URL of this test's own, initially empty database.
    const std::string& Url() const { return url_; }
    // A new connection to it (the test fails when it does not open).
    std::unique_ptr<storage::TDatabase> Open();
    // A new connection with the server's schema applied.
    std::unique_ptr<storage::TDatabase> OpenMigrated();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<storage::TDatabase> admin_; // PostgreSQL: owns the schema
    std::string schema_;
    std::string url_;
};

// A request through a route as the HTTP front hands it over, from `peer`.
TServiceReply Call(const TRouteTable& routes, const std::string& path, const std::string& body,
                   const std::string& peer = "127.0.0.1");

// A service's routes on a migrated database of their own.
class RoutesTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Registers the routes under test.
    virtual void Register(TRouteTable& routes, storage::TDatabase& database) = 0;

    std::unique_ptr<storage::TDatabase> database_;
    TRouteTable routes_;
};

// The tokens of every record of a list reply, read as the client reads them
// (token 0 and the empty token after the last field dropped).
std::vector<std::vector<std::string>> ListRecords(const std::string& reply);
// Token `token` (1-based) of every record.
std::vector<std::string> ListColumn(const std::string& reply, std::size_t token);

// Runs the event loop until `done` or `timeout`; whether `done` came true.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace viz::server::test
