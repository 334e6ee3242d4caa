// The World Top Ten and chat boards over HTTP against a scripted server: the
// exact bodies of the four board requests and the chat requests, the reading
// of their replies, the read time-out of the list reads, and failures that
// come back as nullopt.

#include "online/chat/http_chat_board_service.h"
#include "online/world/http_world_board_service.h"
#include "scripted_http_server.h"

#include <gtest/gtest.h>

namespace viz::online::world {
namespace {

using viz::testing::Answer;
using viz::testing::TScriptedHttpServer;

// "Иван" and "Тула" in Windows-1251.
const std::string kNick = "\xC8\xE2\xE0\xED";
const std::string kCity = "\xD2\xF3\xEB\xE0";

// Four records of ten tokens each: place, board number, score, nick, country code, city, sex and
// three trailing tokens; the fourth score is negative.
const char* kFourRows = "$1 811 120 Ivan 1-001 Moscow M 5.7f # #*"
                        "$2 811 95 Anna 2-005 Tula F 5.7f # #*"
                        "$3 811 90 Bob 1-002 Oslo M 5.7f # #*"
                        "$4 811 -5 Eve 3-010 Rome F 5.7f # #*";

class BoardsOverHttp : public ::testing::Test {
protected:
    // A fresh server per call at /wxl.php, the target OnlyBody checks.
    void Serve(const std::string& status, const std::string& body) {
        server_ = std::make_unique<TScriptedHttpServer>(Answer(status, body));
        address_ = server_->Base() + "/wxl.php";
    }
    std::string OnlyBody() const {
        const auto requests = server_->Requests();
        EXPECT_EQ(requests.size(), 1u);
        if (requests.empty()) {
            return {};
        }
        EXPECT_EQ(requests[0].Method, "POST");
        EXPECT_EQ(requests[0].Target, "/wxl.php");
        return requests[0].Body;
    }

    http::HttpClient client_;
    std::string address_;
    std::unique_ptr<TScriptedHttpServer> server_;
    // Both services ask their lambdas for address_ at every request, as the last test shows.
    HttpWorldBoardService boards_{client_, [this] { return address_; }};
    HttpChatBoardService chat_{client_, [this] { return address_; }};
};

TEST_F(BoardsOverHttp, TopTenSendsTheBoardAndReadsEveryRecord) {
    Serve("200 OK", kFourRows);
    const auto rows = boards_.ReadBoardTopTen(811);
    EXPECT_EQ(OnlyBody(), "gid=811");
    EXPECT_EQ(client_.ReadTimeout(), 3000);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].Nick, "Ivan");
    EXPECT_EQ((*rows)[0].Score, 120);
    EXPECT_EQ((*rows)[1].City, "Tula");
    EXPECT_EQ((*rows)[3].Score, -5);
    EXPECT_EQ((*rows)[3].Place, 4);
    // Rows after the last record are empty yet still carry the requested board number.
    for (std::size_t i = 4; i < rows->size(); ++i) {
        EXPECT_TRUE((*rows)[i].Empty());
        EXPECT_EQ((*rows)[i].GID, 811);
    }
}

TEST_F(BoardsOverHttp, SizeIsTheNumberAfterTheLastDollar) {
    // Only the number after the last "$" counts: 1042, not 0.
    Serve("200 OK", "$0$1042");
    EXPECT_EQ(boards_.ReadBoardSize(1111), 1042);
    // The size request names the board as rgid rather than gid.
    EXPECT_EQ(OnlyBody(), "rgid=1111");
}

TEST_F(BoardsOverHttp, AroundSendsNickAndCityAsRawBytes) {
    Serve("200 OK", kFourRows);
    const auto rows = boards_.ReadBoardAround(911, TWorldPlayer{kNick, kCity});
    // Nick and city go as raw bytes.
    EXPECT_EQ(OnlyBody(), "gid=911&nick=" + kNick + "&city=" + kCity);
    EXPECT_EQ(client_.ReadTimeout(), 3000);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[2].Nick, "Bob");
}

