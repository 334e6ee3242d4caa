#pragma once
// The account service as the windows and the rated games use it. Every call
// is one request (a transfer is one request too) and never throws; a failed
// request gives nullopt, false or Failed, and the caller keeps the values it
// had. The HTTP implementation lives beside this file; tests may use their
// own.

#include "engine/scoring.h"
#include "online/account/account_records.h"

#include <optional>
#include <string>
#include <vector>

namespace viz::online::account {

enum class CreateResult { Created, NickTaken, Failed };
enum class TransferResult { Done, NoSuchMember, NotEnoughDide, Failed };

class AccountService {
public:
    virtual ~AccountService() = default;

    // "create account" with the profile's fields (the date, R01..R06 as the
    // caller set them).
    virtual CreateResult CreateAccount(const TDizIziv& profile) = 0;
    // "sign in / read profile": the profile (Nick and Pw as given, the
    // contact card empty), or nullopt when the service said "no" or failed.
    virtual std::optional<TDizIziv> SignIn(const std::string& nick, const std::string& pw) = 0;
    virtual std::optional<std::vector<TAccountTopRow>> ReadTopTen() = 0;
    virtual std::optional<int> ReadRatingPlace(double rating) = 0;
    virtual std::optional<int> ReadMemberCount() = 0;

    // The game account of this game. A save is accepted only over the
    // version last read by this service object for that nick (two copies
    // signed in at once cannot overwrite each other's result); read again
    // after a refused save.
    virtual std::optional<TWxlGame> ReadGameAccount(const std::string& nick,
                                                    const std::string& pw) = 0;
    virtual bool SaveGameAccount(const std::string& nick, const std::string& pw,
                                 const TWxlGame& game) = 0;

    virtual std::optional<int> ReadDide(const std::string& nick) = 0;
    // Moves `amount` Dide from the signed-in player to `to`, all or nothing.
    virtual TransferResult TransferDide(const std::string& nick, const std::string& pw,
                                        const std::string& to, int amount) = 0;

    virtual std::optional<TInfo14> ReadContactCard(const std::string& nick) = 0;
    virtual bool SaveContactCard(const std::string& nick, const std::string& pw,
                                 const TInfo14& card) = 0;

    // The member's picture (JPEG bytes), or nullopt when there is none or the
    // request failed.
    virtual std::optional<std::string> FetchPicture(const std::string& nick) = 0;
    // Uploads the player's own picture (a 200 x 250 JPEG).
    virtual bool UploadPicture(const std::string& nick, const std::string& pw,
                               const std::string& jpeg) = 0;
};

// The service of a build or a run without a server: every request fails.
class UnreachableAccountService final : public AccountService {
public:
    CreateResult CreateAccount(const TDizIziv&) override { return CreateResult::Failed; }
    std::optional<TDizIziv> SignIn(const std::string&, const std::string&) override { return {}; }
    std::optional<std::vector<TAccountTopRow>> ReadTopTen() override { return {}; }
    std::optional<int> ReadRatingPlace(double) override { return {}; }
    std::optional<int> ReadMemberCount() override { return {}; }
    std::optional<TWxlGame> ReadGameAccount(const std::string&, const std::string&) override {
        return {};
    }
    bool SaveGameAccount(const std::string&, const std::string&, const TWxlGame&) override {
        return false;
    }
    std::optional<int> ReadDide(const std::string&) override { return {}; }
    TransferResult TransferDide(const std::string&, const std::string&, const std::string&,
                                int) override {
        return TransferResult::Failed;
    }
    std::optional<TInfo14> ReadContactCard(const std::string&) override { return {}; }
    bool SaveContactCard(const std::string&, const std::string&, const TInfo14&) override {
        return false;
    }
    std::optional<std::string> FetchPicture(const std::string&) override { return {}; }
    bool UploadPicture(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
};

} // namespace viz::online::account
