#pragma once
// The account service over HTTP: every request posted to the account
// address (the one the settings hold, which the service directory may have
// redirected), pictures fetched from the pictures folder.

#include "online/account/account_service.h"
#include "online/http/service_post.h"

#include <functional>
#include <map>
#include <string>

namespace viz::online::account {

class HttpAccountService final : public AccountService {
public:
    // `address` is asked at every request (say, the settings' AccPath);
    // an empty address fails the request without sending it. `client` must
    // outlive this object.
    HttpAccountService(http::HttpClient& client, std::function<std::string()> address,
                       std::string picturesFolder);

    CreateResult CreateAccount(const TDizIziv& profile) override;
    std::optional<TDizIziv> SignIn(const std::string& nick, const std::string& pw) override;
    std::optional<std::vector<TAccountTopRow>> ReadTopTen() override;
    std::optional<int> ReadRatingPlace(double rating) override;
    std::optional<int> ReadMemberCount() override;
    std::optional<TWxlGame> ReadGameAccount(const std::string& nick,
                                            const std::string& pw) override;
    bool SaveGameAccount(const std::string& nick, const std::string& pw,
                         const TWxlGame& game) override;
    std::optional<int> ReadDide(const std::string& nick) override;
    TransferResult TransferDide(const std::string& nick, const std::string& pw,
                                const std::string& to, int amount) override;
    std::optional<TInfo14> ReadContactCard(const std::string& nick) override;
    bool SaveContactCard(const std::string& nick, const std::string& pw,
                         const TInfo14& card) override;
    std::optional<std::string> FetchPicture(const std::string& nick) override;
    bool UploadPicture(const std::string& nick, const std::string& pw,
                       const std::string& jpeg) override;

private:
    // The reply's body, or nullopt when there is no address or the request
    // failed.

    http::TServicePost post_;
    std::string picturesFolder_;
    // The game account's version as last read or saved, by nick (nicks are
    // unique without regard to the case of their letters).
    std::map<std::string, int> versions_;
};

} // namespace viz::online::account
