#pragma once
// The requests of the account service: the body of each one, in the order
// of its fields, and the reading of each reply. "A" requests are raw bodies
// (Windows-1251 bytes as given), "B" requests field texts (UTF-8 lines that
// the client percent-encodes). Replies are untrusted Windows-1251 text;
// nothing here throws.

#include "online/account/account_records.h"
#include "online/account/account_service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::online::account {

// --- bodies -------------------------------------------------------------

// A: nick, pw, city, country1, country2, sex, email, dater, R01..R06.
std::string CreateAccountBody(const TDizIziv& profile);
// B: nick, pw, label0=0.
std::string SignInFields(const std::string& nick, const std::string& pw);
// B: crdzd3kon=0.
std::string TopTenFields();
// A: crdzd3rating=<real>.
std::string RatingPlaceBody(double rating);
// A: label1=0.
std::string MemberCountBody();
// B: nick, pw, crdzd3best=0.
std::string ReadGameAccountFields(const std::string& nick, const std::string& pw);
// A: nick, pw, crdzd3kon, best, rating, ses, konl, score, R1, R2, ver.
std::string SaveGameAccountBody(const std::string& nick, const std::string& pw,
                                const TWxlGame& game, int version);
// B: nick, labelwxlread=0.
std::string ReadDideFields(const std::string& nick);
// A: nick, pw, labelwxlsave=0, R04=amount.
std::string AddDideBody(const std::string& nick, const std::string& pw, int amount);
// A: nick, pw, labelwxltransfer=0, to, R04=amount.
std::string TransferBody(const std::string& nick, const std::string& pw, const std::string& to,
                         int amount);
// B: nick, labelinforead=0.
std::string ReadContactCardFields(const std::string& nick);
// A: nick, pw, labelinfosave=0 and the fourteen fields (namei .. youtube),
// each cut to its limit with "$", "~" and "&" made blanks.
std::string SaveContactCardBody(const std::string& nick, const std::string& pw,
                                const TInfo14& card);
// A: nick, pw, labelphotosave=0, photo=<base64 of the JPEG>.
std::string UploadPictureBody(const std::string& nick, const std::string& pw,
                              std::string_view jpeg);

// A contact-card text as it is sent: cut to `limit` bytes, "$", "~" and
// "&" replaced by blanks (they separate the card's fields and the body's).
std::string CardFieldForWire(std::string_view text, int limit);

// --- replies ------------------------------------------------------------

// "ok" created, "is" taken (tested after "ok", so it wins), else failed.
CreateResult ReadCreateReply(std::string_view reply);

// The profile after the first "$" (blank-separated City .. R06), on top of
// the pre-set values (nick and pw as given, "#" texts, "#" sex, date
// "00.00.0000", numbers 0). nullopt when the part before the first "$"
// holds "no" or there is no "$" at all.
std::optional<TDizIziv> ReadProfileReply(std::string_view reply, const std::string& nick,
                                         const std::string& pw);

// Up to ten "$ ... *" records: 1 place, 2 nick, 3 city, 4 country1,
// 5 country2 (the one kept), 6 sex, 7 rating. A record without a nick is
// skipped.
std::vector<TAccountTopRow> ReadTopTenReply(std::string_view reply);

// The game account with the version the service gave it.
struct TGameAccountRead {
    TWxlGame Game;
    int Version = 0;
};

// The record after the first "$" up to "*": 1 Kon, 2 Best, 3 Rating,
// 4 Sessions, 5 KonL, 6 Score, 7 R1, 8 R2, 9 version. Pre-set: 0
// everywhere, PlayNow "N", R2 "#". nullopt on "no" before the first "$",
// without "$", or when a number does not read (a half-read record must not
// be saved back). A missing version token reads as 0.
std::optional<TGameAccountRead> ReadGameAccountReply(std::string_view reply);

// "ok" anywhere.
bool ReadOkReply(std::string_view reply);

// The balance after the first "$"; nullopt on "no" before it, without "$"
// or without a number.
std::optional<int> ReadDideReply(std::string_view reply);

// "ok" done, "no" no such member, "short" not enough Dide, anything else
// failed. The markers are tested in this order and a later one wins, so a
// refusal is never read as a success.
TransferResult ReadTransferReply(std::string_view reply);

// The card between the first and the next "$", fields separated by "~"
// ("~" before the first and after the last one). nullopt on "no" before the
// first "$" or without "$".
std::optional<TInfo14> ReadContactCardReply(std::string_view reply);

// True when the bytes start like a JPEG file (FF D8).
bool LooksLikeJpeg(std::string_view bytes);

} // namespace viz::online::account
