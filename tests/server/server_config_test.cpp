#include "server/core/server_config.h"

#include <gtest/gtest.h>

namespace viz::server {
namespace {

TEST(ServerConfig, FileLinesBecomeSettingsWithTheirLineNumbers) {
    const auto parsed = ParseSettingsText("# comment\r\n\n  listen = 0.0.0.0:80 \r\n"
                                          "public-url=https://example.org/g\n   # indented\n"
                                          "broken line\ntrusted-proxy = 10.0.0.1");
    ASSERT_EQ(parsed.Settings.size(), 3u);
    EXPECT_EQ(parsed.Settings[0].Key, "listen");
    EXPECT_EQ(parsed.Settings[0].Value, "0.0.0.0:80");
    EXPECT_EQ(parsed.Settings[0].Line, 3);
    EXPECT_EQ(parsed.Settings[1].Value, "https://example.org/g");
    EXPECT_EQ(parsed.Settings[2].Line, 7);
    ASSERT_EQ(parsed.Errors.size(), 1u);
    EXPECT_NE(parsed.Errors[0].find("line 6"), std::string::npos);
}

TEST(ServerConfig, CommandLineWinsOverTheFile) {
    TServerConfig config;
    const auto errors =
        ApplySettings(config,
                      {{"listen", "0.0.0.0:80", 1},
                       {"pause-chat", "true", 2},
                       {"trusted-proxy", "10.0.0.1", 3},
                       {"trusted-proxy", "10.0.0.2", 4},
                       {"write-burst", "5", 5}},
                      {{"listen", "127.0.0.1:0", 0}, {"trusted-proxy", "::ffff:192.168.1.1", 0}});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(config.ListenHost, "127.0.0.1");
    EXPECT_EQ(config.ListenPort, 0);
    EXPECT_TRUE(config.PauseChat);
    EXPECT_FALSE(config.PauseWorld);
    EXPECT_EQ(config.WriteBurst, 5);
    // The command line's proxies replace the file's; a mapped address is IPv4.
    EXPECT_EQ(config.TrustedProxies, std::vector<std::string>{"192.168.1.1"});
}

TEST(ServerConfig, FileProxiesAddUp) {
    TServerConfig config;
    ApplySettings(config, {{"trusted-proxy", "10.0.0.1", 1}, {"trusted-proxy", "::1", 2}}, {});
    EXPECT_EQ(config.TrustedProxies, (std::vector<std::string>{"10.0.0.1", "::1"}));
}

struct TValueCase {
    const char* Key;
    const char* Value;
    bool Valid;
};

class ServerConfigValue : public testing::TestWithParam<TValueCase> {};

TEST_P(ServerConfigValue, IsCheckedForItsKey) {
    TServerConfig config;
    const auto error = ApplySetting(config, {GetParam().Key, GetParam().Value, 4});
    EXPECT_EQ(!error.has_value(), GetParam().Valid) << (error ? *error : "");
    if (error) {
        EXPECT_NE(error->find("line 4"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ServerConfigValue,
    testing::Values(
        TValueCase{"listen", "127.0.0.1:8091", true}, TValueCase{"listen", "[::1]:0", true},
        TValueCase{"listen", "localhost:80", true}, TValueCase{"listen", "127.0.0.1", false},
        TValueCase{"listen", "127.0.0.1:65536", false}, TValueCase{"listen", "127.0.0.1:-1", false},
        TValueCase{"listen", "127.0.0.1:", false}, TValueCase{"listen", "example.org:80", false},
        TValueCase{"listen", "::1:80", false}, TValueCase{"public-url", "http://example.org", true},
        TValueCase{"public-url", "ftp://example.org/", false},
        TValueCase{"public-url", "http://", false}, TValueCase{"public-url", "http://a b/", false},
        TValueCase{"public-url", "http://host/#x", false},
        TValueCase{"trusted-proxy", "10.1.2.3", true}, TValueCase{"trusted-proxy", "10.1.2", false},
        TValueCase{"trusted-proxy", "proxy.local", false}, TValueCase{"pause-world", "yes", true},
        TValueCase{"pause-world", "maybe", false}, TValueCase{"max-body", "65536", true},
        TValueCase{"max-body", "12", false}, TValueCase{"request-timeout", "0", false},
        TValueCase{"request-timeout", "2", true}, TValueCase{"write-rate", "0.5", true},
        TValueCase{"write-rate", "nan", false}, TValueCase{"write-rate", "-1", false},
        TValueCase{"database", "", false}, TValueCase{"no-such-key", "1", false},
        TValueCase{"tournament", "203.0.113.5:25701", true},
        TValueCase{"tournament", "203.0.113.5:65526", true},
        TValueCase{"tournament", "203.0.113.5:65527", false},
        TValueCase{"tournament", "203.0.113.5:0", false},
        TValueCase{"tournament", "0.0.0.0:25701", false},
        TValueCase{"tournament", "[::1]:25701", false},
        TValueCase{"tournament", "localhost:25701", false},
        TValueCase{"tournament", "203.0.113.5", false}));

TEST(ServerConfig, TournamentAddressAndTableOnePort) {
    TServerConfig config;
    EXPECT_EQ(config.TournamentAddress, "127.0.0.1");
    EXPECT_EQ(config.TournamentPort, 25701);
    ASSERT_FALSE(ApplySetting(config, {"tournament", "203.0.113.5:4000", 0}));
    EXPECT_EQ(config.TournamentAddress, "203.0.113.5");
    EXPECT_EQ(config.TournamentPort, 4000);
}

TEST(ServerConfig, PublicUrlGetsItsTrailingSlash) {
    TServerConfig config;
    ASSERT_FALSE(ApplySetting(config, {"public-url", "https://example.org/game", 0}));
    EXPECT_EQ(config.PublicUrl, "https://example.org/game/");
}

} // namespace
} // namespace viz::server
