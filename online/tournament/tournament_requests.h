#pragma once
// The tournament table service's requests for tables, seats and players:
// their bodies and the reading of their replies. Texts are Windows-1251
// bytes. Replies are untrusted: nothing here throws, and a reply whose number
// fields do not read makes the read fail (nullopt).

#include "online/tournament/tournament_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace viz::online::tournament {

// "read tables", a field list: readtable310=<game code>, gid=<game code>.
std::string ReadTablesFields();
// "read server information", a field list: serverinforead=0, gid=<game code>.
std::string ServerInfoFields();
// Taking or releasing a seat, a raw body: client3on<s>=0&gid=..&num=<table>
// &can=<action>&nick<s>=..&score<s>=..&kon<s>=..&rating<s>=..&country<s>=..
// &city<s>=..&sex<s>=..&ip<s>=.. An "&" inside a text would start a field of
// its own, so it is sent as a blank.
std::string SetSeatBody(int table, int seat, SeatAction action, const TWxlClient& client);
// "read client", a field list: readclient<s>=0, gid=<game code>, num=<table>.
std::string ReadClientFields(int table, int seat);
// "read standing", a raw body: readrating<game code>=0&nick=<nick>.
std::string ReadStandingBody(const std::string& nick);

// The ten tables: every table at its defaults, then records from "$" to the
// next "*" (or the end) fill table 10, 9, ... down to 1; further records are
// ignored. Tokens: 2 IP, 3 Port, 4 Free, 5 R1, 6 R2, 7-14 seat 1 (Nick,
// Score, Kon, Rating, Country, City, Sex, IP), 15-22 seat 2, 23-30 seat 3.
std::optional<TTables> ReadTablesReply(std::string_view reply);

// The first record (first "$" to the next "$" or the end): token 1's first
// character is the state, token 2 the text ("_" for blanks). A reply without
// a record leaves the state 'X' and the text empty.
std::optional<TServerInfo> ReadServerInfoReply(std::string_view reply);
// The information text as shown: the service's "_" are blanks.
std::string ShownInfoText(const TServerInfo& info);

// "ok" done; "is" (tested after "ok", so it wins) taken; anything else
// refused.
SeatResult ReadSetSeatReply(std::string_view reply);

// The first record (first "$" to the next "$" or the end): tokens 1 Nick,
// 2 Score, 3 Kon, 4 Rating, 5 Country, 6 City, 7 Sex (its first character),
// 8 IP. Before reading Nick, Country and City are empty, Rating 0 and Sex
// 'M'; a reply without "$" gives that record.
std::optional<TWxlClient> ReadClientReply(std::string_view reply);

// The first record (first "$" to the next "$" or the end): token 1 Score
// (-1 when absent), 2 Kon, 3 Rating; HasKon and HasRating say which of the
// last two the reply held.
std::optional<TStanding> ReadStandingReply(std::string_view reply);
// The standing on the player's record: the score always, the games and the
// rating only when the reply held them.
void ApplyStanding(const TStanding& standing, TWxlClient& client);

} // namespace viz::online::tournament
