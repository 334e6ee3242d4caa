/*
 * Exercises the tournament tables of gid 91 through tables.php and through the TTournamentTables
 * object that registration returns. The fixture registers the routes with a fixed address, base
 * port 4000 and a clock that reads now_, so holds expire only when a test moves now_ forward. It
 * also creates accounts for Ann, Bob, Cid and Dan. Seats are taken and left by POST, then read
 * back per seat or for all ten tables. Links are connected and dropped on tables_ directly, and a
 * finished game is recorded with RecordGame against the store.
 */
#include "database_fixture.h"
#include "online/http/request_body.h"
#include "online/tournament/tournament_requests.h"
#include "server/account/account_store.h"
#include "server/admin/admin_commands.h"
#include "server/tournament/tournament_results.h"
#include "server/tournament/tournament_routes.h"
#include "server/tournament/tournament_server_state.h"
#include "server/tournament/tournament_store.h"

#include <QDate>
#include <QString>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace viz::server::test {
namespace {

using namespace std::chrono_literals;
using tournament::TRecordResult;

// The eight fields that readclient gives for an empty seat.
constexpr const char* kEmptySeat = "X 0 0 0 X X M X";
// Three distinct public addresses. A table admits only one player per public address.
constexpr const char* kPublicA = "203.0.113.7";
constexpr const char* kPublicB = "198.51.100.2";
constexpr const char* kPublicC = "198.51.100.3";

class TournamentTablesTest : public RoutesTest {
protected:
    void Register(TRouteTable& routes, storage::TDatabase& database) override {
        tournament::TTournamentOptions options;
        options.Address = "203.0.113.5";
        options.BasePort = 4000;
        // The tables read the time from now_ instead of the clock, so tests step time forward by
        // hand.
        options.Now = [this] { return now_; };
        // Registration returns the tables keyed by gid, and only gid 91's are kept.
        tables_ = tournament::RegisterTournamentRoutes(routes, database, options).at(91);
        for (const char* nick : {"Ann", "Bob", "Cid", "Dan"}) {
            account::TNewAccount account;
            account.Nick = nick;
            account.Pw = "secret";
            // Ann differs from the others in city, country and sex, so a listing shows whose
            // profile it took.
            account.City = nick == std::string("Ann") ? "Moscow" : "Riga";
            account.Country1 = nick == std::string("Ann") ? "Russia" : "Latvia";
            account.Sex = nick == std::string("Ann") ? "F" : "M";
            // Each account must be created, since the seat routes refuse nicks without one.
            ASSERT_EQ(account::TAccountStore(database, 50).Create(account, QDate(2020, 1, 1)),
                      account::TCreateResult::Created);
        }
    }

