/*
 * Turns a board place into a bonus and credits it to the account whose nick posted the result. The
 * credit goes through the account store, inside the caller's transaction.
 */
#include "server/world/account_board_bonus.h"

#include "server/account/account_store.h"

#include <string>

namespace viz::server::world {

long long AccountBoardBonus(long long place) {
    if (place == 1) {
        return 25;
    }
    // Places 2 to 10 earn 10; zero, negative and places above 10 earn 0.
    return place >= 2 && place <= 10 ? 10 : 0;
}

bool CreditAccountBoardBonus(storage::TDatabase& database, std::string_view nick, long long place) {
    const long long bonus = AccountBoardBonus(place);
    if (bonus == 0) {
        return true;
    }
    account::TAccountStore accounts(database);
    const auto member = accounts.Find(nick);
    // An empty outer optional means the lookup failed, not that the nick is unknown.
    if (!member) {
        return false;
    }
    if (!*member) {
        return true; // not an account: no bonus
    }
    const std::optional<account::TMoveResult> credited = accounts.CreditInTransaction(
        (*member)->Id, bonus, "World Top Ten place " + std::to_string(place));
    // A missing result or any result other than Done counts as a failure.
    return credited == account::TMoveResult::Done;
}

} // namespace viz::server::world
