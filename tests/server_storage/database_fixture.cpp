#include "database_fixture.h"

#include "online/http/reply_grammar.h"
#include "server/storage/migrations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace viz::server::test {
namespace {

// Notifications and sockets need an application object.
class CoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "server-storage-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QCoreApplication> app_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CoreEnvironment);

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The PostgreSQL to test on, or empty.
std::string PostgresBaseUrl() {
    std::string url = Environment("VIZ_TEST_POSTGRES_URL");
    if (!url.empty()) {
        return url;
    }
    for (const char* name : {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER"}) {
        if (!Environment(name).empty()) {
            return "postgresql://";
        }
    }
    return {};
}

std::string WithOption(std::string url, const std::string& option) {
    if (url == "postgresql:" || url == "postgres:") {
        url += "//";
    }
    return url + (url.find('?') == std::string::npos ? "?" : "&") + option;
}

} // namespace

std::vector<TBackend> TestBackends() {
    std::vector<TBackend> backends{TBackend::SQLite};
    if (!PostgresBaseUrl().empty()) {
        backends.push_back(TBackend::PostgreSQL);
    }
    return backends;
}

std::string BackendName(const ::testing::TestParamInfo<TBackend>& info) {
    return info.param == TBackend::SQLite ? "SQLite" : "PostgreSQL";
}

void DatabaseTest::SetUp() {
    if (Backend() == TBackend::SQLite) {
        folder_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder_->isValid());
        // A folder that does not exist yet: opening creates it.
        url_ = "sqlite:" + folder_->path().toStdString() + "/data/server.sqlite";
        return;
    }
    static std::atomic<int> counter{0};
    schema_ = "viz_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    std::string error;
    admin_ = storage::TDatabase::Open(PostgresBaseUrl(), error);
    ASSERT_TRUE(admin_) << error;
    ASSERT_TRUE(admin_->Execute("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE"));
    ASSERT_TRUE(admin_->Execute("CREATE SCHEMA " + schema_)) << admin_->LastError();
    url_ = WithOption(PostgresBaseUrl(), "options=-csearch_path%3D" + schema_);
}

void DatabaseTest::TearDown() {
    if (admin_) {
        admin_->Execute("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    }
    admin_.reset();
    folder_.reset();
}

std::unique_ptr<storage::TDatabase> DatabaseTest::Open() {
    std::string error;
    std::unique_ptr<storage::TDatabase> database = storage::TDatabase::Open(url_, error);
    EXPECT_TRUE(database) << url_ << ": " << error;
    return database;
}

std::unique_ptr<storage::TDatabase> DatabaseTest::OpenMigrated() {
    std::string error;
    std::unique_ptr<storage::TDatabase> database = storage::OpenServerDatabase(url_, error);
    EXPECT_TRUE(database) << url_ << ": " << error;
    return database;
}

TServiceReply Call(const TRouteTable& routes, const std::string& path, const std::string& body,
                   const std::string& peer) {
    const TRouteTable::TRoute* route = routes.Find(path);
    if (route == nullptr) {
        ADD_FAILURE() << "no route " << path;
        return TServiceReply::Error(404, "no route");
    }
    TServiceRequest request;
    request.Method = "POST";
    request.Path = path;
    request.Body = body;
    request.Peer = peer;
    return route->Handler(request);
}

void RoutesTest::SetUp() {
    DatabaseTest::SetUp();
    database_ = OpenMigrated();
    ASSERT_TRUE(database_);
    Register(routes_, *database_);
}

void RoutesTest::TearDown() {
    routes_ = TRouteTable();
    database_.reset();
    DatabaseTest::TearDown();
}

std::vector<std::vector<std::string>> ListRecords(const std::string& reply) {
    std::vector<std::vector<std::string>> records;
    for (const std::string_view record : online::http::ReplyRecords(reply, '*', 100)) {
        std::vector<std::string> tokens = online::http::RecordTokens(record, ' ');
        records.emplace_back(tokens.begin() + 1, tokens.end() - 1);
    }
    return records;
}

std::vector<std::string> ListColumn(const std::string& reply, std::size_t token) {
    std::vector<std::string> column;
    for (const auto& record : ListRecords(reply)) {
        column.push_back(record.at(token - 1));
    }
    return column;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace viz::server::test
