/*
 * Builds the body of each account-service request and reads each reply. Bodies take two forms: raw
 * bodies from http::RawBody, whose text values go through Raw so that no "&" can split a field,
 * and field texts from Fields, which turns Windows-1251 values into UTF-8 before http::FieldsText.
 * Most readers work the same way: RefusedBeforeData rejects a "no" before the first "$",
 * FirstRecord takes the record after it, and BlankTokens splits that record. TokenAt, TextToken
 * and SexToken then supply the pre-set values for tokens that are missing or empty. The only state
 * shared between calls is the constant kPrefix.
 */
#include "online/account/account_requests.h"

#include "i18n/cp1251.h"
#include "online/account/base64.h"
#include "online/http/reply_grammar.h"
#include "online/http/request_body.h"

#include <array>

namespace viz::online::account {
namespace {

// A std::string copy of the prefix, so names such as kPrefix + "kon" can be built with operator+,
// which std::string_view does not offer with a literal.
const std::string kPrefix(kGamePrefix);

// A value of a raw body: "&" would end the field early, so it becomes a
// blank.
std::string Raw(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (c == '&') {
            c = ' ';
        }
    }
    return out;
}

// A field text of Windows-1251 values: the client sends UTF-8.
std::string Fields(const http::TFormFields& fields) {
    // Only the values are converted; the field names pass through as given, in the same order.
    http::TFormFields utf8;
    utf8.reserve(fields.size());
    for (const auto& [name, value] : fields) {
        utf8.emplace_back(name, i18n::Cp1251ToUtf8(value));
    }
    return http::FieldsText(utf8);
}

std::string_view BeforeFirstDollar(std::string_view reply) {
    // When there is no "$", find gives npos and substr(0, npos) keeps the whole reply, so a reply
    // without data is searched in full for "no".
    return reply.substr(0, reply.find('$'));
}

// "no" counts only before the first "$": what follows is the player's data.
bool RefusedBeforeData(std::string_view reply) {
    return http::HasMarker(BeforeFirstDollar(reply), "no");
}

// The first record of the reply (after the first "$", up to `terminator`).
std::optional<std::string_view> FirstRecord(std::string_view reply, char terminator) {
    // Asks for at most one record; an empty list means the reply held none.
    const auto records = http::ReplyRecords(reply, terminator, 1);
    if (records.empty()) {
        return std::nullopt;
    }
    return records.front();
}

std::string_view TrimBlanks(std::string_view text) {
    // Spaces, carriage returns, line feeds and tabs count as blanks, so a reply ending in "\r\n"
    // does not leave an empty or dirty last token.
    const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Blank-separated fields: index 1 is the first field; blanks around the
// record are not fields.
std::vector<std::string> BlankTokens(std::string_view record) {
    return http::RecordTokens(TrimBlanks(record), ' ');
}

// Token `i`, or an empty text when the record is shorter.
std::string TokenAt(const std::vector<std::string>& tokens, std::size_t i) {
    // Reading past the end is not an error: for a record with three fields, TokenAt(t, 5) gives
    // "", and the callers turn that into their pre-set value.
    return i < tokens.size() ? tokens[i] : std::string();
}

// A text token: an empty one keeps the pre-set "#".
std::string TextToken(const std::vector<std::string>& tokens, std::size_t i) {
    // For example, a missing e-mail token becomes "#", the same mark that TDizIziv's R01..R03
    // start with.
    std::string token = TokenAt(tokens, i);
    return token.empty() ? std::string("#") : token;
}

char SexToken(const std::vector<std::string>& tokens, std::size_t i) {
    const std::string token = TokenAt(tokens, i);
    // Only the first byte is kept, so "M" and "Male" both read as 'M'; an empty token gives '#',
    // meaning not given.
    return token.empty() ? '#' : token.front();
}

} // namespace

std::string CreateAccountBody(const TDizIziv& p) {
    // The numbers R04..R06 are written with std::to_string and need no Raw, because digits and a
    // minus sign cannot hold "&". Sex is sent as a one-character text.
    return http::RawBody({{"nick", Raw(p.Nick)},
                          {"pw", Raw(p.Pw)},
                          {"city", Raw(p.City)},
                          {"country1", Raw(p.Country1)},
                          {"country2", Raw(p.Country2)},
                          {"sex", Raw(std::string(1, p.Sex))},
                          {"email", Raw(p.EMail)},
                          {"dater", Raw(p.DateR)},
                          {"R01", Raw(p.R01)},
                          {"R02", Raw(p.R02)},
                          {"R03", Raw(p.R03)},
                          {"R04", std::to_string(p.R04)},
                          {"R05", std::to_string(p.R05)},
                          {"R06", std::to_string(p.R06)}});
}

std::string SignInFields(const std::string& nick, const std::string& pw) {
    return Fields({{"nick", nick}, {"pw", pw}, {"label0", "0"}});
}

std::string TopTenFields() {
    return Fields({{kPrefix + "kon", "0"}});
}

std::string RatingPlaceBody(double rating) {
    return http::RawBody({{kPrefix + "rating", http::FormatReal(rating)}});
}

std::string MemberCountBody() {
    return http::RawBody({{"label1", "0"}});
}

std::string ReadGameAccountFields(const std::string& nick, const std::string& pw) {
    return Fields({{"nick", nick}, {"pw", pw}, {kPrefix + "best", "0"}});
}

std::string SaveGameAccountBody(const std::string& nick, const std::string& pw,
                                const TWxlGame& game, int version) {
    // An empty R2 is sent as "#", the same mark that TextToken gives an empty token when reading,
    // so a save followed by a read returns "#".
    return http::RawBody({{"nick", Raw(nick)},
                          {"pw", Raw(pw)},
                          {kPrefix + "kon", std::to_string(game.Kon)},
                          {kPrefix + "best", std::to_string(game.Best)},
                          {kPrefix + "rating", http::FormatReal(game.Rating)},
                          {kPrefix + "ses", std::to_string(game.Sessions)},
                          {kPrefix + "konl", std::to_string(game.KonL)},
                          {kPrefix + "score", std::to_string(game.Score)},
                          {kPrefix + "R1", std::to_string(game.R1)},
                          {kPrefix + "R2", game.R2.empty() ? std::string("#") : Raw(game.R2)},
                          {kPrefix + "ver", std::to_string(version)}});
}

std::string ReadDideFields(const std::string& nick) {
    return Fields({{"nick", nick}, {"labelwxlread", "0"}});
}

std::string AddDideBody(const std::string& nick, const std::string& pw, int amount) {
    return http::RawBody({{"nick", Raw(nick)},
                          {"pw", Raw(pw)},
                          {"labelwxlsave", "0"},
                          {"R04", std::to_string(amount)}});
}

std::string TransferBody(const std::string& nick, const std::string& pw, const std::string& to,
                         int amount) {
    return http::RawBody({{"nick", Raw(nick)},
                          {"pw", Raw(pw)},
                          {"labelwxltransfer", "0"},
                          {"to", Raw(to)},
                          {"R04", std::to_string(amount)}});
}

std::string ReadContactCardFields(const std::string& nick) {
    return Fields({{"nick", nick}, {"labelinforead", "0"}});
}

std::string CardFieldForWire(std::string_view text, int limit) {
    // The cut counts bytes, which for Windows-1251 text is one byte per letter. A limit at or past
    // the text's length keeps the text whole.
    std::string out(text.substr(0, static_cast<std::size_t>(limit)));
    for (char& c : out) {
        if (c == '$' || c == '~' || c == '&') {
            c = ' ';
        }
    }
    return out;
}

std::string SaveContactCardBody(const std::string& nick, const std::string& pw,
                                const TInfo14& card) {
    // These pointers, kNames and kInfoLimits are matched by index, so all three must keep
    // TInfo14's field order: entry 10 is FaceBook, "facebook" and 60.
    const std::array<const std::string*, 14> values = {
        &card.Name1,    &card.Name2,   &card.About,      &card.Telephone, &card.EMailO,
        &card.WebSite,  &card.Skype,   &card.OK,         &card.VK,        &card.Telegram,
        &card.FaceBook, &card.Twitter, &card.Instagramm, &card.YouTube};
    static constexpr std::array<const char*, 14> kNames = {
        "namei", "name2", "about",    "telephone", "emailo",  "website",    "skype",
        "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};
    // The fixed fields come first, then the fourteen card fields in table order, as the header
    // lists them.
    http::TFormFields fields = {{"nick", Raw(nick)}, {"pw", Raw(pw)}, {"labelinfosave", "0"}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        fields.emplace_back(kNames[i], CardFieldForWire(*values[i], kInfoLimits[i]));
    }
    return http::RawBody(fields);
}

std::string UploadPictureBody(const std::string& nick, const std::string& pw,
                              std::string_view jpeg) {
    return http::RawBody({{"nick", Raw(nick)},
                          {"pw", Raw(pw)},
                          {"labelphotosave", "0"},
                          {"photo", Base64Encode(jpeg)}});
}

CreateResult ReadCreateReply(std::string_view reply) {
    // The index refers to the list given here: a reply holding both "ok" and "is" gives 1, the
    // later marker, and reads as NickTaken.
    const auto marker = http::LastMatchingMarker(reply, {"ok", "is"});
    if (!marker) {
        return CreateResult::Failed;
    }
    return *marker == 0 ? CreateResult::Created : CreateResult::NickTaken;
}

std::optional<TDizIziv> ReadProfileReply(std::string_view reply, const std::string& nick,
                                         const std::string& pw) {
    if (RefusedBeforeData(reply)) {
        return std::nullopt;
    }
    const auto record = FirstRecord(reply, '$');
    if (!record) {
        return std::nullopt;
    }
    TDizIziv p;
    // Nick and Pw come from the caller, not from the reply.
    p.Nick = nick;
    p.Pw = pw;
    const std::vector<std::string> t = BlankTokens(*record);
    p.City = TextToken(t, 1);
    p.Country1 = TextToken(t, 2);
    p.Country2 = TextToken(t, 3);
    p.Sex = SexToken(t, 4);
    p.EMail = TextToken(t, 5);
    const std::string date = TokenAt(t, 6);
    // Both a missing date and "#" read as the pre-set "00.00.0000".
    p.DateR = date.empty() || date == "#" ? std::string("00.00.0000") : date;
    p.R01 = TextToken(t, 7);
    p.R02 = TextToken(t, 8);
    p.R03 = TextToken(t, 9);
    // A number that does not read becomes 0 and the profile is still returned, unlike
    // ReadGameAccountReply, which refuses the whole record.
    p.R04 = http::ParseInteger(TokenAt(t, 10)).value_or(0);
    p.R05 = http::ParseInteger(TokenAt(t, 11)).value_or(0);
    p.R06 = http::ParseInteger(TokenAt(t, 12)).value_or(0);
    return p;
}

std::vector<TAccountTopRow> ReadTopTenReply(std::string_view reply) {
    std::vector<TAccountTopRow> rows;
    // Each record ends at "*". Token 1, the place, and token 4, country1, are read past and not
    // kept.
    for (std::string_view record : http::ReplyRecords(reply, '*', 10)) {
        const std::vector<std::string> t = BlankTokens(record);
        TAccountTopRow row;
        row.Nick = TokenAt(t, 2);
        // A row whose nick is empty or "#" is dropped, so fewer than ten rows can come back.
        if (row.Nick.empty() || row.Nick == "#") {
            continue;
        }
        row.City = TextToken(t, 3);
        row.Country = TextToken(t, 5);
        row.Sex = SexToken(t, 6);
        // A rating that does not read shows as 0.0 instead of dropping the row.
        row.Rating = http::ReadReal(TokenAt(t, 7)).value_or(0.0);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<TGameAccountRead> ReadGameAccountReply(std::string_view reply) {
    if (RefusedBeforeData(reply)) {
        return std::nullopt;
    }
    const auto record = FirstRecord(reply, '*');
    if (!record) {
        return std::nullopt;
    }
    const std::vector<std::string> t = BlankTokens(*record);
    const auto kon = http::ParseInteger(TokenAt(t, 1));
    const auto best = http::ParseInteger(TokenAt(t, 2));
    const auto rating = http::ReadReal(TokenAt(t, 3));
    const auto sessions = http::ParseInteger(TokenAt(t, 4));
    const auto konL = http::ParseInteger(TokenAt(t, 5));
    const auto score = http::ParseInteger(TokenAt(t, 6));
    // An empty rating token is refused on its own check, whatever ReadReal returns for it.
    if (!kon || !best || !rating || TokenAt(t, 3).empty() || !sessions || !konL || !score) {
        return std::nullopt;
    }
    TGameAccountRead read;
    read.Game.PlayNow = 'N';
    read.Game.Kon = *kon;
    read.Game.Best = *best;
    read.Game.Rating = *rating;
    read.Game.Sessions = *sessions;
    read.Game.KonL = *konL;
    read.Game.Score = *score;
    // R1 and R2 may be missing or unreadable without refusing the record: R1 falls back to 0 and
    // R2 to "#". Only tokens 1 to 6 and a present version can refuse it.
    read.Game.R1 = http::ParseInteger(TokenAt(t, 7)).value_or(0);
    read.Game.R2 = TextToken(t, 8);
    const std::string version = TokenAt(t, 9);
    // With no token 9, Version keeps its 0; a token that is present but not a number refuses the
    // whole read.
    if (!version.empty()) {
        const auto parsed = http::ParseInteger(version);
        if (!parsed) {
            return std::nullopt;
        }
        read.Version = *parsed;
    }
    return read;
}

bool ReadOkReply(std::string_view reply) {
    // Unlike the readers above, this one does not stop at the first "$".
    return http::HasMarker(reply, "ok");
}

std::optional<int> ReadDideReply(std::string_view reply) {
    if (RefusedBeforeData(reply)) {
        return std::nullopt;
    }
    const std::size_t dollar = reply.find('$');
    if (dollar == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = reply.substr(dollar + 1);
    // Takes an optional leading "-" and then the digits that follow: "$250 left" gives "250", and
    // "$-15x" gives "-15".
    std::size_t end = rest.starts_with('-') ? 1 : 0;
    while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') {
        ++end;
    }
    return http::ParseInteger(rest.substr(0, end));
}

TransferResult ReadTransferReply(std::string_view reply) {
    // A refusal marker overrides a success marker in the same reply.
    const auto marker = http::LastMatchingMarker(reply, {"ok", "no", "short"});
    if (!marker) {
        return TransferResult::Failed;
    }
    // The cases follow the order of the marker list: 0 "ok", 1 "no", 2 "short".
    switch (*marker) {
    case 0:
        return TransferResult::Done;
    case 1:
        return TransferResult::NoSuchMember;
    default:
        return TransferResult::NotEnoughDide;
    }
}

std::optional<TInfo14> ReadContactCardReply(std::string_view reply) {
    if (RefusedBeforeData(reply)) {
        return std::nullopt;
    }
    const auto record = FirstRecord(reply, '$');
    if (!record) {
        return std::nullopt;
    }
    // RecordTokens gives an empty token 0 and an empty last token around
    // the pieces; the card comes wrapped in one "~" at each end as well.
    std::vector<std::string> pieces = http::RecordTokens(*record, '~');
    pieces.erase(pieces.begin());
    pieces.pop_back();
    // Strips the "~" wrapping only when it is present: wrapped fourteen-field cards arrive as
    // sixteen pieces with empty ends, and this cuts them back to fourteen.
    if (pieces.size() > 14 && pieces.front().empty() && pieces.back().empty()) {
        pieces.erase(pieces.begin());
        pieces.pop_back();
    }
    // Pads a short card with empty texts and drops any pieces past the fourteenth, so the loop
    // below never indexes out of range.
    pieces.resize(14);
    TInfo14 card;
    std::array<std::string*, 14> fields = {
        &card.Name1,    &card.Name2,   &card.About,      &card.Telephone, &card.EMailO,
        &card.WebSite,  &card.Skype,   &card.OK,         &card.VK,        &card.Telegram,
        &card.FaceBook, &card.Twitter, &card.Instagramm, &card.YouTube};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        *fields[i] = std::move(pieces[i]);
    }
    return card;
}

bool LooksLikeJpeg(std::string_view bytes) {
    // The size check comes first so that a reply of zero or one byte is never indexed past its
    // end.
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

} // namespace viz::online::account
