#pragma once
// Account passwords as the server keeps them: PBKDF2-HMAC-SHA256 over a
// random 16-byte salt of each account, with the iteration count stored beside
// the hash so it can be raised later without locking anyone out. PBKDF2 is
// what Qt already brings (QPasswordDigestor), so no new library is needed.

#include <QByteArray>
#include <string_view>

namespace viz::server::account {

// About 10 ms of processor time for one check (bench/account_bench): slow
// enough that a stolen database is costly to search, fast enough for a
// sign-in. Qt's PBKDF2 runs about 1.7 us per iteration here.
inline constexpr int kPasswordIterations = 6000;

struct TPasswordHash {
    QByteArray Salt; // 16 bytes
    QByteArray Hash; // 32 bytes
    int Iterations = kPasswordIterations;
};

// A hash of `password` (Windows-1251 bytes) with a new random salt.
TPasswordHash HashPassword(std::string_view password, int iterations = kPasswordIterations);

// Whether `password` gives `stored`; the comparison takes the same time
// wherever the hashes differ.
bool PasswordMatches(std::string_view password, const TPasswordHash& stored);

// Spends the time of one check, for a nick that has no account, so the
// answer's timing does not tell which nicks exist.
void SpendCheckTime(std::string_view password, int iterations = kPasswordIterations);

} // namespace viz::server::account
