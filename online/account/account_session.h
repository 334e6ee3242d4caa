#pragma once
// The account of this run, one record owned by the main window: who is
// signed in, in which state, the game account as last read, and the figures
// the account window shows.

#include "engine/scoring.h"
#include "online/account/account_records.h"

#include <optional>
#include <vector>

namespace viz::online::account {

struct TAccountSession {
    AccountState State = AccountState::SignedOut;
    TDizIziv Player;                    // the signed-in player (valid when not SignedOut)
    TWxlGame Game;                      // this game's account as last read
    std::optional<int> Place;           // the rating place as last read
    std::optional<int> MemberCount;     // as last read
    std::vector<TAccountTopRow> TopTen; // as last read (empty: none or failed)
    bool UserFileWritten = false;       // "DizIziv.wxl" holds this player

    bool SignedIn() const { return State != AccountState::SignedOut; }
};

} // namespace viz::online::account
