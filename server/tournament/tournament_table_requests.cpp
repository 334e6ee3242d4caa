/*
 * Answers the table service's form requests for one game, and picks the request by the name of its
 * first field. TableRequestGame lets the caller find the game: from the key of readrating, or from
 * the "gid" field for the others. IsSeatRequest marks the seat writes. HandleTableRequest then
 * sends the request to a builder using the same first name. Seat records join the in-memory holder
 * from TTournamentTables with the standings read from the database. A failed store read turns the
 * whole reply into a 500 error, and malformed fields give 400.
 */
#include "server/tournament/tournament_table_requests.h"

#include "server/core/nick.h"
#include "server/storage/service_text.h"

#include <charconv>
#include <string_view>

namespace viz::server::tournament {
namespace {

constexpr std::string_view kReadTables = "readtable310";
constexpr std::string_view kServerInfo = "serverinforead";
constexpr std::string_view kSetSeat = "client3on";
constexpr std::string_view kReadClient = "readclient";
constexpr std::string_view kReadRating = "readrating";

// The longest texts listed in a seat record, in bytes.
constexpr std::size_t kTextLength = 40;

// Parses the whole view as a decimal int: "91" gives 91, while "", "91x" or a value out of int
// range give nullopt.
std::optional<int> Whole(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// The seat digit after `prefix` in a request's key ("readclient2" gives 2).
std::optional<int> SeatOfKey(std::string_view name, std::string_view prefix) {
    // The name must be exactly the prefix plus one character, so "client3on" alone or
    // "client3on12" fail.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return std::nullopt;
    }
    const char digit = name.back();
    // With kSeatCount 3 the upper bound is '3', so only '1' to '3' pass.
    if (digit < '1' || digit > '0' + kSeatCount) {
        return std::nullopt;
    }
    return digit - '0';
}

std::optional<int> TableOf(const TFormFields& fields) {
    const std::optional<int> table = fields.Integer("num");
    // Rejects a table outside 1..kTableCount (1..10) as well as a num that Integer could not read.
    if (!table || *table < 1 || *table > kTableCount) {
        return std::nullopt;
    }
    return table;
}

// A text token of a seat record: never a separator, "X" when empty.
std::string SeatText(std::string_view text) {
    std::string token = storage::NeutralText(text, kTextLength);
    // An empty token would leave two spaces side by side and shift every later field of the
    // space-separated record, so "X" fills the place.
    return token.empty() ? "X" : token;
}

// The seat's record, its figures from the standings; nullopt when the
// database fails.
std::optional<std::string> SeatRecord(TTableService& service, int table, int seat) {
    const std::optional<TSeatHolder> holder = service.Tables->Holder(table, seat);
    if (!holder) {
        // An empty seat reads nothing from the database, so this fixed record never fails.
        return std::string("X 0 0 0 X X M X");
    }
    // Figures are looked up by this service's game code and the holder's account nick, so numbers
    // a lobby sent are never used.
    const std::optional<TFigures> figures = service.Standings.Figures(service.Gid, holder->Nick);
    if (!figures) {
        return std::nullopt;
    }
    // The fields go in the order nick, score, Kon, rating, country, city, sex, then a closing "X".
    // Any sex other than 'F' is written 'M', and the holder's address is never written.
    return SeatText(holder->Nick) + ' ' + std::to_string(figures->Score) + ' ' +
           std::to_string(figures->Kon) + ' ' + std::to_string(figures->Rating) + ' ' +
           SeatText(holder->Country) + ' ' + SeatText(holder->City) + ' ' +
           (holder->Sex == 'F' ? 'F' : 'M') + " X";
}

// The one reply for any failed store read.
TServiceReply DatabaseFailed() {
    return TServiceReply::Error(500, "the tournament could not be read");
}

TServiceReply ReadTables(TTableService& service) {
    std::string reply;
    // The program fills its tables from the last one down.
    for (int table = kTableCount; table >= 1; --table) {
        int held = 0;
        std::string seats;
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            const std::optional<std::string> record = SeatRecord(service, table, seat);
            if (!record) {
                // One failed seat read drops the whole list, so no partial list is ever sent.
                return DatabaseFailed();
            }
            // A seat counts as held unless its record begins with the empty seat's "X ".
            held += record->starts_with("X ") ? 0 : 1;
            seats += ' ' + *record;
        }
        // The table is listed as free ("Y") while fewer than three seats are held. Its port is
        // BasePort + table - 1.
        reply += '$' + std::to_string(table) + ' ' + service.Address + ' ' +
                 std::to_string(service.BasePort + table - 1) + ' ' +
                 (held < kSeatCount ? "Y" : "N") + ' ' + std::to_string(held) + " X" + seats + '*';
    }
    return TServiceReply::Text(std::move(reply));
}

TServiceReply ServerInfo(TTableService& service) {
    const std::optional<TServerState> state = service.State.Read(service.Gid);
    if (!state) {
        return DatabaseFailed();
    }
    // "$Y" while the server is on and "$N" while it is off, followed by the info text clipped to
    // kInfoTextLength.
    return TServiceReply::Text(std::string("$") + (state->On ? 'Y' : 'N') + ' ' +
                               storage::NeutralText(state->Info, kInfoTextLength));
}

TServiceReply TakeSeat(TTableService& service, const TFormFields& fields,
                       const TServiceRequest& request, int table, int seat) {
    // The nick field carries the seat digit: seat 2 reads "nick2".
    const std::optional<std::string> nick = fields.Value("nick" + std::to_string(seat));
    if (!nick) {
        return TServiceReply::Error(400, "bad seat request");
    }
    const std::optional<TServerState> state = service.State.Read(service.Gid);
    if (!state) {
        return DatabaseFailed();
    }
    // While the server is off, every take is refused before the account is looked up.
    if (!state->On) {
        return TServiceReply::Text("no");
    }
    // The outer optional is whether the database read succeeded; the inner one is whether such an
    // account exists.
    const std::optional<std::optional<account::TProfile>> account = service.Accounts.Find(*nick);
    if (!account) {
        return DatabaseFailed();
    }
    if (!*account) {
        return TServiceReply::Text("no");
    }
    // The player as his account has him, not as the lobby described him.
    const account::TProfile& profile = **account;
    TSeatHolder holder;
    // The profile texts are turned into Windows-1251, the form that TSeatHolder keeps.
    holder.Nick = storage::Cp1251FromStored(profile.Nick);
    holder.Country = storage::Cp1251FromStored(profile.Country1);
    holder.City = storage::Cp1251FromStored(profile.City);
    holder.Sex = profile.Sex == QLatin1String("F") ? 'F' : 'M';
    // The peer address is stored so that Release and ConnectLink can later match it.
    holder.Address = request.Peer;
    // Taken gives "ok" and Occupied gives "is". OutOfOrder, SameAddress, SeatedElsewhere and
    // NoSuchSeat all fall to "no".
    switch (service.Tables->Take(table, seat, std::move(holder))) {
    case TTakeResult::Taken:
        return TServiceReply::Text("ok");
    case TTakeResult::Occupied:
        return TServiceReply::Text("is");
    default:
        return TServiceReply::Text("no");
    }
}

TServiceReply SetSeat(TTableService& service, const TFormFields& fields,
                      const TServiceRequest& request, int seat) {
    const std::optional<int> table = TableOf(fields);
    const std::optional<int> can = fields.Integer("can");
    // can must be 0, 1 or 2, and the table must be valid, before anything is touched.
    if (!table || !can || *can < 0 || *can > 2) {
        return TServiceReply::Error(400, "bad seat request");
    }
    // Only 1 takes a seat; 0 and 2 both go down the release path below.
    if (*can == 1) {
        return TakeSeat(service, fields, request, *table, seat);
    }
    // Only the address that took a seat frees it; any other release is a
    // harmless no-op, answered as done.
    service.Tables->Release(*table, seat, request.Peer);
    // Release's result is ignored, so the caller cannot tell a freed seat from a no-op.
    return TServiceReply::Text("ok");
}

// The seat comes from the key's digit and the table from "num".
TServiceReply ReadClient(TTableService& service, const TFormFields& fields, int seat) {
    const std::optional<int> table = TableOf(fields);
    if (!table) {
        return TServiceReply::Error(400, "bad client request");
    }
    const std::optional<std::string> record = SeatRecord(service, *table, seat);
    if (!record) {
        return DatabaseFailed();
    }
    return TServiceReply::Text('$' + *record);
}

TServiceReply ReadRating(TTableService& service, const TFormFields& fields) {
    const std::optional<std::string> nick = fields.Value("nick");
    // An empty nick is refused as well as a missing one.
    if (!nick || nick->empty()) {
        return TServiceReply::Error(400, "bad standing request");
    }
    // The figures are for the service's Gid; the game code in the key is used only by
    // TableRequestGame.
    const std::optional<TFigures> figures = service.Standings.Figures(service.Gid, *nick);
    if (!figures) {
        return DatabaseFailed();
    }
    return TServiceReply::Text('$' + std::to_string(figures->Score) + ' ' +
                               std::to_string(figures->Kon) + ' ' +
                               std::to_string(figures->Rating));
}

} // namespace

