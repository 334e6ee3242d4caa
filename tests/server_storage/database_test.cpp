#include "database_fixture.h"
#include "server/storage/migrations.h"
#include "server/storage/transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace viz::server::test {
namespace {

using storage::TDatabase;
using storage::TDatabaseKind;
using ::testing::HasSubstr;

struct TUrlCase {
    std::string Url;
    bool Valid;
    TDatabaseKind Kind = TDatabaseKind::SQLite;
    std::string Path{}, Host{};
    int Port = 0;
    std::string User{}, Password{}, Name{}, Options{};
};

TEST(DatabaseUrl, ReadsTheFormsTheServerAccepts) {
    const std::vector<TUrlCase> cases = {
        {"sqlite:data/server.sqlite", true, TDatabaseKind::SQLite, "data/server.sqlite"},
        {"sqlite:///var/lib/viz/db.sqlite", true, TDatabaseKind::SQLite, "/var/lib/viz/db.sqlite"},
        {"postgresql://viz:s%40cret@db.example:6543/wxl", true, TDatabaseKind::PostgreSQL, "",
         "db.example", 6543, "viz", "s@cret", "wxl"},
        {"postgres://viz@localhost/wxl", true, TDatabaseKind::PostgreSQL, "", "localhost", 0, "viz",
         "", "wxl"},
        {"postgresql:///wxl?host=/run/postgresql&port=5433", true, TDatabaseKind::PostgreSQL, "",
         "/run/postgresql", 5433, "", "", "wxl"},
        {"postgresql:", true, TDatabaseKind::PostgreSQL},
        {"postgresql://h/d?sslmode=disable&options=-csearch_path%3Dx", true,
         TDatabaseKind::PostgreSQL, "", "h", 0, "", "", "d",
         "sslmode=disable;options=-csearch_path=x"},
        {"", false},
        {"sqlite:", false},
        {"mysql://root@localhost/db", false},
        {"postgresql:wxl", false},
        {"postgresql://h/d?port=99999", false},
        {"postgresql://h/d?options=a%20b", false},
        {"postgresql://h/a/b", false},
    };
    for (const TUrlCase& c : cases) {
        SCOPED_TRACE(c.Url);
        std::string error;
        const std::optional<storage::TDatabaseUrl> url = storage::ParseDatabaseUrl(c.Url, error);
        ASSERT_EQ(url.has_value(), c.Valid) << error;
        if (!url) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(url->Kind, c.Kind);
        EXPECT_EQ(url->Path, c.Path);
        EXPECT_EQ(url->Host, c.Host);
        EXPECT_EQ(url->Port, c.Port);
        EXPECT_EQ(url->User, c.User);
        EXPECT_EQ(url->Password, c.Password);
        EXPECT_EQ(url->Name, c.Name);
        EXPECT_EQ(url->Options, c.Options);
    }
}

TEST(DatabaseOpen, RefusesWhatItCannotUseWithAMessage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string base = folder.path().toStdString();
    QFile notDatabase(folder.path() + "/notes.txt");
    ASSERT_TRUE(notDatabase.open(QIODevice::WriteOnly));
    notDatabase.write(QByteArray(4096, 'x'));
    notDatabase.close();

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ftp://example.org/db", "unknown database URL"},
        {"sqlite:" + base + "/notes.txt", "cannot use the SQLite database"},
        {"sqlite:" + base + "/notes.txt/inner/db.sqlite", "cannot create the folder"},
        // Nothing listens on port 1: refused at once.
        {"postgresql://viz:pw@127.0.0.1:1/wxl", "cannot connect to PostgreSQL"},
    };
    for (const auto& [url, message] : cases) {
        SCOPED_TRACE(url);
        std::string error;
        EXPECT_EQ(TDatabase::Open(url, error), nullptr);
        EXPECT_THAT(error, HasSubstr(message));
    }
}

class MigrationTest : public DatabaseTest {};

TEST_P(MigrationTest, BuildsTheSchemaFromEmptyAndARerunChangesNothing) {
    auto database = Open();
    ASSERT_TRUE(database);
    EXPECT_EQ(storage::SchemaVersion(*database), 0);
    std::string error;
    ASSERT_TRUE(storage::ApplyMigrations(*database, storage::ServerMigrations(), error)) << error;
    const int latest = storage::ServerMigrations().back().Version;
    EXPECT_EQ(storage::SchemaVersion(*database), latest);
    ASSERT_TRUE(database->Run("INSERT INTO statistics (gid, starts) VALUES (?, ?)", {811, 5}));

    // A second start (a new connection, as a restarted server) applies nothing
    // and keeps the data.
    auto again = OpenMigrated();
    ASSERT_TRUE(again);
    EXPECT_EQ(storage::SchemaVersion(*again), latest);
    EXPECT_EQ(again->Scalar("SELECT COUNT(*) FROM schema_version", {})->toInt(),
              static_cast<int>(storage::ServerMigrations().size()));
    EXPECT_EQ(again->Scalar("SELECT starts FROM statistics WHERE gid = ?", {811})->toInt(), 5);
}

