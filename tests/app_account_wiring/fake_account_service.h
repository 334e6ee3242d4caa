/*
 * Stands in for the account service with plain fields a test sets and reads. SignIn answers with
 * `profile` only when both nick and password match it, and the read methods hand back `game`,
 * `card` or `picture`. A successful save overwrites those fields, so a read after it returns what
 * was saved. Only the sign-in, game account, contact card and picture calls are recorded;
 * creating, the top ten, rating place, member count and Dide calls fail at once and leave `calls`
 * untouched.
 */
#pragma once
// An account service in memory for the window tests: it records the calls,
// keeps one contact card, one picture and one game account, and fails the
// calls a test switches off.

#include "online/account/account_service.h"

#include <optional>
#include <string>
#include <vector>

namespace viz::test {

class FakeAccountService final : public online::account::AccountService {
public:
    using TDizIziv = online::account::TDizIziv;
    using TInfo14 = online::account::TInfo14;

    // Fails every creation without recording it, as the other unrecorded methods below fail their
    // calls.
    online::account::CreateResult CreateAccount(const TDizIziv&) override {
        return online::account::CreateResult::Failed;
    }
    std::optional<TDizIziv> SignIn(const std::string& nick, const std::string& pw) override {
        calls.push_back("SignIn");
        if (!reachable || nick != profile.Nick || pw != profile.Pw) {
            return std::nullopt;
        }
        return profile;
    }
    std::optional<std::vector<online::account::TAccountTopRow>> ReadTopTen() override {
        return std::nullopt;
    }
    std::optional<int> ReadRatingPlace(double) override { return std::nullopt; }
    std::optional<int> ReadMemberCount() override { return std::nullopt; }
    std::optional<TWxlGame> ReadGameAccount(const std::string&, const std::string&) override {
        calls.push_back("ReadGameAccount");
        if (!reachable) {
            return std::nullopt;
        }
        return game;
    }
    bool SaveGameAccount(const std::string&, const std::string&, const TWxlGame& saved) override {
        calls.push_back("SaveGameAccount");
        // Each save refused while `failSaves` is above zero uses one up, even when the service is
        // also unreachable: with failSaves = 2 and reachable on, the first two saves return false
        // and the third stores the game.
        if (!reachable || failSaves > 0) {
            if (failSaves > 0) {
                --failSaves;
            }
            return false;
        }
        game = saved;
        return true;
    }
    std::optional<int> ReadDide(const std::string&) override { return std::nullopt; }
    online::account::TransferResult TransferDide(const std::string&, const std::string&,
                                                 const std::string&, int) override {
        return online::account::TransferResult::Failed;
    }
    std::optional<TInfo14> ReadContactCard(const std::string&) override {
        calls.push_back("ReadContactCard");
        if (!reachable) {
            return std::nullopt;
        }
        return card;
    }
    bool SaveContactCard(const std::string&, const std::string&, const TInfo14& sent) override {
        calls.push_back("SaveContactCard");
        if (!reachable) {
            return false;
        }
        // `savedCards` keeps every card sent, in order, while `card` holds only the latest one,
        // which the next ReadContactCard returns.
        savedCards.push_back(sent);
        card = sent;
        return true;
    }
    std::optional<std::string> FetchPicture(const std::string&) override {
        calls.push_back("FetchPicture");
        // An empty `picture` means the member has none, so it reads as a failed fetch.
        if (!reachable || picture.empty()) {
            return std::nullopt;
        }
        return picture;
    }
    bool UploadPicture(const std::string&, const std::string&, const std::string& jpeg) override {
        calls.push_back("UploadPicture");
        if (!reachable || !uploadsWork) {
            return false;
        }
        uploads.push_back(jpeg);
        picture = jpeg;
        return true;
    }

    bool reachable = true;
    bool uploadsWork = true;
    int failSaves = 0;
    TDizIziv profile;
    TInfo14 card;
    TWxlGame game;
    std::string picture;
    std::vector<std::string> calls;
    std::vector<TInfo14> savedCards;
    std::vector<std::string> uploads;
};

} // namespace viz::test
