#pragma once
// An account service for the account window's tests: it records every call
// (with its nick where it has one), answers from the members it holds, and
// fails every call while `reachable` is off.

#include "online/account/account_service.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace viz::account::test {

class ScriptedAccountService final : public online::account::AccountService {
public:
    using TDizIziv = online::account::TDizIziv;
    using TInfo14 = online::account::TInfo14;

    struct TMember {
        TDizIziv Profile;
        TInfo14 Card;
        TWxlGame Game;
        std::string Picture; // JPEG bytes; empty: none
    };

    online::account::CreateResult CreateAccount(const TDizIziv& profile) override;
    std::optional<TDizIziv> SignIn(const std::string& nick, const std::string& pw) override;
    std::optional<std::vector<online::account::TAccountTopRow>> ReadTopTen() override;
    std::optional<int> ReadRatingPlace(double rating) override;
    std::optional<int> ReadMemberCount() override;
    std::optional<TWxlGame> ReadGameAccount(const std::string& nick,
                                            const std::string& pw) override;
    bool SaveGameAccount(const std::string& nick, const std::string& pw,
                         const TWxlGame& game) override;
    std::optional<int> ReadDide(const std::string& nick) override;
    online::account::TransferResult TransferDide(const std::string& nick, const std::string& pw,
                                                 const std::string& to, int amount) override;
    std::optional<TInfo14> ReadContactCard(const std::string& nick) override;
    bool SaveContactCard(const std::string& nick, const std::string& pw,
                         const TInfo14& card) override;
    std::optional<std::string> FetchPicture(const std::string& nick) override;
    bool UploadPicture(const std::string& nick, const std::string& pw,
                       const std::string& jpeg) override;

    // The member's entry (created when missing).
    TMember& Member(const std::string& nick);
    // The calls in order: "ReadTopTen", "ReadContactCard Olga", ...
    std::vector<std::string> calls;
    // How many calls began with `name`.
    int Count(const std::string& name) const;

    bool reachable = true;
    // The create answer for a nick not yet held (a held one is "taken").
    online::account::CreateResult createAnswer = online::account::CreateResult::Created;
    // The transfer answer when the service is reachable; Done moves the Dide.
    std::optional<online::account::TransferResult> transferAnswer;
    std::vector<online::account::TAccountTopRow> top;
    int place = 7;
    int members = 1234;
    std::map<std::string, TMember> held;
    std::vector<TDizIziv> created;
    struct TTransfer {
        std::string From, To;
        int Amount;
    };
    std::vector<TTransfer> transfers;
};

} // namespace viz::account::test
