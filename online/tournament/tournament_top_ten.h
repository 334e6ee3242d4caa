#pragma once
// The tournament table service's leader boards: the ten leaders of a board
// and the place a player's figure takes. Texts are Windows-1251 bytes.

#include "online/chat/wxl_record.h"
#include "online/tournament/tournament_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace viz::online::tournament {

// This game's code, which the tournament requests carry.
inline constexpr int kTournamentGameCode = 91;

// The boards: by score, by rating, by games played.
enum class LeaderBoard : char { Score = 's', Rating = 'r', Games = 'k' };

// "read top ten", a field list: top10<kind><game code>=0, nick=z.
std::string TopTenFields(LeaderBoard board);
// "read place", a raw body: place<kind><game code>=0&score1=<value> (rating1
// or kon1 by the board).
std::string PlaceBody(LeaderBoard board, int value);

// The rows of a "read top ten" reply: records from "$" to the next "*" (or
// the end) fill rows 1 to 10 in order, tokens 1 Place, 2 Nick, 3 City,
// 4 Country, 5 R07 (the sex), 6 Score. A number token that does not read, or
// a record that stops early, leaves the rest of that row at its defaults.
TBoardRows ParseTournamentTopTen(std::string_view reply);

// The tournament table service. Every request may fail (nullopt, or
// SeatResult::Refused for a seat request that did not complete).
class TournamentTableService {
public:
    virtual ~TournamentTableService() = default;
    // The ten tables ("readtable310"); tables without a record keep their
    // defaults.
    virtual std::optional<TTables> ReadTables() { return std::nullopt; }
    // The server's state and information text ("serverinforead").
    virtual std::optional<TServerInfo> ReadServerInfo() { return std::nullopt; }
    // Takes, leaves or releases seat `seat` (1..3) of table `table` (1..10)
    // with `client` ("client3on<seat>").
    virtual SeatResult SetSeat(int /*table*/, int /*seat*/, SeatAction /*action*/,
                               const TWxlClient& /*client*/) {
        return SeatResult::Refused;
    }
    // The player on seat `seat` of table `table` ("readclient<seat>").
    virtual std::optional<TWxlClient> ReadClient(int /*table*/, int /*seat*/) {
        return std::nullopt;
    }
    // The standing of the player called `nick` ("readrating91").
    virtual std::optional<TStanding> ReadStanding(const std::string& /*nick*/) {
        return std::nullopt;
    }
    // The ten leaders of a board; nullopt when the request failed.
    virtual std::optional<TBoardRows> ReadTopTen(LeaderBoard board) = 0;
    // The place `value` takes on a board; nullopt when the request failed or
    // the reply holds no place.
    virtual std::optional<int> ReadPlace(LeaderBoard board, int value) = 0;
};

} // namespace viz::online::tournament
