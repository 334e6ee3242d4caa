/*
 * Lays out and draws the menu's news and chat sirens, either on a shared plate or beside the Exit
 * button. The free functions compute rectangles. Show stores them, and Update redraws from them
 * and the lit flags. It paints the plate before its sirens because each siren copies its
 * background from the plate's canvas. Step advances only lit, visible sirens, and Hide stops both
 * animations and hides every control until the next Show.
 */
#include "app/menu/news_indicators.h"

#include "table/layout/geometry.h"
#include "table/png_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <span>

namespace viz::app {
namespace {

QImage Png(const table::TResources& resources, const char* name) {
    table::TPngImage picture;
    table::LoadPackPng(resources, name, "", picture);
    return picture.Image;
}

// Copies a GIF resource's bytes into a QByteArray; a failed lookup gives an empty array.
QByteArray GifBytes(const table::TResources& resources, const char* name) {
    std::span<const std::uint8_t> bytes;
    pe::ModuleOpenResult pack;
    if (!resources.findBytes(pe::GifType(), name, "", bytes, pack).ok()) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace

QRect NewsPlatePlace(const QRect& accountPicture, const QRect& rightAnimation,
                     const QRect& rightScroll, int lastRowBottom, int clientHeight) {
    const int gapLeft = accountPicture.right() + 1;
    const int gapRight = rightAnimation.left();
    // Example: an account picture ending at x 99 and an animation starting at 400 leave a 300-wide
    // gap, which is enough for 220, so left is 250 - 110 = 140. With the last row at 501 and a
    // client height of 700, top is 600.5 - 62.5 = 538.
    if (gapRight - gapLeft >= kNewsPlateWidth) {
        const double centreX = (gapLeft + gapRight) / 2.0;
        const double centreY = (lastRowBottom + clientHeight) / 2.0;
        return QRect(layout::RoundEven(centreX - kNewsPlateWidth / 2.0),
                     layout::RoundEven(centreY - kNewsPlateHeight / 2.0), kNewsPlateWidth,
                     kNewsPlateHeight);
    }
    // QRect::center() takes the lower middle pixel of an even width, so 0.5 is added before half
    // the plate is taken off. A scroll less than 125 below the window's top puts the plate at 0.
    const int left = layout::RoundEven(rightScroll.center().x() + 0.5 - kNewsPlateWidth / 2.0);
    const int top = std::max(0, rightScroll.top() - kNewsPlateHeight);
    return QRect(left, top, kNewsPlateWidth, kNewsPlateHeight);
}

QRect SmallSirenPlace(const QRect& exitButton, QSize size, bool news, int gap, int clientHeight) {
    const int left = news ? exitButton.left() - gap - size.width() : exitButton.right() + 1 + gap;
    const int centreY = exitButton.top() + exitButton.height() / 2;
    // Example: a button at top 600 with height 30 centres at 615, which puts a 40-high siren at
    // 595; a client height of 620 pulls it up to 580.
    const int top = std::min(centreY - size.height() / 2, clientHeight - size.height());
    return QRect(QPoint(left, top), size);
}

TNewsIndicators::TNewsIndicators(QWidget* parent, const table::TTableRenderer& renderer,
                                 const table::TResources& resources)
    : renderer_(renderer), resources_(resources), plate_(new table::TImageControl(parent)),
      newsSiren_(new table::TImageControl(parent)), chatSiren_(new table::TImageControl(parent)) {
    plate_->setObjectName(QStringLiteral("ImNewsPlate"));
    newsSiren_->setObjectName(QStringLiteral("ImNews"));
    chatSiren_->setObjectName(QStringLiteral("ImChat"));
    // Only the left button fires, and only while a handler is set.
    newsSiren_->OnMouseUp = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton && OnNewsClick) {
            OnNewsClick();
        }
    };
    chatSiren_->OnMouseUp = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton && OnChatClick) {
            OnChatClick();
        }
    };
    newsAnimation_.SetBytes(GifBytes(resources_, "GSirenaB"));
    chatAnimation_.SetBytes(GifBytes(resources_, "GSirenaR"));
    Hide();
}

