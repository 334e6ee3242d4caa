// The tournament table service over HTTP against a scripted server: the exact
// bodies of the table, server, seat, client and standing requests, the read
// time-out of the table read, the reading of the replies, and failures that
// come back as refusals or nullopt.

#include "online/tournament/http_tournament_table_service.h"
#include "scripted_http_server.h"

#include <gtest/gtest.h>
#include <memory>

namespace viz::online::tournament {
namespace {

using viz::testing::Answer;
using viz::testing::TScriptedHttpServer;

// "Иван" in Windows-1251.
const std::string kNick = "\xC8\xE2\xE0\xED";

class TablesOverHttp : public ::testing::Test {
protected:
    // As in the statistics fixture, a fresh server per call keeps only the requests made since the
    // last Serve.
    void Serve(const std::string& status, const std::string& body) {
        server_ = std::make_unique<TScriptedHttpServer>(Answer(status, body));
        address_ = server_->Base() + "/tables.php";
    }
    // Besides returning the body, checks that the request was a POST to /tables.php carrying the
    // program's User-Agent.
    std::string OnlyBody() const {
        const auto requests = server_->Requests();
        EXPECT_EQ(requests.size(), 1u);
        if (requests.empty()) {
            return {};
        }
        EXPECT_EQ(requests[0].Method, "POST");
        EXPECT_EQ(requests[0].Target, "/tables.php");
        EXPECT_EQ(requests[0].Header("User-Agent"), "VavAverEvadid");
        return requests[0].Body;
    }

    http::HttpClient client_;
    std::string address_;
    std::unique_ptr<TScriptedHttpServer> server_;
    HttpTournamentTableService tables_{client_, [this] { return address_; }};
};

TEST_F(TablesOverHttp, TablesAreAFieldPostWithTheReadTimeOut) {
    // Three records fill tables 10, 9 and 8 in that order, from the last down; only the first
    // carries a seated player.
    Serve("200 OK", "$t 10.1.1.1 25610 F 0 X Ann 420 30 1510 Latvia Riga F 10.0.0.1*"
                    "$t 10.1.1.1 25609 F 0 X*$t 10.1.1.1 25608 F 0 X*");
    const auto tables = tables_.ReadTables();
    // The field list is written with "\n\r" separators, and on the wire each of the two characters
    // becomes an ampersand, hence "&&".
    EXPECT_EQ(OnlyBody(), "readtable310=91&&gid=91");
    EXPECT_EQ(client_.ReadTimeout(), 3000);
    ASSERT_TRUE(tables);
    EXPECT_EQ((*tables)[9].Port, 25610);
    EXPECT_EQ((*tables)[9].Seats[0].Nick, "Ann");
    EXPECT_EQ((*tables)[7].Port, 25608);
    // Table 1 got no record, so its address keeps the default.
    EXPECT_EQ((*tables)[0].IP, "0.0.0.0");
}

TEST_F(TablesOverHttp, ServerInformationIsAFieldPost) {
    // State 'Y' makes On() true; the text is the token after the state, ending at the closing "$".
    Serve("200 OK", "$Y Welcome_all$");
    const auto info = tables_.ReadServerInfo();
    EXPECT_EQ(OnlyBody(), "serverinforead=0&&gid=91");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->On());
    EXPECT_EQ(info->Text, "Welcome_all");
}

TEST_F(TablesOverHttp, SeatIsARawPostOfTheWholeRecord) {
    Serve("200 OK", "ok");
    const TWxlClient own{kNick, 420, 30, 1510, "Russia", "Tula", 'M', "93.1.2.3"};
    // Seat 2 of table 5 with Take gives can=1, and the seat number is repeated in the key and in
    // every field name; the body is already joined with "&", and the nick goes as raw bytes.
    EXPECT_EQ(tables_.SetSeat(5, 2, SeatAction::Take, own), SeatResult::Done);
    EXPECT_EQ(OnlyBody(), "client3on2=0&gid=91&num=5&can=1&nick2=" + kNick +
                              "&score2=420&kon2=30&rating2=1510&country2=Russia&city2=Tula"
                              "&sex2=M&ip2=93.1.2.3");

    // A reply holding "is" (here in "this" and "is") reads as Taken even though it starts with
    // "ok"; one with neither marker, like "sorry", is Refused.
    Serve("200 OK", "ok, but this seat is taken");
    EXPECT_EQ(tables_.SetSeat(5, 2, SeatAction::Take, own), SeatResult::Taken);
    Serve("200 OK", "sorry");
    EXPECT_EQ(tables_.SetSeat(5, 2, SeatAction::Take, own), SeatResult::Refused);
}

TEST_F(TablesOverHttp, ClientAndStandingReadTheirRecords) {
    // A client record is eight tokens after "$": nick, score, kon, rating, country, city, sex and
    // address.
    Serve("200 OK", "$" + kNick + " 420 30 1510 Russia Tula F 93.1.2.3");
    const auto client = tables_.ReadClient(7, 3);
    // ReadClient(7, 3) puts the seat number into the key and the table number into num.
    EXPECT_EQ(OnlyBody(), "readclient3=0&&gid=91&&num=7");
    ASSERT_TRUE(client);
    EXPECT_EQ(*client, (TWxlClient{kNick, 420, 30, 1510, "Russia", "Tula", 'F', "93.1.2.3"}));

    // Only two figures come back, so the standing has kon but no rating.
    Serve("200 OK", "$433 31");
    const auto standing = tables_.ReadStanding("Ann");
    EXPECT_EQ(OnlyBody(), "readrating91=0&nick=Ann");
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->Score, 433);
    EXPECT_EQ(standing->Kon, 31);
    EXPECT_TRUE(standing->HasKon);
    EXPECT_FALSE(standing->HasRating);
}

