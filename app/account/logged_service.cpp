/*
 * Forwards every AccountService call unchanged to the wrapped service and returns its result as it
 * is. Three reads also record whether they produced a value: the game account in GameRead, the
 * contact card in CardRead and the dide balance in DideRead. The owner can then tell afterwards
 * which of them failed. Each flag reflects only the most recent read of its kind, so a later
 * success clears an earlier failure.
 */
#include "app/account/logged_service.h"

namespace viz::account {

namespace acc = online::account;

// Writes, sign-in and the other reads are passed through without touching any flag.
acc::CreateResult TLoggedService::CreateAccount(const acc::TDizIziv& p) {
    return service_.CreateAccount(p);
}

std::optional<acc::TDizIziv> TLoggedService::SignIn(const std::string& nick,
                                                    const std::string& pw) {
    return service_.SignIn(nick, pw);
}

std::optional<std::vector<acc::TAccountTopRow>> TLoggedService::ReadTopTen() {
    return service_.ReadTopTen();
}

std::optional<int> TLoggedService::ReadRatingPlace(double rating) {
    return service_.ReadRatingPlace(rating);
}

std::optional<int> TLoggedService::ReadMemberCount() {
    return service_.ReadMemberCount();
}

std::optional<TWxlGame> TLoggedService::ReadGameAccount(const std::string& nick,
                                                        const std::string& pw) {
    std::optional<TWxlGame> game = service_.ReadGameAccount(nick, pw);
    GameRead = game.has_value();
    return game;
}

bool TLoggedService::SaveGameAccount(const std::string& nick, const std::string& pw,
                                     const TWxlGame& game) {
    return service_.SaveGameAccount(nick, pw, game);
}

// An empty optional counts as a failure, not a balance of zero.
std::optional<int> TLoggedService::ReadDide(const std::string& nick) {
    std::optional<int> balance = service_.ReadDide(nick);
    DideRead = balance.has_value();
    return balance;
}

acc::TransferResult TLoggedService::TransferDide(const std::string& nick, const std::string& pw,
                                                 const std::string& to, int amount) {
    return service_.TransferDide(nick, pw, to, amount);
}

// CardRead follows only whether a card came back, not what the card contains.
std::optional<acc::TInfo14> TLoggedService::ReadContactCard(const std::string& nick) {
    std::optional<acc::TInfo14> card = service_.ReadContactCard(nick);
    CardRead = card.has_value();
    return card;
}

bool TLoggedService::SaveContactCard(const std::string& nick, const std::string& pw,
                                     const acc::TInfo14& card) {
    return service_.SaveContactCard(nick, pw, card);
}

std::optional<std::string> TLoggedService::FetchPicture(const std::string& nick) {
    return service_.FetchPicture(nick);
}

bool TLoggedService::UploadPicture(const std::string& nick, const std::string& pw,
                                   const std::string& jpeg) {
    return service_.UploadPicture(nick, pw, jpeg);
}

} // namespace viz::account
