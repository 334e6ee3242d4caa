#include "table/render/table_renderer.h"

#include "table/layout/geometry.h"

#include <QFontMetrics>
#include <QPainter>

namespace viz::table {

using layout::RoundEven;
using layout::ScaleValue;

void DrawShadowText(QPainter& painter, const QString& text, int left, int right, TextAlign align,
                    const QColor& colour, int top) {
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    int x = left;
    if (align == TextAlign::Centre) {
        x = left + RoundEven((right - left - width) / 2.0);
    } else if (align == TextAlign::Right) {
        x = right - width;
    }
    const QColor shadow(RoundEven(colour.red() / 2.0), RoundEven(colour.green() / 2.0),
                        RoundEven(colour.blue() / 2.0));
    const int baseline = top + metrics.ascent();
    painter.setPen(shadow);
    painter.drawText(x + 1, baseline + 1, text);
    painter.setPen(colour);
    painter.drawText(x, baseline, text);
}

void DrawCentredText(QPainter& painter, const QString& text, int left, int right, int top) {
    const QFontMetrics metrics(painter.font());
    const int x = left + RoundEven((right - left - metrics.horizontalAdvance(text)) / 2.0);
    painter.drawText(x, top + metrics.ascent(), text);
}

void DrawRightText(QPainter& painter, const QString& text, int right, int top) {
    const QFontMetrics metrics(painter.font());
    painter.drawText(right - metrics.horizontalAdvance(text), top + metrics.ascent(), text);
}

QImage ResizedPicture(const QImage& picture, const QSize& size) {
    if (picture.isNull() || picture.size() == size) {
        return picture;
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TTableRenderer::TTableRenderer(TPictureSource& pictures, TCardArt& cards)
    : pictures_(pictures), cards_(cards) {}

void TTableRenderer::PaintBackgroundCrop(TImageControl& control) const {
    QImage& canvas = control.Canvas();
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (background_.isNull()) {
        painter.fillRect(canvas.rect(), QColor(0, 96, 48));
        return;
    }
    painter.drawImage(QPoint(0, 0), background_, control.geometry());
}

const QImage& TTableRenderer::Resized(const std::string& name, const QSize& size) const {
    const auto key = std::make_pair(name, std::make_pair(size.width(), size.height()));
    auto found = resized_.find(key);
    if (found == resized_.end()) {
        found = resized_.emplace(key, ResizedPicture(pictures_.Png(name), size)).first;
    }
    return found->second;
}

QImage TTableRenderer::Frame(const char* smallName, const char* bigName, const QSize& size) const {
    if (geometry_.Mode == layout::WindowSizeMode::Small) {
        return pictures_.Png(smallName);
    }
    return Resized(bigName, size);
}

layout::TFan TTableRenderer::HandFan(const TImageControl& control, int count) const {
    return layout::FanPositions(0, control.width(), count, geometry_.CellWidth);
}

void TTableRenderer::DrawHand(TImageControl& control, int seat, const THand& hand,
                              const std::array<int, kHandSlots + 1>& raise,
                              const std::array<char, kHandSlots + 1>& marks, bool showFaces) {
    PaintBackgroundCrop(control);
    const layout::TFan fan = HandFan(control, hand.Count);
    QImage& canvas = control.Canvas();
    // The human's hand keeps the raise room above the cards, the others below.
    const int baseTop = seat == kHumanSeat ? ScaleValue(geometry_, layout::kRaiseRoom) : 0;
    for (int slot = 1; slot <= hand.Count; ++slot) {
        const TCard& card = hand[slot];
        if (card.IsEmpty()) {
            continue;
        }
        // Raise offsets are in design units: up (negative) or down (positive).
        const int top = baseTop + ScaleValue(geometry_, raise[slot]);
        if (showFaces) {
            cards_.DrawCard(fan[slot], top, card.Code(), canvas);
            const char mark[3] = {'X', marks[slot] == kMarkBlocked ? 'b' : '#', '\0'};
            cards_.DrawCard(fan[slot], top, mark, canvas);
        } else {
            cards_.DrawCardBack(fan[slot], top, canvas);
        }
    }
    control.Refresh();
}

void TTableRenderer::DrawTable(TImageControl& control, const TEngineState& state) {
    PaintBackgroundCrop(control);
    for (int i = 1; i <= kMaxCombination; ++i) {
        if (!state.TopCards[i].IsEmpty()) {
            cards_.DrawCard(layout::TablePositionLeft(geometry_, i), 0, state.TopCards[i].Code(),
                            control.Canvas());
        }
    }
    control.Refresh();
}

void TTableRenderer::DrawRoundCounter(TImageControl& control, const QString& roundWord,
                                      int dealNumber) {
    PaintBackgroundCrop(control);
    QPainter painter(&control.Canvas());
    painter.drawImage(0, 0, Frame("RamkaCBSm", "RamkaCBBg", control.size()));
    painter.setFont(FamilyFont(fonts_, FontFamily::Decor, ScaleValue(geometry_, 26)));
    painter.setPen(ColorRef(0xFF0000));
    DrawCentredText(painter, roundWord + QLatin1Char(' ') + QString::number(dealNumber), 0,
                    control.width(), ScaleValue(geometry_, 15));
    painter.end();
    control.Refresh();
}

void TTableRenderer::DrawScoreTab(TImageControl& control, std::int32_t total, bool marker) {
    PaintBackgroundCrop(control);
    QPainter painter(&control.Canvas());
    painter.drawImage(0, 0, Frame("RamkaCGSm", "RamkaCGBg", control.size()));
    painter.setFont(FamilyFont(fonts_, FontFamily::Decor, ScaleValue(geometry_, 26)));
    painter.setPen(ColorRef(0x0000FF));
    DrawCentredText(painter, QString::number(total), 0, ScaleValue(geometry_, 130),
                    ScaleValue(geometry_, 16));
    if (marker && geometry_.Mode == layout::WindowSizeMode::Small) {
        // The small window draws image 0 of its turn-marker list 1:1.
        const QImage list = pictures_.Png(kTurnMarkerList);
        painter.drawImage(QPoint(15, 20), list, QRect(0, 0, kTurnMarkerWidth, kTurnMarkerHeight));
    } else if (marker) {
        const QImage hand = pictures_.Png("Hand_Right");
        const QRect place(ScaleValue(geometry_, 15), ScaleValue(geometry_, 20),
                          ScaleValue(geometry_, 30), ScaleValue(geometry_, 20));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, hand);
    }
    painter.end();
    control.Refresh();
}

void TTableRenderer::ShowTurnTimer(TImageControl& control, int seconds) {
    PaintBackgroundCrop(control);
    if (seconds != -1) {
        // The last seconds are shown in yellow on red.
        const bool hurry = seconds < 8;
        QPainter painter(&control.Canvas());
        painter.drawImage(0, 0, Resized(hurry ? "GTimerR" : "GTimerY", control.size()));
        const QFont font = FamilyFont(fonts_, FontFamily::Serif, ScaleValue(geometry_, 18), true);
        painter.setFont(font);
        painter.setPen(ColorRef(hurry ? 0x00FFFF : 0x0000FF));
        painter.drawText(QRect(QPoint(0, 0), control.size()), Qt::AlignCenter,
                         QString::number(seconds));
    }
    control.Refresh();
}

void TTableRenderer::ShowSay(TImageControl& control, const QString& text, char style) {
    PaintBackgroundCrop(control);
    QString shown = text;
    while (shown.endsWith(QLatin1Char(' '))) {
        shown.chop(1);
    }
    if (!shown.isEmpty()) {
        const char* plate = "SPYellow";
        switch (style) {
        case 'b':
            plate = "SPBlue";
            break;
        case 'g':
            plate = "SPGreen";
            break;
        case 'r':
            plate = "SPRed";
            break;
        case 'o':
            plate = "SPFiolet";
            break;
        default:
            break;
        }
        QPainter painter(&control.Canvas());
        if (geometry_.Mode == layout::WindowSizeMode::Small) {
            painter.drawImage(0, 0, pictures_.Png(plate));
        } else {
            painter.drawImage(0, 0, Resized(std::string(plate) + "B", control.size()));
        }
        // Smaller sizes while the text is wider than the plate allows.
        QFont font = FamilyFont(fonts_, FontFamily::Serif, ScaleValue(geometry_, 18), true);
        for (int size : {16, 14}) {
            if (QFontMetrics(font).horizontalAdvance(shown) <= ScaleValue(geometry_, 150)) {
                break;
            }
            font = FamilyFont(fonts_, FontFamily::Serif, ScaleValue(geometry_, size), true);
        }
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QFontMetrics metrics(font);
        const int top = RoundEven((control.height() - metrics.height()) / 2.0);
        DrawCentredText(painter, shown, 0, ScaleValue(geometry_, 160), top);
    }
    control.Refresh();
}

void TTableRenderer::DrawResultPanel(TImageControl& control, const QString& line1,
                                     const QString& line2) {
    QPainter painter(&control.Canvas());
    const QSize size(ScaleValue(geometry_, 298), ScaleValue(geometry_, 194));
    const QRect panel(RoundEven((control.width() - size.width()) / 2.0),
                      RoundEven((control.height() - size.height()) / 2.0), size.width(),
                      size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(panel, pictures_.Png("GFrameSuper"));
    const QFont font = FamilyFont(fonts_, FontFamily::Decor, ScaleValue(geometry_, 28), true);
    painter.setFont(font);
    const int lineHeight = QFontMetrics(font).height();
    const int top = panel.top() + RoundEven((panel.height() - 2 * lineHeight) / 2.0);
    DrawShadowText(painter, line1, panel.left(), panel.right(), TextAlign::Centre,
                   ColorRef(0x00FFFF), top);
    DrawShadowText(painter, line2, panel.left(), panel.right(), TextAlign::Centre,
                   ColorRef(0x00FFFF), top + lineHeight);
    painter.end();
    control.Refresh();
}

} // namespace viz::table

namespace viz::table {

void TTableRenderer::DrawTableChat(TImageControl& control, const std::array<TChatLine, 4>& lines) {
    PaintBackgroundCrop(control);
    QPainter painter(&control.Canvas());
    painter.drawImage(0, 0, Frame("RamkaERSm", "RamkaERBg", control.size()));
    // The chat uses the serif face at a plain height, without the family's
    // percentage.
    const QFont font = FaceFont(InstalledFace(fonts_.Serif), ScaleValue(geometry_, 14));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    static constexpr std::uint32_t kSeatColours[5] = {0x000000, 0x000080, 0x800000, 0x008000,
                                                      0x008080};
    for (int j = 1; j <= 4; ++j) {
        const TChatLine& line = lines[j - 1];
        if (line.Seat == 0) {
            continue;
        }
        QString text = line.Text;
        int removed = 0;
        while (metrics.horizontalAdvance(text) > ScaleValue(geometry_, 85) && removed < 12 &&
               !text.isEmpty()) {
            text.chop(1);
            ++removed;
        }
        if (removed > 0) {
            text += QStringLiteral("...");
        }
        painter.setPen(ColorRef(kSeatColours[line.Seat >= 1 && line.Seat <= 4 ? line.Seat : 0]));
        painter.drawText(ScaleValue(geometry_, 20),
                         ScaleValue(geometry_, 14 * j + 3) + metrics.ascent(), text);
    }
    painter.end();
    control.Refresh();
}

} // namespace viz::table
