#pragma once
// What the statistics window needs from the main window: the window context
// (settings with the passport and the like mark, resources, sound), the
// statistics service, and hooks to save the settings and to ask for a nick.

#include "app/windows/window_context.h"
#include "online/stats/statistics_service.h"

#include <QString>
#include <functional>
#include <optional>

namespace viz::stats {

struct TStatContext {
    windows::TWindowContext& Window;
    online::StatisticsService& Statistics;
    // Writes the settings file; run after a like was counted. May be empty.
    std::function<void()> SaveSettings;
    // Asks for a nick, offering `previous`; nullopt when the player cancels.
    // Empty: an input box titled "Nick".
    std::function<std::optional<QString>(const QString& previous)> AskNick;
    // A message box; empty: QMessageBox.
    std::function<void(const QString& text)> ShowMessage;
};

} // namespace viz::stats
