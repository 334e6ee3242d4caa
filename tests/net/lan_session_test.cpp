/*
 * Drives LanSession directly: connections are plain integers, and OnConnected, OnBytes and
 * OnClosed are called by hand. FakeTable and RecordingOutput write what the session asks of them
 * into one Log, as lines such as send, close, stop, apply and deal, plus the notices. Tests clear
 * the log and compare what follows. ServerTest covers seating, relaying with turn checks, framing
 * across reads, chat and lost clients. ClientTest covers handshake, grants, deals and which steps
 * a client applies, and a fuzz test feeds random events to both.
 */
#include "net/lan_session.h"
#include "session_fakes.h"

#include <gtest/gtest.h>
#include <random>

namespace viz::net::test {
namespace {

// Pass moves from seats 2 and 3, a return of slot 7 from seat 2, and a begin from seat 1, each 37
// characters.
const std::string kPass2 = "hputsstol00" + std::string(25, '#') + "2";
const std::string kPass3 = "hputsstol00" + std::string(25, '#') + "3";
const std::string kSlot2 = "hobm0207 # ######### ######### #####2";
const std::string kBegin1 = "hbegin ### ######### ######### #####1";

std::string Handshake(std::string_view name) {
    return BuildHandshake(WireName(name));
}

TDeck Deck() {
    SeededRandom random(9);
    TDeck deck{};
    ShuffleDeck(deck, random);
    return deck;
}

class ServerTest : public ::testing::Test {
protected:
    Log log;
    LanGame lan;
    FakeTable table{log};
    RecordingOutput output{log};
    // Declared after lan, table and output, so those exist before the session that is handed them.
    LanSession session{lan, table, output};

    void SetUp() override { session.StartServer("Host"); }

    // Connections 10 and 11 join as seats 2 and 3.
    void Admit(int clients) {
        for (int i = 0; i < clients; ++i) {
            session.OnConnected(10 + i);
            session.OnBytes(10 + i, Handshake(i == 0 ? "Ann" : "Bob"));
        }
    }
    void Deal() { session.OnDealSetUp(Deck(), {}); }
};

TEST_F(ServerTest, FirstClientGetsSeat2WithTheComputerInSeat3) {
    Admit(1);
    // The grant lists names by seat: the host, Ann, and the computer in seat 3.
    EXPECT_EQ(log.lines, std::vector<std::string>{"send 10 connect2+2Host  Ann   PC    "});
    EXPECT_EQ(lan.LanLastClient, 0);
    // SeatNames follows the server's positions: position 1 is seat 2 (Ann), position 2 is seat 3
    // (the computer), and position 3 is the host.
    EXPECT_EQ(lan.SeatNames[0], "Ann   ");
    EXPECT_EQ(lan.SeatNames[1], "PC    ");
    EXPECT_EQ(lan.SeatNames[2], "Host  ");
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0].Type, LanNotice::Kind::ClientAdmitted);
    EXPECT_EQ(log.notices[0].Count, 1);
    EXPECT_TRUE(session.ComputerSeat());
}

TEST_F(ServerTest, SecondClientGetsSeat3AndTheFirstARosterUpdate) {
    Admit(2);
    // The second client's grant comes before the roster update to the first, which replaces the
    // computer with Bob.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"send 10 connect2+2Host  Ann   PC    ",
                                                   "send 11 connect2+3Host  Ann   Bob   ",
                                                   "send 10 connect3+Host  Ann   Bob   "}));
    EXPECT_EQ(lan.LanLastClient, 1);
    EXPECT_FALSE(session.ComputerSeat());
}

TEST_F(ServerTest, AThirdClientIsClosedAtOnceWithoutAWord) {
    Admit(2);
    log.Clear();
    session.OnConnected(12);
    session.OnBytes(12, Handshake("Eve"));
    // The third connection is closed with nothing sent, and the seats stay as they were.
    EXPECT_EQ(log.lines, std::vector<std::string>{"close 12"});
    EXPECT_EQ(lan.LanLastClient, 1);
    EXPECT_EQ(lan.SeatNames[1], "Bob   ");
}

