#pragma once
// The account service, "account.php". One path serves every request of the
// club's accounts; the game tells them apart by their field names (raw
// Windows-1251 bodies for some, percent-encoded field lists for others):
//
//  create (email, dater)      "ok" | "is" nick taken | "no" not a valid nick
//                             or password
//  sign in (label0)           "ok$" + 12 profile tokens + "$" | "no"
//  Top 10 (crdzd3kon alone)   up to ten "$place nick city country1 country2
//                             sex rating*"
//  rating place (crdzd3rating) "$<place>"
//  member count (label1)      "$<count>"
//  read game (crdzd3best)     "$kon best rating sessions konl score r1 r2
//                             version*" | "no"
//  save game (crdzd3kon, nick) "ok" | "no" (see game_account_rules.h)
//  read Dide (labelwxlread)   "$<balance>" | "no"
//  add Dide (labelwxlsave)    "ok" spending within the balance | "no"
//  transfer (labelwxltransfer) "ok" | "no" no such member | "short" | 403
//  read card (labelinforead)  "ok$~" + 14 fields joined by "~" + "~$" | "no"
//  save card (labelinfosave)  "ok" | "no"
//  picture (labelphotosave)   "ok" | "no"
//
// Every token of a list is present ("#" for an empty text). Requests that
// name a password are refused for an address with too many wrong passwords
// lately (429) before the password is looked at. Malformed requests are 400,
// database failures 500, neither with a marker in its body.

#include "server/account/password_hash.h"
#include "server/core/route_table.h"
#include "server/storage/database.h"

#include <QDate>
#include <filesystem>
#include <functional>

namespace viz::server::account {

struct TAccountOptions {
    std::filesystem::path PicturesDir;
    // Wrong passwords an address may give at once, and how many it regains
    // per second: ten, then one every six seconds.
    int FailedSignInBurst = 10;
    double FailedSignInsPerSecond = 1.0 / 6.0;
    int PasswordIterations = kPasswordIterations;
    // The registration date of a new account (default: today, UTC).
    std::function<QDate()> Today;
};

// Whether an account.php request changes something (counts against the
// front's write limit). Requests the service does not know count as writes.
bool IsAccountWrite(const TServiceRequest& request);

// Registers "account.php". The database must outlive the table's routes.
void RegisterAccountRoutes(TRouteTable& routes, storage::TDatabase& database,
                           TAccountOptions options);

} // namespace viz::server::account
