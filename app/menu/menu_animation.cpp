/*
 * Draws the menu's timer-driven pictures into image controls. The tile strip is keyed once, at
 * construction. MakeTileImages composes each of the six tiles' frames for all six phases over the
 * background crop under the tile, so StepTiles only assigns finished images and advances the
 * phase. Other pictures load by name on first use and stay cached in pictures_, which the clock
 * and the statistics panel share. Every draw first paints the background crop, then lays pictures
 * over it.
 */
#include "app/menu/menu_animation.h"

#include "app/menu/stats_panel_view.h"
#include "table/png_image.h"

#include <QPainter>

namespace viz::app {
namespace {

// Tile frames for phases 0..5: three left tiles, then three right tiles.
constexpr int kTileCycle[6][6] = {
    {0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
    {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2},
};
// Tile places beside a scroll picture.
constexpr int kTileOffsets[3][2] = {{16, 15}, {41, 1}, {66, 15}};

// The image list's background colour 0x008000 becomes transparent.
QImage KeyedTileFrames(const QImage& source) {
    // ARGB32 lets each pixel be tested and cleared in place. The comparison masks off alpha, so
    // only the RGB value 0x008000 matches.
    QImage frames = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < frames.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frames.scanLine(y));
        for (int x = 0; x < frames.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == 0x00008000) {
                line[x] = 0;
            }
        }
    }
    // Premultiplied for drawing; the cleared pixels, all zero, are valid in that format too.
    return frames.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TMenuAnimation::TMenuAnimation(const table::TResources& resources) : resources_(resources) {
    table::TPngImage tiles;
    // A failed load leaves tileFrames_ null, which makes StepTiles do nothing.
    if (table::LoadPackPng(resources_, "ILMenuTiles", "", tiles).ok()) {
        tileFrames_ = KeyedTileFrames(tiles.Image);
    }
}

std::array<QRect, 3> TMenuAnimation::TilePlaces(const QRect& scroll) {
    std::array<QRect, 3> places;
    for (int k = 0; k < 3; ++k) {
        places[k] = QRect(scroll.left() + kTileOffsets[k][0], scroll.top() + kTileOffsets[k][1],
                          kTileWidth, kTileHeight);
    }
    return places;
}

void TMenuAnimation::StepTiles(const TTiles& tiles, const table::TTableRenderer& renderer) {
    if (tileFrames_.isNull()) {
        return;
    }
    MakeTileImages(tiles, renderer);
    for (int i = 0; i < 6; ++i) {
        // The canvas shares the finished picture; marked only, so the six
        // tiles, and whatever else moved in this tick, reach the screen in
        // one repaint.
        tiles[i]->Canvas() = tileImages_[phase_][i];
        tiles[i]->update();
    }
    // The phase wraps through 0..5.
    phase_ = (phase_ + 1) % 6;
}

void TMenuAnimation::MakeTileImages(const TTiles& tiles, const table::TTableRenderer& renderer) {
    // A changed background or any moved tile makes all 36 pictures stale, and they are rebuilt
    // together.
    bool current = tileBackground_ == renderer.Background().cacheKey();
    for (int i = 0; i < 6 && current; ++i) {
        current = tilePlaces_[i] == tiles[i]->geometry();
    }
    if (current) {
        return;
    }
    tileBackground_ = renderer.Background().cacheKey();
    for (int i = 0; i < 6; ++i) {
        table::TImageControl& tile = *tiles[i];
        tilePlaces_[i] = tile.geometry();
        // Paints the background under the tile into its canvas; that crop is the base of all six
        // phases.
        renderer.PaintBackgroundCrop(tile);
        // Opaque over the background, so a repaint copies them plainly.
        const QImage crop = tile.Canvas().convertToFormat(QImage::Format_RGB32);
        for (int phase = 0; phase < 6; ++phase) {
            // Each phase gets its own copy, so painting a frame does not alter the shared crop.
            QImage image = crop.copy();
            QPainter painter(&image);
            const int frame = kTileCycle[phase][i];
            // Frame k is the k-th cell, kTileWidth pixels wide, of the strip.
            painter.drawImage(QPoint(0, 0), tileFrames_,
                              QRect(frame * kTileWidth, 0, kTileWidth, kTileHeight));
            painter.end();
            tileImages_[phase][i] = std::move(image);
        }
    }
}

const QImage& TMenuAnimation::Picture(const std::string& name) const {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        table::TPngImage picture;
        // A missing picture is cached as a null image and never loaded again.
        table::LoadPackPng(resources_, name, "", picture);
        QImage image = picture.isNull()
                           ? QImage()
                           : picture.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        found = pictures_.emplace(name, std::move(image)).first;
    }
    return found->second;
}

void TMenuAnimation::DrawTimeClock(table::TImageControl& clock,
                                   const table::TTableRenderer& renderer, const QTime& now,
                                   bool always) {
    // Minutes of the day times 2, plus 1 while the separator shows: at 13:05 with 700 ms this is
    // 785 * 2 + 1 = 1571. The clock therefore redraws at most twice a second.
    const int shown = (now.hour() * 60 + now.minute()) * 2 + (now.msec() > 500 ? 1 : 0);
    if (shown == clockShown_ && !always) {
        return;
    }
    clockShown_ = shown;
    renderer.PaintBackgroundCrop(clock);
    QPainter painter(&clock.Canvas());
    painter.drawImage(0, 0, Picture("GClockBG"));
    const QString text = now.toString(QStringLiteral("hh mm"));
    // Digit positions for "hh mm"; index 2, the blank, is never drawn, since the separator is
    // drawn at 55.
    const int xs[5] = {14, 34, 0, 61, 81};
    for (int i : {0, 1, 3, 4}) {
        // A leading zero of the hour is left out, so 09:30 shows " 9 30".
        if (i == 0 && text[0] == QLatin1Char('0')) {
            continue;
        }
        painter.drawImage(xs[i], 15, Picture("GBClock" + std::string(1, text[i].toLatin1())));
    }
    if (now.msec() > 500) {
        painter.drawImage(55, 24, Picture("GBClockP"));
    }
    painter.end();
    clock.update();
}

void TMenuAnimation::DrawStatsPanel(table::TImageControl& panel,
                                    const table::TTableRenderer& renderer,
                                    const TStatsPanelContent& content) const {
    renderer.PaintBackgroundCrop(panel);
    QPainter painter(&panel.Canvas());
    painter.drawImage(0, 0, Picture("GClockBG"));
    PaintStatsPanel(painter, content,
                    [this](const std::string& name) -> const QImage& { return Picture(name); });
    painter.end();
    panel.Refresh();
}

} // namespace viz::app
