#include "database_fixture.h"
#include "online/chat/chat_post.h"
#include "online/http/reply_grammar.h"
#include "server/admin/admin_commands.h"
#include "server/news/news_file.h"
#include "server/world/world_routes.h"
#include "storage/safe_file.h"

#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <gmock/gmock.h>
#include <string>

namespace viz::server::test {
namespace {

// The news number as the program reads it: the five characters after the
// first "ZarUdor", 0 when absent or not a number.
int NewsNumber(const std::string& page) {
    const std::size_t at = page.find("ZarUdor");
    if (at == std::string::npos || page.size() < at + 12) {
        return 0;
    }
    const std::string digits = page.substr(at + 7, 5);
    if (digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return std::stoi(digits);
}

class NewsAndChatAdminTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        database_ = OpenMigrated();
        ASSERT_TRUE(database_);
        world::RegisterWorldRoutes(routes_, *database_);
        ASSERT_TRUE(dataDir_.isValid());
    }
    void TearDown() override {
        routes_ = TRouteTable();
        database_.reset();
        DatabaseTest::TearDown();
    }

    int Admin(const QStringList& arguments) {
        output_.clear();
        QTextStream out(&output_);
        return admin::RunAdminCommand(arguments, *database_, out, dataDir_.path().toStdString());
    }

    TServiceReply Chat(const std::string& nick, const std::string& text) {
        online::TChatPost post;
        post.Nick = nick;
        post.City = "Riga";
        post.Country = "3-045";
        post.Sex = "M";
        post.Score = 1;
        post.Text = text;
        post.Stamp = "stamp";
        // Every post from its own address, so only the bar can refuse it.
        TServiceRequest request;
        request.Path = "wtgames.php";
        request.Body = online::RawPostBody(online::ChatPostFields(post));
        request.Peer = "10.0.0." + std::to_string(++peer_);
        return routes_.Find("wtgames.php")->Handler(request);
    }

    std::vector<std::string> ChatTexts() {
        std::vector<std::string> texts;
        const std::string list = Call(routes_, "wtgames.php", "gid=100").Body;
        for (const std::string_view record : online::http::ReplyRecords(list, '*', 100)) {
            // The text is the last token, after the stamp.
            texts.push_back(online::http::RecordTokens(record, ' ').at(10));
        }
        return texts;
    }

    std::unique_ptr<storage::TDatabase> database_;
    TRouteTable routes_;
    // The news page as the server hands it out.
    std::string NewsPage() const {
        return viz::storage::ReadWholeFile(dataDir_.filePath("news.html").toStdString())
            .value_or(std::string());
    }

    QTemporaryDir dataDir_;
    QString output_;
    int peer_ = 0;
};

TEST_P(NewsAndChatAdminTest, PublishedNewsChangesThePageAndRaisesItsNumber) {
    // A page written by hand stays until the first item is published.
    ASSERT_TRUE(viz::storage::WriteFileSafely(dataDir_.filePath("news.html").toStdString(),
                                              "<html>hand-written</html>"));
    EXPECT_EQ(NewsNumber(NewsPage()), 0);

    int last = 0;
    for (const QString& text :
         {QStringLiteral("Season two begins"), QStringLiteral("Новый сезон <b>&</b>")}) {
        ASSERT_EQ(Admin({"publish-news", text}), 0) << output_.toStdString();
        const std::string page = NewsPage();
        EXPECT_GT(NewsNumber(page), last);
        last = NewsNumber(page);
        EXPECT_THAT(page, ::testing::HasSubstr(text.toHtmlEscaped().toStdString()));
    }
    const std::string page = NewsPage();
    EXPECT_EQ(page.find("hand-written"), std::string::npos);
    EXPECT_EQ(page.find("ZarUdor" + std::to_string(100000 + last).substr(1)), page.find("ZarUdor"));
    // Newest first; markup in an item is shown, not obeyed.
    EXPECT_LT(page.find("Новый сезон"), page.find("Season two"));
    EXPECT_EQ(page.find("<b>&</b>"), std::string::npos);
    // One number only: the first "ZarUdor" is the page's.
    EXPECT_EQ(page.find("ZarUdor", page.find("ZarUdor") + 1), std::string::npos);

    EXPECT_EQ(Admin({"publish-news"}), 2);
    EXPECT_EQ(Admin({"publish-news", "  "}), 2);
    EXPECT_EQ(NewsNumber(NewsPage()), last);
    // Without a folder to write to nothing is published.
    QString output;
    QTextStream out(&output);
    EXPECT_EQ(admin::RunAdminCommand({"publish-news", "lost"}, *database_, out), 1);
    EXPECT_EQ(NewsNumber(NewsPage()), last);
    ASSERT_EQ(Admin({"publish-news", "next"}), 0);
    EXPECT_EQ(NewsNumber(NewsPage()), last + 1);
}

TEST_P(NewsAndChatAdminTest, ABarredNickCannotPostAndADeletedMessageLeavesTheList) {
    ASSERT_EQ(Chat("Ann", "first").Status, 200);
    const TServiceReply second = Chat("Troll", "spam");
    ASSERT_EQ(second.Status, 200);
    ASSERT_EQ(Chat("Bob", "third").Status, 200);
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"third", "spam", "first"}));

    EXPECT_EQ(Admin({"delete-chat", QString::fromStdString(second.Body.substr(1))}), 0)
        << output_.toStdString();
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"third", "first"}));
    EXPECT_EQ(Admin({"delete-chat", QString::fromStdString(second.Body.substr(1))}), 1);
    EXPECT_EQ(Admin({"delete-chat", "x"}), 2);

    EXPECT_EQ(Admin({"bar-nick", "troll"}), 0) << output_.toStdString();
    EXPECT_EQ(Admin({"bar-nick", "TROLL"}), 0); // again: no change
    const TServiceReply refused = Chat("Troll", "more");
    EXPECT_EQ(refused.Status, 403);
    EXPECT_FALSE(online::http::HasMarker(refused.Body, "$"));
    EXPECT_EQ(Chat("Ann", "still here").Status, 200);
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"still_here", "third", "first"}));
}

INSTANTIATE_TEST_SUITE_P(Databases, NewsAndChatAdminTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
