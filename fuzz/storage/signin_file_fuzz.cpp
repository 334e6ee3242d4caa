// Feeds arbitrary bytes to the sign-in file reader, the file of settlements
// waiting for the next sign-in and the text cipher that guards the stored
// password: nothing may crash or hang, and what they read, written and read
// again, must be what they read.

#include "online/account/pending_settlement.h"
#include "online/account/user_file.h"
#include "storage/text_cipher.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

namespace a = viz::online::account;

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16)
        return 0; // each of these files is a few short lines
    const std::string_view bytes(reinterpret_cast<const char*>(data), data ? size : 0);

    if (const auto user = a::ParseUserFile(bytes)) {
        Check(!user->Nick.empty() && a::CleanStoredPassword(user->Pw) == user->Pw);
        const auto again = a::ParseUserFile(a::FormatUserFile(user->Nick, user->Pw));
        Check(again && again->Nick == user->Nick && again->Pw == user->Pw);
    }

    for (const std::uint16_t key : {a::kUserFileKey, std::uint16_t{0}}) {
        if (const auto plain = viz::storage::TryDecipher(bytes, key)) {
            Check(viz::storage::TryDecipher(viz::storage::Encipher(*plain, key), key) == plain);
            Check(viz::storage::Decipher(bytes, key) == *plain);
        } else {
            Check(viz::storage::Decipher(bytes, key).empty());
        }
    }

    const auto entries = a::ParsePendingSettlements(bytes);
    Check(a::ParsePendingSettlements(a::FormatPendingSettlements(entries)) == entries);
    return 0;
}