TEST_F(BoardsOverHttp, ResultPostCarriesEveryFieldAndReadsThePlace) {
    // The place is the number after the last "$": 7 from "$ok$7".
    Serve("200 OK", "$ok$7");
    TWorldResult result{811, kNick, kCity, "2-005", "F", 134};
    EXPECT_EQ(boards_.PostResult(result), 7);
    // The post fills R8 with "5.7f", R9 and R10 with "#" and ends with "*", matching the trailing
    // tokens of the board's records.
    EXPECT_EQ(OnlyBody(), "gid=811&nick=" + kNick + "&city=" + kCity +
                              "&country=2-005&score=134&R7=F&R8=5.7f&R9=#&R10=#*");
}

TEST_F(BoardsOverHttp, ChatReadsBoard100AndPostsTheMessage) {
    // The chat board is board 100, and R10 holds the message text.
    Serve("200 OK", "$1 100 78 Anna 2-005 Tula F 5.7f 13_00 Hi!*");
    const auto rows = chat_.ReadChatBoard();
    EXPECT_EQ(OnlyBody(), "gid=100");
    EXPECT_EQ(client_.ReadTimeout(), 3000);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].Score, 78);
    EXPECT_EQ((*rows)[0].R10, "Hi!");
    EXPECT_TRUE((*rows)[1].Empty());

    Serve("200 OK", "$79");
    TChatPost post{100, kNick, kCity, "1-001", "M", 79, "Hello_all", "13_05"};
    // The chat post returns the number from its reply, 79 here.
    EXPECT_EQ(chat_.PostChatMessage(post), 79);
    EXPECT_EQ(OnlyBody(), "gid=100&nick=" + kNick + "&city=" + kCity +
                              "&country=1-001&score=79&R7=M&R8=5.7f&R9=Hello_all&R10=13_05*");
}

TEST_F(BoardsOverHttp, BadRepliesFailTheRequests) {
    struct Case {
        const char* status;
        const char* body;
        bool listsFail;
        bool numbersFail;
    };
    const TWorldPlayer player{"Ivan", "Moscow"};
    const TWorldResult result{811, "Ivan", "Moscow", "1-001", "M", 10};
    const TChatPost post{100, "Ivan", "Moscow", "1-001", "M", 2, "x", "y"};
    // A failed status fails everything; a reply with no records reads as an empty board but gives
    // no number; a bad or short record fails the lists while the number reads still succeed; a
    // lone "$" fails both.
    for (const Case c : {
             Case{"500 Internal Server Error", "$1 811 1 A 1 B M 5.7f # #*$5", true, true},
             Case{"404 Not Found", "$5", true, true},
             Case{"200 OK", "no", false, true}, // no records: an empty board
             Case{"200 OK", "$1 811 x Ivan 1-001 Moscow M 5.7f # #*", true, false},
             Case{"200 OK", "$1 811 5 Ivan 1-001*", true, false},
             Case{"200 OK", "$", true, true}, // an empty record
         }) {
        SCOPED_TRACE(std::string(c.status) + " " + c.body);
        Serve(c.status, c.body);
        EXPECT_EQ(!boards_.ReadBoardTopTen(811), c.listsFail);
        EXPECT_EQ(!boards_.ReadBoardAround(811, player), c.listsFail);
        EXPECT_EQ(!chat_.ReadChatBoard(), c.listsFail);
        EXPECT_EQ(!boards_.ReadBoardSize(811), c.numbersFail);
        EXPECT_EQ(!boards_.PostResult(result), c.numbersFail);
        EXPECT_EQ(!chat_.PostChatMessage(post), c.numbersFail);
    }
}

TEST_F(BoardsOverHttp, ASilentServerFailsTheListReadWithinItsTimeOut) {
    // Silence() never answers, so the list read has to end by its time-out.
    server_ = std::make_unique<TScriptedHttpServer>(viz::testing::Silence());
    address_ = server_->Base() + "/wxl.php";
    EXPECT_FALSE(boards_.ReadBoardTopTen(811));
}

TEST_F(BoardsOverHttp, TheAddressIsAskedAtEachRequest) {
    Serve("200 OK", "$12");
    address_.clear();
    // An empty address fails both requests without contacting the server; setting it again lets
    // the very next request go out.
    EXPECT_FALSE(boards_.ReadBoardSize(811));
    EXPECT_FALSE(chat_.ReadChatBoard());
    EXPECT_TRUE(server_->Requests().empty());
    address_ = server_->Base() + "/wxl.php";
    EXPECT_EQ(boards_.ReadBoardSize(811), 12);
    EXPECT_EQ(server_->Requests().size(), 1u);
}

} // namespace
} // namespace viz::online::world