    TServiceReply Post(const std::string& body, const std::string& peer = "127.0.0.1") {
        return Call(routes_, "tables.php", body, peer);
    }
    // A seat request as the lobby sends it (the record's figures are the
    // lobby's own and must not matter).
    std::string SetSeat(int table, int seat, int can, const std::string& nick,
                        const std::string& peer) {
        // The figures, profile and ip sent here are never the ones the replies list, so a listing
        // that showed them would fail the checks.
        const std::string s = std::to_string(seat);
        return Post("client3on" + s + "=0&gid=91&num=" + std::to_string(table) +
                        "&can=" + std::to_string(can) + "&nick" + s + "=" + nick + "&score" + s +
                        "=99999&kon" + s + "=5&rating" + s + "=77777&country" + s +
                        "=Nowhere&city" + s + "=Fake&sex" + s + "=M&ip" + s + "=1.2.3.4",
                    peer)
            .Body;
    }
    std::string Take(int table, int seat, const std::string& nick,
                     const std::string& peer = "127.0.0.1") {
        return SetSeat(table, seat, 1, nick, peer);
    }
    // Leave sends nick X with can 2 by default. Tests also pass 0.
    std::string Leave(int table, int seat, const std::string& peer, int can = 2) {
        return SetSeat(table, seat, can, "X", peer);
    }
    std::string Client(int table, int seat) {
        // The reply body for one seat: '$' followed by its eight fields.
        return Post("readclient" + std::to_string(seat) +
                    "=0&&gid=91&&num=" + std::to_string(table))
            .Body;
    }
    // The nicks of a table as readclient lists them ("X" for empty).
    std::vector<std::string> Nicks(int table) {
        std::vector<std::string> nicks;
        for (int seat = 1; seat <= 3; ++seat) {
            // A '*' is appended so the single readclient reply parses as one record.
            nicks.push_back(ListRecords(Client(table, seat) + "*").at(0).at(0));
        }
        return nicks;
    }
    void Stand(const std::string& nick, long long score, long long kon, long long rating) {
        tournament::TStanding standing;
        standing.Gid = 91;
        standing.Nick = nick;
        standing.Score = score;
        standing.Kon = kon;
        standing.Rating = rating;
        ASSERT_TRUE(tournament::TTournamentStore(*database_).SetStanding(standing));
    }
    // Three players seated at `table` with their links connected.
    void SeatAndConnect(int table) {
        // Each player takes a seat and connects a link from the same public address. That makes
        // the table one that Playing reports and RecordGame accepts.
        const char* peers[] = {kPublicA, kPublicB, kPublicC};
        const char* nicks[] = {"Ann", "Bob", "Cid"};
        for (int seat = 1; seat <= 3; ++seat) {
            ASSERT_EQ(Take(table, seat, nicks[seat - 1], peers[seat - 1]), "ok");
            ASSERT_TRUE(tables_->ConnectLink(table, seat, peers[seat - 1]));
        }
    }