TEST_F(TablesOverHttp, FailedPostsAndBadRepliesFail) {
    struct TCase {
        const char* Status;
        const char* Body;
        bool ListsFail; // tables, client, standing
        bool SeatFails; // the seat request is refused
    };
    // A failed status fails every request; numbers that do not read fail the three list reads; an
    // empty 200 reply still reads as defaults, while the seat is refused in both 200 cases for
    // lacking "ok".
    for (const TCase c : {
             TCase{"500 Internal Server Error", "ok $Y x", true, true},
             TCase{"404 Not Found", "ok", true, true},
             TCase{"200 OK", "$t 1.2.3.4 x*$x", true, true}, // numbers that do not read
             TCase{"200 OK", "", false, true},               // an empty reply is complete
         }) {
        SCOPED_TRACE(std::string(c.Status) + " " + c.Body);
        Serve(c.Status, c.Body);
        EXPECT_EQ(!tables_.ReadTables(), c.ListsFail);
        EXPECT_EQ(!tables_.ReadClient(1, 1), c.ListsFail);
        EXPECT_EQ(!tables_.ReadStanding("Ann"), c.ListsFail);
        EXPECT_EQ(tables_.SetSeat(1, 1, SeatAction::Leave, EmptyClient('X')) != SeatResult::Done,
                  c.SeatFails);
    }
    // Server information is checked apart, on a failed status only.
    Serve("500 Internal Server Error", "$Y x");
    EXPECT_FALSE(tables_.ReadServerInfo());
}

TEST_F(TablesOverHttp, NoAddressOrNoSuchSeatSendsNothing) {
    // Table 0, table 11, seat 4 and client seat 0 are all turned away before sending, as is every
    // request once the address is empty; the final check proves none reached the server.
    Serve("200 OK", "ok $Y x");
    EXPECT_EQ(tables_.SetSeat(0, 1, SeatAction::Take, TWxlClient{}), SeatResult::Refused);
    EXPECT_EQ(tables_.SetSeat(11, 1, SeatAction::Take, TWxlClient{}), SeatResult::Refused);
    EXPECT_EQ(tables_.SetSeat(1, 4, SeatAction::Take, TWxlClient{}), SeatResult::Refused);
    EXPECT_FALSE(tables_.ReadClient(1, 0));
    address_.clear();
    EXPECT_FALSE(tables_.ReadTables());
    EXPECT_FALSE(tables_.ReadServerInfo());
    EXPECT_EQ(tables_.SetSeat(1, 1, SeatAction::Take, TWxlClient{}), SeatResult::Refused);
    EXPECT_FALSE(tables_.ReadStanding("Ann"));
    EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(TablesOverHttp, ASilentServerFailsTheTableReadWithinItsTimeOut) {
    // Silence() never answers, so the table read has to give up on its read time-out rather than
    // wait for good.
    server_ = std::make_unique<TScriptedHttpServer>(viz::testing::Silence());
    address_ = server_->Base() + "/tables.php";
    EXPECT_FALSE(tables_.ReadTables());
}

} // namespace
} // namespace viz::online::tournament
