// The main window's menu screen: title, caption and elite pictures, the two
// scrolls with their animated tiles, the two GIF animations.

#include "app/form1.h"
#include "table/png_image.h"
#include "table/resource_access.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTime>
#include <algorithm>

namespace viz::app {
namespace {

// Tile frames of the menu animation for phases 0..5: left tiles, right tiles.
constexpr int kTileCycle[6][6] = {
    {0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
    {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2},
};
// Tile places beside a scroll picture.
constexpr int kTileOffsets[3][2] = {{16, 15}, {41, 1}, {66, 15}};
constexpr int kTileWidth = 20;
constexpr int kTileHeight = 30;

} // namespace

void TForm1::CreateMenuControls() {
    imTitle_ = new table::TImageControl(this);
    imCaption_ = new table::TImageControl(this);
    imElite_ = new table::TImageControl(this);
    imageSvLeft_ = new table::TImageControl(this);
    imageSvRight_ = new table::TImageControl(this);
    imClock1_ = new table::TImageControl(this);
    imClock2_ = new table::TImageControl(this);
    for (auto& tile : menuTiles_) {
        tile = new table::TImageControl(this);
    }
    for (auto& label : gifAnimators_) {
        label = new QLabel(this);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    table::TPngImage tiles;
    if (table::LoadPackPng(resources_, "ILMenuTiles", "", tiles).ok()) {
        // The image list's background colour 0x008000 is transparent.
        menuTileFrames_ = tiles.Image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = qRgb(0x00, 0x80, 0x00);
        for (int y = 0; y < menuTileFrames_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(menuTileFrames_.scanLine(y));
            for (int x = 0; x < menuTileFrames_.width(); ++x) {
                if ((line[x] & 0x00FFFFFF) == (key & 0x00FFFFFF)) {
                    line[x] = 0;
                }
            }
        }
    }
    table::LoadPackGif(resources_, "GifMenu1", "", gifMenu_[0]);
    table::LoadPackGif(resources_, "GifMenu2", "", gifMenu_[1]);
    HideMenuPictures();
}

void TForm1::HideMenuPictures() {
    for (table::TImageControl* control :
         {imTitle_, imCaption_, imElite_, imageSvLeft_, imageSvRight_, imClock1_, imClock2_}) {
        control->hide();
    }
    for (auto* tile : menuTiles_) {
        tile->hide();
    }
    for (std::size_t i = 0; i < gifAnimators_.size(); ++i) {
        gifAnimators_[i]->hide();
        if (QMovie* movie = gifMenu_[i].movie()) {
            movie->stop();
        }
    }
}

void TForm1::LayOutMenuPictures() {
    const layout::TGeometry& g = geometry_;
    const int h = layout::RoundEven(30 * g.Scale);
    auto drawPicture = [this](table::TImageControl& control, const QRect& rect,
                              table::TPngImage picture) {
        control.Place(rect);
        renderer_.PaintBackgroundCrop(control);
        if (!picture.isNull()) {
            table::ResizePng(picture, rect.width(), rect.height());
            QPainter painter(&control.Canvas());
            painter.drawImage(0, 0, picture.Image);
        }
        control.show();
        control.Refresh();
    };
    auto png = [this](const std::string& name) {
        table::TPngImage picture;
        table::LoadPackPng(resources_, name, "", picture);
        return picture;
    };
    const std::string suffix = table::PictureSuffix(settings_.Language);

    drawPicture(*imTitle_,
                QRect(layout::RoundEven(g.ScaleX * 230),
                      layout::RoundEven(g.ScaleY * 90) - layout::ScaleValue(g, 5),
                      layout::RoundEven(g.ScaleX * 300), 3 * h),
                png("GTitle"));

    table::TPngImage caption = png("Cap" + suffix);
    if (settings_.TitleColour != 1 && !caption.isNull()) {
        table::RecolourPng(caption, 1, settings_.TitleColour);
    }
    drawPicture(*imCaption_,
                QRect(layout::ScaleX(g, 180, 400), layout::ScaleY(g, 12, 70),
                      layout::ScaleValue(g, 400), layout::ScaleValue(g, 70)),
                caption);

    if (!introShown_) {
        table::TPngImage elite = png((settings_.NetGame ? "Net__" : "Elite") + suffix);
        if (settings_.TitleColour != 1 && !elite.isNull()) {
            table::RecolourPng(elite, 1, settings_.TitleColour);
        }
        drawPicture(*imElite_,
                    QRect(layout::ScaleX(g, 205, 350), layout::ScaleY(g, 183, 40),
                          layout::ScaleValue(g, 350), layout::ScaleValue(g, 40)),
                    elite);
    }

    // The calendar is not shown, so the scrolls keep their places (d = 0).
    const QRect left(layout::FixedX(g, 60, 100), layout::FixedY(g, 30, 200), 100, 200);
    const QRect right(layout::FixedX(g, 600, 100), layout::FixedY(g, 30, 200), 100, 200);
    drawPicture(*imageSvLeft_, left, png("PngMenu1"));
    drawPicture(*imageSvRight_, right, png("PngMenu2"));
    for (int i = 0; i < 6; ++i) {
        const QRect& scroll = i < 3 ? left : right;
        const int k = i % 3;
        menuTiles_[i]->Place(QRect(scroll.left() + kTileOffsets[k][0],
                                   scroll.top() + kTileOffsets[k][1], kTileWidth, kTileHeight));
        menuTiles_[i]->show();
        menuTiles_[i]->raise();
    }

    // The clocks sit between the scrolls and the animations, on large tables
    // only.
    const bool clocks = g.Mode == layout::WindowSizeMode::Average2 ||
                        g.Mode == layout::WindowSizeMode::Large ||
                        (g.Mode == layout::WindowSizeMode::FullScreen && g.TableWidth > 1290 &&
                         g.TableHeight > 850);
    if (clocks && g.Scale >= 1.6) {
        const int gifTop = layout::FixedY(g, 290, 200);
        const int gap = gifTop - (left.top() + 200);
        const int top = left.top() + 200 + layout::RoundEven(gap / 2.0) - 36;
        imClock1_->Place(QRect(left.left() - 7, top, 115, 64));
        imClock2_->Place(QRect(right.left() - 7, top, 115, 64));
        imClock1_->show();
        imClock2_->show();
        // At these sizes the clocks reach under the Top Ten and Options
        // buttons; the buttons stay on top.
        imClock1_->lower();
        imClock2_->lower();
        DrawTimeClock();
        statsMinute_ = -1;
        ShowStatsPanel(QTime::currentTime().minute() % 7 + 1);
    }

    const QRect gifPlaces[2] = {
        QRect(layout::FixedX(g, 7, 160), layout::FixedY(g, 290, 200), 160, 200),
        QRect(layout::FixedX(g, 592, 160), layout::FixedY(g, 290, 200), 160, 200)};
    for (std::size_t i = 0; i < gifAnimators_.size(); ++i) {
        gifAnimators_[i]->setGeometry(gifPlaces[i]);
        if (QMovie* movie = gifMenu_[i].movie()) {
            gifAnimators_[i]->setMovie(movie);
            movie->start();
        }
        gifAnimators_[i]->show();
    }
    AnimateMenu();
}

void TForm1::AnimateMenu() {
    if (menuTileFrames_.isNull() || !menuTiles_[0]->isVisible()) {
        return;
    }
    for (int i = 0; i < 6; ++i) {
        table::TImageControl& tile = *menuTiles_[i];
        renderer_.PaintBackgroundCrop(tile);
        QPainter painter(&tile.Canvas());
        const int frame = kTileCycle[menuTilePhase_][i];
        painter.drawImage(QPoint(0, 0), menuTileFrames_,
                          QRect(frame * kTileWidth, 0, kTileWidth, kTileHeight));
        painter.end();
        tile.Refresh();
    }
    menuTilePhase_ = (menuTilePhase_ + 1) % 6;
    if (imClock1_->isVisible()) {
        DrawTimeClock();
        // The statistics panel steps to its next figure once a minute.
        const QTime now = QTime::currentTime();
        if (now.second() == 1 && statsMinute_ != now.minute()) {
            statsMinute_ = now.minute();
            ShowStatsPanel(now.minute() % 7 + 1);
        }
    }
}

void TForm1::DrawTimeClock() {
    table::TImageControl& clock = *imClock1_;
    renderer_.PaintBackgroundCrop(clock);
    QPainter painter(&clock.Canvas());
    auto png = [this](const std::string& name) {
        table::TPngImage picture;
        table::LoadPackPng(resources_, name, "", picture);
        return picture.Image;
    };
    painter.drawImage(0, 0, png("GClockBG"));
    const QTime now = QTime::currentTime();
    const QString text = now.toString(QStringLiteral("hh mm"));
    const int xs[5] = {14, 34, 0, 61, 81};
    for (int i : {0, 1, 3, 4}) {
        if (i == 0 && text[0] == QLatin1Char('0')) {
            continue;
        }
        painter.drawImage(xs[i], 15, png("GBClock" + std::string(1, text[i].toLatin1())));
    }
    if (now.msec() > 500) {
        painter.drawImage(55, 24, png("GBClockP"));
    }
    painter.end();
    clock.Refresh();
}

void TForm1::ShowStatsPanel(int figure) {
    // The figures come from the statistics service; without it the panel
    // shows "00" and its hint says so.
    static constexpr const char* kSets[8] = {"",        "GRClock", "GAClock", "GGClock",
                                             "GYClock", "GVClock", "GLClock", "GNClock"};
    static constexpr int kHintRows[8] = {0, 1031, 1032, 1033, 1034, 1035, 209, 209};
    static constexpr const char* kNoConnect[8] = {
        "",           ": NO CONNECT", ": NO CONNECT", "NO CONNECT",
        "NO CONNECT", "NO CONNECT",   " NO CONNECT",  " NO CONNECT"};
    figure = std::clamp(figure, 1, 7);
    table::TImageControl& panel = *imClock2_;
    renderer_.PaintBackgroundCrop(panel);
    QPainter painter(&panel.Canvas());
    auto png = [this](const std::string& name) {
        table::TPngImage picture;
        table::LoadPackPng(resources_, name, "", picture);
        return picture.Image;
    };
    painter.drawImage(0, 0, png("GClockBG"));
    const char* icon = figure == 4 ? "Android" : (figure >= 5 ? "Account48" : "Windows");
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(10, 10, 16, 16), png(icon));
    const std::string set = kSets[figure];
    painter.drawImage(38, 15, png(set + "0"));
    painter.drawImage(58, 15, png(set + "0"));
    painter.end();
    panel.setToolTip(Word(kHintRows[figure]) + QString::fromLatin1(kNoConnect[figure]));
    panel.Refresh();
}

} // namespace viz::app