TEST_F(ServerTest, ARepeatedHandshakeTakesNoSecondSeat) {
    Admit(1);
    session.OnBytes(10, Handshake("Ann"));
    EXPECT_EQ(lan.LanLastClient, 0);
    EXPECT_EQ(session.AdmittedClients(), 1);
}

TEST_F(ServerTest, ClientsAreAdmittedInTheOrderOfTheirHandshakes) {
    session.OnConnected(10);
    session.OnConnected(11);
    // Bob connects second but introduces himself first, so he gets seat 2.
    session.OnBytes(11, Handshake("Bob"));
    session.OnBytes(10, Handshake("Ann"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"send 11 connect2+2Host  Bob   PC    ",
                                                   "send 10 connect2+3Host  Bob   Ann   ",
                                                   "send 11 connect3+Host  Bob   Ann   "}));
}

TEST_F(ServerTest, DealGoesToEveryClientAndEndsTheWaiting) {
    Admit(1);
    log.Clear();
    Deal();
    ASSERT_EQ(log.lines.size(), 1u);
    // One line: the 8 characters "send 10 " plus the deal text, which starts with b.
    EXPECT_EQ(log.lines[0].substr(0, 9), "send 10 b");
    EXPECT_EQ(log.lines[0].size(), 8 + kDealMessageLength);
    EXPECT_EQ(lan.LanLinkState, LinkState::Dealt);
    EXPECT_TRUE(session.ChatEnabled());
    // Once dealt, nobody joins.
    log.Clear();
    session.OnConnected(12);
    EXPECT_EQ(log.lines, std::vector<std::string>{"close 12"});
}

TEST_F(ServerTest, TwoMessagesInOneReadAreForwardedOnceThenAppliedInOrder) {
    Admit(2);
    Deal();
    log.Clear();
    // Position 1 from seat 1 is seat 2, which is the sender on connection 10.
    table.ActingPosition = 1; // seat 2
    session.OnBytes(10, kSlot2 + kPass2);
    // Each step is sent to the other client before it is applied, one message at a time.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"send 11 " + kSlot2, "apply " + kSlot2,
                                                   "send 11 " + kPass2, "apply " + kPass2}));
}

TEST_F(ServerTest, AMessageSplitOverThreeReadsIsAppliedOnce) {
    Admit(2);
    Deal();
    log.Clear();
    table.ActingPosition = 2; // seat 3
    // 5 and 20 bytes make 25 of the 37; only the last piece completes the message.
    session.OnBytes(11, kPass3.substr(0, 5));
    session.OnBytes(11, kPass3.substr(5, 20));
    EXPECT_TRUE(log.lines.empty());
    session.OnBytes(11, kPass3.substr(25));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"send 10 " + kPass3, "apply " + kPass3}));
}

TEST_F(ServerTest, BytesArrivingWhileAStepIsAppliedWaitTheirTurn) {
    Admit(2);
    Deal();
    log.Clear();
    table.ActingPosition = 1;
    // The hook makes the session receive more bytes while it is still applying the slot.
    table.DuringApply = [&] { session.OnBytes(10, kPass2); };
    session.OnBytes(10, kSlot2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"send 11 " + kSlot2, "apply " + kSlot2,
                                                   "send 11 " + kPass2, "apply " + kPass2}));
}

