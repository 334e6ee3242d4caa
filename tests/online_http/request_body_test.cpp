// The bodies of raw and fields posts.

#include "online/http/request_body.h"

#include <gtest/gtest.h>

namespace viz::online::http {
namespace {

TEST(RawBody, JoinsPairsWithoutEncoding) {
    const struct {
        TFormFields fields;
        std::string body;
    } cases[] = {
        {{}, ""},
        {{{"gid", "100"}}, "gid=100"},
        {{{"gid", "100"}, {"nick", "A b&c"}, {"R10", "#*"}}, "gid=100&nick=A b&c&R10=#*"},
        {{{"nick", "\xC0\xED\xED\xE0"}}, "nick=\xC0\xED\xED\xE0"}, // Windows-1251 as given
        {{{"", ""}, {"a", ""}}, "=&a="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RawBody(c.fields), c.body) << c.body;
    }
}

TEST(FieldsBody, NickPasswordAndLabelGiveThreeParametersWithTwoAmpersandsBetween) {
    const std::string text = FieldsText({{"nick", "Anna"}, {"pw", "secret"}, {"label0", "0"}});
    EXPECT_EQ(text, "nick=Anna\n\rpw=secret\n\rlabel0=0");
    EXPECT_EQ(FieldsBody(text), "nick=Anna&&pw=secret&&label0=0");
}

TEST(FieldsBody, LinesAndEncoding) {
    const struct {
        std::string text;
        std::string body;
    } cases[] = {
        {"", ""},
        {"a=b", "a=b"},
        {"a=b\r\nc=d", "a=b&c=d"}, // CR LF is one break
        {"a=b\nc=d", "a=b&c=d"},
        {"a=b\rc=d", "a=b&c=d"},
        {"a=b\n\rc=d", "a=b&&c=d"}, // LF CR: a break and an empty line
        {"a=b\n", "a=b"},           // a final break adds no line
        {"a=b\n\r", "a=b&"},
        {"\n", ""},
        {"x y=1 2", "x+y=1+2"},
        {"name=a=b", "name=a%3Db"}, // the name ends at the first "="
        {"no equals & here", "no+equals+%26+here"},
        {"k=AZaz09*-._~!", "k=AZaz09*-._%7E%21"},
        {"k=%+#&/?", "k=%25%2B%23%26%2F%3F"},
        {"nick=\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", "nick=%D0%90%D0%BD%D0%BD%D0%B0"}, // UTF-8
        {std::string("k=\0\xFF", 4), "k=%00%FF"},
        {"=", "="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldsBody(c.text), c.body) << c.text;
    }
}

TEST(FieldsBody, LongHostileTextStaysLinear) {
    const std::string breaks(20000, '\r');
    EXPECT_EQ(FieldsBody(breaks), std::string(19999, '&'));
    EXPECT_EQ(FieldsBody(std::string(5000, '=')).size(), 1 + 3 * 4999u);
}

} // namespace
} // namespace viz::online::http
