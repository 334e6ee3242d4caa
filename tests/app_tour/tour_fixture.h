#pragma once
// The shared online-window set-up with a table service kept in memory, the
// tournament state, the account Ivan of Moscow and recording hooks for the
// game link and the World Top Ten.

#include "app/tour/tour_context.h"
#include "tests/support/online_window_fixture.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace viz::tour::test {

// One seat request as the service received it.
struct TSeatCall {
    int Table = 0;
    int Seat = 0;
    online::tournament::SeatAction Action = online::tournament::SeatAction::Take;
    online::tournament::TWxlClient Client;
};

// The table service in memory: seat requests that succeed change the tables
// as the service would; `seatResults` answers the next requests (Done when
// empty); `online` false fails every read.
class FakeTableService : public online::tournament::TournamentTableService {
public:
    FakeTableService();

    std::optional<online::tournament::TTables> ReadTables() override;
    std::optional<online::tournament::TServerInfo> ReadServerInfo() override;
    online::tournament::SeatResult SetSeat(int table, int seat,
                                           online::tournament::SeatAction action,
                                           const online::tournament::TWxlClient& client) override;
    std::optional<online::tournament::TWxlClient> ReadClient(int table, int seat) override;
    std::optional<online::tournament::TStanding> ReadStanding(const std::string& nick) override;
    std::optional<online::TBoardRows> ReadTopTen(online::tournament::LeaderBoard board) override;
    std::optional<int> ReadPlace(online::tournament::LeaderBoard board, int value) override;

    // Puts a player on a seat.
    void Sit(int table, int seat, const std::string& nick, int score,
             const std::string& ip = "198.51.100.7");
    online::tournament::TWxlClient& At(int table, int seat);

    online::tournament::TTables tables;
    online::tournament::TServerInfo info;
    bool online = true;
    bool tablesFail = false;
    std::vector<online::tournament::SeatResult> seatResults;
    std::vector<TSeatCall> seatCalls;
    std::vector<std::pair<int, int>> clientReads;
    int tableReads = 0;
    std::optional<online::tournament::TStanding> standing;
    std::optional<online::TBoardRows> topTen;
    std::optional<int> place;
    std::vector<std::pair<online::tournament::LeaderBoard, int>> placeReads;
    std::vector<online::tournament::LeaderBoard> topTenReads;
};

class TourFixture : public viz::test::OnlineWindowFixture {
protected:
    TourFixture() : OnlineWindowFixture("viz-tour-") {}

    TTourContext Context();
    // Writes VizIZerov1.dll with the lobby's purple artwork.
    void WriteArtPack();

    TTournamentState state_;
    FakeTableService service_;
    bool noGameNotice_ = false;
    std::optional<std::string> publicAddress_ = "203.0.113.5";
    std::vector<std::pair<int, int>> connects_;
    int disconnects_ = 0;
    int worldTopTens_ = 0;
};

} // namespace viz::tour::test