TEST_F(ServerTest, StepsAClientMayNotTakeAreNeitherForwardedNorApplied) {
    Admit(2);
    Deal();
    log.Clear();
    table.ActingPosition = 1;
    session.OnBytes(10, kBegin1);                                 // not from a client
    session.OnBytes(10, "hbegin ### ######### ######### #####2"); // only the server begins
    // An exchange confirm from seat 2 is refused as well.
    session.OnBytes(10, "hobm01 ### ######### ######### #####2");
    session.OnBytes(10, kPass3); // seat 2 posing as seat 3
    session.OnBytes(11, kPass3); // seat 3 out of turn
    session.OnBytes(12, kPass2); // unknown connection
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ServerTest, ChatIsForwardedToTheOtherClientOnly) {
    Admit(1);
    Deal();
    log.Clear();
    session.OnBytes(10, "s2hello");
    // With one client the line is only shown; Position 1 is where seat 2 sits as seen from seat 1.
    EXPECT_TRUE(log.lines.empty()); // nobody else to tell
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0].Type, LanNotice::Kind::ChatLine);
    EXPECT_EQ(log.notices[0].Text, "hello");
    EXPECT_EQ(log.notices[0].Seat, 2);
    EXPECT_EQ(log.notices[0].Position, 1);

    Log log3;
    LanGame lan3;
    FakeTable table3{log3};
    RecordingOutput output3{log3};
    LanSession three{lan3, table3, output3};
    three.StartServer("Host");
    for (int i = 0; i < 2; ++i) {
        three.OnConnected(10 + i);
        three.OnBytes(10 + i, Handshake("P"));
    }
    log3.Clear();
    three.OnBytes(11, "s3\xCF\xF0\xE8\xE2\xE5\xF2");
    three.OnBytes(10, "s2hi");
    three.OnBytes(10, "s3posing"); // wrong seat digit
    // Each line goes only to the client that did not send it; the line with the wrong seat digit
    // goes nowhere.
    EXPECT_EQ(log3.lines,
              (std::vector<std::string>{"send 10 s3\xCF\xF0\xE8\xE2\xE5\xF2", "send 11 s2hi"}));
    ASSERT_EQ(log3.notices.size(), 2u);
    // The relayed line keeps the wire bytes, while the notice text is the UTF-8 form.
    EXPECT_EQ(log3.notices[0].Text, "Привет");
}

// A client that sends chat lines faster than the host reads them: the host
// gets them joined and cut in 4096-byte reads, and passes every one on
// instead of losing step at the first cut and ignoring the rest.
TEST_F(ServerTest, ChatLinesJoinedAndCutByReadsAreAllPassedOn) {
    Admit(2);
    log.Clear();
    // Each line is 202 bytes, so 2000 lines make 404000 bytes, sent as 99 reads of up to 4096.
    const std::string line = BuildChat(2, std::string(200, 'x'));
    std::string sent;
    for (int i = 0; i < 2000; ++i) {
        sent += line;
    }
    for (std::size_t at = 0; at < sent.size(); at += 4096) {
        session.OnBytes(10, std::string_view(sent).substr(at, 4096));
    }
    // Each read cuts one line in two, and may join one more to it.
    const int reads = static_cast<int>((sent.size() + 4095) / 4096);
    std::string passedOn;
    int whole = 0;
    for (const std::string& l : log.lines) {
        ASSERT_EQ(l.substr(0, 10), "send 11 s2");
        passedOn += l.substr(10);
        whole += l == "send 11 " + line ? 1 : 0;
    }
    // (A line joined to the one before it is passed on inside it.)
    for (std::size_t at = passedOn.find("s2"); at != std::string::npos; at = passedOn.find("s2")) {
        passedOn.erase(at, 2);
    }
    EXPECT_TRUE(passedOn == std::string(2000 * 200, 'x')) << passedOn.size();
    // At most two lines per read are damaged, so at least 2000 - 2 × 99 = 1802 arrive whole.
    EXPECT_GE(whole, 2000 - 2 * reads);
    EXPECT_EQ(static_cast<int>(log.notices.size()), static_cast<int>(log.lines.size()));
}

// A move after a chat line that a read cut short is applied.
TEST_F(ServerTest, AMoveAfterAChatLineCutByTheReadIsApplied) {
    Admit(2);
    Deal();
    table.ActingPosition = 1;
    const std::string sent = BuildChat(2, "well played") + kPass2;
    // Tries every cut from offset 3 to the last byte, landing inside the chat line and inside the
    // move.
    for (std::size_t cut = 3; cut < sent.size(); ++cut) {
        SCOPED_TRACE(cut);
        log.Clear();
        session.OnBytes(10, sent.substr(0, cut));
        session.OnBytes(10, sent.substr(cut));
        EXPECT_EQ(log.Count("apply " + kPass2), 1);
        EXPECT_EQ(log.Count("send 11 " + kPass2), 1);
    }
}