    // Starts one hour past the steady clock's epoch, and tests only ever move it forward.
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
    std::shared_ptr<tournament::TTournamentTables> tables_;
};

TEST_P(TournamentTablesTest, TheTablesAreListedLastFirstWithTheirServerAndPorts) {
    // The reply opens with table 10 on port 4009, which is 4000 + 10 - 1. An empty table shows Y,
    // 0 and three empty seats.
    const std::string reply = Post("readtable310=91&&gid=91").Body;
    const auto records = ListRecords(reply);
    ASSERT_EQ(records.size(), 10u) << reply;
    EXPECT_THAT(reply, ::testing::StartsWith("$10 203.0.113.5 4009 Y 0 X X 0 0 0 X X M X X 0 0 0 "
                                             "X X M X X 0 0 0 X X M X*$9 203.0.113.5 4008 "));
    // The program fills table 10 from the first record: table 1 comes last,
    // on the configured port (the program's base port is that minus one).
    EXPECT_EQ(records[9][0], "1");
    EXPECT_EQ(records[9][1], "203.0.113.5");
    EXPECT_EQ(records[9][2], "4000");
    for (const auto& record : records) {
        // Six table fields plus three seats of eight fields each make 30 tokens.
        EXPECT_EQ(record.size(), 30u);
    }
}

TEST_P(TournamentTablesTest, SeatsFillInOrderAndShowTheServersFigures) {
    Stand("Ann", 120, 4, 1500);
    struct TStep {
        int Seat;
        const char* Nick;
        const char* Peer;
        const char* Reply;
    };
    // Seats fill from 1. Seats 2 and 3 are refused while seat 1 is empty, and Bob gets "is" on
    // Ann's seat. Seat 3 stays refused until seat 2 is held, and Bob taking his own seat again is
    // ok.
    for (const TStep& step : {TStep{2, "Bob", kPublicB, "no"}, TStep{3, "Bob", kPublicB, "no"},
                              TStep{1, "Ann", kPublicA, "ok"}, TStep{1, "Bob", kPublicB, "is"},
                              TStep{3, "Bob", kPublicB, "no"}, TStep{2, "Bob", kPublicB, "ok"},
                              TStep{2, "Bob", kPublicB, "ok"}, TStep{3, "Cid", kPublicC, "ok"}}) {
        EXPECT_EQ(Take(7, step.Seat, step.Nick, step.Peer), step.Reply)
            << step.Nick << " seat " << step.Seat;
    }
    // The standing and the account's profile, never what the lobby sent;
    // no address is published.
    EXPECT_EQ(Client(7, 1), "$Ann 120 4 1500 Russia Moscow F X");
    // Bob has no standing, so his figures are zero beside his account's profile.
    EXPECT_EQ(Client(7, 2), "$Bob 0 0 0 Latvia Riga M X");
    const auto records = ListRecords(Post("readtable310=91&&gid=91").Body);
    // Tables are listed from 10 down to 1, so index 3 is table 7.
    const auto& seven = records[3];
    EXPECT_EQ(seven[0], "7");
    EXPECT_EQ(seven[3], "N"); // no free seat
    EXPECT_EQ(seven[4], "3");
    EXPECT_EQ(std::vector<std::string>(seven.begin() + 6, seven.begin() + 14),
              (std::vector<std::string>{"Ann", "120", "4", "1500", "Russia", "Moscow", "F", "X"}));
    EXPECT_EQ(seven[14], "Bob");
    EXPECT_EQ(seven[22], "Cid");
    EXPECT_EQ(Client(6, 1), std::string("$") + kEmptySeat);
}

TEST_P(TournamentTablesTest, ATakeIsRefusedForNoAccountAnotherSeatOrAServerOff) {
    // A nick without an account, or no valid nick at all.
    EXPECT_EQ(Take(1, 1, "Zed", kPublicA), "no");
    // A nick containing '$' is refused as well.
    EXPECT_EQ(Take(1, 1, "A$b", kPublicA), "no");
    // The nick is matched without regard to case; it sits once.
    EXPECT_EQ(Take(1, 1, "ann", kPublicA), "ok");
    EXPECT_EQ(Nicks(1)[0], "Ann");
    // Ann is seated at table 1, so she cannot take a seat at table 2.
    EXPECT_EQ(Take(2, 1, "Ann", kPublicA), "no");
    // Server off: no seat is taken, but a seat can still be left.
    ASSERT_TRUE(tournament::TServerStateStore(*database_).SetOn(91, false));
    EXPECT_EQ(Take(2, 1, "Bob", kPublicB), "no");
    EXPECT_EQ(Leave(1, 1, kPublicA), "ok");
    EXPECT_EQ(Nicks(1)[0], "X");
}

TEST_P(TournamentTablesTest, OnePublicAddressPerTableButHomeNetworksShare) {
    EXPECT_EQ(Take(3, 1, "Ann", kPublicA), "ok");
    // Bob from Ann's address is refused at table 3.
    EXPECT_EQ(Take(3, 2, "Bob", kPublicA), "no");
    // The same address written as a mapped IPv6 one.
    EXPECT_EQ(Take(3, 2, "Bob", std::string("::ffff:") + kPublicA), "no");
    EXPECT_EQ(Take(3, 2, "Bob", kPublicB), "ok");
    // Cid now shares Bob's address and is refused.
    EXPECT_EQ(Take(3, 3, "Cid", kPublicB), "no");
    // Another table is another table.
    EXPECT_EQ(Take(4, 1, "Cid", kPublicA), "ok");

    for (const int table : {3, 4}) {
        // Each nick sits only once, so tables 3 and 4 are freed before the same players sit again
        // at table 5.
        tables_->FreeTable(table);
    }
    // Players on one home network or on one machine.
    for (const char* peer : {"192.168.1.20", "127.0.0.1", "10.0.0.3", "::1"}) {
        // Private, loopback and IPv6 loopback addresses let all three players share one table.
        // Table 5 is freed after each address.
        EXPECT_EQ(Take(5, 1, "Ann", peer), "ok") << peer;
        EXPECT_EQ(Take(5, 2, "Bob", peer), "ok") << peer;
        EXPECT_EQ(Take(5, 3, "Cid", peer), "ok") << peer;
        tables_->FreeTable(5);
    }
}

TEST_P(TournamentTablesTest, OnlyTheAddressThatTookASeatReleasesIt) {
    ASSERT_EQ(Take(2, 1, "Ann", kPublicA), "ok");
    ASSERT_EQ(Take(2, 2, "Bob", kPublicB), "ok");
    // Someone else's seat: answered as done, nothing changes.
    for (const int can : {0, 2}) {
        // Leaving someone else's seat, with can 0 or 2, is answered ok but leaves the table as it
        // was, including the empty seat 3.
        EXPECT_EQ(Leave(2, 1, kPublicB, can), "ok");
        EXPECT_EQ(Leave(2, 2, kPublicC, can), "ok");
        EXPECT_EQ(Leave(2, 3, kPublicA, can), "ok");
    }
    EXPECT_EQ(Nicks(2), (std::vector<std::string>{"Ann", "Bob", "X"}));
    // Bob leaves and comes back; Ann leaving seat 1 empties the table, and
    // Ann's program then releasing seat 2 on her behalf changes nothing more.
    EXPECT_EQ(Leave(2, 2, kPublicB), "ok");
    EXPECT_EQ(Nicks(2), (std::vector<std::string>{"Ann", "X", "X"}));
    ASSERT_EQ(Take(2, 2, "Bob", kPublicB), "ok");
    // Freeing seat 1 also frees the seats above it, so the whole table empties.
    EXPECT_EQ(Leave(2, 1, kPublicA), "ok");
    EXPECT_EQ(Leave(2, 2, kPublicA, 0), "ok");
    EXPECT_EQ(Nicks(2), (std::vector<std::string>{"X", "X", "X"}));
}

TEST_P(TournamentTablesTest, AHoldWithoutALinkExpiresAfterThirtySeconds) {
    std::vector<std::pair<int, int>> freed;
    // The callback reports each seat the tables free, with a holder that still names the player.
    tables_->OnSeatFreed([&](int table, int seat, const tournament::TSeatHolder& holder) {
        freed.emplace_back(table, seat);
        EXPECT_FALSE(holder.Nick.empty());
    });
    ASSERT_EQ(Take(8, 1, "Ann", kPublicA), "ok");
    // Ann's hold starts at time t, and Bob's and Cid's at t+10 s.
    now_ += 10s;
    ASSERT_EQ(Take(8, 2, "Bob", kPublicB), "ok");
    ASSERT_EQ(Take(9, 1, "Cid", kPublicC), "ok");
    // A link from another address does not hold Cid's seat.
    EXPECT_FALSE(tables_->ConnectLink(9, 1, kPublicA));
    // Bob's link connects, and Cid's connects from the mapped form of his address.
    EXPECT_TRUE(tables_->ConnectLink(8, 2, kPublicB));
    EXPECT_TRUE(tables_->ConnectLink(9, 1, std::string("::ffff:") + kPublicC));
    EXPECT_FALSE(tables_->ConnectLink(9, 1, kPublicC)); // one link per seat
    // At t+29 s Ann's hold is still within thirty seconds.
    now_ += 19s;
    EXPECT_EQ(Nicks(8), (std::vector<std::string>{"Ann", "Bob", "X"}));
    // Ann's hold is 30 s old and never connected: her seat goes, and Bob's
    // above it with it, though his link is connected.
    now_ += 1s;
    EXPECT_EQ(Nicks(8), (std::vector<std::string>{"X", "X", "X"}));
    // Seat 1 is reported before seat 2.
    EXPECT_EQ(freed, (std::vector<std::pair<int, int>>{{8, 1}, {8, 2}}));
    // Cid's link is connected, so an hour later his seat is still held.
    now_ += 1h;
    EXPECT_EQ(Nicks(9)[0], "Cid");
    // A dropped link frees its seat.
    tables_->DropLink(9, 1);
    EXPECT_EQ(Nicks(9)[0], "X");
}

TEST_P(TournamentTablesTest, AGameIsRecordedOnceFromTheServersResults) {
    Stand("Ann", 100, 9, 50);
    SeatAndConnect(6);
    EXPECT_TRUE(tables_->Playing(6));
    // The store is used directly for the game record, and it holds the standings that the routes
    // list.
    tournament::TTournamentStore store(*database_);
    // These results sum to -1 and are refused without touching Bob's figures. The accepted ones
    // below sum to 0.
    EXPECT_EQ(tournament::RecordGame(*tables_, store, 91, 6, {10, -4, -7}),
              TRecordResult::BadResults);
    EXPECT_EQ(Post("readrating91=0&nick=Bob").Body, "$0 0 0");
    ASSERT_EQ(tournament::RecordGame(*tables_, store, 91, 6, {12, -3, -9}),
              TRecordResult::Recorded);
    // The first record freed the table, so the same results sent again find no game.
    EXPECT_EQ(tournament::RecordGame(*tables_, store, 91, 6, {12, -3, -9}),
              TRecordResult::NotPlaying);
    EXPECT_EQ(Nicks(6), (std::vector<std::string>{"X", "X", "X"}));

    // Ann: rating (9 * 50 + 120) / 10 = 57.
    EXPECT_EQ(Post("readrating91=0&nick=Ann").Body, "$112 10 57");
    // Bob had no standing, so one game of -3 gives a rating of 10 * -3 = -30. The lower-case nick
    // still finds him.
    EXPECT_EQ(Post("readrating91=0&nick=bob").Body, "$-3 1 -30");
    EXPECT_EQ(Post("readrating91=0&nick=Cid").Body, "$-9 1 -90");
    EXPECT_EQ(Post("top10s91=0&&nick=z").Body, "$1 Ann Moscow Russia F 112*$2 Bob Riga Latvia M "
                                               "-3*$3 Cid Riga Latvia M -9*");
    // Score 0 is below Ann's 112 only, and kon 1 is below Ann's 10 only, so both places are 2.
    EXPECT_EQ(Post("places91=0&score1=0").Body, "$2");
    EXPECT_EQ(Post("placek91=0&kon1=1").Body, "$2");

    // A table whose links have not all connected has no game to record.
    ASSERT_EQ(Take(1, 1, "Ann", kPublicA), "ok");
    EXPECT_EQ(tournament::RecordGame(*tables_, store, 91, 1, {0, 0, 0}), TRecordResult::NotPlaying);
}

// The program's own request builders and reply readers against the service.
TEST_P(TournamentTablesTest, TheProgramsRequestsAndReadersMeetTheService) {
    namespace client = online::tournament;
    // Wraps the client's field lists into a request body.
    const auto fields = [](const std::string& text) { return online::http::FieldsBody(text); };
    Stand("Ann", 30, 2, 150);
    client::TWxlClient ann;
    ann.Nick = "Ann";
    // This IP is sent in the request but is not what the service lists.
    ann.IP = kPublicA;
    ASSERT_EQ(client::ReadSetSeatReply(
                  Post(client::SetSeatBody(10, 1, client::SeatAction::Take, ann), kPublicA).Body),
              client::SeatResult::Done);
    client::TWxlClient bob = ann;
    bob.Nick = "Bob";
    // Bob asking for Ann's seat reads as Taken.
    EXPECT_EQ(client::ReadSetSeatReply(
                  Post(client::SetSeatBody(10, 1, client::SeatAction::Take, bob), kPublicB).Body),
              client::SeatResult::Taken);

    // The reader puts table 1 first. Index 0 is port 4000, and index 9 is table 10 on port 4009
    // with Ann in seat 1.
    const auto tables = client::ReadTablesReply(Post(fields(client::ReadTablesFields())).Body);
    ASSERT_TRUE(tables);
    EXPECT_EQ((*tables)[0].IP, "203.0.113.5");
    EXPECT_EQ((*tables)[0].Port, 4000);
    EXPECT_EQ((*tables)[9].Port, 4009);
    EXPECT_EQ((*tables)[9].Seats[0].Nick, "Ann");
    EXPECT_EQ((*tables)[9].Seats[0].Score, 30);
    EXPECT_EQ((*tables)[9].Seats[0].City, "Moscow");
    EXPECT_EQ((*tables)[9].Seats[0].Sex, 'F');
    EXPECT_TRUE((*tables)[9].Seats[1].Empty());

    const auto seated = client::ReadClientReply(Post(fields(client::ReadClientFields(10, 1))).Body);
    ASSERT_TRUE(seated);
    EXPECT_EQ(seated->Rating, 150);
    // The service does not hand back the address the client sent.
    EXPECT_NE(seated->IP, ann.IP);
    const auto empty = client::ReadClientReply(Post(fields(client::ReadClientFields(10, 2))).Body);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Empty());

