// The tournament game server under attack, through the real server program on
// the loopback: while strangers send random bytes, floods of units and
// thousands of short connections, or a seated player stops reading, a real
// game on another table plays on with prompt answers, and the server's memory
// and open files stay bounded.

#include "engine_client.h"
#include "flood_support.h"
#include "local_server.h"
#include "process_memory.h"
#include "raw_http.h"
#include "server/tournament/tournament_tables.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>

namespace viz::test {
namespace {

using namespace std::chrono_literals;
using flood::TRawLink;
using TClock = std::chrono::steady_clock;

constexpr std::string_view kFormType = "Content-Type: application/x-www-form-urlencoded\r\n";
// Table 1's players, then three more for a second table.
const char* const kNicks[] = {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"};

TGameRules RulesOf(int table) {
    const auto rules = server::tournament::RulesOfTable(table);
    return {rules.Duration, rules.QuickGame, rules.NoJokers};
}

long Milliseconds(TClock::duration time) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
}

// How the guarded game went.
struct TGameRun {
    bool Finished = false;
    int Probes = 0;        // chat lines sent by seat 2 during the game
    long SlowestProbe = 0; // ms until seat 1 had the line
    long PeakKiB = 0;      // the server's largest resident memory seen
};

class TourFloodTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The server's freed memory is held back only a little, so that its
        // resident memory shows what it keeps rather than the quarantine.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string text = asan != nullptr ? asan : "";
        ::setenv("ASAN_OPTIONS", (text + ":quarantine_size_mb=8").c_str(), 1);
#endif
        base_ = FreePortRun(10);
        ASSERT_NE(base_, 0);
        TLocalServerOptions options;
        options.ExtraArguments = {"--tournament", "127.0.0.1:" + std::to_string(base_)};
        server_ = std::make_unique<TLocalServer>(options);
        for (const char* nick : kNicks) {
            ASSERT_EQ(Post("/account.php", std::string("nick=") + nick +
                                               "&pw=secret&city=Riga&country1=Latvia"
                                               "&country2=1-021&sex=F&email=" +
                                               nick +
                                               "@example.org&dater=01.01.2000&R01=x"
                                               "&R02=x&R03=x&R04=500&R05=7&R06=8"),
                      "ok");
        }
        baseFiles_ = flood::OpenFiles(server_->Pid());
        baseKiB_ = ResidentKiB(server_->Pid());
    }

    std::string Post(const std::string& path, const std::string& body) {
        const auto response = HttpRequest(server_->Port(), "POST", path, body, kFormType);
        EXPECT_TRUE(response) << path << " " << body;
        return response ? response->Body : std::string();
    }

    void TakeSeat(int table, int seat, const char* nick) {
        const std::string s = std::to_string(seat);
        ASSERT_EQ(Post("/tables.php", "client3on" + s + "=0&gid=91&num=" + std::to_string(table) +
                                          "&can=1&nick" + s + "=" + nick + "&ip" + s +
                                          "=127.0.0.1"),
                  "ok");
    }

    // Seats Ann, Bob and Cid at table 1 and connects their copies.
    void SeatTableOne() {
        for (int seat = 1; seat <= 3; ++seat) {
            TakeSeat(1, seat, kNicks[seat - 1]);
            players_.push_back(std::make_unique<TEngineClient>(base_, seat, RulesOf(1)));
            ASSERT_TRUE(players_.back()->Connected());
            ASSERT_TRUE(players_.back()->Send(net::tour::ConnectUnit(seat)));
        }
    }

    // Seats Dan, Eve and Fay at table 2 on raw links; `receiveBuffer` for
    // each seat's link.
    std::vector<std::unique_ptr<TRawLink>> SeatTableTwo(std::array<int, 3> receiveBuffer = {}) {
        std::vector<std::unique_ptr<TRawLink>> links;
        for (int seat = 1; seat <= 3; ++seat) {
            TakeSeat(2, seat, kNicks[seat + 2]);
            links.push_back(std::make_unique<TRawLink>(base_ + 1, receiveBuffer[seat - 1]));
            EXPECT_TRUE(links.back()->SendAll(net::tour::ConnectUnit(seat), 2s));
        }
        return links;
    }

