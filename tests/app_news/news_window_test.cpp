// The menu's news and chat sirens in the main window against the real server
// on the loopback: news published with the server's admin command and a chat
// message on its board light them when the menu comes up, the news siren
// opens the news page and records its number, the chat siren opens the chat.
// Pictures of the lit menus are kept under the build folder.

#include "app/chat/form_chat.h"
#include "app/form1.h"
#include "app/services/online_services.h"
#include "local_server.h"
#include "main_window_support.h"
#include "online/chat/chat_post.h"
#include "online/chat/http_chat_board_service.h"
#include "storage/safe_file.h"
#include "table/controls/image_control.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

class NewsWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The marker files lie in the parent of the program folder.
        game_ = dir_ / "Game";
        data_ = dir_ / "data";
        fs::create_directories(game_);
        fs::create_directories(data_);
        test::WriteDeliveredClubFiles(game_);
        viz::test::TLocalServerOptions options;
        options.DatabaseUrl = "sqlite:" + (dir_ / "server.sqlite").string();
        options.DataDir = data_.string();
        server_ = std::make_unique<viz::test::TLocalServer>(options);
    }
    void TearDown() override {
        server_.reset();
        MainWindowTest::TearDown();
    }

    // "vizovu3-server admin publish-news <text>" on the server's database and
    // data folder; its exit code.
    int PublishNews(const std::string& text) const {
        const std::string command =
            viz::test::ServerBinary() + " --database 'sqlite:" + (dir_ / "server.sqlite").string() +
            "' --data '" + data_.string() + "' admin publish-news '" + text + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A message on the chat board as another player posts it; its number.
    int PostChatMessage(const std::string& text) {
        online::http::HttpClient client;
        online::HttpChatBoardService board(client,
                                           [this] { return server_->Base() + "wtgames.php"; });
        online::TChatPost post;
        post.Nick = "Petr";
        post.City = "Omsk";
        post.Country = "1-007";
        post.Sex = "M";
        post.Score = 1;
        post.Text = text;
        post.Stamp = "10:00_01.02.2026_Dorizi-Zizoro";
        return board.PostChatMessage(post).value_or(0);
    }

    void WriteGameSettings(int windowSize) const {
        TOnlineServices services(server_->Base());
        storage::TSettings settings = storage::DeliveredSettings(services.BuiltInAddresses());
        settings.WindowSize = static_cast<std::uint8_t>(windowSize);
        std::string text;
        for (const std::string& line : storage::BuildSettingsLines(settings)) {
            text += line + "\r\n";
        }
        std::ofstream(game_ / "Vizovu3.ini", std::ios::binary) << text;
    }

    TFormEnvironment Environment() {
        TFormEnvironment environment = test::QuickFormEnvironment();
        environment.ServiceBase = server_->Base();
        environment.OpenUrl = [this](const std::string& url) { opened_.push_back(url); };
        return environment;
    }

    // News number 2 on the server, 1 seen; one chat message, none seen.
    void NewsAndAMessageWait() {
        ASSERT_EQ(PublishNews("Season one"), 0);
        ASSERT_EQ(PublishNews("Season two"), 0);
        ASSERT_TRUE(storage::WriteFileSafely(dir_ / "ZarUdorWxl.ini", "1\r\n"));
        ASSERT_TRUE(storage::WriteFileSafely(dir_ / "DarEdivWxl.ini", "0\r\n0\r\n0\r\n"));
        ASSERT_GT(PostChatMessage("Hello_all"), 0);
    }

    static table::TImageControl* Control(TForm1& form, const char* name) {
        return form.findChild<table::TImageControl*>(QString::fromLatin1(name));
    }

    void SaveScreenshot(TForm1& form, const std::string& name) const {
        const fs::path out = VIZ_SCREENSHOT_DIR;
        fs::create_directories(out);
        QApplication::processEvents();
        ASSERT_TRUE(form.grab().save(QString::fromStdString((out / name).string())));
    }

    std::string NewsFile() const {
        return storage::ReadWholeFile(dir_ / "ZarUdorWxl.ini").value_or("<missing>");
    }

    fs::path game_;
    fs::path data_;
    std::unique_ptr<viz::test::TLocalServer> server_;
    std::vector<std::string> opened_;
};

class NewsSirenSizes : public NewsWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewsSirenSizes, BothSirensLightAndBlinkOnTheMenu) {
    const int size = GetParam();
    NewsAndAMessageWait();
    WriteGameSettings(size);
    TForm1 form(game_, Environment());
    test::ToMenu(form);
    EXPECT_TRUE(form.NewsState().NewsPending);
    EXPECT_EQ(form.NewsState().NewsSeen, 1);
    EXPECT_EQ(form.NewsState().NewsCurrent, 2);
    SaveScreenshot(form, "menu-news-size" + std::to_string(size) + ".png");