    const auto info = client::ReadServerInfoReply(Post(fields(client::ServerInfoFields())).Body);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->On());
    // The stored text has underscores, and the shown text turns them back into spaces.
    EXPECT_EQ(client::ShownInfoText(*info), "Welcome to the online tournament!");

    const auto standing = client::ReadStandingReply(Post(client::ReadStandingBody("Ann")).Body);
    ASSERT_TRUE(standing);
    EXPECT_EQ(*standing, (client::TStanding{30, 2, 150}));

    // Leaving with the empty client frees Ann's seat, because the request comes from the address
    // that took it.
    EXPECT_EQ(client::ReadSetSeatReply(Post(client::SetSeatBody(10, 1, client::SeatAction::Leave,
                                                                client::EmptyClient('X')),
                                            kPublicA)
                                           .Body),
              client::SeatResult::Done);
    EXPECT_EQ(Nicks(10)[0], "X");
}

TEST(TournamentRating, IsTheRunningMeanOfTenTimesTheResults) {
    struct TCase {
        long long Kon, Rating, Result, After;
    };
    // Some worked values. Kon 1, rating 120 and result -7 give (120 - 70) / 2 = 25, and kon 3,
    // rating 10 and result 1 give (30 + 10) / 4 = 10. (0 + 10) / 4 = 2.5 becomes 2, (0 + 30) / 4 =
    // 7.5 becomes 8, and (3 - 10) / 4 = -1.75 becomes -2. Results of ±5000 clamp at ±9999, and a
    // kon of -4 acts as 0.
    for (const TCase& c :
         {TCase{0, 0, 12, 120}, TCase{0, 0, -7, -70}, TCase{1, 120, -7, 25}, TCase{3, 10, 1, 10},
          TCase{3, 10, 3, 15}, TCase{1, 0, 1, 5}, TCase{1, 0, 3, 15}, TCase{3, 0, 1, 2},
          TCase{3, 0, 3, 8}, TCase{3, 0, -1, -2}, TCase{3, 1, -1, -2}, TCase{0, 0, 5000, 9999},
          TCase{0, 0, -5000, -9999}, TCase{-4, 0, 2, 20}}) {
        EXPECT_EQ(tournament::TournamentRatingAfter(c.Kon, c.Rating, c.Result), c.After)
            << c.Kon << " " << c.Rating << " " << c.Result;
    }
}

