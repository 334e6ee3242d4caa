#pragma once
// Drawing of the game table's elements: hands, the table centre, the round
// counter, score tabs, speech plates, the result panel and the shared text
// helpers. Each element is drawn into its own control over the crop of the
// table background under it.

#include "engine/engine_state.h"
#include "table/controls/image_control.h"
#include "table/layout/geometry.h"
#include "table/layout/table_layout.h"
#include "table/render/fonts.h"
#include "table/render/pictures.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace viz::table {

enum class TextAlign { Left, Centre, Right };

// Text with a shadow one pixel right and down in the colour with each
// channel halved.
void DrawShadowText(QPainter& painter, const QString& text, int left, int right, TextAlign align,
                    const QColor& colour, int top);
// x = left + round((right - left - width) / 2).
void DrawCentredText(QPainter& painter, const QString& text, int left, int right, int top);
void DrawRightText(QPainter& painter, const QString& text, int right, int top);

class TTableRenderer {
public:
    TTableRenderer(TPictureSource& pictures, TCardArt& cards);

    void SetGeometry(const layout::TGeometry& geometry) { geometry_ = geometry; }
    const layout::TGeometry& Geometry() const { return geometry_; }
    void SetFonts(const TFontSettings& fonts) { fonts_ = fonts; }
    const TFontSettings& Fonts() const { return fonts_; }
    // The table background, already stretched to the table size (may be null).
    void SetBackground(const QImage& background) { background_ = background; }
    const QImage& Background() const { return background_; }

    // Paints the background crop under a control into its canvas.
    void PaintBackgroundCrop(TImageControl& control) const;

    // A seat's hand: faces (with the unplayable marks) or backs. The human's
    // cards rise upwards out of the hand, the others' downwards.
    void DrawHand(TImageControl& control, int seat, const THand& hand,
                  const std::array<int, kHandSlots + 1>& raise,
                  const std::array<char, kHandSlots + 1>& marks, bool showFaces);
    // The combination on the table (the covered one is not drawn).
    void DrawTable(TImageControl& control, const TEngineState& state);
    void DrawRoundCounter(TImageControl& control, const QString& roundWord, int dealNumber);
    // A seat's running total, with the turn marker when `marker` is set.
    void DrawScoreTab(TImageControl& control, std::int32_t total, bool marker);
    // A speech plate; an empty text only clears it.
    void ShowSay(TImageControl& control, const QString& text, char style);
    // A seat's move timer with the seconds left; -1 only clears it.
    void ShowTurnTimer(TImageControl& control, int seconds);
    // The result panel over the table centre at the end of a game.
    void DrawResultPanel(TImageControl& control, const QString& line1, const QString& line2);

    // The four-line table chat: each line in the colour of the seat (1..4)
    // that wrote it; seat 0 marks a free line.
    struct TChatLine {
        int Seat = 0;
        QString Text;
    };
    void DrawTableChat(TImageControl& control, const std::array<TChatLine, 4>& lines);

    // The card x positions of a hand area for `count` cards.
    layout::TFan HandFan(const TImageControl& control, int count) const;

private:
    QImage Frame(const char* smallName, const char* bigName, const QSize& size) const;
    // A picture resized to a control; resized once per picture and size.
    const QImage& Resized(const std::string& name, const QSize& size) const;

    TPictureSource& pictures_;
    TCardArt& cards_;
    layout::TGeometry geometry_;
    TFontSettings fonts_;
    QImage background_;
    mutable std::map<std::pair<std::string, std::pair<int, int>>, QImage> resized_;
};

// The turn-marker image list of the small window (ImageList3): images of
// 30 x 20 side by side in one built-in picture.
inline constexpr const char* kTurnMarkerList = "ILTurnMarker";
inline constexpr int kTurnMarkerWidth = 30;
inline constexpr int kTurnMarkerHeight = 20;

// The frame or plate picture resized smoothly to a size.
QImage ResizedPicture(const QImage& picture, const QSize& size);

} // namespace viz::table
