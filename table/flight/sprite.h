#pragma once
// The card sprite of a flight: the card picture prepared once so that each
// step only blends it into the work copy of the window's picture.

#include "table/layout/geometry.h"

#include <QImage>
#include <functional>
#include <string>
#include <string_view>

class QPainter;

namespace viz::flight {

// The back mark: a sprite showing the current back.
inline constexpr std::string_view kBackMark = "00";

// Whether a code draws a card face (every code except the marks).
bool IsFlyingCardCode(std::string_view code);

// Where the sprite gets its card picture from (the table's image stores).
struct TSpriteArt {
    layout::CardClass Class = layout::CardClass::Small;
    // Small class: the 69 x 94 face bitmap of a card code, or the current
    // back for the back mark. A null image draws nothing.
    std::function<QImage(std::string_view code)> SmallPicture;
    // Scaled and big classes: draws the big face (or the big current back for
    // the back mark) with rounded corners, filling `width` x `height` at (0, 0).
    std::function<void(QPainter& painter, std::string_view code, int width, int height)>
        DrawBigCard;
};

class TSprite {
public:
    // Left, top, right, bottom and the card code (or the back mark).
    TSprite(int x_, int y_, int z_, int t_, std::string_view CW, const TSpriteArt& art);

    // Blends the sprite at its current position into `work`.
    void DrawInto(QImage& work);

    int FWidth = 0;
    int FHeight = 0;
    int FLeft = 0;
    int FTop = 0;
    // Small class: the transparency mask (black inside the card's rounded
    // outline) and the colour image, combined with AND then OR.
    QImage FAndImage;
    QImage FOrImage;
    // Scaled and big classes: a work tile and the card with the key colour
    // 0x030201 outside its rounded corners.
    QImage ImBMP1;
    QImage ImBMP2;

private:
    void buildSmall(std::string_view code, const TSpriteArt& art);
    void buildBig(std::string_view code, const TSpriteArt& art);

    bool small_ = true;
};

} // namespace viz::flight
