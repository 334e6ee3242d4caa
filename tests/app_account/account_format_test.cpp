// The account window's conversions: a card line's web address (never another
// scheme) and a stored country token's code.

#include "app/account/account_format.h"

#include <gtest/gtest.h>

namespace viz::account {
namespace {

// Table tests for three conversions: CardLineUrl turns a card line and its stored text into a web
// address or none, CardLineKind sorts line numbers from -1 to 14 into none, copy or link, and
// CountryCodeOfToken maps stored country tokens to codes.
TEST(CardLineUrl, OpensOnlyWebAddresses) {
    const int kAbout = 2, kWebSite = 5, kOK = 7, kVK = 8, kFaceBook = 10, kTwitter = 11,
              kInstagram = 12, kYouTube = 13;
    struct Case {
        int line;
        const char* text;
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {kWebSite, "https://example.org/a?b=1", "https://example.org/a?b=1"},
        {kWebSite, "HTTP://Example.org", "HTTP://Example.org"},
        {kWebSite, "  example.org/page  ", "https://example.org/page"},
        {kWebSite, "example.org:8080/x", "https://example.org:8080/x"},
        {kWebSite, "ivan", std::nullopt},
        {kVK, "id12345", "https://vk.com/id12345"},
        {kOK, "profile/5577", std::nullopt},
        {kTwitter, "@ivan", "https://twitter.com/ivan"},
        {kInstagram, "ivan.k", "https://ivan.k"},
        {kYouTube, "@chan", "https://www.youtube.com/@chan"},
        {kFaceBook, "javascript:alert(1)", std::nullopt},
        {kFaceBook, "file:///etc/passwd", std::nullopt},
        {kFaceBook, "mailto:a@b.c", std::nullopt},
        {kWebSite, "exa mple.org", std::nullopt},
        {kWebSite, "example.org/\"><x", std::nullopt},
        {kWebSite, "", std::nullopt},
        {kAbout, "https://example.org", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardLineUrl(c.line, c.text), c.url) << c.line << " " << c.text;
    }
}

TEST(CardLineKind, LinksAndCopiedTexts) {
    EXPECT_EQ(CardLineKind(0), TCardLineKind::None);
    EXPECT_EQ(CardLineKind(1), TCardLineKind::None);
    for (int line : {2, 3, 4, 6, 9}) {
        EXPECT_EQ(CardLineKind(line), TCardLineKind::Copy) << line;
    }
    for (int line : {5, 7, 8, 10, 11, 12, 13}) {
        EXPECT_EQ(CardLineKind(line), TCardLineKind::Link) << line;
    }
    EXPECT_EQ(CardLineKind(14), TCardLineKind::None);
    EXPECT_EQ(CardLineKind(-1), TCardLineKind::None);
}

TEST(CountryCodeOfToken, FindsTheEntryOfAStoredToken) {
    EXPECT_EQ(CountryCodeOfToken("Russia"), "1-001");
    EXPECT_EQ(CountryCodeOfToken("Falkland_Isl."), "4-007");
    // An unknown token, the single # and the empty token all give no code.
    EXPECT_EQ(CountryCodeOfToken("Atlantis"), std::nullopt);
    EXPECT_EQ(CountryCodeOfToken("#"), std::nullopt);
    EXPECT_EQ(CountryCodeOfToken(""), std::nullopt);
}

} // namespace
} // namespace viz::account
