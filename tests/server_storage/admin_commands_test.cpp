#include "database_fixture.h"
#include "server/admin/admin_arguments.h"
#include "server/admin/admin_commands.h"
#include "server/world/board_store.h"

#include <QString>
#include <gmock/gmock.h>
#include <set>

namespace viz::server::test {
namespace {

class AdminCommandsTest : public DatabaseTest {
protected:
    int Run(const QStringList& arguments) {
        output_.clear();
        QTextStream out(&output_);
        return admin::RunAdminCommand(arguments, *database_, out);
    }

    std::unique_ptr<storage::TDatabase> database_;
    QString output_;
};

TEST_P(AdminCommandsTest, SeedBoardAddsDistinctPlayersEachTime) {
    database_ = OpenMigrated();
    ASSERT_TRUE(database_);
    world::TBoardStore store(*database_);
    EXPECT_EQ(Run({"seed-board", "811", "25"}), 0) << output_.toStdString();
    EXPECT_EQ(store.Size(811), 25);
    EXPECT_EQ(Run({"seed-board", "811", "30"}), 0);
    EXPECT_THAT(output_.toStdString(), ::testing::HasSubstr("55 in all"));
    EXPECT_EQ(store.Size(811), 55);
    EXPECT_EQ(store.Size(911), 0);
    const std::optional<QVariant> nicks =
        database_->Scalar("SELECT COUNT(DISTINCT nick) FROM board_rows WHERE board = ?", {811});
    ASSERT_TRUE(nicks);
    EXPECT_EQ(nicks->toInt(), 55);
    // Every seeded row lists as ten tokens.
    const auto top = store.TopTen(811);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 10u);
    for (const auto& row : *top) {
        EXPECT_FALSE(row.Row.Nick.isEmpty());
        EXPECT_EQ(row.Row.Country.size(), 5);
    }
}

TEST_P(AdminCommandsTest, BadCommandsExplainThemselvesAndChangeNothing) {
    database_ = OpenMigrated();
    ASSERT_TRUE(database_);
    const std::vector<QStringList> cases = {
        {},
        {"drop-everything"},
        {"seed-board"},
        {"seed-board", "811"},
        {"seed-board", "811", "0"},
        {"seed-board", "811", "-5"},
        {"seed-board", "x", "10"},
        {"seed-board", "811", "10", "more"},
        {"seed-board", "811", "2000000"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_THAT(output_.toStdString(), ::testing::HasSubstr("usage:"));
    }
    EXPECT_EQ(world::TBoardStore(*database_).Size(811), 0);
}

TEST(AdminArguments, SplitsAtTheWordAdminOutsideOptionValues) {
    struct TCase {
        QStringList Arguments;
        bool Admin;
        QStringList Server, Words;
    };
    const std::vector<TCase> cases = {
        {{"srv", "--database", "sqlite:a", "admin", "seed-board", "811", "5"},
         true,
         {"srv", "--database", "sqlite:a"},
         {"seed-board", "811", "5"}},
        {{"srv", "admin"}, true, {"srv"}, {}},
        {{"srv", "--database=sqlite:a", "admin", "x"}, true, {"srv", "--database=sqlite:a"}, {"x"}},
        {{"srv", "--pause-chat", "admin", "x"}, true, {"srv", "--pause-chat"}, {"x"}},
        // A value of an option is never the command.
        {{"srv", "--config", "admin.conf", "x"}, false, {"srv", "--config", "admin.conf", "x"}, {}},
        {{"srv", "--database", "sqlite:a"}, false, {"srv", "--database", "sqlite:a"}, {}},
        {{"srv", "--", "admin"}, false, {"srv", "--", "admin"}, {}},
        {{"srv", "serve", "admin"}, false, {"srv", "serve", "admin"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        QStringList server;
        QStringList words;
        EXPECT_EQ(admin::SplitAdminArguments(c.Arguments, server, words), c.Admin);
        EXPECT_EQ(server, c.Server);
        EXPECT_EQ(words, c.Words);
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, AdminCommandsTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