TEST_F(ServerTest, OwnChatGoesToEveryClient) {
    Admit(2);
    EXPECT_FALSE(session.SendChat("early")); // disabled until the first deal
    Deal();
    log.Clear();
    EXPECT_TRUE(session.SendChat("Да"));
    // Own chat goes out with seat digit 1, and its notice sits at position 3, the host's own.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"send 10 s1\xC4\xE0", "send 11 s1\xC4\xE0"}));
    EXPECT_EQ(log.notices.back().Position, 3);
}

TEST_F(ServerTest, OwnDecisionsGoToEveryClientWithSeatDigit1) {
    Admit(2);
    Deal();
    log.Clear();
    TNetAction pass{TNetAction::Kind::Move};
    session.SendAction(pass);
    const std::string text = "hputsstol00" + std::string(25, '#') + "1";
    EXPECT_EQ(log.lines, (std::vector<std::string>{"send 10 " + text, "send 11 " + text}));
}

TEST_F(ServerTest, AClientLostMidGameAbortsTheOther) {
    Admit(2);
    Deal();
    log.Clear();
    session.OnClosed(10);
    // Abort tells the other client; the listener is only marked to close, and Leave below does the
    // closing.
    EXPECT_EQ(log.lines, std::vector<std::string>{"send 11 abort"});
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::GameInterrupted));
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::ChatDisabled));
    EXPECT_TRUE(lan.CloseListenerPending);
    // Nothing more is taken; the window then stops listening.
    session.OnBytes(11, kPass3);
    log.Clear();
    session.Leave();
    // Leave closes the remaining connection, then stops the listener.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"close 11", "stop"}));
}

TEST_F(ServerTest, TheOnlyClientLostMidGameSendsNoAbort) {
    Admit(1);
    Deal();
    log.Clear();
    session.OnClosed(10);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::GameInterrupted));
}

TEST_F(ServerTest, AClientLostAfterTheGameOnlyDisablesChat) {
    Admit(2);
    Deal();
    // Once the game is over, losing a client is no interruption.
    table.Over = true;
    log.Clear();
    session.OnClosed(10);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(log.Noticed(LanNotice::Kind::GameInterrupted));
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::ChatDisabled));
}

TEST_F(ServerTest, AClientLeavingBeforeTheFirstDealFreesTheSeats) {
    Admit(2);
    log.Clear();
    session.OnClosed(10);
    // Before the first deal, one leaver closes the other client too, which frees both seats.
    EXPECT_EQ(log.lines, std::vector<std::string>{"close 11"});
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::SeatsReleased));
    EXPECT_EQ(lan.LanLastClient, -1);
    EXPECT_EQ(session.AdmittedClients(), 0);
    // A new player takes seat 2.
    log.Clear();
    session.OnConnected(12);
    session.OnBytes(12, Handshake("Cid"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"send 12 connect2+2Host  Cid   PC    "});
}

TEST_F(ServerTest, CancelStopsListeningAndClosesEverything) {
    Admit(1);
    session.OnConnected(11);
    log.Clear();
    session.Cancel();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"close 10", "close 11", "stop"}));
    EXPECT_EQ(lan.LanLinkState, LinkState::Idle);
}

TEST_F(ServerTest, TooManyUnadmittedConnectionsCloseTheOldest) {
    // Fills the queue of connections that have not sent a handshake yet.
    for (int i = 0; i < static_cast<int>(kMaxPendingConnections); ++i) {
        session.OnConnected(20 + i);
    }
    log.Clear();
    session.OnConnected(99);
    // One more over the limit closes the oldest, 20, not the newcomer.
    EXPECT_EQ(log.lines, std::vector<std::string>{"close 20"});
    // The newest is the one that introduces itself and gets the seat; the
    // closed one is not heard any more.
    session.OnBytes(20, Handshake("Old"));
    EXPECT_EQ(session.AdmittedClients(), 0);
    session.OnBytes(99, Handshake("Cid"));
    EXPECT_EQ(session.AdmittedClients(), 1);
}