    // Reads each of `links` until its deal has come (so the server has seated
    // all three), counting what each read in `got`.
    static void AwaitDeal(std::vector<std::unique_ptr<TRawLink>>& links,
                          std::array<std::size_t, 3>& got) {
        const auto end = TClock::now() + 10s;
        for (std::size_t i = 0; i < links.size(); ++i) {
            links[i]->Watch("b");
            while (!links[i]->Seen() && TClock::now() < end) {
                links[i]->Drain(10ms, &got[i]);
            }
            EXPECT_TRUE(links[i]->Seen()) << "seat " << i + 1 << " has no deal";
        }
    }

    // Plays table 1's game to its end while `attack` runs beside it. Every
    // 200 ms seat 2 says something and the time until seat 1 has it is taken.
    TGameRun PlayGuarded(const std::function<void(const std::atomic<bool>& stop)>& attack,
                         std::chrono::seconds deadline = 90s) {
        TGameRun run;
        std::atomic<bool> stop = false;
        std::thread attacker([&] { attack(stop); });
        const auto end = TClock::now() + deadline;
        auto nextProbe = TClock::now();
        bool probing = false;
        TClock::time_point probeSent{};
        std::size_t heard = 0;
        const auto over = [&] {
            return std::ranges::all_of(players_,
                                       [](const auto& player) { return player->GameOverUnit(); });
        };
        while (TClock::now() < end && !over()) {
            for (auto& player : players_) {
                player->Poll(2ms);
                player->Act();
            }
            const auto now = TClock::now();
            if (probing && players_[0]->Chat().size() > heard) {
                heard = players_[0]->Chat().size();
                run.SlowestProbe = std::max(run.SlowestProbe, Milliseconds(now - probeSent));
                probing = false;
            } else if (probing && now - probeSent > 10s) {
                run.SlowestProbe = std::max(run.SlowestProbe, Milliseconds(now - probeSent));
                break; // an answer that late is a failure anyway
            }
            if (!probing && now >= nextProbe && players_[1]->Deals() > 0) {
                players_[1]->Send(net::tour::ChatUnit("probe" + std::to_string(run.Probes), 2));
                ++run.Probes;
                probing = true;
                probeSent = now;
                nextProbe = now + 200ms;
            }
            run.PeakKiB = std::max(run.PeakKiB, ResidentKiB(server_->Pid()));
        }
        run.Finished = over();
        stop = true;
        attacker.join();
        run.PeakKiB = std::max(run.PeakKiB, ResidentKiB(server_->Pid()));
        return run;
    }

    // The game ended as games end, everyone agrees, and the answers came
    // promptly throughout.
    void ExpectPlayedThrough(const TGameRun& run) {
        EXPECT_TRUE(run.Finished) << server_->Log();
        for (const auto& player : players_) {
            EXPECT_TRUE(player->EngineGameOver());
            EXPECT_EQ(player->Deals(), 3);
            EXPECT_EQ(player->TotalsBySeat(), players_[0]->TotalsBySeat());
            EXPECT_FALSE(player->LeftSeat());
            EXPECT_FALSE(player->TimedOutSeat());
        }
        EXPECT_GT(run.Probes, 0);
        EXPECT_LT(run.SlowestProbe, 3000) << "seat 1 waited that long for seat 2's line";
        std::cout << "game played through: " << run.Probes << " probes, slowest "
                  << run.SlowestProbe << " ms; server memory " << baseKiB_ << " KiB before, "
                  << run.PeakKiB << " KiB at most" << std::endl;
    }

