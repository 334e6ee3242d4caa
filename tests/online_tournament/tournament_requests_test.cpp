// The table service's requests for tables, seats and players: exact bodies
// and the reading of their replies, edge cases included.

#include "online/tournament/tournament_requests.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::online::tournament {
namespace {

// "Иван" and "Тула" in Windows-1251.
const std::string kNick = "\xC8\xE2\xE0\xED";
const std::string kCity = "\xD2\xF3\xEB\xE0";

// One table record: token 1 ignored, address, port, free, R1, R2, then three
// seats of eight tokens.
std::string TableRecord(const std::string& ip, int port, const std::string& seats) {
    return "$t " + ip + " " + std::to_string(port) + " F 7 R " + seats + "*";
}

// Two full seats and a third written with the "X" placeholders and zeros, which reads back as an
// empty seat.
const std::string kThreeSeats = "Ann 420 30 1510 Latvia Riga F 10.0.0.1 "
                                "Bob -15 2 1490 US Boston M 10.0.0.2 "
                                "X 0 0 0 X X M X";

TEST(TournamentRequestBodies, EveryRequestIsWrittenFieldForField) {
    // Field lists separate fields with "\n\r", while the standing and seat bodies are joined with
    // "&" directly.
    EXPECT_EQ(ReadTablesFields(), "readtable310=91\n\rgid=91");
    EXPECT_EQ(ServerInfoFields(), "serverinforead=0\n\rgid=91");
    EXPECT_EQ(ReadClientFields(7, 2), "readclient2=0\n\rgid=91\n\rnum=7");
    EXPECT_EQ(ReadStandingBody("Ann"), "readrating91=0&nick=Ann");

    TWxlClient own{kNick, 420, 30, 1510, "Russia", kCity, 'F', "93.1.2.3"};
    // Take writes can=1, Leave can=2 and Release can=0; the seat number 3 appears in the key and
    // in every field name.
    EXPECT_EQ(SetSeatBody(4, 3, SeatAction::Take, own),
              "client3on3=0&gid=91&num=4&can=1&nick3=" + kNick +
                  "&score3=420&kon3=30&rating3=1510&country3=Russia&city3=" + kCity +
                  "&sex3=F&ip3=93.1.2.3");
    // EmptyClient fills the placeholders "X" and zeros and uses its argument as the sex letter:
    // 'X' here, 'M' below.
    EXPECT_EQ(SetSeatBody(10, 1, SeatAction::Leave, EmptyClient('X')),
              "client3on1=0&gid=91&num=10&can=2&nick1=X&score1=0&kon1=0&rating1=0"
              "&country1=X&city1=X&sex1=X&ip1=X");
    EXPECT_EQ(SetSeatBody(1, 2, SeatAction::Release, EmptyClient('M')),
              "client3on2=0&gid=91&num=1&can=0&nick2=X&score2=0&kon2=0&rating2=0"
              "&country2=X&city2=X&sex2=M&ip2=X");
}

TEST(TournamentRequestBodies, AnAmpersandInATextCannotAddAField) {
    TWxlClient own{"Ann", 1, 2, 3, "X", "a&can=1", 'M', "1.2.3.4"};
    const std::string body = SetSeatBody(2, 1, SeatAction::Leave, own);
    // The ampersand in the city becomes a blank, so "can=1" stays inside the city's value and the
    // only can field is the can=2 of Leave.
    EXPECT_NE(body.find("&city1=a can=1&"), std::string::npos) << body;
    EXPECT_EQ(body.find("&can=1"), std::string::npos) << body;
    EXPECT_EQ(ReadStandingBody("A&nick=B"), "readrating91=0&nick=A nick=B");
}

TEST(TournamentTables, RecordsFillTheTablesFromTheLastDown) {
    // The "\r\n" between records is skipped; the second record stops after one seat and the third
    // has no seats.
    const std::string reply = TableRecord("10.1.1.1", 25610, kThreeSeats) + "\r\n" +
                              TableRecord("10.1.1.1", 25609, "Cid 5 1 1500 X X M 1.1.1.1") +
                              TableRecord("10.1.1.1", 25608, "");
    const auto tables = ReadTablesReply(reply);
    ASSERT_TRUE(tables);
    // The first record lands on table 10, index 9.
    const TWxlTable3& ten = (*tables)[9];
    EXPECT_EQ(ten.IP, "10.1.1.1");
    EXPECT_EQ(ten.Port, 25610);
    EXPECT_EQ(ten.Free, "F");
    EXPECT_EQ(ten.R1, 7);
    EXPECT_EQ(ten.R2, "R");
    EXPECT_EQ(ten.Seats[0], (TWxlClient{"Ann", 420, 30, 1510, "Latvia", "Riga", 'F', "10.0.0.1"}));
    EXPECT_EQ(ten.Seats[1], (TWxlClient{"Bob", -15, 2, 1490, "US", "Boston", 'M', "10.0.0.2"}));
    EXPECT_TRUE(ten.Seats[2].Empty());
    EXPECT_EQ((*tables)[8].Port, 25609);
    EXPECT_EQ((*tables)[8].Seats[0].Nick, "Cid");
    EXPECT_TRUE((*tables)[8].Seats[1].Empty()); // the record stops after seat 1
    EXPECT_EQ((*tables)[7].Port, 25608);
    // Tables 1 to 7 keep their defaults, so the server's address read from
    // table 1 is 0.0.0.0.
    for (int t = 0; t < 7; ++t) {
        EXPECT_EQ((*tables)[t], TWxlTable3{}) << t;
    }
    EXPECT_EQ((*tables)[0].IP, "0.0.0.0");
    // Default seats hold the "X" placeholders, zeros and sex 'M'.
    EXPECT_EQ((*tables)[0].Seats[1], (TWxlClient{"X", 0, 0, 0, "X", "X", 'M', "X"}));
}

TEST(TournamentTables, OddRepliesAndMoreThanTenRecords) {
    std::string twelve;
    // Ports run 25601 to 25612; record 1 goes to index 9 and record 10, port 25610, to index 0.
    for (int i = 1; i <= 12; ++i) {
        twelve += TableRecord("10.0.0." + std::to_string(i), 25600 + i, kThreeSeats);
    }
    const auto tables = ReadTablesReply(twelve);
    ASSERT_TRUE(tables);
    EXPECT_EQ((*tables)[9].Port, 25601);
    EXPECT_EQ((*tables)[0].Port, 25610); // records 11 and 12 are ignored

    struct TCase {
        std::string Reply;
        bool Reads;
        int Port10;
    };
    // A reply without records, or one that stops before a field, still reads and keeps defaults;
    // only a number token that is present but does not read, or is out of range, fails the whole
    // reply.
    for (const TCase& c : std::vector<TCase>{
             {"", true, 0},
             {"no tables", true, 0},
             {"$", true, 0},
             {"$t 1.2.3.4", true, 0},                    // stops before the port
             {"$t 1.2.3.4 2561*", true, 2561},           // no seats
             {"$t 1.2.3.4  F*", true, 0},                // an empty port token
             {"$t 1.2.3.4 port F 0 X*", false, 0},       // a port that does not read
             {"$t 1.2.3.4 1 F 0 X Ann many*", false, 0}, // a score that does not read
             {"$t 1.2.3.4 99999999999*", false, 0},      // out of range
         }) {
        const auto read = ReadTablesReply(c.Reply);
        ASSERT_EQ(read.has_value(), c.Reads) << c.Reply;
        if (read) {
            EXPECT_EQ((*read)[9].Port, c.Port10) << c.Reply;
        }
    }
}

TEST(TournamentServerInfo, StateAndTextFromTheFirstRecord) {
    struct TCase {
        std::string Reply;
        char State;
        std::string Text;
    };
    for (const TCase& c : std::vector<TCase>{
             {"$Y Welcome_to_the_tournament!$N other", 'Y', "Welcome_to_the_tournament!"},
             {"$Yes Hi\r\n", 'Y', "Hi"},
             {"$N Closed_today", 'N', "Closed_today"},
             {"", 'X', ""},
             {"$", 'X', ""},
             {"$Y", 'Y', ""},
         }) {
        const auto info = ReadServerInfoReply(c.Reply);
        ASSERT_TRUE(info) << c.Reply;
        EXPECT_EQ(info->State, c.State) << c.Reply;
        EXPECT_EQ(info->Text, c.Text) << c.Reply;
    }
    // On() holds for uppercase 'Y' only; lowercase 'y' is off.
    EXPECT_TRUE(ReadServerInfoReply("$Y x")->On());
    EXPECT_FALSE(ReadServerInfoReply("$y x")->On());
    // ShownInfoText turns underscores into blanks.
    EXPECT_EQ(ShownInfoText(TServerInfo{'Y', "Good_luck,_all!"}), "Good luck, all!");
}

TEST(TournamentSeat, MarkersOkThenIs) {
    struct TCase {
        std::string Reply;
        SeatResult Result;
    };
    // "is" alone already gives Taken, so it wins over "ok"; "ok" without "is" is Done, and "o k"
    // holds neither marker and is Refused.
    for (const TCase& c : std::vector<TCase>{
             {"ok", SeatResult::Done},
             {"$ok$", SeatResult::Done},
             {"ok: this seat", SeatResult::Taken}, // "this" holds "is", tested last
             {"is", SeatResult::Taken},
             {"", SeatResult::Refused},
             {"no", SeatResult::Refused},
             {"o k", SeatResult::Refused},
         }) {
        EXPECT_EQ(ReadSetSeatReply(c.Reply), c.Result) << c.Reply;
    }
}

TEST(TournamentClient, TokensFillThePlayer) {
    const auto full =
        ReadClientReply("$" + kNick + " 420 30 1510 Russia " + kCity + " Female 93.1.2.3$ignored");
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (TWxlClient{kNick, 420, 30, 1510, "Russia", kCity, 'F', "93.1.2.3"}));

