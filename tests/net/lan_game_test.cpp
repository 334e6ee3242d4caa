// Whole LAN games between copies joined by an in-memory network that splits
// and joins the bytes at random, and garbage sent to a running game.

#include "engine/scoring.h"
#include "lan_copies.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>

namespace viz::net::test {
namespace {

// Connection numbers: the server knows client k as 10 + k; a client knows the
// server as 5.
constexpr int kServerLink = 5;

// Packets wait in one queue until Deliver; copy 0 is the server and copies 1 and up are the
// clients.
class MemoryNet {
public:
    struct Packet {
        // Index into `copies` of the receiver.
        int To; // copy index
        int Connection;
        std::string Bytes;
        bool Close = false;
    };

    class Output final : public LanOutput {
    public:
        Output(MemoryNet& net, int copy) : net_(net), copy_(copy) {}
        void Send(int connection, std::string_view bytes) override {
            net_.Route(copy_, connection, std::string(bytes), false);
        }
        void Close(int connection) override { net_.Route(copy_, connection, {}, true); }
        void StopListening() override {}
        // Notices are kept for each copy so the tests can look for chat lines or interruptions.
        void Notify(const LanNotice& notice) override { net_.notices[copy_].push_back(notice); }

    private:
        MemoryNet& net_;
        int copy_;
    };

    explicit MemoryNet(std::uint64_t seed) : random_(seed) {}

    std::vector<Copy*> copies;
    // Room for the server and at most two clients.
    std::vector<std::vector<LanNotice>> notices{3};
    // Both flags can be turned off by a test to deliver each write as one read.
    bool splitReads = true;
    bool joinWrites = true;

    // Copy 0 addresses client copy k as connection 10 + k - 1, so connection 11 goes to copy 2,
    // and every client packet arrives at the server on the connection of its sender.
    void Route(int from, int connection, std::string bytes, bool close) {
        if (from == 0) {
            const int client = connection - 10 + 1;
            queue_.push_back({client, kServerLink, std::move(bytes), close});
        } else {
            queue_.push_back({0, 10 + from - 1, std::move(bytes), close});
        }
    }

    // Hands over everything sent so far, cut into reads at random places and
    // sometimes joined with the next write to the same copy.
    void Deliver() {
        while (!queue_.empty()) {
            Packet packet = std::move(queue_.front());
            queue_.pop_front();
            // Packets for a copy that does not exist are dropped.
            if (packet.To >= static_cast<int>(copies.size())) {
                continue;
            }
            LanSession& session = copies[packet.To]->session;
            if (packet.Close) {
                session.OnClosed(packet.Connection);
                continue;
            }
            // Each further queued write to the same copy and connection is joined while a random
            // draw comes up even; a close ends the joining.
            while (joinWrites && !queue_.empty() && queue_.front().To == packet.To &&
                   queue_.front().Connection == packet.Connection && !queue_.front().Close &&
                   random_() % 2 == 0) {
                packet.Bytes += queue_.front().Bytes;
                queue_.pop_front();
            }
            std::string_view rest = packet.Bytes;
            while (!rest.empty()) {
                // Reads from 1 to 60 bytes, so a message can be cut anywhere.
                const std::size_t n = splitReads
                                          ? std::min<std::size_t>(rest.size(), 1 + random_() % 60)
                                          : rest.size();
                session.OnBytes(packet.Connection, rest.substr(0, n));
                rest.remove_prefix(n);
            }
        }
    }

private:
    std::deque<Packet> queue_;
    std::mt19937 random_;
};

struct Table {
    // Copy 0 is the server; every copy gets the same seed for its decks, and each client is
    // connected and delivered before the next one joins.
    explicit Table(int clients, std::uint64_t seed = 1) : net(seed) {
        for (int i = 0; i <= clients; ++i) {
            outputs.push_back(std::make_unique<MemoryNet::Output>(net, i));
            copies.push_back(std::make_unique<Copy>(*outputs.back(), seed));
            net.copies.push_back(copies.back().get());
        }
        // Names exist for the server and two clients only.
        const char* names[] = {"Host", "Анна", "Bob"};
        copies[0]->session.StartServer(names[0]);
        for (int i = 1; i <= clients; ++i) {
            copies[i]->session.StartClient(names[i]);
            copies[0]->session.OnConnected(10 + i - 1);
            copies[i]->session.OnConnected(kServerLink);
            net.Deliver();
        }
    }

