// Reading service replies: markers, the number and status after the last "$",
// records and tokens, on well-formed and hostile replies.

#include "online/http/reply_grammar.h"

#include <gtest/gtest.h>
#include <string>

namespace viz::online::http {
namespace {

TEST(ReplyMarker, FoundAsAnyTwoAdjacentCharacters) {
    const struct {
        const char* reply;
        const char* marker;
        bool found;
    } cases[] = {
        {"ok", "ok", true},      {"$12 ok#", "ok", true}, {"this name", "is", true},
        {"book", "ok", true},    {"o k", "ok", false},    {"OK", "ok", false},
        {"", "ok", false},       {"ok", "", false},       {"n", "no", false},
        {"unknown", "no", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasMarker(c.reply, c.marker), c.found) << c.reply << " / " << c.marker;
    }
}

TEST(ReplyMarker, LaterMarkerInTheRequestOrderOverrides) {
    EXPECT_EQ(LastMatchingMarker("ok, this exists", {"ok", "is"}), 1u);
    EXPECT_EQ(LastMatchingMarker("ok", {"ok", "is"}), 0u);
    EXPECT_EQ(LastMatchingMarker("is ok", {"is", "ok"}), 1u);
    EXPECT_EQ(LastMatchingMarker("failure", {"ok", "is"}), std::nullopt);
    EXPECT_EQ(LastMatchingMarker("", {"ok", "no", "is"}), std::nullopt);
}

TEST(ReplyNumber, Cases) {
    const std::string longDigits(5000, '7');
    const std::string manyDollars(10000, '$');
    const struct {
        std::string reply;
        std::optional<int> number;
    } cases[] = {
        {"$1$12", 12},
        {"ok$12", 12},
        {"$3 and $12", 12},
        {"$7#ok", 7},
        {"$5$", 5}, // a "$" ending the reply is passed over
        {"$2147483647", 2147483647},
        {"$0042x", 42},
        {"no dollar here", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"$$", std::nullopt},
        {"$x12", std::nullopt},
        {"$-4", std::nullopt},
        {"$2147483648", std::nullopt},
        {"$" + longDigits, std::nullopt},
        {manyDollars, std::nullopt},
        {manyDollars + "9", 9},
        {std::string("$1\0$3", 5), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberAfterLastDollar(c.reply), c.number) << c.reply.substr(0, 40);
    }
}

TEST(ReplyRecords, TwoStarRecordsOfThreeWords) {
    const std::string reply = "$alpha beta gamma*$one two three*";
    const auto records = ReplyRecords(reply, '*', 10);
    ASSERT_EQ(records.size(), 2u);
    for (const std::string_view record : records) {
        const auto tokens = RecordTokens(record, ' ');
        // Token 0 and the one after the trailing separator are empty.
        ASSERT_EQ(tokens.size(), 5u) << record;
        EXPECT_EQ(tokens.front(), "");
        EXPECT_EQ(tokens.back(), "");
    }
    EXPECT_EQ(RecordTokens(records[0], ' ')[1], "alpha");
    EXPECT_EQ(RecordTokens(records[1], ' ')[1], "one");
    EXPECT_EQ(RecordTokens(records[1], ' ')[3], "three");
}

TEST(ReplyRecords, Cases) {
    using Records = std::vector<std::string_view>;
    const struct {
        std::string reply;
        char terminator;
        std::size_t maxCount;
        Records records;
    } cases[] = {
        {"ok", '*', 10, {}},
        {"", '*', 10, {}},
        {"$", '*', 10, {""}},
        {"$a*", '*', 10, {"a"}},
        {"$a", '*', 10, {"a"}}, // ends at the end of the reply
        {"head $a* junk $b*tail", '*', 10, {"a", "b"}},
        {"$a $b*$c*", '*', 10, {"a $b", "c"}}, // a "$" inside a "*" record is data
        {"$a$b$c", '$', 10, {"a", "b", "c"}},  // "$" ends one record and starts the next
        {"$a$b$c", '$', 2, {"a", "b"}},
        {"$a*$b*$c*", '*', 0, {}},
        {"$a*$b*$c*", '*', 1, {"a"}},
        {"$$$", '$', 10, {"", "", ""}},
        {"$$$", '*', 10, {"$$"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplyRecords(c.reply, c.terminator, c.maxCount), c.records)
            << c.reply << " / " << c.terminator;
    }
}

TEST(ReplyRecords, HostileRepliesStayBounded) {
    const std::string manyDollars(10000, '$');
    EXPECT_EQ(ReplyRecords(manyDollars, '$', 10).size(), 10u);
    EXPECT_EQ(ReplyRecords(manyDollars, '*', 10).size(), 1u);
    std::string manyRecords;
    for (int i = 0; i < 5000; ++i) {
        manyRecords += "$1 2 3*";
    }
    EXPECT_EQ(ReplyRecords(manyRecords, '*', 10).size(), 10u);
}

TEST(RecordTokens, Cases) {
    using Tokens = std::vector<std::string>;
    const struct {
        const char* record;
        char separator;
        Tokens tokens;
    } cases[] = {
        {"", ' ', {"", "", ""}},
        {"a", ' ', {"", "a", ""}},
        {"a  b", ' ', {"", "a", "", "b", ""}}, // consecutive separators: empty token
        {" a", ' ', {"", "", "a", ""}},
        {"Anna~Paris~a b", '~', {"", "Anna", "Paris", "a b", ""}},
        {"x~", '~', {"", "x", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordTokens(c.record, c.separator), c.tokens) << c.record;
    }
    EXPECT_EQ(RecordTokens(std::string(10000, ' '), ' ').size(), 10003u);
}

TEST(ReplyStatus, SecondAndThirdCharactersAfterTheLastDollar) {
    const struct {
        const char* reply;
        bool ok;
    } cases[] = {
        {"$ ok#", true},      {"$ ok", true},  {"$ ok and more", true}, {"$xok#$ ok", true},
        {"$ ok#$ no", false}, {"$ok#", false}, {"$ o#k", false},        {"ok", false},
        {"", false},          {"$", false},    {" ok$", false},         {"$ OK", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusAfterLastDollarOk(c.reply), c.ok) << c.reply;
    }
    EXPECT_FALSE(StatusAfterLastDollarOk(std::string(10000, '$')));
}

TEST(ParseInteger, Cases) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"-12", -12},
        {"+7", 7},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"1 ", std::nullopt},
        {"1x", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
    }
}

} // namespace
} // namespace viz::online::http
