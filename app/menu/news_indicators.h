#pragma once
// The menu's news and chat sirens. On tables scaled from 1.6 on they stand on
// the 220 x 125 news plate (a shelf with the news and chat pictures) and are
// always shown, blinking only while their news or message waits; on smaller
// tables a siren, 30 units wide, is shown beside the Exit button only while
// it has something to tell.

#include "app/menu/menu_gif.h"
#include "table/controls/image_control.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace viz::app {

inline constexpr int kNewsPlateWidth = 220;
inline constexpr int kNewsPlateHeight = 125;
// From this scale on the plate is shown.
inline constexpr double kNewsPlateScale = 1.6;
// The sirens on the plate: their top-left corners and their natural size.
inline constexpr QPoint kNewsSirenOnPlate{50, 55};
inline constexpr QPoint kChatSirenOnPlate{140, 55};
inline constexpr QSize kSirenSize{30, 40};

// The plate's place: mirroring the radio shelf on the right, centred between
// the account picture's right edge and the right GIF animation's left edge,
// and between the last club row's bottom and the window's bottom. Where that
// gap is narrower than the plate (the 1290 x 850 table) it stands above the
// right scroll instead, centred over it, as low as the scroll's top allows
// and not above the window's top.
QRect NewsPlatePlace(const QRect& accountPicture, const QRect& rightAnimation,
                     const QRect& rightScroll, int lastRowBottom, int clientHeight);

// A siren's place on smaller tables: `size` (the siren scaled), beside the
// Exit button, left of it for the news and right of it for the chat, with
// the button's vertical centre and not below the window's bottom.
QRect SmallSirenPlace(const QRect& exitButton, QSize size, bool news, int gap, int clientHeight);

class TNewsIndicators {
public:
    // The controls are children of `parent`, hidden until laid out.
    TNewsIndicators(QWidget* parent, const table::TTableRenderer& renderer,
                    const table::TResources& resources);

    struct TPlaces {
        bool Plate = false;
        QRect PlateRect;     // with Plate
        QRect NewsSirenRect; // without Plate
        QRect ChatSirenRect; // without Plate
    };
    // Lays the indicators out and draws them for these flags.
    void Show(const TPlaces& places, bool newsLit, bool chatLit, std::int64_t nowMs);
    // Draws them again for new flags in the places of the last Show.
    void Update(bool newsLit, bool chatLit, std::int64_t nowMs);
    void Hide();
    // The blinking of the lit sirens; true when a frame changed.
    bool Step(std::int64_t nowMs);

    void SetCursor(const QCursor& cursor);
    void SetHints(const QString& news, const QString& chat);

    std::function<void()> OnNewsClick;
    std::function<void()> OnChatClick;

    table::TImageControl& Plate() { return *plate_; }
    table::TImageControl& NewsSiren() { return *newsSiren_; }
    table::TImageControl& ChatSiren() { return *chatSiren_; }
    bool NewsAnimating() const { return newsLit_ && shown_; }
    bool ChatAnimating() const { return chatLit_ && shown_; }

private:
    void DrawPlate();
    void ShowSiren(table::TImageControl& control, TMenuGif& animation, const QRect& rect, bool lit,
                   std::int64_t nowMs);

    const table::TTableRenderer& renderer_;
    const table::TResources& resources_;
    table::TImageControl* plate_;
    table::TImageControl* newsSiren_;
    table::TImageControl* chatSiren_;
    TMenuGif newsAnimation_{true};
    TMenuGif chatAnimation_{true};
    TPlaces places_;
    bool shown_ = false;
    bool newsLit_ = false;
    bool chatLit_ = false;
};

} // namespace viz::app