TEST_P(MigrationTest, RefusesADatabaseNewerThanTheProgram) {
    auto database = OpenMigrated();
    ASSERT_TRUE(database);
    const int newer = storage::ServerMigrations().back().Version + 1;
    ASSERT_TRUE(database->Run(
        "INSERT INTO schema_version (version, name, applied_at) VALUES (?, 'future', 0)", {newer}));

    std::string error;
    EXPECT_FALSE(storage::ApplyMigrations(*database, storage::ServerMigrations(), error));
    EXPECT_THAT(error, HasSubstr("newer than this program knows"));
    EXPECT_EQ(storage::OpenServerDatabase(Url(), error), nullptr);
    EXPECT_THAT(error, HasSubstr("version " + std::to_string(newer)));
}

TEST_P(MigrationTest, AFailingMigrationLeavesNothingOfItselfBehind) {
    const std::vector<storage::TMigration> migrations = {
        {1, "first", {"CREATE TABLE first_table (id {{auto_id}}, name TEXT NOT NULL)"}},
        {2,
         "broken",
         {"CREATE TABLE second_table (id INTEGER NOT NULL)",
          "INSERT INTO first_table (name) VALUES ('kept only if all goes well')",
          "CREATE TABLE second_table (id INTEGER NOT NULL)"}},
    };
    auto database = Open();
    ASSERT_TRUE(database);
    std::string error;
    EXPECT_FALSE(storage::ApplyMigrations(*database, migrations, error));
    EXPECT_THAT(error, HasSubstr("migration 2 (broken) failed"));

    EXPECT_EQ(storage::SchemaVersion(*database), 1);
    EXPECT_EQ(database->Scalar("SELECT COUNT(*) FROM first_table", {})->toInt(), 0);
    EXPECT_FALSE(database->Scalar("SELECT COUNT(*) FROM second_table", {}));
    // The numbered key works on this database.
    ASSERT_TRUE(database->Run("INSERT INTO first_table (name) VALUES (?)", {"a"}));
    ASSERT_TRUE(database->Run("INSERT INTO first_table (name) VALUES (?)", {"b"}));
    EXPECT_EQ(database->Scalar("SELECT MAX(id) - MIN(id) FROM first_table", {})->toInt(), 1);
}

TEST_P(MigrationTest, ATransactionNotCommittedLeavesNothing) {
    auto database = OpenMigrated();
    ASSERT_TRUE(database);
    {
        storage::TTransaction transaction(*database);
        ASSERT_TRUE(transaction.Ok());
        ASSERT_TRUE(database->Run("INSERT INTO statistics (gid, starts) VALUES (?, ?)", {811, 1}));
        // A second transaction cannot open inside the first.
        storage::TTransaction nested(*database);
        EXPECT_FALSE(nested.Ok());
    }
    EXPECT_EQ(database->Scalar("SELECT COUNT(*) FROM statistics", {})->toInt(), 0);

    // A transaction with a failed statement does not commit its other writes.
    storage::TTransaction transaction(*database);
    ASSERT_TRUE(database->Run("INSERT INTO statistics (gid, starts) VALUES (?, ?)", {811, 1}));
    EXPECT_FALSE(database->Run("INSERT INTO statistics (gid, starts) VALUES (?, ?)", {811, 2}));
    EXPECT_FALSE(transaction.Commit());
    EXPECT_EQ(database->Scalar("SELECT COUNT(*) FROM statistics", {})->toInt(), 0);
}

TEST_P(MigrationTest, ChangesAreAnnouncedWhenTheirTransactionCommits) {
    auto writer = OpenMigrated();
    auto reader = Open();
    ASSERT_TRUE(writer && reader);
    std::vector<std::string> heardByWriter;
    std::vector<std::string> heardByReader;
    const int own =
        writer->Listen("changes", [&](const std::string& p) { heardByWriter.push_back(p); });
    ASSERT_NE(own, 0);
    ASSERT_NE(reader->Listen("changes", [&](const std::string& p) { heardByReader.push_back(p); }),
              0);
    {
        storage::TTransaction dropped(*writer);
        ASSERT_TRUE(writer->Notify("changes", "rolled back"));
    }
    storage::TTransaction transaction(*writer);
    ASSERT_TRUE(writer->Notify("changes", "811"));
    EXPECT_TRUE(heardByWriter.empty());
    ASSERT_TRUE(transaction.Commit());
    ASSERT_FALSE(heardByWriter.empty());
    EXPECT_EQ(heardByWriter.front(), "811");
    if (Backend() == TBackend::PostgreSQL) {
        // Another process hears it through the database.
        EXPECT_TRUE(WaitFor([&] { return !heardByReader.empty(); }));
        EXPECT_EQ(heardByReader, std::vector<std::string>{"811"});
    }
    writer->Unlisten(own);
}

INSTANTIATE_TEST_SUITE_P(Databases, MigrationTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
