#pragma once
// The menu screen's moving parts, redrawn by the 20 ms main timer: six small
// tiles beside the two scroll pictures stepping through a six-phase cycle,
// the time clock, and the statistics panel once a minute. Every picture is
// decoded once, when the animation is created, and the tiles' pictures are
// finished once for their places, so a step only hands them over.

#include "app/menu/stats_panel_figure.h"
#include "table/controls/image_control.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"

#include <QImage>
#include <QTime>
#include <array>
#include <map>
#include <string>

namespace viz::app {

class TMenuAnimation {
public:
    static constexpr int kTileWidth = 20;
    static constexpr int kTileHeight = 30;
    using TTiles = std::array<table::TImageControl*, 6>;

    explicit TMenuAnimation(const table::TResources& resources);

    // The places of the three tiles beside a scroll picture at `scroll`.
    static std::array<QRect, 3> TilePlaces(const QRect& scroll);

    // Shows each tile's frame of the current phase over the background and
    // marks the tile for the next repaint, then moves to the next phase. The
    // six pictures of every phase are made once for the tiles' places and
    // the background. Nothing without tile frames.
    void StepTiles(const TTiles& tiles, const table::TTableRenderer& renderer);
    int Phase() const { return phase_; }

    // The time clock "hh nn"; the separator is shown in the second half of
    // each second, so it blinks. The clock is drawn only when what it shows
    // changes, unless `always` (a newly placed clock).
    void DrawTimeClock(table::TImageControl& clock, const table::TTableRenderer& renderer,
                       const QTime& now, bool always = false);
    // The statistics panel over its face, showing `content`.
    void DrawStatsPanel(table::TImageControl& panel, const table::TTableRenderer& renderer,
                        const TStatsPanelContent& content) const;

private:
    const QImage& Picture(const std::string& name) const;
    // Makes the tiles' pictures anew when a tile moved or the background
    // changed.
    void MakeTileImages(const TTiles& tiles, const table::TTableRenderer& renderer);

    const table::TResources& resources_;
    QImage tileFrames_;
    int phase_ = 0;
    // The tiles' finished pictures by phase and tile, and the places and
    // background they were made for.
    std::array<std::array<QImage, 6>, 6> tileImages_;
    std::array<QRect, 6> tilePlaces_{};
    qint64 tileBackground_ = -1;
    int clockShown_ = -1; // minutes of the day * 2 + separator on
    mutable std::map<std::string, QImage, std::less<>> pictures_;
};

} // namespace viz::app