// ---------------------------------------------------------------- client

class ClientTest : public ::testing::Test {
protected:
    Log log;
    LanGame lan;
    FakeTable table{log};
    RecordingOutput output{log};
    LanSession session{lan, table, output};

    // Connecting makes the client send its handshake, which every client test starts from.
    void SetUp() override {
        session.StartClient("Ann");
        session.OnConnected(5);
    }
    void Grant(int seat) {
        session.OnBytes(5, BuildSeatGrant({seat, {"Host  ", "Ann   ", "PC    "}}));
    }
    void Deal() { session.OnBytes(5, BuildDeal(Deck(), {.Duration = 5})); }
};

TEST_F(ClientTest, HandshakeOnConnecting) {
    EXPECT_EQ(log.lines, std::vector<std::string>{"send 5 wxl9125connect1Ann   "});
    EXPECT_TRUE(lan.AwaitingFirstDeal);
    EXPECT_TRUE(lan.NoGameNotice);
}

TEST_F(ClientTest, SeatGrantForSeat2) {
    Grant(2);
    EXPECT_EQ(lan.LanLinkState, LinkState::Joined);
    EXPECT_EQ(lan.LanSeat, 2);
    EXPECT_EQ(lan.LanLastClient, 0);
    // For seat 2, position 1 is seat 3 (PC), position 2 is seat 1 (Host), and position 3 is
    // itself.
    EXPECT_EQ(lan.SeatNames, (std::array<std::string, 3>{"PC    ", "Host  ", "Ann   "}));
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::SeatGranted));
    // A second grant changes nothing.
    session.OnBytes(5, BuildSeatGrant({3, {"X     ", "Y     ", "Z     "}}));
    EXPECT_EQ(lan.LanSeat, 2);
}

TEST_F(ClientTest, SeatGrantForSeat3) {
    session.OnBytes(5, BuildSeatGrant({3, {"Host  ", "Bob   ", "Ann   "}}));
    EXPECT_EQ(lan.LanSeat, 3);
    EXPECT_EQ(lan.LanLastClient, 1);
    // For seat 3, positions 1, 2 and 3 hold seats 1, 2 and 3, so the names stay in seat order.
    EXPECT_EQ(lan.SeatNames, (std::array<std::string, 3>{"Host  ", "Bob   ", "Ann   "}));
}

TEST_F(ClientTest, RosterUpdateNamesTheSecondClientAtPosition1) {
    Grant(2);
    session.OnBytes(5, BuildRosterUpdate({"Host  ", "Ann   ", "Bob   "}));
    EXPECT_EQ(lan.LanLastClient, 1);
    // Bob replaces the computer at position 1, and the next deal reports computer=0.
    EXPECT_EQ(lan.SeatNames, (std::array<std::string, 3>{"Bob   ", "Host  ", "Ann   "}));
    Deal();
    EXPECT_EQ(log.lines.back(), "deal seat=2 computer=0 first=1 duration=5");
}

TEST_F(ClientTest, RosterUpdateAfterTheFirstDealIsIgnored) {
    Grant(2);
    Deal();
    session.OnBytes(5, BuildRosterUpdate({"Host  ", "Ann   ", "Bob   "}));
    EXPECT_EQ(lan.LanLastClient, 0);
}

