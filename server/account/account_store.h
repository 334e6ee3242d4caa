#pragma once
// Player accounts in the database: the profile with its password hash, the
// contact card, the game accounts, and the Dide ledger. The ledger is the
// truth about a balance (what came in minus what went out); each account
// keeps the sum as a cached balance, changed in the same transaction as the
// ledger, so reads and the overdraft check cost one row. Texts come in as
// Windows-1251 bytes and are stored as UTF-8, made neutral and cut first.

#include "server/account/game_account_rules.h"
#include "server/account/password_hash.h"
#include "server/storage/database.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::server::account {

// This game's field prefix and the key of its game accounts.
inline constexpr std::string_view kGamePrefix = "crdzd3";

// A password: 4 to 12 nick characters.
bool IsValidPassword(std::string_view password);

// A new account's profile as the game sends it (Windows-1251 bytes).
struct TNewAccount {
    std::string Nick, Pw, City, Country1, Country2, Sex, EMail, R01, R02, R03;
};

struct TProfile {
    long long Id = 0;
    QString Nick, City, Country1, Country2, Sex, EMail, R01, R02, R03;
    QDate Registered;
    long long Balance = 0; // the cached balance
    int R05 = 0, R06 = 0;
};

// The fourteen texts of a contact card, in the game's order.
inline constexpr std::size_t kCardFields = 14;
using TContactCard = std::array<QString, kCardFields>;
inline constexpr std::array<std::size_t, kCardFields> kCardLimits = {20, 20, 50, 20, 50, 50, 50,
                                                                     50, 50, 50, 60, 50, 50, 50};

// A row of the account Top 10.
struct TTopRow {
    QString Nick, City, Country1, Country2, Sex;
    double Rating = 0;
};

enum class TCreateResult { Created, NickTaken, Invalid };
enum class TSignInResult { Ok, Wrong };
enum class TMoveResult { Done, NoRecipient, Short, Invalid };

// A ledger row.
struct TLedgerRow {
    long long Id = 0;
    std::optional<long long> From, To;
    long long Amount = 0;
    QString Reason;
};

// Every call returns nullopt (or false) when the database fails; the
// database's LastError says why.
class TAccountStore {
public:
    explicit TAccountStore(storage::TDatabase& database, int iterations = kPasswordIterations)
        : database_(database), iterations_(iterations) {}

    // A new account with a balance of 0 and an empty game account, registered
    // on `today`.
    std::optional<TCreateResult> Create(const TNewAccount& account, QDate today);

    // The account of `nick` (any case); an empty optional inside when there is
    // none.
    std::optional<std::optional<TProfile>> Find(std::string_view nick);

    // The account when `password` is its password. Takes the time of a check
    // whether or not the nick exists.
    std::optional<std::pair<TSignInResult, TProfile>> SignIn(std::string_view nick,
                                                             std::string_view password);

    std::optional<long long> MemberCount();
    // The best ten of this game by rating, of those who played a game; equal
    // ratings: more games first, then the older account.
    std::optional<std::vector<TTopRow>> TopTen();
    // 1 + the players of this game with a higher rating.
    std::optional<long long> RatingPlace(double rating);

    // The game account (zeros and version 0 when the account never saved one).
    std::optional<TStoredGame> ReadGame(long long accountId);
    // Saves `sent` over version `version` when JudgeGameSave accepts it; the
    // verdict (refused: why).
    std::optional<TSaveVerdict> SaveGame(long long accountId, const TWxlGame& sent,
                                         long long version);

    // Texts as sent; "$", "~" and control characters become blanks, each
    // field is cut to its limit.
    bool SaveCard(long long accountId, const std::vector<std::string>& fields);
    // All empty when the member never saved one.
    std::optional<TContactCard> ReadCard(long long accountId);

    // Moves `amount` (> 0) Dide from `from` to the account of `toNick` in one
    // transaction: ledger row and both balances, or nothing.
    std::optional<TMoveResult> Transfer(long long from, std::string_view toNick, long long amount,
                                        std::string_view reason);
    // Takes `amount` (> 0) Dide out of the club (spent on something).
    std::optional<TMoveResult> Spend(long long from, long long amount, std::string_view reason);
    // Brings `amount` (> 0) new Dide into the account (from nobody).
    std::optional<TMoveResult> Credit(long long to, long long amount, std::string_view reason);
    // The same inside the caller's open transaction, so the credit commits or
    // rolls back with the caller's other writes.
    std::optional<TMoveResult> CreditInTransaction(long long to, long long amount,
                                                   std::string_view reason);

    // The balance as the ledger gives it.
    std::optional<long long> LedgerBalance(long long accountId);
    std::optional<std::vector<TLedgerRow>> Ledger(long long accountId);

private:
    // One ledger row and the balances it changes, in a transaction of its own.
    std::optional<TMoveResult> Move(std::optional<long long> from, std::optional<long long> to,
                                    long long amount, std::string_view reason);
    // The same within the caller's transaction (which is rolled back unless
    // this gives Done).
    std::optional<TMoveResult> MoveInTransaction(std::optional<long long> from,
                                                 std::optional<long long> to, long long amount,
                                                 std::string_view reason);
    std::optional<TProfile> ReadProfile(QSqlQuery& query);

    storage::TDatabase& database_;
    int iterations_;
};

} // namespace viz::server::account
