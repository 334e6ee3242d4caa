#pragma once
// The table side of "tables.php": the tables, the server information, the
// seats, the players' records and standings. Each request is told by its
// first field's name (s a seat digit 1-3, t a table 1-10, the game code 91):
//
//  readtable310=91, gid        ten "$<t> <ip> <port> <free> <r1> <r2>" + three
//                              seat records + "*", table 10 first
//  serverinforead=0, gid       "$Y <text>" (on) or "$N <text>" (off); blanks
//                              of the text written "_"
//  client3on<s>=0, gid, num=t, can, nick<s> ... ip<s>
//                              "ok" done | "is" the seat is another's |
//                              "no" refused (see below)
//  readclient<s>=0, gid, num=t "$" + the seat record
//  readrating91=0, nick        "$<score> <games> <rating>" (zeros for a
//                              player who has not played)
//
// A seat record is "<nick> <score> <games> <rating> <country> <city> <sex>
// X": the figures are the server's standings, whatever the lobby sent; the
// address is never published ("X"); an empty seat reads
// "X 0 0 0 X X M X". Table t's record names the address and port of its
// game link: the configured address and the base port + t - 1.
//
// Seats ("can" 1 take, 2 leave, 0 released on the player's behalf). Nothing
// in these requests proves who sends them (no password; the account service
// keeps no sessions), so a seat is bound to the account nick it was taken
// for AND the address it was taken from: only a nick with an account may take
// one, it is refused ("no") while the server is off, out of order, when
// another seat of the table is held from the caller's public address, or
// while the player holds a seat already; a release frees the seat only when
// it comes from the address that took it, and is answered "ok" either way
// (an honest program releases the seats above its own after a lost link).

#include "server/account/account_store.h"
#include "server/core/form_fields.h"
#include "server/core/service_route.h"
#include "server/tournament/tournament_server_state.h"
#include "server/tournament/tournament_store.h"
#include "server/tournament/tournament_tables.h"

#include <memory>
#include <optional>
#include <string>

namespace viz::server::tournament {

struct TTableService {
    TTableService(storage::TDatabase& database, int gid, std::string address, int basePort,
                  std::shared_ptr<TTournamentTables> tables)
        : Gid(gid), Address(std::move(address)), BasePort(basePort), Tables(std::move(tables)),
          Standings(database), State(database), Accounts(database) {}

    int Gid;
    std::string Address; // published as the tables' server
    int BasePort;        // table 1's port
    std::shared_ptr<TTournamentTables> Tables;
    TTournamentStore Standings;
    TServerStateStore State;
    account::TAccountStore Accounts;
};

// Whether the request takes or releases a seat (a write for the rate limit).
bool IsSeatRequest(const TFormFields& fields);

// The game code a table request names, or nullopt when it is not one of the
// requests above. A request of an unknown game is for the caller to refuse.
std::optional<int> TableRequestGame(const TFormFields& fields);

// Answers one of the requests above for `service`'s game.
TServiceReply HandleTableRequest(TTableService& service, const TFormFields& fields,
                                 const TServiceRequest& request);

} // namespace viz::server::tournament
