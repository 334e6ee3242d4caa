// Writing and reading reals the way the services exchange them, whatever the
// process locale's decimal mark.

#include "online/http/reply_grammar.h"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <string>

namespace viz::online::http {
namespace {

TEST(FormatReal, Cases) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2.5"},
        {0.000003, "0"},
        {-0.000003, "0"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.00001, "0.00001"},
        {-1.25, "-1.25"},
        {100.0, "100"},
        {1e20, "100000000000000000000"},
        {0.1, "0.1"},
        {1234.5678, "1234.5678"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatReal(c.value), c.text) << c.value;
    }
}

TEST(FormatReal, NonFiniteValuesAreWrittenAsZero) {
    EXPECT_EQ(FormatReal(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(FormatReal(-std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(FormatReal(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(FormatReal, EveryWrittenValueReadsBack) {
    const double values[] = {0.1 + 0.2, 1.0 / 3.0, -2.0 / 7.0, 1e300, 123456789.125, 0.00001234};
    for (const double value : values) {
        EXPECT_EQ(ReadReal(FormatReal(value)), value) << FormatReal(value);
    }
}

TEST(ReadReal, Cases) {
    const struct {
        std::string field;
        std::optional<double> value;
    } cases[] = {
        {"2.5", 2.5},
        {"2,5", 2.5},
        {"-2,5", -2.5},
        {"2/5", 2.5}, // any other character stands for the mark
        {"", 0.0},
        {"17", 17.0},
        {" 3,25 ", 3.25},
        {",5", 0.5},
        {"1,2,3", std::nullopt},
        {"1 5", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {"--1", std::nullopt},
        {"1-", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {std::string(400, '9'), std::nullopt},
        {std::string("1\0", 2), 1.0}, // the NUL byte stands for the mark: "1."
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadReal(c.field), c.value) << c.field.substr(0, 40);
    }
}

// A machine whose C locale writes reals with a comma must read "2,5" and
// "2.5" alike and write "2.5".
TEST(ReadReal, IndependentOfTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const char* commaLocales[] = {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU"};
    bool switched = false;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name)) {
            switched = true;
            break;
        }
    }
    EXPECT_EQ(ReadReal("2,5"), 2.5);
    EXPECT_EQ(ReadReal("2.5"), 2.5);
    EXPECT_EQ(FormatReal(2.5), "2.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) {
        GTEST_SKIP() << "no locale with a comma decimal mark is installed";
    }
}

// A program-wide C++ locale with a comma mark (as a Qt or stream user might
// install) must not change how fields read or write either.
TEST(ReadReal, IndependentOfTheGlobalStreamLocale) {
    struct CommaMark : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaMark));
    const std::optional<double> comma = ReadReal("2,5");
    const std::optional<double> dot = ReadReal("2.5");
    const std::string written = FormatReal(2.5);
    std::locale::global(previous);
    EXPECT_EQ(comma, 2.5);
    EXPECT_EQ(dot, 2.5);
    EXPECT_EQ(written, "2.5");
}

} // namespace
} // namespace viz::online::http
