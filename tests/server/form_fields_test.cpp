/*
 * Checks TFormFields, which splits a request body on & into name and value pairs, kept either as
 * raw bytes or decoded. Value gives the first match by name, Has tells whether a name is present,
 * All keeps every pair in order, and Integer parses a whole decimal int. In the decoded form,
 * %-escapes and + are decoded after splitting, so an escaped & stays inside its value. UTF-8 is
 * converted to Windows-1251, with ? where no such form exists. Malformed escapes are kept as
 * written.
 */
#include "server/core/form_fields.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace viz::server {
namespace {

struct TFieldCase {
    const char* Label;
    bool Encoded;
    std::string Body;
    std::string Name;
    std::optional<std::string> Expected;
};

class FormFieldsCase : public testing::TestWithParam<TFieldCase> {};

// A raw body is only split; its values keep %, + and non-ASCII bytes unchanged.
TEST_P(FormFieldsCase, ReadsTheFieldsValue) {
    const auto& param = GetParam();
    const auto fields = param.Encoded ? TFormFields::FromEncodedBody(param.Body)
                                      : TFormFields::FromRawBody(param.Body);
    EXPECT_EQ(fields.Value(param.Name), param.Expected);
}

// A part without = is a name with an empty value, and empty parts between & are skipped. Only the
// first = splits, so "f=x=y=z" gives "x=y=z".
INSTANTIATE_TEST_SUITE_P(
    Bodies, FormFieldsCase,
    testing::Values(
        TFieldCase{"RawPlain", false, "nick=Vasya&pw=123", "pw", "123"},
        TFieldCase{"RawFirstWins", false, "a=1&a=2", "a", "1"},
        TFieldCase{"RawEqualsInValue", false, "f=x=y=z", "f", "x=y=z"},
        TFieldCase{"RawNoEquals", false, "flag&b=2", "flag", ""},
        TFieldCase{"RawMissing", false, "a=1", "b", std::nullopt},
        TFieldCase{"RawEmptyParameters", false, "&&a=1&&&b=2&&", "b", "2"},
        TFieldCase{"RawKeepsPercentAndPlus", false, "t=50%25+x", "t", "50%25+x"},
        TFieldCase{"RawWindows1251Bytes", false, "nick=\xC2\xE0\xF1\xFF", "nick",
                   "\xC2\xE0\xF1\xFF"},
        TFieldCase{"RawEmptyName", false, "=v&n=1", "", "v"},
        TFieldCase{"EncodedPlusIsBlank", true, "t=a+b", "t", "a b"},
        TFieldCase{"EncodedEscapes", true, "t=50%25%2B1%3D2", "t", "50%+1=2"},
        TFieldCase{"EncodedDoubleAmpersands", true, "nick=v&&pw=p&&label0=0", "label0", "0"},
        TFieldCase{"EncodedCyrillicUtf8To1251", true, "nick=%D0%92%D0%B0%D1%81%D1%8F", "nick",
                   "\xC2\xE0\xF1\xFF"},
        TFieldCase{"EncodedNameIsDecoded", true, "n%61me=1", "name", "1"},
        TFieldCase{"EncodedBadPercentKept", true, "t=%G1%4", "t", "%G1%4"},
        TFieldCase{"EncodedTrailingPercent", true, "t=100%", "t", "100%"},
        TFieldCase{"EncodedWithoutCp1251FormBecomesQuestion", true, "t=%E2%82%AC%F0%9F%98%80", "t",
                   "\x88?"},
        TFieldCase{"EncodedInvalidUtf8", true, "t=%FF", "t", "?"},
        TFieldCase{"EncodedFirstWins", true, "a=%31&a=2", "a", "1"},
        TFieldCase{"EncodedEscapedAmpersandStaysInValue", true, "a=x%26b%3D2&b=3", "b", "3"}),
    [](const auto& info) { return std::string(info.param.Label); });

// Has("b") is false because %26 is decoded only after the body was split, so no separate b field
// is made.
TEST(FormFields, AnEscapedAmpersandIsPartOfTheValue) {
    const auto fields = TFormFields::FromEncodedBody("a=x%26b%3D2");
    EXPECT_EQ(fields.Value("a"), "x&b=2");
    EXPECT_FALSE(fields.Has("b"));
}

// The empty part from && is dropped, the repeated b stays twice in order, and c without = gets an
// empty value.
TEST(FormFields, AllKeepsEveryFieldInOrder) {
    const auto fields = TFormFields::FromRawBody("b=2&&a=1&b=3&c");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"b", "2"}, {"a", "1"}, {"b", "3"}, {"c", ""}};
    EXPECT_EQ(fields.All(), expected);
}

// 2147483647 and -2147483648 parse, but one past either gives nullopt. A leading + is accepted.
// Empty, a lone -, a leading space, trailing text, hex and a 20-digit value all give nullopt.
TEST(FormFields, IntegerAcceptsOnlyWholeNumbersWithinInt) {
    const auto fields = TFormFields::FromRawBody(
        "a=42&b=-7&c=+5&d=&e=12x&f=2147483647&g=2147483648&h=-2147483648&i=-2147483649&j=-&k= 1"
        "&l=99999999999999999999&m=0x10");
    EXPECT_EQ(fields.Integer("a"), 42);
    EXPECT_EQ(fields.Integer("b"), -7);
    EXPECT_EQ(fields.Integer("c"), 5);
    EXPECT_EQ(fields.Integer("d"), std::nullopt);
    EXPECT_EQ(fields.Integer("e"), std::nullopt);
    EXPECT_EQ(fields.Integer("f"), 2147483647);
    EXPECT_EQ(fields.Integer("g"), std::nullopt);
    EXPECT_EQ(fields.Integer("h"), -2147483647 - 1);
    EXPECT_EQ(fields.Integer("i"), std::nullopt);
    EXPECT_EQ(fields.Integer("j"), std::nullopt);
    EXPECT_EQ(fields.Integer("k"), std::nullopt);
    EXPECT_EQ(fields.Integer("l"), std::nullopt);
    EXPECT_EQ(fields.Integer("m"), std::nullopt);
    EXPECT_EQ(fields.Integer("missing"), std::nullopt);
}

} // namespace
} // namespace viz::server