    // Runs until `stop` says so; false when stuck. With `chatEvery`, a copy
    // sends a chat line after that many actions.
    bool PlayUntil(const std::function<bool()>& stop, int chatEvery = 0) {
        int actions = 0;
        // Stuck means 50 passes in a row in which no copy's engine changed.
        for (int idle = 0; idle < 50;) {
            net.Deliver();
            if (stop()) {
                return true;
            }
            bool acted = false;
            for (auto& copy : copies) {
                // A chat line written just before the move travels with it.
                if (chatEvery > 0 && copy->session.ChatEnabled() && ++actions % chatEvery == 0) {
                    EXPECT_TRUE(copy->session.SendChat("hi " + std::to_string(actions)));
                }
                const ActResult result = Act(*copy);
                EXPECT_NE(result, ActResult::Failed);
                if (result == ActResult::Failed) {
                    return false;
                }
                acted = acted || result == ActResult::Acted;
                net.Deliver();
            }
            // Any action resets the idle count.
            idle = acted ? 0 : idle + 1;
        }
        // When stuck, the state of every copy is reported.
        for (const auto& copy : copies) {
            ADD_FAILURE() << "stuck: seat " << int(copy->lan.LanSeat) << ": "
                          << EngineDigest(copy->state) << " last: "
                          << (copy->host.History.empty() ? "" : copy->host.History.back());
        }
        return false;
    }
    bool AllOver() const {
        for (const auto& copy : copies) {
            if (copy->state.Phase != kPhaseGameOver) {
                return false;
            }
        }
        return true;
    }

