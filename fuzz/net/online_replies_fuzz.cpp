// Feeds a service reply to the readers of the online services' replies that
// go beyond the reply grammar: account, tournament tables and leaders,
// statistics, news, the service directory and the public address. Byte 0
// picks the reader, the rest is the reply. Where a reader's result can be
// written again as the service writes it, that reply must read the same.

#include "online/account/account_requests.h"
#include "online/http/http_service_directory.h"
#include "online/http/reply_grammar.h"
#include "online/http/service_base.h"
#include "online/news/news_file.h"
#include "online/news/news_page.h"
#include "online/stats/statistics_records.h"
#include "online/tournament/tournament_requests.h"
#include "online/tournament/tournament_top_ten.h"
#include "storage/service_directory.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace viz::online;

// Stops the run with a trap when a promise fails, so the fuzzer keeps the input as a crash.
void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Puts one blank between fields and none at the ends. Leading empty fields add nothing, but a
// later empty one still adds its blank, so {"a", "", "b"} gives "a  b" and an empty list gives an
// empty string.
std::string Join(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& field : fields) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += field;
    }
    return out;
}

// Reads a profile reply for a fixed nick and password, writes its fields back between dollar signs
// as the service would, and requires that reading this gives the same profile. CreateAccountBody
// only has to run without crashing.
void Profile(std::string_view reply) {
    const auto profile = account::ReadProfileReply(reply, "Nick", "pw");
    if (!profile) {
        return;
    }
    // The nick and password come from the call, not from the reply, so the read profile must carry
    // them unchanged.
    Check(profile->Nick == "Nick" && profile->Pw == "pw");
    // Writes twelve fields in the reader's order, separated by blanks, with R04 to R06 written as
    // numbers.
    const std::string written =
        "$" +
        Join({profile->City, profile->Country1, profile->Country2, std::string(1, profile->Sex),
              profile->EMail, profile->DateR, profile->R01, profile->R02, profile->R03,
              std::to_string(profile->R04), std::to_string(profile->R05),
              std::to_string(profile->R06)}) +
        "$";
    (void)account::CreateAccountBody(*profile);
    // A sex token that is a blank or a line end is no token when written
    // again; every other field survives.
    if (profile->Sex == ' ' || profile->Sex == '\r' || profile->Sex == '\n' ||
        profile->Sex == '\t') {
        return;
    }
    // The whole optional profile is compared, so a reply that no longer reads also fails.
    Check(account::ReadProfileReply(written, "Nick", "pw") == profile);
}

// Every row the reader keeps must meet these rules: there are at most ten rows, and each nick is
// non-empty, is not a lone '#' and holds no blank.
void TopTen(std::string_view reply) {
    const auto rows = account::ReadTopTenReply(reply);
    Check(rows.size() <= 10);
    for (const auto& row : rows) {
        Check(!row.Nick.empty() && row.Nick != "#" && row.Nick.find(' ') == std::string::npos);
    }
}

void GameAccount(std::string_view reply) {
    const auto read = account::ReadGameAccountReply(reply);
    if (!read) {
        return;
    }
    // Rewrites the account as '$', nine blank-separated fields and '*', in the order the reader
    // takes them, then reads that again.
    const viz::TWxlGame& g = read->Game;
    const std::string written =
        "$" +
        Join({std::to_string(g.Kon), std::to_string(g.Best), http::FormatReal(g.Rating),
              std::to_string(g.Sessions), std::to_string(g.KonL), std::to_string(g.Score),
              std::to_string(g.R1), g.R2, std::to_string(read->Version)}) +
        "*";
    (void)account::SaveGameAccountBody("Nick", "pw", g, read->Version);
    const auto again = account::ReadGameAccountReply(written);
    Check(again.has_value());
    const viz::TWxlGame& h = again->Game;
    // PlayNow is not among the written fields, so reading the rewritten reply must leave it at
    // 'N'.
    Check(h.Kon == g.Kon && h.Best == g.Best && h.Sessions == g.Sessions && h.KonL == g.KonL &&
          h.Score == g.Score && h.R1 == g.R1 && h.R2 == g.R2 && h.PlayNow == 'N' &&
          again->Version == read->Version);
    // The rating is compared through FormatReal, so it passes when only digits below FormatReal's
    // precision differ.
    Check(http::FormatReal(h.Rating) == http::FormatReal(g.Rating));
}

// Rewrites the card as '$~', then fourteen fields each followed by '~', then '$'. Because a field
// holding '$' or '~' could not be written back, no read field may hold one.
void ContactCard(std::string_view reply) {
    const auto card = account::ReadContactCardReply(reply);
    if (!card) {
        return;
    }
    const std::string fields[] = {card->Name1,      card->Name2,    card->About,    card->Telephone,
                                  card->EMailO,     card->WebSite,  card->Skype,    card->OK,
                                  card->VK,         card->Telegram, card->FaceBook, card->Twitter,
                                  card->Instagramm, card->YouTube};
    std::string written = "$~";
    for (const std::string& field : fields) {
        Check(field.find_first_of("$~") == std::string::npos);
        written += field + "~";
    }
    written += "$";
    (void)account::SaveContactCardBody("Nick", "pw", *card);
    Check(account::ReadContactCardReply(written) == card);
}

