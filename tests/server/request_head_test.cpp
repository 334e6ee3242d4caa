// The checks of a request's head made while its bytes arrive.

#include "server/core/request_head.h"

#include <gtest/gtest.h>
#include <string>

namespace viz::server {
namespace {

TEST(RequestHead, BodyLengthMustBeOnePlainNumber) {
    struct TCase {
        std::vector<std::string_view> Values;
        bool Valid;
        std::uint64_t Bytes;
    } const cases[] = {
        {{}, true, 0},
        {{"12"}, true, 12},
        {{" 7 "}, true, 7},
        {{"5", "5"}, true, 5},
        {{"5, 5"}, true, 5},
        {{"2", "5"}, false, 0}, // two bodies: a smuggled request
        {{"5,6"}, false, 0},
        {{"abc"}, false, 0},
        {{"-5"}, false, 0},
        {{"+5"}, false, 0},
        {{""}, false, 0},
        {{"0x10"}, false, 0},
        {{"99999999999999999999999"}, false, 0}, // overflows
    };
    for (const auto& c : cases) {
        const auto length = ParseContentLength(c.Values);
        EXPECT_EQ(length.Valid, c.Valid) << (c.Values.empty() ? "" : c.Values[0]);
        if (c.Valid) {
            EXPECT_EQ(length.Bytes, c.Bytes);
        }
    }
}

TEST(RequestHead, JudgesTheHeadOnceItHasArrived) {
    const std::string hugeHeader = "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n";
    struct TCase {
        std::string Bytes;
        EHeadVerdict Verdict;
    } const cases[] = {
        {"GET /services.txt HTTP/1.1\r\nHost: a\r\n\r\n", EHeadVerdict::Accept},
        {"GET /services.txt HTTP/1.1\nHost: a\n\n", EHeadVerdict::Accept},
        {"GET /services.txt HTTP/1.1\r\nHost: a\r\n", EHeadVerdict::Incomplete},
        {"GE", EHeadVerdict::Incomplete},
        {"POST /a HTTP/1.1\r\nContent-Length: 100\r\n\r\n", EHeadVerdict::Accept},
        {"POST /a HTTP/1.1\r\ncontent-length: 100000000\r\n\r\n", EHeadVerdict::TooLarge},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n",
         EHeadVerdict::BadRequest},
        {"POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", EHeadVerdict::BadRequest},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n",
         EHeadVerdict::BadRequest},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", EHeadVerdict::Accept},
        {"GET / HTTP/1.1\r\nNoColonHere\r\n\r\n", EHeadVerdict::BadRequest},
        {"GET / HTTP/1.1\r\nHost : a\r\n\r\n", EHeadVerdict::BadRequest},
        {"GET / HTTP/1.1\r\nHost: a\r\n folded\r\n\r\n", EHeadVerdict::BadRequest},
        {std::string("GET / HTTP/1.1\r\nHost: a\0b\r\n\r\n", 29), EHeadVerdict::BadRequest},
        {"GET / HTTP/9.9\r\n\r\n", EHeadVerdict::BadRequest},
        {"GET /\r\n\r\n", EHeadVerdict::BadRequest},
        {hugeHeader, EHeadVerdict::HeadTooLarge},
        {hugeHeader.substr(0, 17000), EHeadVerdict::HeadTooLarge}, // before its end
        // Not a request line (say a pipelined body): left to the parser.
        {"\x01\x02garbage and more bytes" + std::string(20000, 'x'), EHeadVerdict::Accept},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InspectRequestHead(c.Bytes, 16 * 1024, 112 * 1024), c.Verdict)
            << c.Bytes.substr(0, 60);
}

} // namespace
} // namespace viz::server
