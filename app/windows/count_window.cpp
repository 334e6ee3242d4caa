/*
 * Builds and shows the modal general-score dialog for one player. GeneralScoreRows pairs seven
 * word-table label rows with the count record's string fields. The constructor sizes the window by
 * dialog style, then places the middle animation, the player's emblems and the Ok button, and
 * derives the row pitch. PaintContent then draws the account picture with its lamp, the heading
 * and the seven label and value rows over the base dialog's background and header. The dialog
 * keeps its own copies of the count and the player.
 */
#include "app/windows/count_window.h"

#include "i18n/language.h"
#include "table/render/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace viz::windows {
namespace {

inline constexpr int kRowPlayer = 79;
inline constexpr int kRowInformation = 80;
inline constexpr int kRowInitialScore = 82;
inline constexpr int kClientWidth = 325;

// Client height per style. Each must leave room for the header, the seven rows, the 88-pixel
// picture band and the Ok button. The fallback of 525 equals Grey2.
int ClientHeight(TDialogStyle style) {
    switch (style) {
    case TDialogStyle::Grey1:
        return 510;
    case TDialogStyle::Grey2:
        return 525;
    case TDialogStyle::Grey3:
        return 560;
    case TDialogStyle::Purple:
        return 500;
    }
    return 525;
}

} // namespace

// This order is the drawing order, top to bottom. Label row 82 is kRowInitialScore, which
// PaintContent draws in its own face.
std::array<TCountRow, 7> GeneralScoreRows(const TCount& c) {
    return {{{84, c.Count_KonAll},
             {85, c.Count_KonCur},
             {82, c.Count_ScoBeg},
             {81, c.Count_ScoCur},
             {83, c.Count_ScoAll},
             {87, c.Count_ReiBeg},
             {88, c.Count_ReiCur}}};
}

// An account player, or any player whose AccountState is 3 or more, gets the green lamp. State 2
// gives yellow, and every other state gives red.
std::string CountLamp(const TPlayerInfo& player) {
    if (player.Kind == TPlayerKind::Account || player.AccountState >= 3) {
        return "LampG24";
    }
    return player.AccountState == 2 ? "LampY24" : "LampR24";
}

// The stem chooses built-in or pack picture names. A tournament or LAN player gets one emblem and
// an empty second name. A kind outside the switch gets two empty names, so the constructor adds no
// emblem.
std::array<std::string, 2> CountEmblems(const TPlayerInfo& player, bool purple) {
    const std::string stem = purple ? "Gif" : "GClub";
    switch (player.Kind) {
    case TPlayerKind::Account:
        return {stem + "A", stem + "B"};
    case TPlayerKind::Club:
        return {stem + "C", stem + "F"};
    case TPlayerKind::Tournament:
        return {stem + "E", {}};
    case TPlayerKind::Lan:
        return {stem + "G", {}};
    }
    return {};
}

TFormCount::TFormCount(TWindowContext& context, const TCount& count, const std::string& playerName,
                       const TPlayerInfo& player, QWidget* parent)
    : TArtDialog(context, "Count", "CountInfo", parent), count_(count), player_(player) {
    setWindowTitle(Word(kRowPlayer) + ":  " + QString::fromStdString(playerName));
    const int height = ClientHeight(art_.Style);
    setFixedSize(kClientWidth, height);
    const int top = HeaderHeight(art_.Style);
    // Layout runs from the bottom up. With Grey2, height 525 and header 65 give okY 481, pictureY
    // 393 and rowsTop_ 127. rowStep_ is then min(40, (393-127-4)/7) = min(40, 37) = 37.
    const int okY = height - 44;
    const int pictureY = okY - 88;
    rowsTop_ = top + 62;
    rowStep_ = std::min(40, (pictureY - rowsTop_ - 4) / 7);
    const bool animate = context_.Settings.GifAnimation;
    if (TAnimatedPicture* middle = AddAnimation(QRect(112, pictureY, 100, 75), "GGenCount")) {
        middle->Start(animate);
    }
    const std::array<std::string, 2> emblems = CountEmblems(player_, Purple());
    const std::string_view pack = Purple() ? kWindowArtPack : std::string_view();
    if (!emblems[0].empty()) {
        // A single emblem sits on the right at x 240. With two, the first goes to the left at 24
        // and the second to the right at 240.
        const int x = emblems[1].empty() ? 240 : 24;
        // AddAnimation returns null when the picture fails to load, so a missing emblem is simply
        // not shown.
        if (TAnimatedPicture* e = AddAnimation(QRect(x, pictureY - 2, 60, 75), emblems[0], pack)) {
            e->Start(animate);
        }
    }
    if (!emblems[1].empty()) {
        if (TAnimatedPicture* e =
                AddAnimation(QRect(240, pictureY - 2, 60, 75), emblems[1], pack)) {
            e->Start(animate);
        }
    }
    AddOkButton(QRect(62, okY, 200, 34));
    // Runs last so the Ok button created just above also gets the hand cursor.
    ApplyWindowCursors(this, context_);
}

