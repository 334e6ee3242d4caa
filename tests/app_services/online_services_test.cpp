// The program's side of the online services against the real server on the
// loopback: the service directory, the public address, the router guide's
// address and a pack download.

#include "app/lan/lan_hooks.h"
#include "app/options/pack_files.h"
#include "app/services/online_services.h"
#include "local_server.h"
#include "old_server_settings.h"
#include "storage/settings_file.h"
#include "storage/text_cipher.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace viz::app {
namespace {

constexpr const char* kUnreachable = "http://127.0.0.1:9/";

class OnlineServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vizovu3-online-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A complete settings file whose addresses name a server long gone.
    void WriteCompleteSettings() const {
        ASSERT_EQ(storage::SaveSettings(test::SettingsOfAnOldServer(), SettingsPath(), false,
                                        folder_ / "music.mid"),
                  storage::SaveSettingsStatus::Saved);
    }
    std::filesystem::path SettingsPath() const { return folder_ / "Vizovu3.ini"; }

    storage::TSettings LoadThrough(TOnlineServices& online) const {
        storage::TSettings s;
        const auto directory = online.Directory();
        const storage::SettingsLoadReport report =
            storage::LoadSettings(s, SettingsPath(), *directory, online.BuiltInAddresses());
        EXPECT_TRUE(report.Complete()) << report.EndReason;
        return s;
    }

    std::filesystem::path folder_;
};

TEST_F(OnlineServicesTest, TheServersDirectoryNamesItsOwnServices) {
    viz::test::TLocalServer server;
    TOnlineServices online(server.Base());
    WriteCompleteSettings();
    const storage::TSettings s = LoadThrough(online);
    EXPECT_EQ(s.WTGamesPath.Plain, server.Base() + "wtgames.php");
    EXPECT_EQ(s.StatPath.Plain, server.Base() + "stat.php");
    EXPECT_EQ(s.AccPath.Plain, server.Base() + "account.php");
    EXPECT_TRUE(s.WTAvailable);
    EXPECT_TRUE(s.ChatAvailable);
    // Three look-ups, as the settings ask for them.
    const std::string log = server.Log();
    std::size_t reads = 0;
    for (std::size_t at = log.find("/services.txt"); at != std::string::npos;
         at = log.find("/services.txt", at + 1)) {
        ++reads;
    }
    EXPECT_EQ(reads, 3u) << log;
}

TEST_F(OnlineServicesTest, PausedServicesCountAsUnavailable) {
    viz::test::TLocalServerOptions options;
    options.ExtraArguments = {"--pause-world", "--pause-chat"};
    viz::test::TLocalServer server(options);
    TOnlineServices online(server.Base());
    WriteCompleteSettings();
    const storage::TSettings s = LoadThrough(online);
    EXPECT_FALSE(s.WTAvailable);
    EXPECT_FALSE(s.ChatAvailable);
    EXPECT_EQ(s.AccPath.Plain, server.Base() + "account.php");
}

TEST_F(OnlineServicesTest, WithoutAServerTheFileAndTheBuiltInAddressesStay) {
    TOnlineServices online(kUnreachable);
    WriteCompleteSettings();
    const storage::TSettings s = LoadThrough(online);
    EXPECT_EQ(s.WTGamesPath.Plain, "http://old.example/wtgames.php");
    EXPECT_EQ(s.StatPath.Plain, "http://old.example/stat.php");
    EXPECT_EQ(s.AccPath.Plain, std::string(kUnreachable) + "account.php");
    EXPECT_TRUE(s.WTAvailable);
    EXPECT_TRUE(s.ChatAvailable);
}

TEST_F(OnlineServicesTest, PublicAddressIsWhatTheServerSees) {
    viz::test::TLocalServer server;
    TOnlineServices online(server.Base());
    EXPECT_EQ(online.PublicAddress(), "127.0.0.1");
    TOnlineServices nowhere(kUnreachable);
    EXPECT_EQ(nowhere.PublicAddress(), "");
    EXPECT_EQ(online.Addresses().RouterGuide(), server.Base() + "downloads/any/routerc.doc");
}

TEST(OwnLanAddresses, ThePublicAddressStandsBeforeTheLoopBackOnce) {
    const auto has = [](const std::vector<TOwnAddress>& list, const QString& address) {
        return std::count_if(list.begin(), list.end(),
                             [&](const TOwnAddress& own) { return own.Address == address; });
    };
    const std::vector<TOwnAddress> withPublic =
        OwnLanAddresses(QStringLiteral("203.0.113.7"), QStringLiteral("games.example"));
    ASSERT_GE(withPublic.size(), 2u);
    EXPECT_LE(withPublic.size(), 6u);
    EXPECT_EQ(withPublic[withPublic.size() - 2].Address, QStringLiteral("203.0.113.7"));
    EXPECT_EQ(withPublic[withPublic.size() - 2].Hint, QStringLiteral("games.example"));
    EXPECT_EQ(withPublic.back().Address, QStringLiteral("127.0.0.1"));
    // A server on this machine sees the loop-back address: no second box.
    const std::vector<TOwnAddress> local = OwnLanAddresses(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(has(local, QStringLiteral("127.0.0.1")), 1);
    EXPECT_EQ(local.size(), OwnLanAddresses().size());
}

TEST_F(OnlineServicesTest, APackDownloadArrivesFromTheServer) {
    const std::filesystem::path data = folder_ / "data";
    std::filesystem::create_directories(data / "downloads/progr/cards");
    std::string pack(300 * 1024, '\0');
    std::mt19937 random(7);
    for (char& byte : pack) {
        byte = static_cast<char>(random());
    }
    std::ofstream(data / "downloads/progr/cards/RudUrarO03.dll", std::ios::binary) << pack;

    viz::test::TLocalServerOptions options;
    options.DataDir = data.string();
    viz::test::TLocalServer server(options);
    TOnlineServices online(server.Base());
    const std::filesystem::path target = folder_ / "RudUrarO03.dll";
    ASSERT_TRUE(options::DownloadFile(
        options::DownloadUrl(online.Addresses().Base(), "RudUrarO03.dll"), target));
    std::ifstream in(target, std::ios::binary);
    const std::string arrived{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(arrived, pack);

    const std::filesystem::path missing = folder_ / "VizIZerov1.dll";
    EXPECT_FALSE(options::DownloadFile(
        options::DownloadUrl(online.Addresses().Base(), "VizIZerov1.dll"), missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace viz::app