TEST_F(ClientTest, DealsStartTheEngineWithTheServersRules) {
    Grant(2);
    log.Clear();
    Deal();
    // The seat comes from the grant and the duration from the deal's rules; first is 1 only for
    // the first deal.
    EXPECT_EQ(log.lines, std::vector<std::string>{"deal seat=2 computer=1 first=1 duration=5"});
    EXPECT_FALSE(lan.AwaitingFirstDeal);
    EXPECT_TRUE(session.ChatEnabled());
    // While the table awaits no deal, an arriving deal is dropped.
    table.DealAwaited = false; // mid-deal: a deal is refused
    Deal();
    EXPECT_EQ(log.lines.size(), 1u);
    table.DealAwaited = true;
    Deal();
    EXPECT_EQ(log.lines.back(), "deal seat=2 computer=1 first=0 duration=5");
}

TEST_F(ClientTest, GameMessagesFromTheServerAndTheComputerSeat) {
    Grant(2);
    Deal();
    log.Clear();
    const std::string pass1 = "hputsstol00" + std::string(25, '#') + "1";
    // Position 2 from seat 2 is seat 1, the server.
    table.ActingPosition = 2; // the server's player
    session.OnBytes(5, pass1 + kBegin1);
    // Position 1 is seat 3, the computer, whose steps the server sends with seat digit 1.
    table.ActingPosition = 1; // the computer (seat 3), moved by the server
    session.OnBytes(5, pass1);
    // On its own turn the client applies none of them, whatever their seat digit.
    table.ActingPosition = 3; // own turn: nobody else moves
    session.OnBytes(5, pass1 + kPass3 + kPass2);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"apply " + pass1, "apply " + kBegin1, "apply " + pass1}));
}

TEST_F(ClientTest, RelayedMessagesOfTheOtherClient) {
    session.OnBytes(5, BuildSeatGrant({3, {"Host  ", "Bob   ", "Ann   "}}));
    Deal();
    log.Clear();
    table.ActingPosition = 2; // seat 2
    // For seat 3, position 2 is seat 2: its relayed move is applied, but a begin from seat 2 is
    // not.
    session.OnBytes(5, kPass2 + "hbegin ### ######### ######### #####2");
    EXPECT_EQ(log.lines, std::vector<std::string>{"apply " + kPass2});
}

TEST_F(ClientTest, ServerLostWhileWaitingForTheSeatIsSilent) {
    log.Clear();
    session.OnClosed(5);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(log.notices.empty());
    EXPECT_EQ(lan.LanLinkState, LinkState::Waiting);
}

TEST_F(ClientTest, ServerLostInTheGameInterrupts) {
    Grant(2);
    Deal();
    log.Clear();
    session.OnClosed(5);
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::GameInterrupted));
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::ChatDisabled));
}

TEST_F(ClientTest, AbortInTheGameInterruptsAndCloses) {
    Grant(2);
    Deal();
    log.Clear();
    session.OnBytes(5, "abort");
    EXPECT_EQ(log.lines, std::vector<std::string>{"close 5"});
    EXPECT_TRUE(log.Noticed(LanNotice::Kind::GameInterrupted));
    EXPECT_FALSE(session.Active());
}

TEST_F(ClientTest, ConnectErrorShowsTheNoGamesNotice) {
    LanGame other;
    Log otherLog;
    FakeTable otherTable{otherLog};
    RecordingOutput otherOutput{otherLog};
    // A fresh client that never connected; the error arrives on connection 7.
    LanSession client{other, otherTable, otherOutput};
    client.StartClient("Ann");
    other.NoGameNotice = false;
    client.OnConnectError(7);
    EXPECT_TRUE(other.NoGameNotice);
    EXPECT_EQ(otherLog.lines, std::vector<std::string>{"close 7"});
    EXPECT_TRUE(otherLog.Noticed(LanNotice::Kind::NoAccessibleGames));
}

TEST_F(ClientTest, ChatFromOthersAndOwnChat) {
    Grant(2);
    // Before the first deal, incoming chat is not shown and own chat is refused.
    session.OnBytes(5, "s1early");
    EXPECT_TRUE(session.SendChat("x") == false);
    Deal();
    log.Clear();
    session.OnBytes(5, "s1hi");
    session.OnBytes(5, "s2echo"); // own seat: not shown
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0].Text, "hi");
    // Seat 1 sits at position 2 as seen from seat 2.
    EXPECT_EQ(log.notices[0].Position, 2);
    EXPECT_TRUE(session.SendChat("ok"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"send 5 s2ok"});
}

