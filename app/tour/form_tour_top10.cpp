/*
 * Shows the tournament's ten leaders on one of three boards (score, rating or games) and the
 * player's own place on that board. The constructor makes one radio button per board and checks
 * the one stored in the shared tournament state. A toggle, or a call to BoardClick, writes the new
 * board into that state and reloads. Reload keeps the ten rows and the own place as optionals,
 * each empty when its read failed. PaintContent draws either the rows or "No Connect", then either
 * a medal picture for places 1 to 10 or the place as a large number.
 */
#include "app/tour/form_tour_top10.h"

#include "i18n/cp1251.h"
#include "online/world/world_list.h"

#include <QPainter>
#include <QRadioButton>

namespace viz::tour {

using online::tournament::LeaderBoard;

namespace {

inline constexpr int kClientWidth = 664;
inline constexpr int kClientHeight = 500;
// The header band is never taller than this, so it ends above the first row, which starts at y 70.
inline constexpr int kTop = 62;
inline constexpr int kRowsTop = 50;
// Row i (from 0) is drawn at y = kRowsTop + kRowStep * (i + 1): row 0 at 70, row 9 at 250.
inline constexpr int kRowStep = 20;
inline constexpr int kPlaceX = 72;
inline constexpr int kFlagX = 100;
inline constexpr int kSexX = 130;
inline constexpr int kNickX = 160;
inline constexpr int kCityX = 310;
inline constexpr int kScoreRight = 530;
// The medal and its number picture share this point; places outside 1..10 are written as text at
// kYourPlaceY and kPlaceNumberY instead.
inline constexpr QPoint kMedalAt{280, 300};
inline constexpr int kYourPlaceY = 320;
inline constexpr int kPlaceNumberY = 350;
inline constexpr int kBottomY = 448;

// kBoards, kBoardRows and boardButtons_ are parallel: index i gives a board, the word row of its
// caption and its radio button.
constexpr std::array<LeaderBoard, 3> kBoards = {LeaderBoard::Score, LeaderBoard::Rating,
                                                LeaderBoard::Games};
constexpr std::array<int, 3> kBoardRows = {kRowScore, kRowRatingBoard, kRowGames};

// A board not in kBoards falls back to index 0, so BoardButton and the first check never index
// past the three buttons.
std::size_t BoardIndex(LeaderBoard board) {
    for (std::size_t i = 0; i < kBoards.size(); ++i) {
        if (kBoards[i] == board) {
            return i;
        }
    }
    return 0;
}

// Nicks and cities come in Windows-1251; they are converted to UTF-8 and trimmed of surrounding
// white space before drawing.
QString FromAnsi(const std::string& s) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(s)).trimmed();
}

std::string GreyTitleName(const storage::TSettings& settings) {
    return "TourTop" + std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

} // namespace

TFormTourTop10::TFormTourTop10(TTourContext& context, QWidget* parent)
    : TArtDialog(context.Window, "Tour", GreyTitleName(context.Window.Settings), parent),
      tour_(context) {
    const storage::TSettings& s = context_.Settings;
    setWindowTitle(Text(TTourText::TournamentTopTen));
    setFixedSize(kClientWidth, kClientHeight);
    // The lobby's title picture names the lobby; this window writes its own
    // title.
    art_.Title = QImage();

    const QColor ink = Purple() ? QColor(255, 230, 120) : QColor(128, 0, 0);
    for (std::size_t i = 0; i < kBoards.size(); ++i) {
        auto* radio = new QRadioButton(Word(kBoardRows[i]), this);
        radio->setObjectName(QString("RadioBoard%1").arg(QChar(static_cast<char>(kBoards[i]))));
        radio->setGeometry(20 + static_cast<int>(i) * 130, kBottomY + 4, 125, 30);
        radio->setFont(windows::SmallFont(s, 17, true));
        QPalette palette = radio->palette();
        palette.setColor(QPalette::WindowText, ink);
        radio->setPalette(palette);
        const LeaderBoard board = kBoards[i];
        // Unchecks are ignored, and so is a check of the board already in the state. This is why
        // the setChecked calls below and in BoardClick cause no second Reload.
        connect(radio, &QRadioButton::toggled, this, [this, board](bool checked) {
            if (checked && board != tour_.State.TopTenBoard) {
                BoardClick(board);
            }
        });
        boardButtons_[i] = radio;
    }
    // This radio's board already equals the state, so its toggle does not reload; the Reload at
    // the end does the first read.
    boardButtons_[BoardIndex(tour_.State.TopTenBoard)]->setChecked(true);

    AddOkButton(QRect(kClientWidth - 160, kBottomY, 140, 38));
    windows::ApplyWindowCursors(this, context_);
    Reload();
}

QString TFormTourTop10::Text(TTourText text) const {
    return TourText(text, i18n::Language(context_.Settings.Language));
}

QString TFormTourTop10::HeaderCaption() const {
    return Text(TTourText::WindowsOnlineTournament);
}

int TFormTourTop10::HeaderBandHeight() const {
    return std::min(windows::HeaderHeight(art_.Style), kTop);
}

QRadioButton* TFormTourTop10::BoardButton(LeaderBoard board) const {
    return boardButtons_[BoardIndex(board)];
}

