// Reading the board services' replies: records, tokens, the number after the
// last "$", and replies that do not read.

#include "online/chat/wxl_record.h"

#include <gtest/gtest.h>

namespace viz::online {
namespace {

// A record runs from "$" to "*"; the "ok" before the first "$" and the CRLF between records are
// skipped. Tokens are split at blanks: token 1 is Place, token 2 is skipped, token 3 Score, then
// Nick, Country, City and R07 to R10. The second argument goes into GID of every row.
TEST(BoardList, RecordsFillTheRowsInOrderAndTheRestStayEmpty) {
    const std::string reply = "ok$1 77 12 Ivan 1-001 Moscow M 5.7f 14_05 Hello_all*\r\n"
                              "$2 78 11 Anna 2-005 Tula F 5.7f 13_00 Hi!*";
    const std::optional<TBoardRows> rows = ParseBoardList(reply, 100);
    ASSERT_TRUE(rows);
    const TWxlRecord& first = (*rows)[0];
    EXPECT_EQ(first.Place, 1);
    EXPECT_EQ(first.Score, 12);
    EXPECT_EQ(first.Nick, "Ivan");
    EXPECT_EQ(first.Country, "1-001");
    EXPECT_EQ(first.City, "Moscow");
    EXPECT_EQ(first.R07, "M");
    EXPECT_EQ(first.R08, "5.7f");
    EXPECT_EQ(first.R09, "14_05");
    EXPECT_EQ(first.R10, "Hello_all");
    EXPECT_EQ(first.GID, 100);
    // Token 2 ("77" here) is skipped, so RID keeps its empty value 0.
    EXPECT_EQ(first.RID, 0) << "token 2 is not read";
    EXPECT_EQ((*rows)[1].Nick, "Anna");
    EXPECT_EQ((*rows)[1].R10, "Hi!");
    // Rows after the last record keep the empty-row values: Empty() is true, R10 is "#*", Score is
    // 0 and GID is still the given 100.
    for (std::size_t i = 2; i < kBoardRowCount; ++i) {
        EXPECT_TRUE((*rows)[i].Empty());
        EXPECT_EQ((*rows)[i].R10, "#*");
        EXPECT_EQ((*rows)[i].Score, 0);
        EXPECT_EQ((*rows)[i].GID, 100);
    }
}

// Twelve records with places 1 to 12 (13 - n) and scores 12 down to 1; rows 0 to 9 take the first
// ten, so row 9 gets score 3, and the last two records are dropped without failing the reply.
TEST(BoardList, OnlyTenRecordsAreRead) {
    std::string reply;
    for (int n = 12; n >= 1; --n) {
        reply +=
            "$" + std::to_string(13 - n) + " 0 " + std::to_string(n) + " Nick c city M 5.7f s t*";
    }
    const std::optional<TBoardRows> rows = ParseBoardList(reply, 100);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].Score, 12);
    EXPECT_EQ((*rows)[9].Score, 3);
}

TEST(BoardList, ExtraTokensAndEmptyTokensKeepTheirPositions) {
    // Two blanks make an empty token; tokens past 10 are ignored.
    const std::optional<TBoardRows> rows =
        ParseBoardList("$3 0 9 Bob  Paris M 5.7f s text extra more*", 911);
    ASSERT_TRUE(rows);
    // The two blanks after "Bob" give an empty fifth token, so Country is empty and City stays
    // "Paris" instead of shifting left; "extra" and "more" after token 10 are dropped.
    EXPECT_EQ((*rows)[0].Country, "");
    EXPECT_EQ((*rows)[0].City, "Paris");
    EXPECT_EQ((*rows)[0].R10, "text");
}

// A reply with no "$" at all is a success with every row empty, unlike a bare "$", which fails
// below.
TEST(BoardList, AReplyWithoutRecordsIsAnEmptyBoard) {
    const std::optional<TBoardRows> rows = ParseBoardList("ok", 100);
    ASSERT_TRUE(rows);
    EXPECT_TRUE((*rows)[0].Empty());
    EXPECT_EQ((*rows)[0].Score, 0);
}

// Place and score must be plain digits in int range, and each record must reach its tenth token;
// one bad record anywhere fails the whole reply, even after records that read.
TEST(BoardList, MalformedOrTruncatedRepliesFail) {
    const char* const replies[] = {
        "$1 0 x Ivan 1-001 Moscow M 5.7f s t*",           // score not a number
        "$one 0 5 Ivan 1-001 Moscow M 5.7f s t*",         // place not a number
        "$1 0 99999999999 Ivan 1-001 Moscow M 5.7f s t*", // score out of range
        "$1 0 5 Ivan 1-001 Moscow M 5.7f*",               // stops before token 10
        "$1 0 5 Ivan 1-001 Moscow M 5.7f s t*$2 0 4 Ann", // truncated second record
        "$1 0 5 Ivan 1-001 Mos",                          // cut in the middle
        "$",                                              // nothing after the "$"
        "$*",                                             // an empty record
        "$1 0 -",                                         // a bare sign
    };
    for (const char* reply : replies) {
        // A failure gives nullopt, never a partly filled board.
        EXPECT_FALSE(ParseBoardList(reply, 100)) << reply;
    }
}

// The closing "*" may be missing when the reply ends right after the tenth token; with fewer
// tokens, as in "cut in the middle" above, the reply fails.
TEST(BoardList, ARecordRunningToTheEndOfTheReplyIsRead) {
    const std::optional<TBoardRows> rows =
        ParseBoardList("$1 0 5 Ivan 1-001 Moscow M 5.7f s t", 100);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].R10, "t");
}

// Only the digits right after the last "$" with a number count, read up to the first non-digit
// ("$7#ok" gives 7); a "$" at the very end is passed over ("$5$" gives 5). No "$", no digit right
// after it, a sign, or a number past int range gives nullopt.
TEST(NumberAfterLastDollar, Cases) {
    const struct {
        const char* reply;
        std::optional<int> number;
    } cases[] = {
        {"ok$12", 12},
        {"$3 and $12", 12},
        {"$7#ok", 7},
        {"$5$", 5},
        {"no $ here", std::nullopt},
        {"nothing", std::nullopt},
        {"$", std::nullopt},
        {"$x12", std::nullopt},
        {"", std::nullopt},
        {"$99999999999", std::nullopt},
        {"$-4", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberAfterLastDollar(c.reply), c.number) << c.reply;
    }
}

} // namespace
} // namespace viz::online
