#pragma once
// What the tournament windows need from the main window: the window context,
// the tournament table service, the tournament state, the signed-in
// account's record, and hooks to the public-address look-up, the game link,
// the flag painter and the World Top Ten.

#include "app/windows/window_context.h"
#include "online/tournament/tournament_state.h"
#include "online/tournament/tournament_top_ten.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace viz::tour {

// The signed-in account's details for the own tournament record
// (Windows-1251 texts; Country is the account's country token).
struct TTourAccount {
    std::string Nick;
    std::string Country = "X";
    std::string City = "X";
    char Sex = 'M';
};

struct TTourContext {
    windows::TWindowContext& Window;
    TTournamentState& State;
    online::tournament::TournamentTableService& Tables;
    TTourAccount Account;
    // Set by the tournament socket's error event (shared with the LAN
    // client); the lobby's watch reports and clears it.
    bool& NoGameNotice;
    // The player's public IPv4 address; empty or nullopt: unknown.
    std::function<std::optional<std::string>()> PublicAddress;
    // Opens the game link to State.TourServerAddress, port
    // State.TourBasePort + table, for seat `seat`. May be empty.
    std::function<void(int table, int seat)> Connect;
    // Sends "disA" when the link is connected and closes it; nothing when
    // there is no link. May be empty.
    std::function<void()> Disconnect;
    // Paints the 14 x 12 flag of a country code ("1-001") at a point; may be
    // empty (no flags).
    std::function<void(QPainter&, QPoint, const std::string& countryCode)> DrawFlag;
    // The purple design's "Top 10": the World Top Ten on the tournament's
    // category. Empty: the tournament top ten opens in every design.
    std::function<void()> OpenWorldTopTen;
    // A message box; empty: the program's message box.
    std::function<void(const QString& text)> ShowMessage;
    // The "Attention" box; empty: the program's Attention box.
    std::function<void(const QString& text)> ShowAttention;
};

} // namespace viz::tour
