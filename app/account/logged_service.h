#pragma once
// The account service as the account window hands it to the account's
// sequences: every call goes to the real service, and the window learns
// which of the reads inside a sequence failed (its pages show "No Connect"
// there).

#include "online/account/account_service.h"

namespace viz::account {

class TLoggedService final : public online::account::AccountService {
public:
    explicit TLoggedService(online::account::AccountService& service) : service_(service) {}

    // The outcome of the last read of each kind; true until one failed.
    bool GameRead = true;
    bool CardRead = true;
    bool DideRead = true;

    online::account::CreateResult CreateAccount(const online::account::TDizIziv& p) override;
    std::optional<online::account::TDizIziv> SignIn(const std::string& nick,
                                                    const std::string& pw) override;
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
    std::optional<online::account::TInfo14> ReadContactCard(const std::string& nick) override;
    bool SaveContactCard(const std::string& nick, const std::string& pw,
                         const online::account::TInfo14& card) override;
    std::optional<std::string> FetchPicture(const std::string& nick) override;
    bool UploadPicture(const std::string& nick, const std::string& pw,
                       const std::string& jpeg) override;

private:
    online::account::AccountService& service_;
};

} // namespace viz::account
