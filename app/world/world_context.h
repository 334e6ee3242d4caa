#pragma once
// What the World Top Ten windows need from the main window: the window
// context (settings, resources, sound, program folder), the remembered
// category, the boards, and hooks to the passport window, the flag painter,
// the account and the tournament service.

#include "app/windows/window_context.h"
#include "online/world/world_board_service.h"
#include "online/world/world_categories.h"
#include "online/world/world_list.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace viz::world {

struct TWorldContext {
    windows::TWindowContext& Window;
    // The category of the World Top Ten window, kept for the whole run.
    online::world::TWorldState& State;
    online::world::WorldBoardService& Boards;
    // The passport's nick and city are valid (their lamps are not red);
    // empty: "Send" stays off.
    std::function<bool()> PassportAllowsPosting;
    // Opens the passport window modally; empty: the passport button is
    // disabled.
    std::function<void()> OpenPassport;
    // Paints the 14 x 12 flag of a country code ("1-001") at a point; may be
    // empty (no flags).
    std::function<void(QPainter&, QPoint, const std::string& countryCode)> DrawFlag;
    // The signed-in account's nick and city (Windows-1251), for the rows
    // around the player on the account board; empty or nullopt: not signed in.
    std::function<std::optional<online::world::TWorldPlayer>()> AccountPlayer;
    // The account service's rating Top 10 (category 1) and the tournament
    // table service's Top 10 (category 5); empty or nullopt: the read failed.
    std::function<std::optional<online::world::TWorldList>()> AccountTopTen;
    std::function<std::optional<online::world::TWorldList>()> TournamentTopTen;
    // A message box; empty: QMessageBox.
    std::function<void(const QString& text)> ShowMessage;
    // The "Attention" box; empty: the program's Attention box.
    std::function<void(const QString& text)> ShowAttention;
};

} // namespace viz::world