    MemoryNet net;
    std::vector<std::unique_ptr<MemoryNet::Output>> outputs;
    std::vector<std::unique_ptr<Copy>> copies;
};

// `duration` is the number of deals the rules ask for; every copy must have played them all and
// must hold the server's history.
void ExpectSameGame(const Table& table, int duration) {
    const Copy& server = *table.copies[0];
    ASSERT_FALSE(server.host.History.empty());
    for (const auto& copy : table.copies) {
        EXPECT_EQ(copy->state.DealNumber, duration);
        EXPECT_TRUE(copy->state.GameOver);
        EXPECT_EQ(copy->host.History, server.host.History)
            << "copy in seat " << int(copy->lan.LanSeat);
        // Each copy's result is the result of its own seat in the common totals.
        std::array<std::int32_t, kSeats + 1> totals{};
        for (int position = 1; position <= kSeats; ++position) {
            // A copy's position maps to a network seat, and that seat maps to a position on the
            // server; the server's total at that position is expected.
            totals[position] =
                server.state
                    .GameTotals[PositionOfSeat(1, SeatAtPosition(copy->lan.LanSeat, position))];
        }
        EXPECT_EQ(copy->state.GameTotals, totals);
        EXPECT_EQ(copy->state.GameResult, ResultOfSeat(totals, kHumanSeat));
    }
}

struct GameCase {
    int Clients;
    TGameRules Rules;
    std::uint64_t Seed;
};

// Parameterized by GameCase: clients, rules and seed.
class WholeGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGame, EveryCopyHoldsTheSameGame) {
    const GameCase& c = GetParam();
    Table table(c.Clients, c.Seed);
    ASSERT_EQ(table.copies[0]->session.AdmittedClients(), c.Clients);
    ASSERT_TRUE(StartServerGame(*table.copies[0], c.Rules));
    ASSERT_TRUE(table.PlayUntil([&] { return table.AllOver(); }));
    ExpectSameGame(table, c.Rules.Duration);
}

// The cases mix one and two clients, game lengths of 3 to 5, QuickGame and NoJokers.
INSTANTIATE_TEST_SUITE_P(
    LanGame, WholeGame,
    ::testing::Values(GameCase{2, {.Duration = 3}, 1}, GameCase{1, {.Duration = 3}, 2},
                      GameCase{2, {.Duration = 5, .NoJokers = true}, 3},
                      GameCase{1, {.Duration = 4, .QuickGame = true}, 4},
                      GameCase{2, {.Duration = 5, .QuickGame = true, .NoJokers = true}, 5},
                      GameCase{1, {.Duration = 5, .NoJokers = true}, 6}));

// A chat line goes out every 7 actions while chat is on.
TEST(LanGame, ChatBetweenMovesLosesNoMove) {
    Table table(2, 11);
    table.net.splitReads = false; // a chat line has no end: it is taken with its read
    ASSERT_TRUE(StartServerGame(*table.copies[0], {.Duration = 3}));
    ASSERT_TRUE(table.PlayUntil([&] { return table.AllOver(); }, 7));
    ExpectSameGame(table, 3);
    int chats = 0;
    for (const auto& notices : table.net.notices) {
        for (const LanNotice& n : notices) {
            chats += n.Type == LanNotice::Kind::ChatLine ? 1 : 0;
        }
    }
    // More than 20 chat notices over all copies.
    EXPECT_GT(chats, 20);
}

// Each copy lists the names in its own table order, starting from the seat after its own.
TEST(LanGame, NamesArePlacedByTablePosition) {
    Table table(2);
    EXPECT_EQ(table.copies[0]->lan.SeatNames,
              (std::array<std::string, 3>{WireName("Анна"), "Bob   ", "Host  "}));
    EXPECT_EQ(table.copies[1]->lan.SeatNames,
              (std::array<std::string, 3>{"Bob   ", "Host  ", WireName("Анна")}));
    EXPECT_EQ(table.copies[2]->lan.SeatNames,
              (std::array<std::string, 3>{"Host  ", WireName("Анна"), "Bob   "}));
    // SetEngineSeatNames puts the names into engine seats, without the padding of the wire names.
    TEngineState state;
    SetEngineSeatNames(table.copies[2]->lan, state);
    EXPECT_EQ(state.SeatNames[1], "Host");
    EXPECT_EQ(state.SeatNames[2], "Анна");
    EXPECT_EQ(state.SeatNames[3], "Bob");
}

// ---------------------------------------------------------------- garbage

std::vector<std::string> GarbageTexts(std::mt19937& random, const TDeck& deck) {
    // 400 random texts of 1 to 250 characters; each character is, one time in four, an arbitrary
    // byte, and otherwise one from the alphabet.
    std::vector<std::string> texts;
    const std::string alphabet = "hbscoptu#0123456789 ";
    for (int i = 0; i < 400; ++i) {
        std::string text(1 + random() % 250, '\0');
        for (char& c : text) {
            c = random() % 4 == 0 ? static_cast<char>(random())
                                  : alphabet[random() % alphabet.size()];
        }
        texts.push_back(text);
    }
    const std::string valid[] = {
        "hbegin ### ######### ######### #####",
        "hobm01 ### ######### ######### #####",
        "hobm0201 # ######### ######### #####",
        "hobm0220 # ######### ######### #####",
        "hputsstol00" + std::string(25, '#'),
        "hputsstol01" + deck[1].Code() + std::string(23, '#'),
        "hputsstol02" + deck[5].Code() + deck[40].Code() + std::string(21, '#'),
    };
    // Each fixed body gets a trailing digit from 0 to 4, once whole and once cut to a random
    // prefix of under 37 characters.
    for (const std::string& body : valid) {
        for (char digit : std::string("01234")) {
            texts.push_back(body + digit);
            texts.push_back((body + digit).substr(0, random() % 37));
        }
    }
    // A whole deal built from the real deck, followed by a copy with one card repeated.
    std::string deal = BuildDeal(deck, {});
    texts.push_back(deal);
    deal.replace(3, 2, deal.substr(1, 2)); // a duplicate card
    texts.push_back(deal);
    texts.push_back("connect2+2Host  Ann   PC    ");
    texts.push_back("connect3+Host  Ann   Bob   ");
    texts.push_back("wxl9125connect1Eve   ");
    texts.push_back("abor");
    return texts;
}

// Garbage is sent at the server player's own turn, where the test expects no client step to be
// waiting.
TEST(LanGame, GarbageChangesNothing) {
    Table table(2, 7);
    ASSERT_TRUE(StartServerGame(*table.copies[0], {.Duration = 3}));
    Copy& server = *table.copies[0];
    // At the server player's turn no client may take any step.
    ASSERT_TRUE(table.PlayUntil([&] {
        return server.state.DealState == kDealRunning && server.state.Phase == kHumanSeat &&
               server.state.MoveIndex > 3;
    }));
    // Generator draws are mixed between building the texts and picking a connection.
    std::mt19937 random(3);
    const auto texts = GarbageTexts(random, server.state.Deck);
    std::vector<std::string> digests;
    for (const auto& copy : table.copies) {
        digests.push_back(EngineDigest(copy->state));
    }
    // With splitting off, each text arrives as a single read.
    table.net.splitReads = false;
    for (const std::string& text : texts) {
        // Each text arrives at the server as if from client copy 1 or 2 (connection 10 or 11).
        server.session.OnBytes(10 + random() % 2, text);
        table.net.Deliver();
    }
    // The server's engine, its running session and both admissions must be unchanged.
    EXPECT_EQ(EngineDigest(server.state), digests[0]);
    EXPECT_TRUE(server.session.Active());
    EXPECT_EQ(server.session.AdmittedClients(), 2);

    // A client at its own turn takes no step from the server either.
    for (std::size_t i = 1; i < table.copies.size(); ++i) {
        Copy& client = *table.copies[i];
        const std::string before = EngineDigest(client.state);
        for (const std::string& text : texts) {
            // Texts beginning with "abort" are not sent to the clients.
            if (text.substr(0, 5) != "abort") {
                client.session.OnBytes(kServerLink, text);
            }
        }
        EXPECT_EQ(EngineDigest(client.state), before);
        EXPECT_EQ(client.lan.LanLinkState, LinkState::Joined);
    }
}

// Garbage arrives on a connection that has not yet been admitted.
TEST(LanGame, GarbageWhileWaitingAdmitsNobody) {
    Table table(0);
    Copy& server = *table.copies[0];
    std::mt19937 random(5);
    server.session.OnConnected(10);
    for (const std::string& text : GarbageTexts(random, OrderedDeck())) {
        // Texts beginning with "wxl9125" are left out here.
        if (text.substr(0, 7) != "wxl9125") {
            server.session.OnBytes(10, text);
        }
    }
    // No client was admitted, no client was recorded, and no game began.
    EXPECT_EQ(server.session.AdmittedClients(), 0);
    EXPECT_EQ(server.lan.LanLastClient, -1);
    EXPECT_FALSE(server.state.InGame);
}

TEST(LanGame, AClientLostMidGameSendsTheOthersBackToTheMenu) {
    Table table(2, 9);
    ASSERT_TRUE(StartServerGame(*table.copies[0], {.Duration = 3}));
    // The game has run for a few moves before seat 3 leaves.
    ASSERT_TRUE(table.PlayUntil([&] { return table.copies[0]->state.MoveIndex > 4; }));
    table.copies[2]->session.Leave(); // seat 3 drops
    table.net.Deliver();
    auto interrupted = [&](int copy) {
        for (const LanNotice& n : table.net.notices[copy]) {
            if (n.Type == LanNotice::Kind::GameInterrupted) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(interrupted(0));
    EXPECT_TRUE(interrupted(1)); // through "abort"
    // The server also has its listener closing pending, and the remaining client's session is no
    // longer active.
    EXPECT_TRUE(table.copies[0]->lan.CloseListenerPending);
    EXPECT_FALSE(table.copies[1]->session.Active());
}

} // namespace
} // namespace viz::net::test
