/*
 * Paints the chat window's message board into a kBoardWidth x kBoardHeight image. Every slot is a
 * pair of gradient bands: a dark-red-framed header band over a navy-framed text band. Each
 * non-empty board row is drawn into the slot ChatSlotOf picks for it. Row strings arrive in
 * Windows-1251 and are converted to UTF-8 before drawing. Header and text lines shrink and are
 * elided so they end 4 pixels before the column where the new mark sits.
 */
#include "app/chat/chat_board_picture.h"

#include "i18n/cp1251.h"
#include "online/chat/chat_text.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace viz::chat {
namespace {

const QColor kRed(255, 0, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kNavy(0, 0, 128);
// x of the new mark; both text lines are cut off at kNewX - 4, so the header (from x 105) gets 541
// pixels and the text line (from x 5) gets 641.
inline constexpr int kNewX = 650;
// A band fills 25 rows (24 plus one), so two bands make exactly one 50-pixel slot.
inline constexpr int kBandHeight = 24;

QString FromAnsi(std::string_view cp1251) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(cp1251));
}

void Band(QPainter& p, int top, const QColor& frame, const QColor& shade) {
    QLinearGradient gradient(0, top, 0, top + kBandHeight);
    gradient.setColorAt(0, shade);
    gradient.setColorAt(1, QColor(255, 255, 255));
    // The fill is one row taller than the frame so stacked bands leave no white gap; the frame
    // rect is one pixel narrower because drawRect with a 1-pixel pen covers width + 1 pixels.
    p.fillRect(QRect(0, top, kBoardWidth, kBandHeight + 1), gradient);
    p.setPen(QPen(frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, top, kBoardWidth - 1, kBandHeight));
}

// Text from (x, top) up to `right`: a smaller font when it does not fit, and
// cut with an ellipsis as the last resort.
void FittedText(QPainter& p, const QFont& base, int x, int top, int right, const QString& text) {
    QFont font = base;
    const int width = right - x;
    // A font sized in points reports pixelSize -1, so 16 pixels is assumed as the start; the loop
    // shrinks one pixel at a time and stops at 11, and elidedText cuts whatever still overflows.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : 16;
    while (QFontMetrics(font).horizontalAdvance(text) > width && pixels > 11) {
        font.setPixelSize(--pixels);
    }
    p.setFont(font);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    p.drawText(QRect(x, top, width, kBandHeight - 2), Qt::AlignLeft | Qt::AlignTop, shown);
}

} // namespace

int ChatSlotOf(std::size_t rowIndex, bool lastAtBottom) {
    // Row 0 (newest) is slot 1 at the top; with lastAtBottom the order flips, so row 0 takes slot
    // kBoardRowCount and the last row slot 1.
    const int slot = static_cast<int>(rowIndex) + 1;
    return lastAtBottom ? static_cast<int>(online::kBoardRowCount) + 1 - slot : slot;
}

QString ChatHeaderText(const online::TWxlRecord& row) {
    return FromAnsi(row.City) + " : " + FromAnsi(online::ShownChatText(row.R09)) + " " +
           FromAnsi(row.R08) + " : " + FromAnsi(row.Nick);
}

QImage DrawChatBoard(const std::optional<online::TBoardRows>& rows, int chatSeen, bool lastAtBottom,
                     const TChatBoardLook& look) {
    QImage board(kBoardWidth, kBoardHeight, QImage::Format_ARGB32_Premultiplied);
    board.fill(QColor(255, 255, 255));
    QPainter p(&board);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // nullopt means the board could not be read: only the centred no-connection text is drawn on
    // white, with no bands.
    if (!rows) {
        p.setFont(look.NoConnect);
        p.setPen(kDarkRed);
        p.drawText(QRect(0, 10, kBoardWidth, 40), Qt::AlignHCenter | Qt::AlignTop,
                   look.NoConnectText);
        return board;
    }
    // Every slot gets its bands even when its row is empty, so the grid is always complete.
    for (int slot = 1; slot <= static_cast<int>(online::kBoardRowCount); ++slot) {
        const int y = kSlotHeight * (slot - 1);
        Band(p, y, kDarkRed, QColor(255, 200, 200));
        Band(p, y + kBandHeight + 1, kNavy, QColor(200, 200, 255));
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const online::TWxlRecord& row = (*rows)[i];
        if (row.Empty()) {
            continue;
        }
        // Empty rows are skipped but keep their index, so the rows after them stay in their own
        // slots.
        const int y = kSlotHeight * (ChatSlotOf(i, lastAtBottom) - 1);
        p.setPen(kRed);
        p.setFont(look.Header);
        p.drawText(QRect(5, y + 4, 55, kBandHeight - 2), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(row.Score) + ".");
        // save/restore keeps pen, font and brush changes made by the flag painter from leaking
        // into the header text.
        if (look.DrawFlag) {
            p.save();
            look.DrawFlag(p, QPoint(60, y + 6), row.Country);
            p.restore();
        }
        // Any R07 other than "M" uses the woman icon; a null icon is simply not drawn.
        const QImage& face = row.R07 == "M" ? look.Man : look.Woman;
        if (!face.isNull()) {
            p.drawImage(QRect(80, y + 4, 16, 16), face);
        }
        p.setPen(kDarkRed);
        FittedText(p, look.Header, 105, y + 4, kNewX - 4, ChatHeaderText(row));
        p.setPen(kNavy);
        FittedText(p, look.Text, 5, y + 29, kNewX - 4, FromAnsi(online::ShownChatText(row.R10)));
        // A row is marked in both bands when its Score exceeds chatSeen; e.g. with chatSeen 40,
        // rows numbered 41 and up get the mark.
        if (row.Score > chatSeen && !look.New.isNull()) {
            p.drawImage(QPoint(kNewX, y + 4), look.New);
            p.drawImage(QPoint(kNewX, y + 29), look.New);
        }
    }
    return board;
}

} // namespace viz::chat