// Six tournament readers are picked here. In case 0 every seat of every table is fed to
// SetSeatBody. In case 1 the shown info text must have no underscores. In case 4 applying a
// standing to a default client must copy its score. In the last case every top-ten row must carry
// the tournament game code.
void Tournament(std::uint8_t which, std::string_view reply) {
    switch (which % 6) {
    case 0:
        if (const auto tables = tournament::ReadTablesReply(reply)) {
            for (const auto& table : *tables) {
                for (const auto& seat : table.Seats) {
                    (void)tournament::SetSeatBody(1, 1, tournament::SeatAction::Take, seat);
                }
            }
        }
        break;
    case 1:
        if (const auto info = tournament::ReadServerInfoReply(reply)) {
            Check(tournament::ShownInfoText(*info).find('_') == std::string::npos);
        }
        break;
    case 2:
        (void)tournament::ReadSetSeatReply(reply);
        break;
    case 3:
        if (const auto client = tournament::ReadClientReply(reply)) {
            (void)tournament::SetSeatBody(10, 3, tournament::SeatAction::Take, *client);
        }
        break;
    case 4:
        if (const auto standing = tournament::ReadStandingReply(reply)) {
            tournament::TWxlClient client;
            tournament::ApplyStanding(*standing, client);
            Check(client.Score == standing->Score);
        }
        break;
    default: {
        const TBoardRows rows = tournament::ParseTournamentTopTen(reply);
        for (const auto& row : rows) {
            Check(row.GID == tournament::kTournamentGameCode);
        }
        break;
    }
    }
}

// Writes '$', Stat1 to Stat4, each StatX, StatY and StatZ, separated by blanks and ended by '*'.
// Reading that must give the same statistics.
void Statistics(std::string_view reply) {
    const auto stat = ParseStatistics(reply);
    if (!stat) {
        return;
    }
    std::string written = "$" + std::to_string(stat->Stat1) + " " + std::to_string(stat->Stat2) +
                          " " + std::to_string(stat->Stat3) + " " + stat->Stat4;
    for (const int x : stat->StatX) {
        written += " " + std::to_string(x);
    }
    written += " " + std::to_string(stat->StatY) + " " + stat->StatZ + "*";
    Check(ParseStatistics(written) == stat);
}

// Whatever count ParseNewsFile gets from any bytes must survive being formatted and read again.
// ParseNewsNumber only has to run without crashing.
void News(std::string_view bytes) {
    (void)ParseNewsNumber(bytes);
    const int seen = ParseNewsFile(bytes);
    Check(ParseNewsFile(FormatNewsFile(seen)) == seen);
}

// Also looks up '#' and an empty key. Any value found for any key must be no longer than the text
// itself.
void Directory(std::string_view text) {
    for (const std::string_view key : {"account", "radio", "wtgames", "#", ""}) {
        if (const auto value = viz::storage::DirectoryValue(text, key)) {
            Check(value->size() <= text.size());
        }
    }
}

// A normalized base is non-empty, ends in '/', and normalizing it again changes nothing.
// ChooseServiceBase gets the text in its first and third places and nothing in its second, and
// must still give a non-empty base.
void ServiceBase(std::string_view text) {
    if (const auto base = http::NormalizeServiceBase(text)) {
        Check(!base->empty() && base->back() == '/');
        Check(http::NormalizeServiceBase(*base) == base);
        (void)http::TServiceAddresses(*base).Host();
    }
    const auto choice = http::ChooseServiceBase(text, std::nullopt, text);
    Check(!choice.Base.empty());
    (void)http::LooksLikeIpAddress(text);
}

} // namespace

// Skips empty inputs and inputs over 64 KiB. Byte 0 modulo 16 picks the reader: 0 runs the short
// account replies, 1 to 4 the other account readers, 5 to 10 the tournament ones, 11 statistics,
// 12 news, 13 the directory, and 14 and 15 the service base.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1 << 16) {
        return 0;
    }
    const std::uint8_t which = data[0];
    const std::string_view reply(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (which % 16) {
    // These readers only have to run without crashing; their results are not checked.
    case 0:
        (void)account::ReadCreateReply(reply);
        (void)account::ReadOkReply(reply);
        (void)account::ReadTransferReply(reply);
        (void)account::LooksLikeJpeg(reply);
        (void)account::ReadDideReply(reply);
        break;
    case 1:
        Profile(reply);
        break;
    case 2:
        TopTen(reply);
        break;
    case 3:
        GameAccount(reply);
        break;
    case 4:
        ContactCard(reply);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        // Maps 5..10 to 0..5. For example, byte 23 gives 23 % 16 = 7, and 7 - 5 = 2 picks the seat
        // reply.
        Tournament(which % 16 - 5, reply);
        break;
    case 11:
        Statistics(reply);
        break;
    case 12:
        News(reply);
        break;
    case 13:
        Directory(reply);
        break;
    default:
        ServiceBase(reply);
        break;
    }
    return 0;
}