int TFormCount::rowTop(int index) const {
    return rowsTop_ + index * rowStep_;
}

void TFormCount::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    const int top = HeaderHeight(art_.Style);
    // The account picture with its lamp, and the heading.
    p.drawImage(QRect(12, top + 6, 48, 48), BuiltinPicture(context_, "Account48"));
    p.drawImage(QRect(40, top + 2, 24, 24), BuiltinPicture(context_, CountLamp(player_)));
    p.setFont(SmallFont(s, 22, true));
    p.setPen(Purple() ? QColor(255, 255, 0) : QColor(128, 0, 0));
    p.drawText(QRect(66, top + 8, kClientWidth - 72, 44), Qt::AlignCenter | Qt::TextWordWrap,
               Word(kRowInformation));

    const std::array<TCountRow, 7> rows = GeneralScoreRows(count_);
    const QColor labelColour = Purple() ? QColor(255, 255, 255) : QColor(0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        const TCountRow& row = rows[static_cast<std::size_t>(i)];
        const int y = rowTop(i);
        // The label wraps inside its column and steps down in size when it
        // would not fit the row.
        const QRect labelBox(60, y, 134, rowStep_ - 2);
        QFont font = row.LabelRow == kRowInitialScore
                         ? table::FaceFont(table::InstalledFace("Comic Sans MS"), 16)
                         : SmallFont(s, 16);
        const QString label = Word(row.LabelRow);
        // Tries sizes from the starting size downward and stops at the first whose wrapped height
        // fits the box. If none fits, the font is left at 10 pixels, the smallest size tried.
        for (int size = font.pixelSize(); size > 9; --size) {
            font.setPixelSize(size);
            const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, labelBox.width(), 1000),
                                                               Qt::TextWordWrap, label);
            if (need.height() <= labelBox.height()) {
                break;
            }
        }
        p.setFont(font);
        p.setPen(labelColour);
        p.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, label);
        // The value, right-aligned in its 73-pixel box.
        const QRect valueBox(196, y + (rowStep_ - 32) / 2, 73 + 40, 30);
        QPainterPath box;
        box.addRoundedRect(QRectF(valueBox.adjusted(0, 0, -40, 0)), 5, 5);
        p.fillPath(box, Purple() ? QColor(40, 0, 70, 150) : QColor(255, 255, 255));
        p.setPen(Purple() ? QColor(255, 220, 120) : QColor(170, 170, 180));
        p.drawPath(box);
        p.setFont(SmallFont(s, 24, true));
        p.setPen(Purple() ? QColor(255, 255, 0) : QColor(0, 0, 128));
        p.drawText(valueBox.adjusted(0, 0, -44, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(row.Value).trimmed());
    }
}

void ShowGeneralScore(QWidget* parent, TWindowContext& context, const TCount& count,
                      const std::string& playerName, const TPlayerInfo& player) {
    // The window lives on the stack. exec blocks until the dialog closes, for example through the
    // Ok button's accept.
    TFormCount window(context, count, playerName, player, parent);
    window.exec();
}

} // namespace viz::windows