TEST_F(ClientTest, OnlyMovesAndReturnsGoToTheServer) {
    Grant(2);
    Deal();
    log.Clear();
    session.SendAction(TNetAction{TNetAction::Kind::Begin});
    TNetAction slot{TNetAction::Kind::ReturnSlot};
    slot.Slot = 3;
    session.SendAction(slot);
    // Only the return slot goes out, with slot 03 and seat digit 2; the client does not send
    // Begin.
    EXPECT_EQ(log.lines, std::vector<std::string>{"send 5 hobm0203 # ######### ######### #####2"});
}

} // namespace
} // namespace viz::net::test

namespace viz::net::test {
namespace {

// Random connections, closings and bytes (pieces of real messages among
// noise) against a server and a client: the seat bookkeeping stays
// consistent and nothing breaks.
TEST(SessionFuzz, RandomEventsKeepTheSeatsConsistent) {
    std::mt19937 random(2024);
    // Real messages; bytes() below takes tails of them from a random offset, so both whole and cut
    // messages occur.
    const std::vector<std::string> pieces = {
        BuildHandshake("Ann   "),
        BuildSeatGrant({2, {"A     ", "B     ", "C     "}}),
        BuildSeatGrant({3, {"A     ", "B     ", "C     "}}),
        BuildRosterUpdate({"A     ", "B     ", "C     "}),
        BuildDeal(Deck(), {}),
        "hputsstol00" + std::string(25, '#') + "2",
        "hobm0203 # ######### ######### #####3",
        "hbegin ### ######### ######### #####1",
        "s2chat",
        "abort",
    };
    auto bytes = [&] {
        std::string text;
        const int parts = 1 + random() % 3;
        for (int i = 0; i < parts; ++i) {
            if (random() % 2 == 0) {
                const std::string& piece = pieces[random() % pieces.size()];
                text += piece.substr(random() % piece.size());
            } else {
                std::string noise(random() % 40, '\0');
                for (char& c : noise) {
                    c = static_cast<char>(random());
                }
                text += noise;
            }
        }
        return text;
    };

    Log log;
    LanGame lan;
    FakeTable table{log};
    RecordingOutput output{log};
    LanSession server{lan, table, output};
    LanGame clientLan;
    // The client shares the table and output with the server, so both write to one log, which is
    // cleared after every step.
    LanSession client{clientLan, table, output};
    for (int round = 0; round < 20; ++round) {
        server.StartServer("Host");
        client.StartClient("Ann");
        client.OnConnected(1);
        for (int step = 0; step < 1000; ++step) {
            // Six connection ids, 10 to 15, so closings and repeats hit connections seen before.
            const int connection = 10 + static_cast<int>(random() % 6);
            // Cases 4 to 7 all feed the server bytes, half of all steps. A deal is set up on
            // average once in 400 steps (1/8 × 1/50).
            switch (random() % 8) {
            case 0:
                server.OnConnected(connection);
                break;
            case 1:
                server.OnClosed(connection);
                break;
            case 2:
                if (random() % 50 == 0) {
                    server.OnDealSetUp(Deck(), {});
                }
                break;
            case 3:
                client.OnBytes(1, bytes());
                break;
            default:
                server.OnBytes(connection, bytes());
                break;
            }
            ASSERT_LE(server.AdmittedClients(), 2);
            // While the server waits for players, the last client index stays one below the
            // admitted count: -1 with none.
            if (server.Active() && lan.LanLinkState == LinkState::Waiting) {
                ASSERT_EQ(lan.LanLastClient, server.AdmittedClients() - 1);
            }
            // The client's seat is 2 or 3 after every step, whatever the noise.
            ASSERT_TRUE(clientLan.LanSeat == 2 || clientLan.LanSeat == 3);
            log.Clear();
        }
    }
}

} // namespace
} // namespace viz::net::test
