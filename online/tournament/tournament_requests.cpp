/*
 * Builds the bodies of the tournament table requests and reads their replies into the records.
 * Every body carries the game code; raw bodies pass their texts through Raw first. Replies are cut
 * into records by ReplyRecords or FirstRecord. TTokens then reads each field by its token number
 * and remembers whether any number failed, and one failed number turns the whole read into
 * nullopt.
 */
#include "online/tournament/tournament_requests.h"

#include "online/http/reply_grammar.h"
#include "online/http/request_body.h"
#include "online/tournament/tournament_top_ten.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace viz::online::tournament {
namespace {

// The game code as text, "91", shared by every request.
const std::string kGame = std::to_string(kTournamentGameCode);

// A text of a raw body: "&" would end the field early, so it becomes a
// blank.
std::string Raw(std::string_view value) {
    std::string out(value);
    std::replace(out.begin(), out.end(), '&', ' ');
    return out;
}

// The blank-separated tokens of one record. Token 1 is the record's first
// field; the empty text after the last field is no token of its own. Line
// ends and tabs around a token (a reply ending in CR LF) are not part of it.
// A number token that is present but does not read spoils the whole read;
// an empty or absent one leaves the field as it was.
class TTokens {
public:
    explicit TTokens(std::string_view record) : tokens_(http::RecordTokens(record, ' ')) {}

    std::optional<std::string_view> At(std::size_t index) const {
        // Index 0 and the last token are never fields: with five tokens only 1 to 3 can be read.
        if (index == 0 || index + 1 >= tokens_.size()) {
            return std::nullopt;
        }
        std::string_view token = tokens_[index];
        // Only CR, LF and tab are trimmed here; blanks are not.
        const auto space = [](char c) { return c == '\r' || c == '\n' || c == '\t'; };
        while (!token.empty() && space(token.front())) {
            token.remove_prefix(1);
        }
        while (!token.empty() && space(token.back())) {
            token.remove_suffix(1);
        }
        return token;
    }

    void Text(std::size_t index, std::string& into) const {
        if (const auto token = At(index)) {
            into = std::string(*token);
        }
    }

    void Char(std::size_t index, char& into) const {
        // An empty token leaves the character unchanged, as an absent one does.
        if (const auto token = At(index); token && !token->empty()) {
            into = token->front();
        }
    }

    // True when the token was read into `into`.
    bool Number(std::size_t index, std::int32_t& into) {
        const auto token = At(index);
        // An absent or empty token is no failure: the field keeps its value and the read stays
        // good.
        if (!token || token->empty()) {
            return false;
        }
        const auto number = http::ParseInteger(*token);
        if (!number) {
            // A present token that does not parse marks the whole read failed; the caller may
            // still read later fields, but Ok() stays false.
            ok_ = false;
            return false;
        }
        into = *number;
        return true;
    }

    // A player takes eight consecutive tokens from `first`: Nick, Score, Kon, Rating, Country,
    // City, Sex, IP.
    void Client(std::size_t first, TWxlClient& client) {
        Text(first, client.Nick);
        Number(first + 1, client.Score);
        Number(first + 2, client.Kon);
        Number(first + 3, client.Rating);
        Text(first + 4, client.Country);
        Text(first + 5, client.City);
        Char(first + 6, client.Sex);
        Text(first + 7, client.IP);
    }

    bool Ok() const { return ok_; }

private:
    std::vector<std::string> tokens_;
    bool ok_ = true;
};

// The first record from the first "$" to the next "$" (or the end); empty
// when the reply has no "$".
std::string_view FirstRecord(std::string_view reply) {
    // At most one record is asked for.
    const auto records = http::ReplyRecords(reply, '$', 1);
    return records.empty() ? std::string_view() : records.front();
}

std::string SeatField(std::string_view name, int seat) {
    return std::string(name) + std::to_string(seat);
}

} // namespace

std::string ReadTablesFields() {
    return http::FieldsText({{"readtable310", kGame}, {"gid", kGame}});
}

std::string ServerInfoFields() {
    return http::FieldsText({{"serverinforead", "0"}, {"gid", kGame}});
}

