/*
 * Implements the account service by building each request body with the account request helpers,
 * sending it through the service post and reading the reply with the account reply readers; a
 * missing reply becomes the call's failure value (nullopt, false or Failed). Reading a game
 * account remembers its version in versions_ under the nick in lowercase, and SaveGameAccount
 * sends that version and counts it up after an accepted save, so a save works only after a read of
 * the same nick. Pictures bypass the post: they are fetched with a plain GET from the pictures
 * folder and must look like a JPEG.
 */
#include "online/account/http_account_service.h"

#include "online/account/account_requests.h"
#include "online/http/reply_grammar.h"
#include "online/profile/field_rules.h"

#include <algorithm>

namespace viz::online::account {
namespace {

// Only the ASCII letters A to Z are lowered, so "Bob" and "BOB" share one versions_ entry; every
// other byte stays as it is.
std::string NickKey(const std::string& nick) {
    std::string key = nick;
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

// Only a nick of the nick's characters names a picture: anything else
// could step out of the pictures folder.
bool UsableInPath(const std::string& nick) {
    // Each byte is widened through unsigned char, so bytes above 127 reach IsNickCharacter as 128
    // to 255 and not as negative values; an empty nick is refused before any byte is checked.
    return !nick.empty() && std::all_of(nick.begin(), nick.end(), [](char c) {
        return profile::IsNickCharacter(static_cast<unsigned char>(c));
    });
}

} // namespace

// The address function goes to the post, which asks it again at each request; the pictures folder
// is joined to nick and ".jpg" with no separator added, so it must carry its own trailing one.
HttpAccountService::HttpAccountService(http::HttpClient& client,
                                       std::function<std::string()> address,
                                       std::string picturesFolder)
    : post_(client, std::move(address)), picturesFolder_(std::move(picturesFolder)) {}

CreateResult HttpAccountService::CreateAccount(const TDizIziv& profile) {
    const auto reply = post_.Raw(CreateAccountBody(profile));
    return reply ? ReadCreateReply(*reply) : CreateResult::Failed;
}

std::optional<TDizIziv> HttpAccountService::SignIn(const std::string& nick, const std::string& pw) {
    const auto reply = post_.Fields(SignInFields(nick, pw));
    if (!reply) {
        return std::nullopt;
    }
    return ReadProfileReply(*reply, nick, pw);
}

std::optional<std::vector<TAccountTopRow>> HttpAccountService::ReadTopTen() {
    const auto reply = post_.Fields(TopTenFields());
    if (!reply) {
        return std::nullopt;
    }
    return ReadTopTenReply(*reply);
}

// The place, like the member count below, is the number after the reply's last "$", as
// NumberAfterLastDollar reads it.
std::optional<int> HttpAccountService::ReadRatingPlace(double rating) {
    const auto reply = post_.Raw(RatingPlaceBody(rating));
    return reply ? http::NumberAfterLastDollar(*reply) : std::nullopt;
}

std::optional<int> HttpAccountService::ReadMemberCount() {
    const auto reply = post_.Raw(MemberCountBody());
    return reply ? http::NumberAfterLastDollar(*reply) : std::nullopt;
}

std::optional<TWxlGame> HttpAccountService::ReadGameAccount(const std::string& nick,
                                                            const std::string& pw) {
    const auto reply = post_.Fields(ReadGameAccountFields(nick, pw));
    if (!reply) {
        return std::nullopt;
    }
    auto read = ReadGameAccountReply(*reply);
    if (!read) {
        return std::nullopt;
    }
    // The version is stored only after the reply reads, so a failed read never replaces the
    // version of an earlier good read.
    versions_[NickKey(nick)] = read->Version;
    return std::move(read->Game);
}

bool HttpAccountService::SaveGameAccount(const std::string& nick, const std::string& pw,
                                         const TWxlGame& game) {
    // The version can come from a read or save of this nick in any letter case, since NickKey
    // lowers the letters A to Z.
    const auto version = versions_.find(NickKey(nick));
    if (version == versions_.end()) {
        return false; // nothing read to save over
    }
    const auto reply = post_.Raw(SaveGameAccountBody(nick, pw, game, version->second));
    if (!reply || !ReadOkReply(*reply)) {
        return false;
    }
    // For example, a read version 7 makes the save send 7 and leaves 8 for the next save without a
    // new read; a refused save leaves the version unchanged.
    ++version->second; // the service counts every accepted save
    return true;
}

std::optional<int> HttpAccountService::ReadDide(const std::string& nick) {
    const auto reply = post_.Fields(ReadDideFields(nick));
    return reply ? ReadDideReply(*reply) : std::nullopt;
}

TransferResult HttpAccountService::TransferDide(const std::string& nick, const std::string& pw,
                                                const std::string& to, int amount) {
    // A zero or negative amount fails before any request is sent.
    if (amount <= 0) {
        return TransferResult::Failed;
    }
    const auto reply = post_.Raw(TransferBody(nick, pw, to, amount));
    return reply ? ReadTransferReply(*reply) : TransferResult::Failed;
}

std::optional<TInfo14> HttpAccountService::ReadContactCard(const std::string& nick) {
    const auto reply = post_.Fields(ReadContactCardFields(nick));
    return reply ? ReadContactCardReply(*reply) : std::nullopt;
}

bool HttpAccountService::SaveContactCard(const std::string& nick, const std::string& pw,
                                         const TInfo14& card) {
    const auto reply = post_.Raw(SaveContactCardBody(nick, pw, card));
    return reply && ReadOkReply(*reply);
}

std::optional<std::string> HttpAccountService::FetchPicture(const std::string& nick) {
    // Without a pictures folder, or with a nick that fails UsableInPath, no request is made.
    if (picturesFolder_.empty() || !UsableInPath(nick)) {
        return std::nullopt;
    }
    http::THttpReply reply = post_.Client().Get(picturesFolder_ + nick + ".jpg");
    // A failed GET and a body that LooksLikeJpeg rejects both give nullopt, so only an accepted
    // body is returned.
    if (!reply.Ok || !LooksLikeJpeg(reply.Body)) {
        return std::nullopt;
    }
    return std::move(reply.Body);
}

bool HttpAccountService::UploadPicture(const std::string& nick, const std::string& pw,
                                       const std::string& jpeg) {
    // The picture is checked before it goes into the body, so a body that is not a JPEG is refused
    // without a request.
    if (!LooksLikeJpeg(jpeg)) {
        return false;
    }
    const auto reply = post_.Raw(UploadPictureBody(nick, pw, jpeg));
    return reply && ReadOkReply(*reply);
}

} // namespace viz::online::account