    // Without "$": the cleared record, and still a completed read.
    const auto none = ReadClientReply("nobody here");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Nick, "");
    EXPECT_EQ(none->Country, "");
    EXPECT_EQ(none->City, "");
    EXPECT_EQ(none->Rating, 0);
    EXPECT_EQ(none->Sex, 'M');

    // A record cut after the score keeps defaults for the rest: sex 'M' and an empty city.
    const auto shortRecord = ReadClientReply("$Ann 5\r\n");
    ASSERT_TRUE(shortRecord);
    EXPECT_EQ(shortRecord->Nick, "Ann");
    EXPECT_EQ(shortRecord->Score, 5);
    EXPECT_EQ(shortRecord->Sex, 'M');
    EXPECT_EQ(shortRecord->City, "");

    // A score that is present but does not read fails the read, unlike a missing one.
    EXPECT_FALSE(ReadClientReply("$Ann five 1 1"));
}

TEST(TournamentStanding, ScoreIsMinusOneWhenAbsentAndMissingFiguresStand) {
    struct TCase {
        std::string Reply;
        bool Reads;
        int Score;
        int Kon;
        int Rating; // on a player whose games are 7 and rating 1500 before
    };
    // Kon and Rating are what ApplyStanding leaves on the player: a missing kon or rating keeps 7
    // and 1500, while the score is always written, -1 when absent; only the first record counts.
    for (const TCase& c : std::vector<TCase>{
             {"$420 30 1510", true, 420, 30, 1510},
             {"$420 30", true, 420, 30, 1500}, // two tokens: the rating stands
             {"$420 30\r\n", true, 420, 30, 1500},
             {"$-12", true, -12, 7, 1500},
             {"", true, -1, 7, 1500},
             {"$", true, -1, 7, 1500},
             {"$420 30 1510$999 1 1", true, 420, 30, 1510},
             {"$x 30 1510", false, 0, 0, 0},
         }) {
        const auto standing = ReadStandingReply(c.Reply);
        ASSERT_EQ(standing.has_value(), c.Reads) << c.Reply;
        if (!standing) {
            continue;
        }
        EXPECT_EQ(standing->Score, c.Score) << c.Reply;
        // Only an absent score is no score: a negative one is a standing.
        EXPECT_EQ(standing->HasScore, c.Reply.find('$') != std::string::npos && c.Reply.size() > 1)
            << c.Reply;
        TWxlClient player{"Ann", 100, 7, 1500, "X", "X", 'F', "X"};
        ApplyStanding(*standing, player);
        EXPECT_EQ(player.Score, c.Score) << c.Reply;
        EXPECT_EQ(player.Kon, c.Kon) << c.Reply;
        EXPECT_EQ(player.Rating, c.Rating) << c.Reply;
    }
    // A standing written out in full carries all three figures.
    TWxlClient player;
    ApplyStanding(TStanding{340, 17, 1510}, player);
    EXPECT_EQ(player.Score, 340);
    EXPECT_EQ(player.Kon, 17);
    EXPECT_EQ(player.Rating, 1510);
}

} // namespace
} // namespace viz::online::tournament