bool IsSeatRequest(const TFormFields& fields) {
    // True only when the first field is "client3on" followed by a seat digit 1 to 3.
    return !fields.All().empty() && SeatOfKey(fields.All().front().first, kSetSeat).has_value();
}

std::optional<int> TableRequestGame(const TFormFields& fields) {
    if (fields.All().empty()) {
        return std::nullopt;
    }
    const std::string_view name = fields.All().front().first;
    // "readrating91" gives 91. A bare "readrating" gives nullopt, because Whole rejects the empty
    // rest.
    if (name.starts_with(kReadRating)) {
        return Whole(name.substr(kReadRating.size()));
    }
    if (name == kReadTables || name == kServerInfo || SeatOfKey(name, kSetSeat) ||
        SeatOfKey(name, kReadClient)) {
        // The other four requests name their game in the "gid" field, and nullopt comes back when
        // it is missing.
        return fields.Integer("gid");
    }
    return std::nullopt;
}

TServiceReply HandleTableRequest(TTableService& service, const TFormFields& fields,
                                 const TServiceRequest& request) {
    // Precondition: fields is non-empty. front() is read without a check, which TableRequestGame
    // having accepted the request guarantees.
    const std::string_view name = fields.All().front().first;
    if (name == kReadTables) {
        return ReadTables(service);
    }
    if (name == kServerInfo) {
        return ServerInfo(service);
    }
    if (const std::optional<int> seat = SeatOfKey(name, kSetSeat)) {
        return SetSeat(service, fields, request, *seat);
    }
    if (const std::optional<int> seat = SeatOfKey(name, kReadClient)) {
        return ReadClient(service, fields, *seat);
    }
    // Reached for the readrating requests that TableRequestGame accepted.
    return ReadRating(service, fields);
}

} // namespace viz::server::tournament
