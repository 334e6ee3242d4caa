/*
 * Serves the single "account.php" route. Each request is classified by the field names in its
 * body, parsed again with percent-decoding when its kind is sent encoded, and then either answered
 * directly or passed through the password check first. The shared TAccountService holds the
 * account store, the picture store, a per-address limiter of wrong passwords and the clock for
 * registration dates; the route's handler keeps it alive. Replies are plain texts the game parses,
 * or errors with a status code for malformed requests and database failures.
 */
#include "server/account/account_routes.h"

#include "online/http/reply_grammar.h"
#include "server/account/account_store.h"
#include "server/account/picture_store.h"
#include "server/core/form_fields.h"
#include "server/core/rate_limiter.h"
#include "server/storage/service_text.h"

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>

namespace viz::server::account {
namespace {

// These are the request kinds the service tells apart; Unknown is answered 400 and counts as a
// write.
enum class TRequestKind {
    Create,
    SignIn,
    TopTen,
    RatingPlace,
    MemberCount,
    ReadGame,
    SaveGame,
    ReadDide,
    AddDide,
    Transfer,
    ReadCard,
    SaveCard,
    Picture,
    Unknown
};

// Encoded bodies: the field lists the game percent-encodes.
bool IsEncoded(TRequestKind kind) {
    // Only these kinds are parsed again with percent-decoding; all others keep the raw
    // Windows-1251 values.
    return kind == TRequestKind::SignIn || kind == TRequestKind::TopTen ||
           kind == TRequestKind::ReadGame || kind == TRequestKind::ReadDide ||
           kind == TRequestKind::ReadCard;
}

// A game field name is the game prefix followed by a suffix such as "kon" or "best".
std::string Field(std::string_view suffix) {
    return std::string(kGamePrefix) + std::string(suffix);
}

// The field names are plain ASCII, the same in either kind of body.
TRequestKind Classify(const TFormFields& fields) {
    // The checks run in a fixed order and the first match decides, so a body with several labels
    // takes the earliest one. "kon" means a save when a nick comes with it and a top ten
    // otherwise. "best" without a nick falls through to the rating and create checks.
    const bool nick = fields.Has("nick");
    if (fields.Has("labelphotosave"))
        return TRequestKind::Picture;
    if (fields.Has("labelinfosave"))
        return TRequestKind::SaveCard;
    if (fields.Has("labelinforead"))
        return TRequestKind::ReadCard;
    if (fields.Has("labelwxltransfer"))
        return TRequestKind::Transfer;
    if (fields.Has("labelwxlsave"))
        return TRequestKind::AddDide;
    if (fields.Has("labelwxlread"))
        return TRequestKind::ReadDide;
    if (fields.Has("label0"))
        return TRequestKind::SignIn;
    if (fields.Has("label1"))
        return TRequestKind::MemberCount;
    if (fields.Has(Field("kon")))
        return nick ? TRequestKind::SaveGame : TRequestKind::TopTen;
    if (fields.Has(Field("best")) && nick)
        return TRequestKind::ReadGame;
    if (fields.Has(Field("rating")))
        return TRequestKind::RatingPlace;
    if (fields.Has("email") && fields.Has("dater"))
        return TRequestKind::Create;
    return TRequestKind::Unknown;
}

// The read-only kinds return false, and every other kind, Unknown included, counts against the
// front's write limit.
bool Writes(TRequestKind kind) {
    switch (kind) {
    case TRequestKind::SignIn:
    case TRequestKind::TopTen:
    case TRequestKind::RatingPlace:
    case TRequestKind::MemberCount:
    case TRequestKind::ReadGame:
    case TRequestKind::ReadDide:
    case TRequestKind::ReadCard:
        return false;
    default:
        return true;
    }
}

// These kinds go through WithPassword and its limiter before anything else is done.
bool NamesPassword(TRequestKind kind) {
    switch (kind) {
    case TRequestKind::SignIn:
    case TRequestKind::ReadGame:
    case TRequestKind::SaveGame:
    case TRequestKind::AddDide:
    case TRequestKind::Transfer:
    case TRequestKind::SaveCard:
    case TRequestKind::Picture:
        return true;
    default:
        return false;
    }
}

// One instance is shared by every call of the route through the shared pointer the handler
// captures.
struct TAccountService {
    TAccountStore Store;
    TPictureStore Pictures;
    TRateLimiter Failures;
    std::function<QDate()> Today;
};

TServiceReply DatabaseFailed() {
    return TServiceReply::Error(500, "the account service could not reach its data");
}

TServiceReply BadRequest() {
    return TServiceReply::Error(400, "bad account request");
}

std::string Value(const TFormFields& fields, std::string_view name) {
    return fields.Value(name).value_or(std::string());
}

// A count as the game reads it (an int).
std::string Count(long long value) {
    // The value is clamped to the int range before printing, so a balance of 3000000000 is sent as
    // 2147483647.
    return std::to_string(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string ProfileReply(const TProfile& profile) {
    // An invalid or missing date is sent as "00.00.0000", so the reply keeps its token count.
    const QString date = profile.Registered.isValid()
                             ? profile.Registered.toString(QStringLiteral("dd.MM.yyyy"))
                             : QStringLiteral("00.00.0000");
    std::string reply = "ok$";
    // Nine texts, each followed by a blank, then three counts and the closing "$" make the twelve
    // tokens after "ok$".
    for (const QString* text : {&profile.City, &profile.Country1, &profile.Country2, &profile.Sex,
                                &profile.EMail, &date, &profile.R01, &profile.R02, &profile.R03}) {
        reply += storage::ListedToken(*text) + ' ';
    }
    reply += Count(profile.Balance) + ' ' + Count(profile.R05) + ' ' + Count(profile.R06) + '$';
    return reply;
}

std::string GameReply(const TStoredGame& stored) {
    const TWxlGame& game = stored.Game;
    std::string reply;
    storage::TRecordWriter record(reply);
    // Kon and Best go through the record writer. The rating is appended by hand with FormatReal
    // before the writer continues, so the fields keep the order the game reads.
    record.Number(game.Kon).Number(game.Best);
    reply += ' ' + online::http::FormatReal(game.Rating);
    record.Number(game.Sessions)
        .Number(game.KonL)
        .Number(game.Score)
        .Number(game.R1)
        .Text(storage::StoredFromCp1251(game.R2))
        .Number(stored.Version)
        .End();
    return reply;
}

std::string TopTenReply(const std::vector<TTopRow>& rows) {
    std::string reply;
    // Places are numbered from 1 in the order the store returned the rows.
    int place = 0;
    for (const TTopRow& row : rows) {
        storage::TRecordWriter record(reply);
        record.Number(++place).Text(row.Nick).Text(row.City).Text(row.Country1).Text(row.Country2);
        record.Text(row.Sex);
        // The rating goes by hand after the sex, as the last field before the record's end.
        reply += ' ' + online::http::FormatReal(row.Rating);
        record.End();
    }
    return reply;
}

// A card text on the wire: never the card's separators.
std::string CardToken(const QString& stored) {
    // Any "~", "$" or control byte becomes a blank, so a field can never split the "~"-separated
    // card.
    std::string text = storage::Cp1251FromStored(stored);
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '~' || c == '$' || byte < 0x20 || byte == 0x7F) {
            c = ' ';
        }
    }
    return text;
}

std::string CardReply(const TContactCard& card) {
    // Each field is followed by "~", so the reply reads "ok$~a~b~...~$".
    std::string reply = "ok$~";
    for (const QString& field : card) {
        reply += CardToken(field) + '~';
    }
    return reply + '$';
}

TServiceReply Create(TAccountService& service, const TFormFields& fields) {
    TNewAccount account{Value(fields, "nick"),     Value(fields, "pw"),       Value(fields, "city"),
                        Value(fields, "country1"), Value(fields, "country2"), Value(fields, "sex"),
                        Value(fields, "email"),    Value(fields, "R01"),      Value(fields, "R02"),
                        Value(fields, "R03")};
    // A nullopt result is a database failure, and Invalid leaves the switch to be answered "no".
    const auto result = service.Store.Create(account, service.Today());
    if (!result) {
        return DatabaseFailed();
    }
    switch (*result) {
    case TCreateResult::Created:
        return TServiceReply::Text("ok");
    case TCreateResult::NickTaken:
        return TServiceReply::Text("is");
    case TCreateResult::Invalid:
        break;
    }
    return TServiceReply::Text("no");
}

// Every game field must be present and numeric and the rating must parse as a real; if any one is
// missing, the whole save is refused.
std::optional<TWxlGame> SentGame(const TFormFields& fields) {
    const auto kon = fields.Integer(Field("kon"));
    const auto best = fields.Integer(Field("best"));
    const auto ratingText = fields.Value(Field("rating"));
    const auto sessions = fields.Integer(Field("ses"));
    const auto konL = fields.Integer(Field("konl"));
    const auto score = fields.Integer(Field("score"));
    const auto r1 = fields.Integer(Field("R1"));
    const auto r2 = fields.Value(Field("R2"));
    const auto rating = ratingText ? online::http::ReadReal(*ratingText) : std::nullopt;
    if (!kon || !best || !rating || !sessions || !konL || !score || !r1 || !r2) {
        return std::nullopt;
    }
    TWxlGame game;
    game.Kon = *kon;
    game.Best = *best;
    game.Rating = *rating;
    game.Sessions = *sessions;
    game.KonL = *konL;
    game.Score = *score;
    game.R1 = *r1;
    game.R2 = *r2;
    return game;
}

// The requests that need the member's password, once it has been checked.
TServiceReply Authorised(TAccountService& service, TRequestKind kind, const TFormFields& fields,
                         const TProfile& profile) {
    switch (kind) {
    case TRequestKind::SignIn:
        return TServiceReply::Text(ProfileReply(profile));
    case TRequestKind::ReadGame: {
        const auto game = service.Store.ReadGame(profile.Id);
        return game ? TServiceReply::Text(GameReply(*game)) : DatabaseFailed();
    }
    case TRequestKind::SaveGame: {
        const auto sent = SentGame(fields);
        // The sent version goes to the store together with the game, which judges the save against
        // the stored row.
        const auto version = fields.Integer(Field("ver"));
        if (!sent || !version) {
            return TServiceReply::Text("no");
        }
        const auto verdict = service.Store.SaveGame(profile.Id, *sent, *version);
        if (!verdict) {
            return DatabaseFailed();
        }
        return TServiceReply::Text(verdict->Accepted ? "ok" : "no");
    }
    case TRequestKind::AddDide: {
        // Members only spend; new Dide come from the administrator.
        const auto amount = fields.Integer("R04");
        // Only negative amounts are accepted: an R04 of -50 spends 50 from the balance, while 0 or
        // a positive amount is refused with "no".
        if (!amount || *amount >= 0) {
            return TServiceReply::Text("no");
        }
        const auto result =
            service.Store.Spend(profile.Id, -static_cast<long long>(*amount), "spent in the game");
        if (!result) {
            return DatabaseFailed();
        }
        return TServiceReply::Text(*result == TMoveResult::Done ? "ok" : "no");
    }
    case TRequestKind::Transfer: {
        const auto amount = fields.Integer("R04");
        const auto to = fields.Value("to");
        // A transfer needs a positive amount, and unlike the other cases a malformed one is
        // answered 400 rather than "no".
        if (!amount || *amount <= 0 || !to) {
            return BadRequest();
        }
        const auto result = service.Store.Transfer(profile.Id, *to, *amount, "transfer");
        if (!result) {
            return DatabaseFailed();
        }
        switch (*result) {
        case TMoveResult::Done:
            return TServiceReply::Text("ok");
        case TMoveResult::NoRecipient:
            return TServiceReply::Text("no");
        case TMoveResult::Short:
            return TServiceReply::Text("short");
        case TMoveResult::Invalid:
            break;
        }
        // The amount was checked above, so Invalid here can only mean that the sender named
        // themselves as the recipient.
        return TServiceReply::Error(400, "a transfer goes to another member");
    }
    case TRequestKind::SaveCard: {
        std::vector<std::string> card;
        // The order of these names is the order of the card fields the store saves; a field that
        // is not sent is saved empty.
        for (const char* name :
             {"namei", "name2", "about", "telephone", "emailo", "website", "skype", "ok", "vk",
              "telegram", "facebook", "twitter", "instagramm", "youtube"}) {
            card.push_back(Value(fields, name));
        }
        return service.Store.SaveCard(profile.Id, card) ? TServiceReply::Text("ok")
                                                        : DatabaseFailed();
    }
    case TRequestKind::Picture: {
        const std::string encoded = Value(fields, "photo");
        // Decoding stops at any character outside base64, and a failed decode is answered "no"
        // rather than an error.
        const auto decoded = QByteArray::fromBase64Encoding(
            QByteArray::fromRawData(encoded.data(), static_cast<qsizetype>(encoded.size())),
            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return TServiceReply::Text("no");
        }
        const std::string jpeg = decoded.decoded.toStdString();
        // The picture is stored under the nick read from the database, not under the nick text
        // that was sent.
        switch (service.Pictures.Save(profile.Nick.toStdString(), jpeg)) {
        case TPictureResult::Saved:
            return TServiceReply::Text("ok");
        case TPictureResult::NotAccepted:
            return TServiceReply::Text("no");
        case TPictureResult::Failed:
            break;
        }
        return TServiceReply::Error(500, "the picture could not be stored");
    }
    default:
        return BadRequest();
    }
}

TServiceReply WithPassword(TAccountService& service, TRequestKind kind, const TFormFields& fields,
                           const std::string& peer) {
    // The limiter is asked before the password is read, so a blocked address gets 429 even with
    // the right password.
    const auto now = TRateLimiter::TClock::now();
    if (service.Failures.SecondsUntilAllowed(peer, now) > 0) {
        return TServiceReply::Error(429, "too many wrong passwords, try again later");
    }
    const auto nick = fields.Value("nick");
    const auto pw = fields.Value("pw");
    if (!nick || !pw) {
        return BadRequest();
    }
    const auto signIn = service.Store.SignIn(*nick, *pw);
    if (!signIn) {
        return DatabaseFailed();
    }
    if (signIn->first == TSignInResult::Wrong) {
        // Only a wrong password is passed to the failure limiter for this address; a correct one
        // is not.
        service.Failures.Allow(peer, now);
        // Transfer answers a wrong password with 403, because its "no" already means that the
        // recipient does not exist.
        if (kind == TRequestKind::Transfer) {
            return TServiceReply::Error(403, "wrong nick or password");
        }
        return TServiceReply::Text("no");
    }
    return Authorised(service, kind, fields, signIn->second);
}

TServiceReply Handle(TAccountService& service, const TServiceRequest& request) {
    // The kind is taken from the raw parse, which reads the ASCII field names correctly either
    // way; only then is the body parsed again for encoded kinds.
    const TFormFields raw = TFormFields::FromRawBody(request.Body);
    const TRequestKind kind = Classify(raw);
    const TFormFields fields = IsEncoded(kind) ? TFormFields::FromEncodedBody(request.Body) : raw;
    if (NamesPassword(kind)) {
        return WithPassword(service, kind, fields, request.Peer);
    }
    switch (kind) {
    case TRequestKind::Create:
        return Create(service, fields);
    case TRequestKind::TopTen: {
        const auto rows = service.Store.TopTen();
        return rows ? TServiceReply::Text(TopTenReply(*rows)) : DatabaseFailed();
    }
    case TRequestKind::RatingPlace: {
        const auto rating = online::http::ReadReal(Value(fields, Field("rating")));
        if (!rating) {
            return BadRequest();
        }
        const auto place = service.Store.RatingPlace(*rating);
        return place ? TServiceReply::Text("$" + Count(*place)) : DatabaseFailed();
    }
    case TRequestKind::MemberCount: {
        const auto count = service.Store.MemberCount();
        return count ? TServiceReply::Text("$" + Count(*count)) : DatabaseFailed();
    }
    case TRequestKind::ReadDide:
    case TRequestKind::ReadCard: {
        // Reading Dide or a card needs no password. A nick that names no member is answered "no",
        // and only a failed lookup gives 500.
        const auto profile = service.Store.Find(Value(fields, "nick"));
        if (!profile) {
            return DatabaseFailed();
        }
        if (!*profile) {
            return TServiceReply::Text("no");
        }
        if (kind == TRequestKind::ReadDide) {
            return TServiceReply::Text("$" + Count((*profile)->Balance));
        }
        const auto card = service.Store.ReadCard((*profile)->Id);
        return card ? TServiceReply::Text(CardReply(*card)) : DatabaseFailed();
    }
    default:
        return BadRequest();
    }
}

QDate TodayUtc() {
    return QDateTime::currentDateTimeUtc().date();
}

} // namespace

// The body is parsed and classified the same way Handle does it, without touching the store.
bool IsAccountWrite(const TServiceRequest& request) {
    return Writes(Classify(TFormFields::FromRawBody(request.Body)));
}

void RegisterAccountRoutes(TRouteTable& routes, storage::TDatabase& database,
                           TAccountOptions options) {
    // When the options give no clock, the registration date falls back to the UTC date.
    auto service = std::make_shared<TAccountService>(TAccountService{
        TAccountStore(database, options.PasswordIterations), TPictureStore(options.PicturesDir),
        TRateLimiter(options.FailedSignInsPerSecond, options.FailedSignInBurst),
        options.Today ? options.Today : TodayUtc});
    routes.Add("account.php", IsAccountWrite,
               [service](const TServiceRequest& request) { return Handle(*service, request); });
}

} // namespace viz::server::account
