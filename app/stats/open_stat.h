#pragma once
// Opening the statistics window from the main window: the popup item
// "Statistics" and a click on the menu's statistics panel.

#include "app/stats/stat_context.h"

class QWidget;

namespace viz::stats {

// Plays "WOpenFo" and shows the statistics window modally.
void OpenStatistics(QWidget* parent, TStatContext& context);

} // namespace viz::stats
