#pragma once
// The account windows: TFAcc1 (the account: create, sign in and out, results,
// Top 10, Dide, the own and the leader's contact cards) and TFAcc2 (editing
// the contact card and the picture).

#include "app/windows/window_context.h"
#include "online/account/account_service.h"
#include "online/account/account_session.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace viz::account {

struct TAccountContext {
    windows::TWindowContext& Window;
    online::account::AccountService& Service;
    online::account::TAccountSession& Session;
    // Called whenever the state or the player changed (the main window
    // redraws its account indicator, Button5 and caption).
    std::function<void()> AccountChanged;
    // A message box / a Yes-No question; empty: the program's boxes.
    std::function<void(const QString& text)> ShowMessage;
    std::function<bool(const QString& text)> Ask;
    // Opens a web address in the browser; empty: QDesktopServices.
    std::function<void(const std::string& url)> OpenUrl;
    // The "Refill" page of our server.
    std::string RefillUrl;
};

// Shows TFAcc1 modally. `beforeGame`: opened before a game from the menu
// (Button5), where "Play global rating" is enabled while signed in.
void ShowAccountWindow(TAccountContext& context, QWidget* parent, bool beforeGame);

// Shows TFAcc2 (the contact card and the picture) modally.
void ShowContactCardWindow(TAccountContext& context, QWidget* parent);

} // namespace viz::account
