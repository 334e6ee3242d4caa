#pragma once
// Drawing of the menu's statistics panel over its face "GClockBG": the icon,
// the figure's digits, the label, the unit letter and the flag.

#include "app/menu/stats_panel_figure.h"

#include <QImage>
#include <QString>
#include <functional>
#include <string>

class QPainter;

namespace viz::app {

// Looks a picture up by name; a missing picture is a null image.
using TPictureLookup = std::function<const QImage&(const std::string& name)>;

// Paints the content onto a 115 x 64 panel that already shows its face.
void PaintStatsPanel(QPainter& painter, const TStatsPanelContent& content,
                     const TPictureLookup& picture);

// The hint as the panel's tool tip: always shown as plain text, so a nick
// that looks like markup is shown as it is.
QString StatsPanelToolTip(const std::string& utf8Hint);

} // namespace viz::app