void TFormTourTop10::BoardClick(LeaderBoard board) {
    // The state is written before setChecked, so the toggle handler sees the same board and skips;
    // the order keeps the reload to one.
    tour_.State.TopTenBoard = board;
    QRadioButton* radio = BoardButton(board);
    if (!radio->isChecked()) {
        radio->setChecked(true);
    }
    Reload();
}

// The figure handed to ReadPlace is the one the board ranks: Rating, Kon for games, and Score for
// the score board and any other value.
int TFormTourTop10::OwnFigure() const {
    const online::tournament::TWxlClient& own = tour_.State.OwnClient;
    switch (tour_.State.TopTenBoard) {
    case LeaderBoard::Rating:
        return own.Rating;
    case LeaderBoard::Games:
        return own.Kon;
    case LeaderBoard::Score:
        break;
    }
    return own.Score;
}

void TFormTourTop10::Reload() {
    // The two reads can fail independently: the rows may show "No Connect" while the place is
    // still drawn, or the reverse.
    rows_ = tour_.Tables.ReadTopTen(tour_.State.TopTenBoard);
    place_ = tour_.Tables.ReadPlace(tour_.State.TopTenBoard, OwnFigure());
    update();
}

void TFormTourTop10::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    // Without rows, the red text is centred over the area of rows 0 to 9 (y 70, height 200).
    if (!rows_) {
        p.setFont(windows::SmallFont(s, 28, true));
        p.setPen(QColor(200, 0, 0));
        p.drawText(QRect(0, kRowsTop + kRowStep, kClientWidth, 10 * kRowStep), Qt::AlignCenter,
                   Text(TTourText::NoConnect));
    } else {
        const QImage man = windows::BuiltinPicture(context_, "FaceMan16");
        const QImage woman = windows::BuiltinPicture(context_, "FaceWoman16");
        const QColor ink = Purple() ? QColor(255, 255, 255) : QColor(0, 0, 128);
        const QColor top = Purple() ? QColor(255, 230, 120) : QColor(200, 0, 0);
        p.setFont(windows::SmallFont(s, 16, true));
        for (std::size_t i = 0; i < rows_->size(); ++i) {
            const online::TWxlRecord& row = (*rows_)[i];
            // An empty record keeps its slot, so a gap leaves a blank line at its index rather
            // than moving later rows up.
            if (row.Empty()) {
                continue;
            }
            const int y = kRowsTop + kRowStep * (static_cast<int>(i) + 1);
            // Places 1 to 3 get the highlight colour; every other place uses the plain ink.
            p.setPen(row.Place >= 1 && row.Place <= 3 ? top : ink);
            p.drawText(QRect(kPlaceX, y, kFlagX - kPlaceX - 2, kRowStep),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::number(row.Place) + ".");
            // The tournament keeps the account's country token.
            if (tour_.DrawFlag) {
                // A flag is drawn only when the hook is set and the token maps to a code; save and
                // restore keep the hook's pen and font changes from reaching the text drawn next.
                if (const auto code = online::world::CountryCodeOfToken(row.Country)) {
                    p.save();
                    tour_.DrawFlag(p, QPoint(kFlagX, y + (kRowStep - 12) / 2), *code);
                    p.restore();
                }
            }
            // R07 "#" draws no face, "M" draws the man's face, and any other value draws the
            // woman's; a picture that failed to load is skipped.
            if (row.R07 != "#") {
                const QImage& face = row.R07 == "M" ? man : woman;
                if (!face.isNull()) {
                    p.drawImage(QRect(kSexX, y + (kRowStep - 16) / 2, 16, 16), face);
                }
            }
            const QRect nick(kNickX, y, kCityX - kNickX - 6, kRowStep);
            // The nick is elided on the right to the 144 pixels between kNickX and the city
            // column, less 6.
            p.drawText(
                nick, Qt::AlignLeft | Qt::AlignVCenter,
                p.fontMetrics().elidedText(FromAnsi(row.Nick), Qt::ElideRight, nick.width()));
            const QRect city(kCityX, y, 150, kRowStep);
            p.drawText(
                city, Qt::AlignLeft | Qt::AlignVCenter,
                p.fontMetrics().elidedText(FromAnsi(row.City), Qt::ElideRight, city.width()));
            // The score is right-aligned in a 70-pixel box that ends at x 530.
            p.drawText(QRect(kScoreRight - 70, y, 70, kRowStep), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(row.Score));
        }
    }

    if (!place_) {
        return;
    }
    // The number picture's name is padded to two digits, so place 7 loads "GPlace07" and draws it
    // over the medal.
    if (*place_ >= 1 && *place_ <= 10) {
        const QImage medal = windows::BuiltinPicture(context_, "GMedal");
        const QImage number = windows::BuiltinPicture(
            context_, QString("GPlace%1").arg(*place_, 2, 10, QChar('0')).toStdString());
        p.drawImage(kMedalAt, medal);
        p.drawImage(kMedalAt, number);
        return;
    }
    // Places past 10 get the "Your place" word and, below it, the number in large type.
    p.setPen(Purple() ? QColor(255, 255, 0) : QColor(128, 0, 0));
    p.setFont(windows::LargeFont(s, 24, true));
    p.drawText(QRect(0, kYourPlaceY, kClientWidth, 30), Qt::AlignHCenter | Qt::AlignTop,
               Word(kRowYourPlace) + ":");
    p.setFont(windows::LargeFont(s, 48, true));
    p.drawText(QRect(0, kPlaceNumberY, kClientWidth, 60), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(*place_));
}

} // namespace viz::tour
