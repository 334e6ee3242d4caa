/*
 * Hashes and checks passwords with PBKDF2-HMAC-SHA256 through Qt. HashPassword draws a fresh salt
 * from the system generator and keeps it beside the iteration count and the derived key.
 * PasswordMatches derives again with the stored salt and count, then compares every byte.
 * SpendCheckTime runs one derivation and drops its result.
 */
#include "server/account/password_hash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <algorithm>

namespace viz::server::account {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// Counts below 1 are raised to 1, so at least one iteration always runs; the key is always
// kHashBytes long.
QByteArray Derive(std::string_view password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256,
        QByteArray(password.data(), static_cast<qsizetype>(password.size())), salt,
        std::max(iterations, 1), kHashBytes);
}

// Every byte is looked at, whatever the first difference.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

} // namespace

TPasswordHash HashPassword(std::string_view password, int iterations) {
    TPasswordHash hash;
    // Four 32-bit words make the 16 salt bytes.
    quint32 words[kSaltBytes / 4];
    QRandomGenerator::system()->fillRange(words);
    hash.Salt = QByteArray(reinterpret_cast<const char*>(words), kSaltBytes);
    hash.Iterations = iterations;
    hash.Hash = Derive(password, hash.Salt, iterations);
    return hash;
}

bool PasswordMatches(std::string_view password, const TPasswordHash& stored) {
    // A record with a non-positive count, no salt or a hash of the wrong length never matches,
    // whatever the password.
    if (stored.Iterations <= 0 || stored.Salt.isEmpty() || stored.Hash.size() != kHashBytes) {
        return false;
    }
    return SameBytes(Derive(password, stored.Salt, stored.Iterations), stored.Hash);
}

void SpendCheckTime(std::string_view password, int iterations) {
    static const QByteArray kNoSalt(kSaltBytes, '\0');
    (void)Derive(password, kNoSalt, iterations);
}

} // namespace viz::server::account