    // The server lets go of every link it was given within `wait`.
    bool FilesBackWithin(std::chrono::seconds wait) {
        const auto end = TClock::now() + wait;
        while (TClock::now() < end) {
            if (flood::OpenFiles(server_->Pid()) <= baseFiles_) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    int base_ = 0;
    int baseFiles_ = 0;
    long baseKiB_ = 0;
    std::unique_ptr<TLocalServer> server_;
    std::vector<std::unique_ptr<TEngineClient>> players_;
};

// What a stranger's link sends, for the attacks below.
std::string StrangerBytes(std::mt19937& random, int kind) {
    switch (kind % 4) {
    case 0: // random bytes
        return flood::RandomBytes(random, 1 + random() % 65536);
    case 1: // a megabyte of units nobody knows: dropped, the link waits
        return std::string(1 << 20, 'z');
    case 2: { // well-formed units, but before "connect"
        std::string units;
        for (int i = 0; i < 2000; ++i) {
            units += net::tour::ChatUnit("hello", 1 + i % 3);
        }
        return units;
    }
    default: // "connect" for a seat nobody took, then noise
        return net::tour::ConnectUnit(1 + random() % 3) + flood::RandomBytes(random, 4096);
    }
}

TEST_F(TourFloodTest, StrangersSendingBytesFromManyLinksLeaveTheGameAlone) {
    SeatTableOne();
    const int links = 300 * flood::Scale();
    int sent = 0;
    const TGameRun run = PlayGuarded([&](const std::atomic<bool>& stop) {
        std::mt19937 random(20240611);
        // Waves of links open at once, on every table's port.
        const int width = std::min(24 * flood::Scale(), 240);
        while (sent < links && !stop.load()) {
            std::vector<std::unique_ptr<TRawLink>> open;
            for (int i = 0; i < width && sent < links; ++i, ++sent) {
                open.push_back(std::make_unique<TRawLink>(base_ + (sent % 10), 0));
                open.back()->SendAll(StrangerBytes(random, sent), 500ms);
            }
            for (std::size_t i = 0; i < open.size(); ++i) {
                open[i]->Drain(10ms);
                open[i]->Close(/*reset=*/i % 2 == 0);
            }
        }
    });
    ExpectPlayedThrough(run);
    EXPECT_GT(sent, 50);
    EXPECT_TRUE(FilesBackWithin(20s))
        << flood::OpenFiles(server_->Pid()) << " files, " << baseFiles_ << " before";
    EXPECT_LT(run.PeakKiB - baseKiB_, 64 * 1024 * kMemoryFactor);
}

TEST_F(TourFloodTest, ThousandsOfShortLinksComeAndGo) {
    SeatTableOne();
    const int cycles = 2000 * flood::Scale();
    std::atomic<int> made = 0;
    const TGameRun run = PlayGuarded([&](const std::atomic<bool>&) {
        // Not stopped with the game: the cycles are the point.
        const std::string connect = net::tour::ConnectUnit(2);
        for (int i = 0; i < cycles; ++i) {
            TRawLink link(base_ + 1 + i % 9, 0);
            if (!link.Connected()) {
                continue;
            }
            ++made;
            switch (i % 4) {
            case 0: // gone at once
                link.Close();
                break;
            case 1: // gone in the middle of a unit
                link.SendAll(connect.substr(0, 20), 100ms);
                link.Close();
                break;
            case 2: // a seat nobody holds: the server closes
                link.SendAll(connect, 100ms);
                link.Close(/*reset=*/true);
                break;
            default: // reset in the middle of a unit
                link.SendAll(connect.substr(0, 33), 100ms);
                link.Close(/*reset=*/true);
                break;
            }
        }
    });
    ExpectPlayedThrough(run);
    EXPECT_EQ(made.load(), cycles);
    EXPECT_TRUE(FilesBackWithin(20s))
        << flood::OpenFiles(server_->Pid()) << " files, " << baseFiles_ << " before";
    // Table 2 still seats its players and deals.
    auto table = SeatTableTwo();
    for (auto& link : table) {
        link->Watch("b");
    }
    const auto end = TClock::now() + 10s;
    while (TClock::now() < end &&
           !std::ranges::all_of(table, [](const auto& link) { return link->Seen(); })) {
        for (auto& link : table) {
            link->Drain(10ms);
        }
    }
    EXPECT_TRUE(std::ranges::all_of(table, [](const auto& link) { return link->Seen(); }))
        << server_->Log();
}

TEST_F(TourFloodTest, SilentLinksDoNotKeepPlayersFromTheirTable) {
    // More links than may wait for their seat at once, saying nothing.
    std::vector<std::unique_ptr<TRawLink>> silent;
    for (int i = 0; i < 40 * std::min(flood::Scale(), 10); ++i) {
        silent.push_back(std::make_unique<TRawLink>(base_, 0));
        ASSERT_TRUE(silent.back()->Connected());
    }
    std::this_thread::sleep_for(200ms);
    SeatTableOne();
    ExpectPlayedThrough(PlayGuarded([](const std::atomic<bool>&) {}));
}

TEST_F(TourFloodTest, APlayerFloodingValidUnitsIsRelayedAndOthersPlayOn) {
    SeatTableOne();
    auto table = SeatTableTwo();
    // Dan in seat 1 sends chat, repeated requests for the next deal and
    // results (which the server ignores); Eve and Fay read everything.
    std::string burst;
    int chats = 0;
    while (burst.size() < 16 * 1024) {
        burst += net::tour::ChatUnit("flood " + std::to_string(chats++), 1);
        burst += net::tour::NextDealUnit(1);
        burst += net::tour::ResultUnit({1, 2, -3}, 1);
    }
    const std::size_t total = std::size_t{4} << 20 << (flood::Scale() > 1 ? 2 : 0);
    std::size_t sent = 0;
    std::array<std::size_t, 3> got{};
    // Chat to a seat whose "connect" the server has not read yet goes to
    // nobody, so the flood starts once all three have their deal.
    AwaitDeal(table, got);
    bool floodOpen = true;
    const TGameRun run = PlayGuarded([&](const std::atomic<bool>&) {
        // Eve and Fay read all the time, as players' copies do.
        std::atomic<bool> flooding = true;
        std::thread readers([&] {
            while (flooding) {
                table[1]->Drain(1ms, &got[1]);
                table[2]->Drain(1ms, &got[2]);
            }
        });
        // Well inside the move time of Dan's table, which would end its game.
        const auto end = TClock::now() + 12s;
        while (sent < total && floodOpen && TClock::now() < end) {
            floodOpen = table[0]->SendAll(burst, 5s);
            sent += burst.size();
            table[0]->Drain(0ms);
        }
        flooding = false;
        readers.join();
        // What is still on its way to Eve and Fay.
        const std::size_t relayed = sent / 3 + net::tour::kDealUnitLength;
        const auto drained = TClock::now() + 10s;
        while ((got[1] < relayed || got[2] < relayed) && TClock::now() < drained) {
            table[1]->Drain(10ms, &got[1]);
            table[2]->Drain(10ms, &got[2]);
        }
    });
    ExpectPlayedThrough(run);
    EXPECT_TRUE(floodOpen);
    EXPECT_GE(sent, std::size_t{1} << 20);
    std::cout << sent / 1024 << " KiB of units from one player" << std::endl;
    // Every chat unit reached both others: a third of what Dan sent, plus
    // the deal.
    const std::size_t relayed = sent / 3 + net::tour::kDealUnitLength;
    EXPECT_EQ(got[1], relayed);
    EXPECT_EQ(got[2], relayed);
    EXPECT_LT(run.PeakKiB - baseKiB_, 64 * 1024 * kMemoryFactor);
}

TEST_F(TourFloodTest, APlayerWhoNeverReadsIsCutAndTheServerStaysSmall) {
    SeatTableOne();
    // Eve in seat 2 reads nothing and her kernel buffer is small.
    auto table = SeatTableTwo({0, 4096, 0});
    table[0]->Watch(net::tour::LeftUnit(2));
    table[2]->Watch(net::tour::LeftUnit(2));
    std::string burst;
    while (burst.size() < 16 * 1024) {
        burst += net::tour::ChatUnit("nobody reads this", 1);
    }
    const std::size_t total = std::size_t{32} << 20 << (flood::Scale() > 1 ? 2 : 0);
    std::size_t sent = 0;
    long peakKiB = 0;
    const TGameRun run = PlayGuarded([&](const std::atomic<bool>&) {
        const auto end = TClock::now() + 60s;
        while (sent < total && TClock::now() < end && !table[2]->Seen()) {
            if (!table[0]->SendAll(burst, 5s)) {
                break;
            }
            sent += burst.size();
            table[0]->Drain(0ms);
            table[2]->Drain(0ms);
            peakKiB = std::max(peakKiB, ResidentKiB(server_->Pid()));
        }
        for (int i = 0; i < 100 && !(table[0]->Seen() && table[2]->Seen()); ++i) {
            table[0]->Drain(10ms);
            table[2]->Drain(10ms);
        }
    });
    ExpectPlayedThrough(run);
    std::cout << sent / 1024 << " KiB sent before the cut; server memory at most " << peakKiB
              << " KiB, " << baseKiB_ << " KiB before" << std::endl;
    // The others heard that seat 2 left; Eve's link is closed once she
    // reads what the kernel held for her.
    EXPECT_TRUE(table[0]->Seen()) << server_->Log();
    EXPECT_TRUE(table[2]->Seen());
    EXPECT_TRUE(table[1]->ClosedWithin(10s));
    EXPECT_LT(sent, total);
    EXPECT_LT(peakKiB - baseKiB_, 24 * 1024 * kMemoryFactor);
    // The game on table 2 was Eve's loss.
    EXPECT_EQ(Post("/tables.php", "readrating91=0&nick=Eve"), "$-2 1 -20");
}

} // namespace
} // namespace viz::test