std::string SetSeatBody(int table, int seat, SeatAction action, const TWxlClient& client) {
    // The seat number is appended to each per-seat key, so seat 2 sends client3on2, nick2, score2
    // and so on; the sex goes as a one-character text.
    return http::RawBody({{SeatField("client3on", seat), "0"},
                          {"gid", kGame},
                          {"num", std::to_string(table)},
                          {"can", std::to_string(static_cast<int>(action))},
                          {SeatField("nick", seat), Raw(client.Nick)},
                          {SeatField("score", seat), std::to_string(client.Score)},
                          {SeatField("kon", seat), std::to_string(client.Kon)},
                          {SeatField("rating", seat), std::to_string(client.Rating)},
                          {SeatField("country", seat), Raw(client.Country)},
                          {SeatField("city", seat), Raw(client.City)},
                          {SeatField("sex", seat), Raw(std::string_view(&client.Sex, 1))},
                          {SeatField("ip", seat), Raw(client.IP)}});
}

std::string ReadClientFields(int table, int seat) {
    return http::FieldsText(
        {{SeatField("readclient", seat), "0"}, {"gid", kGame}, {"num", std::to_string(table)}});
}

std::string ReadStandingBody(const std::string& nick) {
    return http::RawBody({{"readrating" + kGame, "0"}, {"nick", Raw(nick)}});
}

std::optional<TTables> ReadTablesReply(std::string_view reply) {
    TTables tables{};
    // At most ten records are taken.
    const auto records = http::ReplyRecords(reply, '*', tables.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records fill the tables from the last: record 0 goes to table 10 (index 9), record 9 to
        // table 1.
        TWxlTable3& table = tables[tables.size() - 1 - i];
        TTokens tokens(records[i]);
        tokens.Text(2, table.IP);
        tokens.Number(3, table.Port);
        tokens.Text(4, table.Free);
        tokens.Number(5, table.R1);
        tokens.Text(6, table.R2);
        for (std::size_t seat = 0; seat < table.Seats.size(); ++seat) {
            // Seat 0 reads tokens 7-14, seat 1 tokens 15-22, seat 2 tokens 23-30.
            tokens.Client(7 + 8 * seat, table.Seats[seat]);
        }
        // The first record holding a bad number fails all ten tables, even those already filled.
        if (!tokens.Ok()) {
            return std::nullopt;
        }
    }
    return tables;
}

std::optional<TServerInfo> ReadServerInfoReply(std::string_view reply) {
    TServerInfo info;
    // Missing tokens leave State 'X' and Text empty; this read has no failing case.
    const TTokens tokens(FirstRecord(reply));
    tokens.Char(1, info.State);
    tokens.Text(2, info.Text);
    return info;
}

std::string ShownInfoText(const TServerInfo& info) {
    std::string text = info.Text;
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

SeatResult ReadSetSeatReply(std::string_view reply) {
    // No marker gives Refused; marker 0 ("ok") gives Done and marker 1 ("is") Taken.
    const auto marker = http::LastMatchingMarker(reply, {"ok", "is"});
    if (!marker) {
        return SeatResult::Refused;
    }
    return *marker == 0 ? SeatResult::Done : SeatResult::Taken;
}

std::optional<TWxlClient> ReadClientReply(std::string_view reply) {
    TWxlClient client;
    // Texts start empty rather than "X", so a record that stops early leaves them empty, while
    // Score and Kon stay 0 and IP stays "X" when absent.
    client.Nick.clear();
    client.Country.clear();
    client.City.clear();
    client.Rating = 0;
    client.Sex = 'M';
    TTokens tokens(FirstRecord(reply));
    tokens.Client(1, client);
    if (!tokens.Ok()) {
        return std::nullopt;
    }
    return client;
}

std::optional<TStanding> ReadStandingReply(std::string_view reply) {
    TStanding standing;
    TTokens tokens(FirstRecord(reply));
    // Number returns false for an absent or empty token, which clears the Has flag; an absent
    // score then stays -1.
    standing.HasScore = tokens.Number(1, standing.Score);
    standing.HasKon = tokens.Number(2, standing.Kon);
    standing.HasRating = tokens.Number(3, standing.Rating);
    if (!tokens.Ok()) {
        return std::nullopt;
    }
    return standing;
}

void ApplyStanding(const TStanding& standing, TWxlClient& client) {
    // The score is copied even when the reply held none, so the record then takes -1.
    client.Score = standing.Score;
    if (standing.HasKon) {
        client.Kon = standing.Kon;
    }
    if (standing.HasRating) {
        client.Rating = standing.Rating;
    }
}

} // namespace viz::online::tournament
