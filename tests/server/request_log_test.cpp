#include "server/core/request_log.h"
#include "server/core/service_route.h"

#include <gtest/gtest.h>

namespace viz::server {
namespace {

TEST(RequestLog, OneLineWithEveryField) {
    const auto when =
        std::chrono::system_clock::from_time_t(86400 * 365) + std::chrono::milliseconds(42);
    EXPECT_EQ(FormatRequestLog(when, "127.0.0.1", "GET", "services.txt", 200, 169, 0.44),
              "1971-01-01T00:00:00.042Z 127.0.0.1 GET /services.txt 200 169 0.4ms");
}

TEST(RequestLog, ClientBytesCannotBreakTheLine) {
    const auto line = FormatRequestLog({}, "::1", "GET", "a b\r\nfake 200\xC2%", 404, 20, 1);
    EXPECT_NE(line.find("/a%20b%0D%0Afake%20200%C2%25 404"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(ServiceReplyError, CarriesNoMarkerAClientReads) {
    for (const char* why : {"no such board", "this is wrong", "ok $12", "not found"}) {
        for (const int status : {400, 404, 405, 413, 429, 500}) {
            const auto reply = TServiceReply::Error(status, why);
            EXPECT_EQ(reply.Status, status);
            for (const char* marker : {"ok", "no", "is", "$"})
                EXPECT_EQ(reply.Body.find(marker), std::string::npos) << reply.Body;
            EXPECT_NE(reply.Body.find(std::to_string(status)), std::string::npos);
        }
    }
}

} // namespace
} // namespace viz::server