void TNewsIndicators::Show(const TPlaces& places, bool newsLit, bool chatLit, std::int64_t nowMs) {
    places_ = places;
    shown_ = true;
    Update(newsLit, chatLit, nowMs);
}

void TNewsIndicators::Update(bool newsLit, bool chatLit, std::int64_t nowMs) {
    // The flags are kept while hidden, but the accessors and Step report nothing until Show sets
    // shown_.
    newsLit_ = newsLit;
    chatLit_ = chatLit;
    if (!shown_) {
        return;
    }
    if (places_.Plate) {
        plate_->Place(places_.PlateRect);
        DrawPlate();
        plate_->show();
        // Where the plate reaches under the right scroll, the scroll stays on
        // top (the plate's edge there is bare background).
        plate_->lower();
        const QPoint origin = places_.PlateRect.topLeft();
        // On the plate both sirens are placed and started whatever the flags; Step advances only
        // the lit ones, so an unlit siren stands still.
        ShowSiren(*newsSiren_, newsAnimation_, QRect(origin + kNewsSirenOnPlate, kSirenSize), true,
                  nowMs);
        ShowSiren(*chatSiren_, chatAnimation_, QRect(origin + kChatSirenOnPlate, kSirenSize), true,
                  nowMs);
        return;
    }
    plate_->hide();
    ShowSiren(*newsSiren_, newsAnimation_, places_.NewsSirenRect, newsLit, nowMs);
    ShowSiren(*chatSiren_, chatAnimation_, places_.ChatSirenRect, chatLit, nowMs);
}

void TNewsIndicators::DrawPlate() {
    renderer_.PaintBackgroundCrop(*plate_);
    QPainter painter(&plate_->Canvas());
    painter.drawImage(0, 71, Png(resources_, "GPolkaNw"));
    painter.drawImage(30, 20, Png(resources_, "GNews072"));
    painter.drawImage(107, 22, Png(resources_, "GChat072"));
    painter.end();
    plate_->Refresh();
}

void TNewsIndicators::ShowSiren(table::TImageControl& control, TMenuGif& animation,
                                const QRect& rect, bool visible, std::int64_t nowMs) {
    if (!visible) {
        animation.Stop();
        control.hide();
        return;
    }
    control.Place(rect);
    if (places_.Plate) {
        // The siren stands on the plate: its background is the plate's.
        QPainter painter(&control.Canvas());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // This is the siren's rect moved into plate coordinates: with the plate at its rect, a
        // siren at origin plus (50, 55) copies the plate's pixels from (50, 55). Source mode
        // replaces the canvas pixels rather than blending over them.
        painter.drawImage(QPoint(0, 0), plate_->Canvas(), rect.translated(-plate_->pos()));
    } else {
        renderer_.PaintBackgroundCrop(control);
    }
    animation.Start(control, nowMs);
    control.show();
    control.raise();
    control.Refresh();
}

void TNewsIndicators::Hide() {
    shown_ = false;
    newsAnimation_.Stop();
    chatAnimation_.Stop();
    plate_->hide();
    newsSiren_->hide();
    chatSiren_->hide();
}

bool TNewsIndicators::Step(std::int64_t nowMs) {
    if (!shown_) {
        return false;
    }
    bool stepped = false;
    if (newsLit_ && newsSiren_->isVisible()) {
        // Step stands first in each ||, so the chat animation still steps after the news one
        // changed; the result is true if either did.
        stepped = newsAnimation_.Step(*newsSiren_, nowMs) || stepped;
    }
    if (chatLit_ && chatSiren_->isVisible()) {
        stepped = chatAnimation_.Step(*chatSiren_, nowMs) || stepped;
    }
    return stepped;
}

void TNewsIndicators::SetCursor(const QCursor& cursor) {
    newsSiren_->setCursor(cursor);
    chatSiren_->setCursor(cursor);
}

void TNewsIndicators::SetHints(const QString& news, const QString& chat) {
    newsSiren_->setToolTip(news);
    chatSiren_->setToolTip(chat);
}

} // namespace viz::app