    table::TImageControl* plate = Control(form, "ImNewsPlate");
    table::TImageControl* news = Control(form, "ImNews");
    table::TImageControl* chat = Control(form, "ImChat");
    ASSERT_TRUE(plate && news && chat);
    ASSERT_TRUE(news->isVisible());
    ASSERT_TRUE(chat->isVisible());
    // The hand pointer of the other menu pictures.
    const QCursor hand = Control(form, "ImAc")->cursor();
    EXPECT_EQ(news->cursor().shape(), hand.shape());
    EXPECT_EQ(news->cursor().pixmap().toImage(), hand.pixmap().toImage());
    EXPECT_EQ(news->toolTip(), QStringLiteral("Wxl News!"));
    EXPECT_EQ(chat->toolTip(), QStringLiteral("Wxl Chat!"));
    const int scale = size == 1 ? 1 : 0;
    if (scale == 1) {
        // Beside Exit, 30 units wide, nothing under them.
        EXPECT_FALSE(plate->isVisible());
        EXPECT_EQ(news->size(), QSize(30, 40));
        const QRect exit = form.findChild<QWidget*>(QStringLiteral("Button11"))->geometry();
        EXPECT_LT(news->geometry().right(), exit.left());
        EXPECT_GT(chat->geometry().left(), exit.right());
    } else {
        ASSERT_TRUE(plate->isVisible());
        EXPECT_EQ(plate->size(), QSize(220, 125));
        EXPECT_EQ(news->pos(), plate->pos() + QPoint(50, 55));
        EXPECT_EQ(chat->pos(), plate->pos() + QPoint(140, 55));
        EXPECT_TRUE(form.rect().contains(plate->geometry()));
        // The plate covers no other element of the menu: where one reaches
        // into the plate's rectangle it meets only bare background there
        // (none of the plate's pictures) and stays on top of the plate.
        const QPoint at = plate->pos();
        const QRect drawn[] = {QRect(0, 71, 220, 24), QRect(20, 95, 8, 28),   QRect(192, 95, 8, 28),
                               QRect(30, 20, 72, 55), QRect(107, 22, 72, 55), QRect(50, 55, 30, 40),
                               QRect(140, 55, 30, 40)};
        const QObjectList& stack = form.children();
        for (QObject* object : stack) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget || !widget->isVisible() || widget == plate || widget == news ||
                widget == chat || widget->isWindow()) {
                continue;
            }
            const QRect common = widget->geometry() & plate->geometry();
            if (common.isEmpty()) {
                continue;
            }
            const QRect g = widget->geometry();
            for (const QRect& part : drawn) {
                EXPECT_FALSE(common.intersects(part.translated(at)))
                    << widget->objectName().toStdString() << " " << g.x() << "," << g.y() << " "
                    << g.width() << "x" << g.height();
            }
            EXPECT_GT(stack.indexOf(object), stack.indexOf(plate));
        }
    }
    // Both blink: their pictures change.
    const QImage newsFirst = news->Canvas().copy();
    const QImage chatFirst = chat->Canvas().copy();
    EXPECT_TRUE(QTest::qWaitFor([&] { return news->Canvas() != newsFirst; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chat->Canvas() != chatFirst; }, 3000));
    form.close();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, NewsSirenSizes, ::testing::Values(1, 4, 5));

TEST_F(NewsWindowTest, TheNewsSirenOpensThePageAndTheFileKeepsItsNumber) {
    NewsAndAMessageWait();
    WriteGameSettings(1);
    TForm1 form(game_, Environment());
    test::ToMenu(form);
    table::TImageControl* news = Control(form, "ImNews");
    ASSERT_TRUE(news->isVisible());
    EXPECT_EQ(NewsFile(), "1\r\n") << "the check only reads the file";

    QTest::mouseClick(news, Qt::LeftButton);
    EXPECT_EQ(NewsFile(), "2\r\n");
    EXPECT_EQ(opened_, std::vector<std::string>{server_->Base() + "news.html"});
    EXPECT_FALSE(form.NewsState().NewsPending);
    EXPECT_FALSE(news->isVisible()) << "nothing new: the small window hides the siren";
    EXPECT_TRUE(Control(form, "ImChat")->isVisible());
    form.close();
}

TEST_F(NewsWindowTest, OnTheLargeMenuTheSeenNewsSirenStaysButStopsBlinking) {
    NewsAndAMessageWait();
    WriteGameSettings(5);
    TForm1 form(game_, Environment());
    test::ToMenu(form);
    table::TImageControl* news = Control(form, "ImNews");
    QTest::mouseClick(news, Qt::LeftButton);
    EXPECT_EQ(NewsFile(), "2\r\n");
    ASSERT_TRUE(news->isVisible());
    const QImage still = news->Canvas().copy();
    QTest::qWait(400);
    EXPECT_EQ(news->Canvas(), still);
    form.close();
}

TEST_F(NewsWindowTest, TheChatSirenOpensTheChatAndGoesOut) {
    NewsAndAMessageWait();
    WriteGameSettings(1);
    TForm1 form(game_, Environment());
    test::ToMenu(form);
    table::TImageControl* chat = Control(form, "ImChat");
    ASSERT_TRUE(chat->isVisible());
    bool opened = false;
    bool sirenWhileOpen = true;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* window = dynamic_cast<chat::TFormChat*>(QApplication::activeModalWidget())) {
            opened = true;
            sirenWhileOpen = chat->isVisible();
            window->close();
        }
    });
    closer.start(20);
    QTest::mouseClick(chat, Qt::LeftButton);
    closer.stop();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(sirenWhileOpen);
    EXPECT_FALSE(chat->isVisible());
    // The message counts as seen.
    const std::string chatFile =
        storage::ReadWholeFile(dir_ / "DarEdivWxl.ini").value_or("<missing>");
    EXPECT_NE(chatFile.rfind("0\r\n", 0), 0u) << chatFile;
    EXPECT_TRUE(Control(form, "ImNews")->isVisible());
    form.close();
}

TEST_F(NewsWindowTest, AnUnreachableNewsPageLightsNothing) {
    ASSERT_TRUE(storage::WriteFileSafely(dir_ / "ZarUdorWxl.ini", "1\r\n"));
    WriteGameSettings(1);
    TForm1 form(game_, Environment());
    test::ToMenu(form);
    // The server's data folder holds no news page yet.
    EXPECT_EQ(form.NewsState().NewsCurrent, 0);
    EXPECT_FALSE(form.NewsState().NewsPending);
    EXPECT_FALSE(Control(form, "ImNews")->isVisible());
    EXPECT_FALSE(Control(form, "ImChat")->isVisible());
    form.close();
}

} // namespace
} // namespace viz::app
