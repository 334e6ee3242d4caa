#include "app/windows/end_game_window.h"

#include "i18n/language.h"
#include "i18n/word_table.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace viz::windows {
namespace {

inline constexpr int kRowCaption = 49;
inline constexpr int kRowCongratulations = 50;
inline constexpr int kRowTheBest = 51;
inline constexpr int kRowGoodResult = 53;
inline constexpr int kRowInTopTen = 54;
inline constexpr int kRowRegrets = 55;
inline constexpr int kRowWishBest = 56;
inline constexpr int kRowNotInTopTen = 57;
inline constexpr int kRowResult = 58;
inline constexpr int kRowPlace = 59;
inline constexpr int kRowViceZizovi = 61;
inline constexpr int kRowMaster = 65;
inline constexpr int kRowBachelor = 66;
inline constexpr int kRowDide = 230;
inline constexpr int kRowYouGet = 245;

inline constexpr int kGreyWidth = 560;
inline constexpr int kPurpleWidth = 620;
inline constexpr int kPurpleHeight = 720;

QString W(int row, i18n::Language language) {
    const std::string_view cell = i18n::Word(row, language);
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

bool BonusLayout(const TEndOfCycle& v) {
    return v.Player.Kind == TPlayerKind::Account && v.EndBonus > 0;
}

void DrawShadowed(QPainter& p, const QRect& box, int flags, const QString& text,
                  const QColor& colour, const QColor& shadow) {
    p.setPen(shadow);
    p.drawText(box.translated(2, 2), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

} // namespace

TEndCase EndCaseOf(int endPlace) {
    if (endPlace == 1) {
        return TEndCase::Best;
    }
    if (endPlace >= 2 && endPlace <= 10) {
        return TEndCase::Good;
    }
    return TEndCase::Bad;
}

TEndLayout MakeEndLayout(const TEndOfCycle& v, bool purple, i18n::Language language) {
    TEndLayout out;
    out.Case = EndCaseOf(v.EndPlace);
    const bool bonus = BonusLayout(v);
    std::array<int, 4> rowY{};
    int medalRow = 0;
    if (purple) {
        rowY =
            bonus ? std::array<int, 4>{40, 105, 170, 235} : std::array<int, 4>{50, 125, 200, 275};
        medalRow = 27;
        out.TextLeft = 0;
        out.TextRight = 400;
    } else {
        rowY =
            bonus ? std::array<int, 4>{80, 120, 160, 200} : std::array<int, 4>{100, 175, 250, 325};
        medalRow = bonus ? 240 : 370;
    }
    const int bonusRow = purple ? (bonus ? 300 : 350) : 360;

    QColor main, result;
    switch (out.Case) {
    case TEndCase::Best:
        out.Sound = "WFiBest";
        out.Animation = "GEndBest";
        out.StillFrame = 25;
        out.StopAt = 25;
        main = purple ? QColor(255, 255, 0) : QColor(128, 0, 128);
        result = purple ? QColor(0, 200, 0) : QColor(0, 128, 0);
        break;
    case TEndCase::Good:
        out.Sound = "WFiGood";
        out.Animation = "GEndGood";
        out.StillFrame = 24;
        out.StopAt = 24;
        main = purple ? QColor(255, 255, 0) : QColor(128, 0, 0);
        result = purple ? QColor(0, 200, 0) : QColor(0, 128, 0);
        break;
    case TEndCase::Bad:
        out.Sound = "WFiBads";
        out.Animation = "GEndBads";
        out.StillFrame = 3;
        out.StopAt = -1;
        main = purple ? QColor(255, 255, 0) : QColor(0, 0, 128);
        result = purple ? QColor(255, 0, 0) : QColor(0, 128, 0);
        break;
    }
    const QString score = QString::number(v.EndScore);
    if (out.Case == TEndCase::Bad) {
        out.Rows.push_back({W(kRowRegrets, language), rowY[0], 32, main});
        out.Rows.push_back({W(kRowWishBest, language), rowY[1], 20, main});
        QString r3 = W(kRowResult, language) + score;
        if (v.EndPlace > 10) {
            r3 += " ; " + W(kRowPlace, language) + QString::number(v.EndPlace);
        }
        out.Rows.push_back({r3, rowY[2], 28, result});
        out.Rows.push_back({W(kRowNotInTopTen, language), rowY[3], 20, main});
    } else {
        out.Rows.push_back({W(kRowCongratulations, language), rowY[0], 32, main});
        out.Rows.push_back({W(out.Case == TEndCase::Best ? kRowTheBest : kRowGoodResult, language),
                            rowY[1], 28, main});
        out.Rows.push_back({W(kRowResult, language) + score, rowY[2], 28, result});
        int r4 = 0;
        if (out.Case == TEndCase::Good) {
            r4 = kRowInTopTen;
        } else if (v.Player.Kind == TPlayerKind::Account) {
            r4 = kRowViceZizovi;
        } else if (v.Player.Kind == TPlayerKind::Lan) {
            r4 = kRowBachelor;
        } else if (v.Player.Kind == TPlayerKind::Club && v.Player.AccountState <= 1) {
            r4 = kRowMaster;
        }
        if (r4 != 0) {
            out.Rows.push_back({W(r4, language), rowY[3], 22, main});
        }
        out.Medal = true;
        char name[16];
        std::snprintf(name, sizeof name, "GPlace%02d", v.EndPlace);
        out.PlacePicture = name;
    }
    out.MedalY = medalRow;
    if (bonus) {
        out.Bonus = true;
        out.BonusLine = {W(kRowYouGet, language) + " " + QString::number(v.EndBonus) + " " +
                             W(kRowDide, language) + "!!!",
                         bonusRow, 20, QColor(255, 0, 0)};
    }
    out.AccountPicture = v.Player.Kind == TPlayerKind::Account;
    const char* emblem = nullptr;
    if (v.Player.Kind == TPlayerKind::Account) {
        emblem = "B";
    } else if (v.Player.Kind == TPlayerKind::Lan) {
        emblem = "G";
    } else if (v.Player.Kind == TPlayerKind::Club && v.Player.AccountState <= 1) {
        emblem = "F";
    }
    if (emblem) {
        out.Emblem = std::string(purple ? "Gif" : "GClub") + emblem;
    }
    return out;
}

TFormEndGame::TFormEndGame(TWindowContext& context, const TEndOfCycle& values, QWidget* parent)
    : TArtDialog(context, "EndG",
                 "EndGame" +
                     std::string(i18n::PictureSuffix(i18n::Language(context.Settings.Language))),
                 parent),
      values_(values) {
    const i18n::Language language(context_.Settings.Language);
    layout_ = MakeEndLayout(values_, Purple(), language);
    setWindowTitle(W(kRowCaption, language));
    const bool animate = context_.Settings.GifAnimation;
    if (Purple()) {
        setFixedSize(kPurpleWidth, kPurpleHeight);
        animation_ = AddAnimation(QRect(250, 66, 120, 90), layout_.Animation);
        if (!layout_.Emblem.empty()) {
            const QRect lower = lowerArea();
            // The bonus pictures take the right of the lower picture; the
            // emblem then moves to the top right.
            const QRect at = layout_.Bonus ? QRect(540, 72, 60, 75)
                                           : QRect(lower.x() + 527, lower.y() + 42, 60, 75);
            if (TAnimatedPicture* emblem = AddAnimation(at, layout_.Emblem, kWindowArtPack)) {
                emblem->Start(animate);
            }
        }
        AddOkButton(QRect((kPurpleWidth - 200) / 2, kPurpleHeight - 42, 200, 34));
    } else {
        setFixedSize(kGreyWidth, HeaderHeight(art_.Style) + 570 + 70);
        const QRect text = textArea();
        const int room = layout_.Rows.front().Y - 10;
        const QSize size(room * 4 / 3, room);
        animation_ = AddAnimation(
            QRect(text.x() + 225 - size.width() / 2, text.y() + 6, size.width(), size.height()),
            layout_.Animation);
        if (!layout_.Emblem.empty()) {
            if (TAnimatedPicture* emblem = AddAnimation(
                    QRect(kGreyWidth - 60 - 20, text.bottom() - 75, 60, 75), layout_.Emblem)) {
                emblem->Start(animate);
            }
        }
        AddOkButton(QRect((kGreyWidth - 200) / 2, height() - 52, 200, 36));
    }
    if (animation_) {
        animation_->Start(animate, layout_.StillFrame, layout_.StopAt);
    }
    ApplyWindowCursors(this, context_);
}

QRect TFormEndGame::textArea() const {
    if (Purple()) {
        return QRect(110, 160, 400, 360);
    }
    return QRect(8, HeaderHeight(art_.Style), 450, 570);
}

QRect TFormEndGame::lowerArea() const {
    return QRect(10, 526, 600, 146);
}

void TFormEndGame::PaintContent(QPainter& p) {
    const QRect text = textArea();
    if (Purple()) {
        // A light plate under the animation.
        QPainterPath plate;
        plate.addRoundedRect(QRectF(244, 60, 132, 102), 8, 8);
        p.fillPath(plate, QColor(250, 246, 232));
        p.setPen(QPen(QColor(255, 220, 120), 2));
        p.drawPath(plate);
        for (const QRect& panel : {text, lowerArea()}) {
            QPainterPath path;
            path.addRoundedRect(QRectF(panel), 14, 14);
            p.fillPath(path, QColor(40, 0, 70, 170));
            p.setPen(QPen(QColor(255, 220, 120, 200), 2));
            p.drawPath(path);
        }
    } else {
        QPainterPath path;
        path.addRoundedRect(QRectF(text.adjusted(2, 6, -2, -4)), 10, 10);
        p.fillPath(path, QColor(250, 246, 232)); // the animations' own background
        p.setPen(QPen(QColor(150, 110, 60), 1.5));
        p.drawPath(path);
    }
    if (!Purple() && !layout_.Emblem.empty()) {
        // A plate under the emblem in the right column.
        QPainterPath plate;
        plate.addRoundedRect(QRectF(kGreyWidth - 60 - 20 - 6, text.bottom() - 75 - 6, 72, 87), 8,
                             8);
        p.fillPath(plate, QColor(250, 246, 232));
        p.setPen(QPen(QColor(150, 110, 60), 1.5));
        p.drawPath(plate);
    }
    const storage::TSettings& s = context_.Settings;
    const QColor shadow = Purple() ? QColor(20, 0, 40) : QColor(0, 0, 0, 0);
    for (const TEndTextRow& row : layout_.Rows) {
        // A long translation steps down in size to stay on its row.
        QFont font = SmallFont(s, row.Height, row.Height >= 28);
        const int room = layout_.TextRight - layout_.TextLeft;
        while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(row.Text) > room) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        p.setFont(font);
        const QRect box(text.x() + layout_.TextLeft, text.y() + row.Y, room, row.Height * 3 / 2);
        DrawShadowed(p, box, Qt::AlignHCenter | Qt::AlignTop, row.Text, row.Colour, shadow);
    }
    // Medal with the place over it.
    const QRect lower = lowerArea();
    const QPoint medalAt = Purple() ? QPoint(lower.x() + 248, lower.y() + 27)
                                    : QPoint(text.x() + 173, text.y() + layout_.MedalY);
    if (layout_.Medal) {
        const QImage medal = BuiltinPicture(context_, "GMedal");
        const QImage place = BuiltinPicture(context_, layout_.PlacePicture);
        const int h = Purple() ? 120 : 120;
        p.drawImage(QRect(medalAt, QSize(105, h)), medal);
        p.drawImage(QRect(medalAt, QSize(105, h)), place);
    }
    if (layout_.Bonus) {
        const TEndTextRow& row = layout_.BonusLine;
        p.setFont(SmallFont(s, row.Height, true));
        const QRect box(text.x() + layout_.TextLeft, text.y() + row.Y,
                        layout_.TextRight - layout_.TextLeft, row.Height * 3 / 2);
        DrawShadowed(p, box, Qt::AlignHCenter | Qt::AlignTop, row.Text, row.Colour, shadow);
        const QImage coin = BuiltinPicture(context_, "GDide128");
        const QImage coinT = BuiltinPicture(context_, "GDideT128");
        QPoint coinAt, coinTAt;
        int digitsY = 0;
        if (Purple()) {
            coinAt = lower.topLeft() + QPoint(80, 45);
            coinTAt = lower.topLeft() + QPoint(430, 20);
            digitsY = lower.y() + 50;
        } else {
            coinAt = text.topLeft() + QPoint(80, 405);
            coinTAt = text.topLeft() + QPoint(161, 380);
            digitsY = text.y() + 410;
        }
        const QSize coinSize = Purple() ? QSize(96, 96) : QSize(128, 128);
        p.drawImage(QRect(coinAt, coinSize), coin);
        p.drawImage(QRect(coinTAt, QSize(128, 128)), coinT);
        p.setFont(LargeFont(s, 44, true));
        const QRect digits(coinTAt.x(), digitsY, 128, 60);
        p.setPen(QColor(60, 30, 0));
        p.drawText(digits.translated(3, 3), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(values_.EndBonus));
        p.setPen(QColor(255, 255, 0));
        p.drawText(digits, Qt::AlignHCenter | Qt::AlignTop, QString::number(values_.EndBonus));
    }
    if (layout_.AccountPicture) {
        // Grey designs: beside the animation above the first row, at
        // (358, 70) of the window in design 2; purple: on the text picture.
        const QPoint at = Purple() ? text.topLeft() + QPoint(328, 15) : QPoint(358, text.y() + 5);
        p.drawImage(QRect(at, QSize(32, 32)), BuiltinPicture(context_, "Account48"));
    }
}

void ShowEndOfCycle(QWidget* parent, TWindowContext& context, const TEndOfCycle& values) {
    TFormEndGame window(context, values, parent);
    table::PlaySoundResource(context.Resources, context.Sound, window.Layout().Sound, false,
                             context.Settings.Sound);
    window.exec();
}

} // namespace viz::windows
