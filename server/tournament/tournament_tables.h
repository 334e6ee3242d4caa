#pragma once
// The ten tables of the online tournament with their three seats, kept in
// the server's memory (a restart empties every table; the standings are in
// the database). The table service (tables.php) takes and releases seats for
// the players' lobbies; the tournament game server marks the links that
// connect to a seat, drops the seat of a link that closes, and frees a table
// when its game is over.
//
// The life of a seat:
//  - empty -> held: a lobby takes it (Take). Seats fill in order: seat 2 only
//    while seat 1 is held, seat 3 while seat 2 is.
//  - held -> connected: the game server saw the holder's link connect to the
//    table (ConnectLink). A hold whose link has not connected 30 seconds
//    after it was taken expires. Until a game server calls ConnectLink, every
//    hold expires that way.
//  - held or connected -> empty: the holder leaves (Release, only from the
//    address that took the seat), the link drops (DropLink), the hold
//    expires, or the game server frees the table (FreeTable). A freed seat
//    frees every higher seat of its table too, so the seats stay filled in
//    order; the freed-seat handler hears of each, so that the game server
//    can close the links of seats freed under it.
//
// Every operation first expires the holds that are due. The tables are used
// from the server's one thread and are not locked.

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::server::tournament {

inline constexpr int kTableCount = 10;
inline constexpr int kSeatCount = 3;
// How long a taken seat waits for its holder's link to connect.
inline constexpr std::chrono::seconds kUnconnectedHold{30};

// The fixed rules of a table: tables 1-3 plain, 4-5 without jokers, 6-8
// quick game, 9-10 both; every game is three deals.
struct TTableRules {
    int Duration = 3;
    bool QuickGame = false;
    bool NoJokers = false;
    bool operator==(const TTableRules&) const = default;
};
TTableRules RulesOfTable(int table);

// The player holding a seat. The texts are Windows-1251 bytes as the account
// service keeps them.
struct TSeatHolder {
    std::string Nick;
    std::string Country;
    std::string City;
    char Sex = 'M';
    std::string Address; // the address the seat was taken from
};

enum class TTakeResult {
    Taken,           // the seat is the caller's (also when he held it already)
    Occupied,        // another player holds the seat
    OutOfOrder,      // a lower seat of the table is empty
    SameAddress,     // another seat of the table is held from the same address
    SeatedElsewhere, // the player holds another seat
    NoSuchSeat,
};

class TTournamentTables {
public:
    using TClock = std::chrono::steady_clock;
    using TNow = std::function<TClock::time_point()>;
    // Called for every seat that becomes empty, with its last holder. It runs
    // in the middle of an operation: it may close links, but must not call
    // back into the tables.
    using TSeatFreed = std::function<void(int table, int seat, const TSeatHolder& holder)>;

    // `now` tells the time (the steady clock when empty).
    explicit TTournamentTables(TNow now = {});

    void OnSeatFreed(TSeatFreed handler) { seatFreed_ = std::move(handler); }

    // A lobby takes seat `seat` (1-3) of table `table` (1-10). The same-address
    // rule is waived for a holder whose address is loopback or private (a
    // home or club network shares one public address, and players behind it
    // are told apart by their own addresses).
    TTakeResult Take(int table, int seat, TSeatHolder holder);
    // Frees the seat when it was taken from `address`; true when it was
    // freed. Releasing a seat the caller does not hold changes nothing.
    bool Release(int table, int seat, std::string_view address);

    // The holder of a seat, or nullopt when it is empty.
    std::optional<TSeatHolder> Holder(int table, int seat);
    // The nicks of a table's seats, "" for an empty seat.
    std::array<std::string, kSeatCount> Nicks(int table);

    // For the game server. A link from `address` says it plays seat `seat`
    // of `table`: true (and the hold no longer expires) when the seat is held
    // from that address and has no link yet.
    bool ConnectLink(int table, int seat, std::string_view address);
    // The link of a seat closed: the seat (and every higher one) is freed.
    void DropLink(int table, int seat);
    // Whether all three seats are held by connected links: the game can be
    // dealt.
    bool Playing(int table);
    // Empties the table (its game is over).
    void FreeTable(int table);

private:
    struct TSeat {
        std::optional<TSeatHolder> Holder;
        TClock::time_point TakenAt{};
        bool Connected = false;
    };
    using TTable = std::array<TSeat, kSeatCount>;

    static bool Valid(int table, int seat);
    TSeat& SeatOf(int table, int seat) { return tables_[table - 1][seat - 1]; }
    void ExpireHolds();
    // Frees `seat` and every higher seat of `table`.
    void FreeFrom(int table, int seat);

    TNow now_;
    TSeatFreed seatFreed_;
    std::array<TTable, kTableCount> tables_{};
};

} // namespace viz::server::tournament
