#include "online/http/service_base.h"

#include <gtest/gtest.h>

namespace viz::online::http {
namespace {

TEST(ServiceBase, NormalizesAddresses) {
    struct Case {
        const char* text;
        std::optional<std::string> base;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8091/", "http://127.0.0.1:8091/"},
        {"  http://example.org  \n", "http://example.org/"},
        {"HTTPS://Games.Example.org/viz", "https://Games.Example.org/viz/"},
        {"http://[::1]:8091", "http://[::1]:8091/"},
        {"ftp://example.org/", std::nullopt},
        {"example.org", std::nullopt},
        {"http://", std::nullopt},
        {"http:///path", std::nullopt},
        {"http://:8091/", std::nullopt},
        {"http://exa mple.org/", std::nullopt},
        {"http://example.org/?x=1", std::nullopt},
        {"http://example.org/#top", std::nullopt},
        {"http://user@example.org/", std::nullopt},
        {"http://example.org\\evil/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeServiceBase(c.text), c.base) << c.text;
    }
}

TEST(ServiceBase, TakesTheFirstValidSourceInOrder) {
    struct Case {
        std::optional<std::string_view> option, environment, file;
        std::string base;
        ServiceBaseSource source;
        bool rejected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "http://127.0.0.1:8091/",
         ServiceBaseSource::Default, false},
        {"http://a.example/", "http://b.example/", "http://c.example/", "http://a.example/",
         ServiceBaseSource::CommandLine, false},
        {std::nullopt, "http://b.example/", "http://c.example/", "http://b.example/",
         ServiceBaseSource::Environment, false},
        {std::nullopt, "", "http://c.example\r\nsecond line\r\n", "http://c.example/",
         ServiceBaseSource::File, false},
        {"nonsense", std::nullopt, "http://c.example/", "http://c.example/",
         ServiceBaseSource::File, true},
        {std::nullopt, std::nullopt, "\r\nhttp://c.example/", "http://127.0.0.1:8091/",
         ServiceBaseSource::Default, false},
        {"gopher://x/", "mailto:x", std::nullopt, "http://127.0.0.1:8091/",
         ServiceBaseSource::Default, true},
    };
    for (const Case& c : cases) {
        const TServiceBaseChoice choice = ChooseServiceBase(c.option, c.environment, c.file);
        EXPECT_EQ(choice.Base, c.base);
        EXPECT_EQ(choice.Source, c.source);
        EXPECT_EQ(!choice.Rejected.empty(), c.rejected) << choice.Rejected;
    }
}

TEST(ServiceBase, DerivesEveryServiceAddress) {
    const TServiceAddresses a("https://games.example.org/viz/");
    EXPECT_EQ(a.Directory(), "https://games.example.org/viz/services.txt");
    EXPECT_EQ(a.Account(), "https://games.example.org/viz/account.php");
    EXPECT_EQ(a.WorldTopTen(), "https://games.example.org/viz/wtgames.php");
    EXPECT_EQ(a.Statistics(), "https://games.example.org/viz/stat.php");
    EXPECT_EQ(a.TournamentTables(), "https://games.example.org/viz/tables.php");
    EXPECT_EQ(a.News(), "https://games.example.org/viz/news.html");
    EXPECT_EQ(a.PicturesFolder() + "Nick.jpg", "https://games.example.org/viz/pictures/Nick.jpg");
    EXPECT_EQ(a.PublicAddress(), "https://games.example.org/viz/get_ip.php");
    EXPECT_EQ(a.PackDownloads(), "https://games.example.org/viz/downloads/progr/cards/");
    EXPECT_EQ(a.RouterGuide(), "https://games.example.org/viz/downloads/any/routerc.doc");
    EXPECT_EQ(a.SongList(), "https://games.example.org/viz/musik/_playlist.html");
    EXPECT_EQ(a.Host(), "games.example.org");
    EXPECT_EQ(TServiceAddresses().Host(), "127.0.0.1:8091");
}

} // namespace
} // namespace viz::online::http