TEST_P(TournamentTablesTest, ServerInformationFollowsTheAdminCommands) {
    // By default the tournament is on with the welcome text.
    EXPECT_EQ(Post("serverinforead=0&&gid=91").Body, "$Y Welcome_to_the_online_tournament!");
    QString output;
    QTextStream out(&output);
    EXPECT_EQ(admin::RunAdminCommand({"tournament-off"}, *database_, out), 0)
        << output.toStdString();
    // The words are joined with spaces. Spaces and the separators '$', '*' and '#' come back as
    // '_'.
    EXPECT_EQ(
        admin::RunAdminCommand({"tournament-info", "Final", "at", "20:00$*#"}, *database_, out), 0)
        << output.toStdString();
    EXPECT_EQ(Post("serverinforead=0&&gid=91").Body, "$N Final_at_20:00___");
    // tournament-on keeps the stored text.
    EXPECT_EQ(admin::RunAdminCommand({"tournament-on"}, *database_, out), 0);
    EXPECT_EQ(Post("serverinforead=0&&gid=91").Body, "$Y Final_at_20:00___");
    // Missing words or an extra word are usage errors with exit code 2.
    EXPECT_EQ(admin::RunAdminCommand({"tournament-info"}, *database_, out), 2);
    EXPECT_EQ(admin::RunAdminCommand({"tournament-on", "now"}, *database_, out), 2);
    const std::string longText(200, 'a');
    EXPECT_EQ(admin::RunAdminCommand({"tournament-info", QString::fromStdString(longText)},
                                     *database_, out),
              0);
    // A 200-character text is listed cut down to its first 80 characters.
    EXPECT_EQ(Post("serverinforead=0&&gid=91").Body, "$Y " + longText.substr(0, 80));
}

