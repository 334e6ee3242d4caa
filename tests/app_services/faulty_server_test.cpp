// The program's start-up requests against servers that fail in every way a
// server can: each request fails in bounded time, the settings keep their
// file and built-in addresses, and nothing is counted.

#include "app/services/online_services.h"
#include "old_server_settings.h"
#include "online/stats/http_statistics_service.h"
#include "scripted_http_server.h"
#include "storage/settings_file.h"
#include "storage/text_cipher.h"

#include <chrono>
#include <gtest/gtest.h>
#include <unistd.h>

namespace viz::app {
namespace {

struct TFault {
    const char* name;
    std::function<viz::testing::TScript()> script;
};

void PrintTo(const TFault& fault, std::ostream* out) {
    *out << fault.name;
}

class FaultyServerTest : public ::testing::TestWithParam<TFault> {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vizovu3-faulty-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const storage::TSettings s = test::SettingsOfAnOldServer();
        ASSERT_EQ(storage::SaveSettings(s, folder_ / "Vizovu3.ini", false, folder_ / "music.mid"),
                  storage::SaveSettingsStatus::Saved);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_P(FaultyServerTest, EveryStartUpRequestFailsQuicklyAndChangesNothing) {
    online::http::THttpLimits limits;
    limits.ConnectTimeoutMs = 500;
    limits.TotalTimeoutMs = 1000;
    limits.MaxReplyBytes = 64 * 1024;
    viz::testing::TScriptedHttpServer server(GetParam().script());
    TOnlineServices online(server.Base() + "/", {}, limits);

    const auto started = std::chrono::steady_clock::now();
    storage::TSettings s;
    const auto directory = online.Directory();
    const storage::SettingsLoadReport report =
        storage::LoadSettings(s, folder_ / "Vizovu3.ini", *directory, online.BuiltInAddresses());
    ASSERT_TRUE(report.Complete());
    EXPECT_EQ(s.WTGamesPath.Plain, "http://old.example/wtgames.php");
    EXPECT_EQ(s.AccPath.Plain, server.Base() + "/account.php");
    EXPECT_TRUE(s.WTAvailable);
    EXPECT_TRUE(s.ChatAvailable);

    s.StatPath.SetStored(storage::Encipher(online.Addresses().Statistics(), storage::SettingsKey));
    online::HttpStatisticsService statistics(online.Client(), s);
    EXPECT_FALSE(statistics.CountStart(true));
    EXPECT_EQ(online.PublicAddress(), "");
    // Five requests, each cut off by the one-second limit at the latest.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyServerTest,
    ::testing::Values(
        TFault{"ServerError",
               [] { return viz::testing::Answer("500 Internal Server Error", "$1ok#"); }},
        TFault{"NotHttp", [] { return viz::testing::Garbage(); }},
        TFault{"Silence", [] { return viz::testing::Silence(); }},
        TFault{"EndlessReply", [] { return viz::testing::EndlessBody(); }},
        TFault{"HugeReply",
               [] {
                   return viz::testing::Answer("200 OK", "StatPath=x#" + std::string(200000, 'x'));
               }},
        TFault{"NotFound", [] { return viz::testing::Answer("404 Not Found", "ok"); }}),
    [](const ::testing::TestParamInfo<TFault>& info) { return std::string(info.param.name); });

TEST(RefusedServer, RequestsFailAtOnce) {
    TOnlineServices online("http://127.0.0.1:9/");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(online.Directory()->LookUpService());
    EXPECT_EQ(online.PublicAddress(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

} // namespace
} // namespace viz::app
