/*
 * Builds a card sprite once so that each flight step only has to blend it into the work image. The
 * constructor picks a class from the art: small cards get an AND mask and an OR colour image,
 * while scaled and big cards get the card on a key-coloured tile whose key pixels become
 * transparent. DrawInto then uses whichever pair was built. A sprite with a non-positive width or
 * height builds nothing and draws nothing.
 */
#include "table/flight/sprite.h"

#include <QPainter>
#include <array>

namespace viz::flight {

namespace {

constexpr QRgb kKeyColour = qRgb(0x01, 0x02, 0x03); // 0x030201 as 0x00BBGGRR
constexpr int kSmallFaceWidth = 69;
constexpr int kSmallFaceHeight = 94;

} // namespace

// False for the back mark "00" and for "No", "##" and "--". Both builders also accept the back
// mark, so only the last three leave the card blank.
bool IsFlyingCardCode(std::string_view code) {
    return code != kBackMark && code != "No" && code != "##" && code != "--";
}

// The size comes from the corners. For example, left 100 and right 171 give FWidth 71.
TSprite::TSprite(int x_, int y_, int z_, int t_, std::string_view CW, const TSpriteArt& art)
    : FWidth(z_ - x_), FHeight(t_ - y_), FLeft(x_), FTop(y_) {
    small_ = art.Class == layout::CardClass::Small;
    if (FWidth <= 0 || FHeight <= 0) {
        return;
    }
    if (small_) {
        buildSmall(CW, art);
    } else {
        buildBig(CW, art);
    }
}

void TSprite::buildSmall(std::string_view code, const TSpriteArt& art) {
    QImage card(kSmallFaceWidth, kSmallFaceHeight, QImage::Format_RGB32);
    card.fill(Qt::black);
    bool haveCard = false;
    if (art.SmallPicture && (IsFlyingCardCode(code) || code == kBackMark)) {
        const QImage picture = art.SmallPicture(code);
        if (!picture.isNull()) {
            // The picture lands at (0, 0) of the 69 x 94 canvas. A larger picture is clipped
            // there, and a smaller one leaves black around it.
            QPainter p(&card);
            p.drawImage(0, 0, picture);
            haveCard = true;
        }
    }

    // Mask: black inside the rounded outline, white at the corner pixels.
    FAndImage = QImage(FWidth, FHeight, QImage::Format_RGB32);
    FAndImage.fill(Qt::black);
    const QRgb white = qRgb(255, 255, 255);
    // AND with white keeps the destination at the four corner pixels, so the table shows through
    // there. Everywhere else, AND with black clears the destination to zero, so the OR image lands
    // unchanged.
    FAndImage.setPixel(0, 0, white);
    FAndImage.setPixel(FWidth - 1, 0, white);
    FAndImage.setPixel(0, FHeight - 1, white);
    FAndImage.setPixel(FWidth - 1, FHeight - 1, white);

    // Colour image: the card inside a one-pixel black outline, corners black.
    FOrImage = QImage(FWidth, FHeight, QImage::Format_RGB32);
    FOrImage.fill(Qt::black);
    if (haveCard) {
        QPainter p(&FOrImage);
        // Drawing at (1, 1) leaves a one-pixel black outline. In a 71 x 96 sprite, the card fills
        // columns 1..69 and rows 1..94.
        p.drawImage(1, 1, card);
    }
    const int w = FWidth;
    const std::array<QPoint, 12> corners = {
        QPoint(0, 0),     QPoint(1, 0),      QPoint(0, 1),      QPoint(w - 2, 0),
        QPoint(w - 1, 0), QPoint(w - 1, 1),  QPoint(0, 95),     QPoint(1, 95),
        QPoint(0, 94),    QPoint(w - 2, 95), QPoint(w - 1, 95), QPoint(w - 1, 94)};
    for (const QPoint& pt : corners) {
        // The bounds check keeps setPixel inside sprites smaller than these fixed points.
        if (FOrImage.rect().contains(pt)) {
            FOrImage.setPixel(pt, qRgb(0, 0, 0));
        }
    }
}

void TSprite::buildBig(std::string_view code, const TSpriteArt& art) {
    ImBMP1 = QImage(FWidth, FHeight, QImage::Format_RGB32);
    ImBMP1.fill(kKeyColour);
    // The copy gives the card its own keyed canvas, so ImBMP1 stays a separate tile that DrawInto
    // reuses at every step.
    QImage keyed = ImBMP1.copy();
    if (art.DrawBigCard && (IsFlyingCardCode(code) || code == kBackMark)) {
        QPainter p(&keyed);
        art.DrawBigCard(p, code, FWidth, FHeight);
    }
    // The key colour becomes transparent.
    ImBMP2 = keyed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ImBMP2.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(ImBMP2.scanLine(y));
        for (int x = 0; x < ImBMP2.width(); ++x) {
            // Only the RGB bits are compared, because the conversion to ARGB32 sets alpha to 0xFF.
            // A value of 0 makes the pixel fully transparent.
            if ((row[x] & 0xFFFFFFu) == (kKeyColour & 0xFFFFFFu)) {
                row[x] = 0;
            }
        }
    }
}

void TSprite::DrawInto(QImage& work) {
    if (FWidth <= 0 || FHeight <= 0) {
        return;
    }
    if (small_) {
        QPainter p(&work);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(FLeft, FTop, FAndImage);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(FLeft, FTop, FOrImage);
        return;
    }
    // Take the background under the sprite, put the card over it, put it back.
    ImBMP1.fill(kKeyColour);
    {
        QPainter tile(&ImBMP1);
        tile.drawImage(QPoint(0, 0), work, QRect(FLeft, FTop, FWidth, FHeight));
        tile.drawImage(0, 0, ImBMP2);
    }
    QPainter p(&work);
    p.drawImage(FLeft, FTop, ImBMP1);
}

} // namespace viz::flight