TEST_P(TournamentTablesTest, ReadRatingOfAPlayerWithAndWithoutAStanding) {
    Stand("Ann", -40, 3, -133);
    // Negative figures are listed as stored, and a nick without a standing reads as zeros.
    EXPECT_EQ(Post("readrating91=0&nick=Ann").Body, "$-40 3 -133");
    EXPECT_EQ(Post("readrating91=0&nick=Nobody").Body, "$0 0 0");
}

// Each body breaks one rule. These are: a missing or wrong gid, a seat outside 1 to 3, a table
// outside 1 to 10, can 3 or a missing can, a take without a nick, readclient without a seat or
// table, and readrating without a nick or with a wrong gid.
TEST_P(TournamentTablesTest, MalformedRequestsAre400) {
    for (const char* body :
         {"readtable310=91", "readtable310=91&gid=92", "serverinforead=0&gid=x",
          "client3on4=0&gid=91&num=1&can=2", "client3on1=0&gid=91&num=0&can=2",
          "client3on1=0&gid=91&num=11&can=2", "client3on1=0&gid=91&num=1&can=3",
          "client3on1=0&gid=91&num=1", "client3on1=0&gid=91&num=1&can=1",
          "client3on12=0&gid=91&num=1&can=2", "readclient0=0&gid=91&num=1", "readclient1=0&gid=91",
          "readrating91=0", "readrating92=0&nick=Ann", "readratingx=0&nick=Ann"}) {
        EXPECT_EQ(Post(body).Status, 400) << body;
    }
}

