/*
 * Checks the directory text the server hands out and the helpers around it. Each service address
 * is stored enciphered with storage::SettingsKey under a key that DirectoryValue reads back. Pause
 * options add marker entries, and every character must be printable ASCII other than space. It
 * also checks which Host header values count as well formed, and the order in which PublicBase
 * picks the base address.
 */
#include "server/directory/directory_text.h"
#include "storage/service_directory.h"
#include "storage/settings.h"
#include "storage/text_cipher.h"

#include <gtest/gtest.h>

namespace viz::server {
namespace {

// Returns "<missing>" when the key is absent, so a failed comparison shows that instead of a
// deciphered value.
std::string Address(const std::string& text, const char* key) {
    const auto value = storage::DirectoryValue(text, key);
    return value ? storage::Decipher(*value, storage::SettingsKey) : "<missing>";
}

// The world service is read under "WTGamesPatt", and "WTGamesPath" must not appear. With no pause
// options the word "Pause" appears nowhere.
TEST(DirectoryText, NamesTheThreeServicesEnciphered) {
    const auto text = DirectoryText("http://games.example.org:8091/", {});
    EXPECT_EQ(Address(text, "WTGamesPatt"), "http://games.example.org:8091/wtgames.php");
    EXPECT_EQ(Address(text, "StatPath"), "http://games.example.org:8091/stat.php");
    EXPECT_EQ(Address(text, "AccPath"), "http://games.example.org:8091/account.php");
    EXPECT_EQ(text.find("Pause"), std::string::npos);
    EXPECT_EQ(text.find("WTGamesPath"), std::string::npos);
    for (const char c : text)
        EXPECT_TRUE(c > ' ' && c < 0x7f) << int(c);
}

// Each pause flag adds its own marker ending in "#". Setting only PauseWorld adds no chat marker,
// and the statistics address is still listed.
TEST(DirectoryText, PausedServicesAreNamed) {
    const auto text = DirectoryText("http://h/", {.PauseWorld = true, .PauseChat = true});
    EXPECT_NE(text.find("WTGamesPause#"), std::string::npos);
    EXPECT_NE(text.find("CTGamesPause#"), std::string::npos);
    EXPECT_EQ(Address(text, "StatPath"), "http://h/stat.php");
    EXPECT_EQ(DirectoryText("http://h/", {.PauseWorld = true}).find("CTGamesPause"),
              std::string::npos);
}

struct THostCase {
    const char* Host;
    bool WellFormed;
};

class HostHeader : public testing::TestWithParam<THostCase> {};

// Names, IPv4 and bracketed IPv6, each with an optional port, are accepted. Rejected are an empty
// host, an empty port, ports 0 and 70000, spaces, '/' and '#', a leading hyphen, an empty label,
// an unclosed bracket, IPv4 in brackets, two ports and a user part.
TEST_P(HostHeader, IsWellFormedOrNot) {
    EXPECT_EQ(IsWellFormedHost(GetParam().Host), GetParam().WellFormed) << GetParam().Host;
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, HostHeader,
    testing::Values(THostCase{"example.org", true}, THostCase{"example.org:8080", true},
                    THostCase{"127.0.0.1:41000", true}, THostCase{"[::1]:8091", true},
                    THostCase{"[2001:db8::1]", true}, THostCase{"a-b.c", true},
                    THostCase{"", false}, THostCase{"example.org:", false},
                    THostCase{"example.org:0", false}, THostCase{"example.org:70000", false},
                    THostCase{"exa mple.org", false}, THostCase{"evil.org/x#", false},
                    THostCase{"-bad.org", false}, THostCase{"a..b", false},
                    THostCase{"[::1", false}, THostCase{"[1.2.3.4]", false},
                    THostCase{"host:80:90", false}, THostCase{"user@host", false}));

// A configured base wins and gets a trailing slash. Otherwise a well-formed Host header is used,
// with https when the flag is set. Otherwise the listen address and port are used, and an IPv6
// address gets brackets.
TEST(DirectoryText, PublicBaseChoosesConfiguredThenHostThenListenAddress) {
    EXPECT_EQ(PublicBase("https://example.org/game", false, "other:1", "0.0.0.0", 80),
              "https://example.org/game/");
    EXPECT_EQ(PublicBase("", false, "games.example.org:8091", "0.0.0.0", 8091),
              "http://games.example.org:8091/");
    EXPECT_EQ(PublicBase("", true, "games.example.org", "0.0.0.0", 443),
              "https://games.example.org/");
    EXPECT_EQ(PublicBase("", false, "bad host#", "127.0.0.1", 8091), "http://127.0.0.1:8091/");
    EXPECT_EQ(PublicBase("", false, "", "::1", 8091), "http://[::1]:8091/");
}

} // namespace
} // namespace viz::server