TEST_P(TournamentTablesTest, OnlySeatRequestsCountAsWrites) {
    const TRouteTable::TRoute* route = routes_.Find("tables.php");
    ASSERT_NE(route, nullptr);
    TServiceRequest request;
    request.Body = "client3on1=0&gid=91&num=1&can=2";
    // A leave request counts as a write. The reads and the top list do not.
    EXPECT_TRUE(route->Writes(request));
    for (const char* body : {"readtable310=91&&gid=91", "readclient1=0&&gid=91&&num=1",
                             "readrating91=0&nick=Ann", "top10s91=0&&nick=z"}) {
        request.Body = body;
        EXPECT_FALSE(route->Writes(request)) << body;
    }
}

TEST(TournamentTableRules, AreFixedByTheTableNumber) {
    using tournament::RulesOfTable;
    using tournament::TTableRules;
    for (int table = 1; table <= 10; ++table) {
        // Every table lasts 3. NoJokers holds on tables 4, 5, 9 and 10, and QuickGame on tables 6
        // to 10.
        const TTableRules rules = RulesOfTable(table);
        EXPECT_EQ(rules.Duration, 3);
        EXPECT_EQ(rules.NoJokers, table == 4 || table == 5 || table >= 9) << table;
        EXPECT_EQ(rules.QuickGame, table >= 6) << table;
    }
}

// Runs every parameterised test once per backend.
INSTANTIATE_TEST_SUITE_P(Databases, TournamentTablesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test
