/*
 * Shows a world top-ten dialog: a row of category buttons above a ranked list for the chosen
 * category. The constructor builds the buttons, the passport, refresh and close controls and a
 * repeating 10-second timer, then calls Reload. ReadList picks the list's source by category, and
 * PaintContent and PaintList draw list_, highlighting the row that matches OwnPlayer. Clicks on
 * the picture labels arrive through eventFilter and lead to CategoryClick or ImageRefreshClick,
 * both of which end in Reload.
 */
#include "app/world/form_server_read.h"

#include "i18n/cp1251.h"
#include "i18n/language.h"
#include "storage/club_format.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace viz::world {

using online::world::TWorldList;
using online::world::TWorldPlayer;
using online::world::TWorldRow;
using online::world::TWorldSource;

namespace {

// Row numbers passed to Word for the window's captions and column heads.
inline constexpr int kRowPlayer = 79;
inline constexpr int kRowClose = 159;
inline constexpr int kRowNumberOfGames = 162;
inline constexpr int kRowPassport = 163;
inline constexpr int kRowNick = 164;
inline constexpr int kRowCity = 166;
inline constexpr int kRowRating = 217;
inline constexpr int kRowPlace = 218;
inline constexpr int kRowRefresh = 254;
inline constexpr int kRowScore = 1054;

// Fixed layout: the buttons sit at y 76 and are 82 pixels apart, the list panel runs from y 158 to
// 684, and list rows are 21 pixels high.
inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 740;
inline constexpr int kButtonsTop = 76;
inline constexpr int kButtonStep = 82;
inline constexpr QSize kButtonSize{60, 75};
inline constexpr int kPanelTop = 158;
inline constexpr int kPanelBottom = 684;
inline constexpr int kListLeft = 24;
inline constexpr int kRowStep = 21;
inline constexpr int kTimer1Interval = 10000;

QString FromAnsi(const std::string& s) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(s));
}

std::string GreyTitleName(const storage::TSettings& settings) {
    return "WorldTop" + std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

// Centres seven slots (six steps plus one button width, 552 pixels), so category 1 starts at x 44
// and category 7 at x 536.
QRect ButtonRect(int category) {
    const int left = (kClientWidth - (6 * kButtonStep + kButtonSize.width())) / 2;
    return QRect(QPoint(left + (category - 1) * kButtonStep, kButtonsTop), kButtonSize);
}

QString Elided(const QPainter& p, const QString& text, int width) {
    return p.fontMetrics().elidedText(text, Qt::ElideRight, width);
}

} // namespace

// One category button: its animated picture and the name of the picture that loaded, which stays
// empty when none did.
struct TFormServerRead::TCategoryButton {
    std::unique_ptr<windows::TAnimatedPicture> Picture;
    std::string Name;
};

// A category that IsWorldCategory rejects becomes 3, and the chosen category is written to
// world_.State.Category straight away.
TFormServerRead::TFormServerRead(TWorldContext& context, int category, QWidget* parent)
    : TArtDialog(context.Window, "ServerRead", GreyTitleName(context.Window.Settings), parent),
      world_(context), category_(online::world::IsWorldCategory(category) ? category : 3) {
    const storage::TSettings& s = context_.Settings;
    world_.State.Category = category_;
    setWindowTitle(QStringLiteral("World Top Ten"));
    setFixedSize(kClientWidth, kClientHeight);

    const QCursor hand = s.OwnCursor ? table::LoadBuiltinCursor(context_.Resources, "CURHAND")
                                     : QCursor(Qt::PointingHandCursor);
    // Each button tries the artwork's purple picture only when Purple() holds, then the grey
    // built-in picture. If neither loads, it shows a large letter instead, so category 2 shows
    // "B". Each label gets this dialog as its event filter, because clicks are handled in
    // eventFilter.
    for (int c = 1; c <= online::world::kWorldCategoryCount; ++c) {
        auto button = std::make_unique<TCategoryButton>();
        button->Picture = std::make_unique<windows::TAnimatedPicture>(this, ButtonRect(c));
        windows::TAnimatedPicture& picture = *button->Picture;
        const std::string purple(online::world::WorldCategoryPicture(c, true));
        const std::string grey(online::world::WorldCategoryPicture(c, false));
        // The purple design takes the artwork's pictures; the program's own
        // emblems stand in for any the artwork lacks.
        if (Purple() && picture.Load(context_, purple, windows::kWindowArtPack)) {
            button->Name = purple;
        } else if (picture.Load(context_, grey, {})) {
            button->Name = grey;
        }
        QLabel* label = picture.Label();
        label->setObjectName(QString("Category%1").arg(c));
        if (button->Name.empty()) {
            label->setText(QString(QChar('A' + c - 1)));
            label->setAlignment(Qt::AlignCenter);
            label->setFont(windows::LargeFont(s, 30, true));
        } else {
            picture.Start(s.GifAnimation);
        }
        label->show();
        label->setToolTip(QString::fromUtf8(online::world::WorldCategoryTitle(c).data()));
        label->setCursor(hand);
        label->installEventFilter(this);
        buttons_[static_cast<std::size_t>(c - 1)] = std::move(button);
    }

    buttonPassport_ = windows::MakeWindowButton(this, Word(kRowPassport), s, Purple());
    buttonPassport_->setObjectName("ButtonPassport");
    buttonPassport_->setGeometry(20, 694, 200, 38);
    // The button is disabled when no OpenPassport callback exists, which matches the early return
    // in ButtonPassportClick.
    buttonPassport_->setEnabled(static_cast<bool>(world_.OpenPassport));
    connect(buttonPassport_, &QAbstractButton::clicked, this, [this] { ButtonPassportClick(); });

    // The refresh image switches between these two pictures on press and release in eventFilter.
    // Reload hides it, and the timer shows it again.
    refreshUp_ = windows::BuiltinPicture(context_, "AdvButR");
    refreshDown_ = windows::BuiltinPicture(context_, "AdvButG");
    imageRefresh_ = new QLabel(this);
    imageRefresh_->setObjectName("ImageRefresh");
    imageRefresh_->setGeometry((kClientWidth - 40) / 2, 693, 40, 40);
    imageRefresh_->setAlignment(Qt::AlignCenter);
    imageRefresh_->setPixmap(QPixmap::fromImage(refreshUp_));
    imageRefresh_->setToolTip(Word(kRowRefresh));
    imageRefresh_->setCursor(hand);
    imageRefresh_->installEventFilter(this);

    buttonClose_ = windows::MakeWindowButton(this, Word(kRowClose), s, Purple());
    buttonClose_->setObjectName("ButtonClose");
    buttonClose_->setGeometry(kClientWidth - 220, 694, 200, 38);
    if (auto* push = qobject_cast<QPushButton*>(buttonClose_)) {
        push->setDefault(true);
    }
    // The touch effect runs only when SaluteButtons is on and a callback exists; the dialog then
    // closes as accepted.
    connect(buttonClose_, &QAbstractButton::clicked, this, [this] {
        if (context_.Settings.SaluteButtons && context_.TouchEffect) {
            context_.TouchEffect();
        }
        accept();
    });

    timer1_ = new QTimer(this);
    timer1_->setInterval(kTimer1Interval);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });

    windows::ApplyWindowCursors(this, context_);
    // The list is read before the timer starts, so the refresh image stays hidden until the first
    // tick.
    Reload();
    timer1_->start();
}

TFormServerRead::~TFormServerRead() = default;

// The header band is capped at 72 pixels so that it ends above the button row at y 76.
int TFormServerRead::HeaderBandHeight() const {
    return std::min(windows::HeaderHeight(art_.Style), kButtonsTop - 4);
}

// Returns the name of the picture that a category's button loaded. The shared empty string stands
// for an out-of-range category and for a button that fell back to a letter.
const std::string& TFormServerRead::CategoryPicture(int category) const {
    static const std::string none;
    if (!online::world::IsWorldCategory(category)) {
        return none;
    }
    return buttons_[static_cast<std::size_t>(category - 1)]->Name;
}

QLabel* TFormServerRead::CategoryButton(int category) const {
    if (!online::world::IsWorldCategory(category)) {
        return nullptr;
    }
    return buttons_[static_cast<std::size_t>(category - 1)]->Picture->Label();
}

// Gives the player whose row is highlighted. Category 2 asks the AccountPlayer callback, and
// categories 3 and 4 take the passport from the settings. Any other category, or a missing
// callback, gives none.
std::optional<TWorldPlayer> TFormServerRead::OwnPlayer() const {
    switch (category_) {
    case 2:
        return world_.AccountPlayer ? world_.AccountPlayer() : std::nullopt;
    case 3:
    case 4:
        return online::world::PassportPlayer(context_.Settings);
    default:
        return std::nullopt;
    }
}

std::optional<TWorldList> TFormServerRead::ReadList() const {
    // An unreadable club file becomes an empty list without flags rather than no list, so the club
    // categories never show "No Connect".
    const auto club = [this](bool net) {
        const std::filesystem::path file =
            context_.ProgramDir / std::string(storage::ClubFileNameFor(net));
        // A club file that cannot be read lists nothing.
        TWorldList empty;
        empty.Flags = false;
        return online::world::ReadClubTopTen(file).value_or(empty);
    };
    // A missing callback yields no list, which PaintList shows as "No Connect". A board category
    // passes its board number (0 when it has none), whether it is an account board, and the own
    // player.
    switch (online::world::WorldCategorySource(category_)) {
    case TWorldSource::AccountTopTen:
        return world_.AccountTopTen ? world_.AccountTopTen() : std::nullopt;
    case TWorldSource::Board:
        return online::world::ReadBoardList(
            world_.Boards, online::world::WorldCategoryBoard(category_).value_or(0),
            online::world::IsAccountBoardCategory(category_), OwnPlayer());
    case TWorldSource::TournamentTopTen:
        return world_.TournamentTopTen ? world_.TournamentTopTen() : std::nullopt;
    case TWorldSource::LocalClub:
        return club(false);
    case TWorldSource::NetClub:
        return club(true);
    }
    return std::nullopt;
}

// Rereads the list for the current category, hides the refresh image and repaints.
void TFormServerRead::Reload() {
    list_ = ReadList();
    imageRefresh_->hide();
    update();
}

void TFormServerRead::CategoryClick(int category) {
    if (!online::world::IsWorldCategory(category)) {
        return;
    }
    category_ = category;
    world_.State.Category = category;
    Reload();
}

void TFormServerRead::ButtonPassportClick() {
    if (!world_.OpenPassport) {
        return;
    }
    table::PlaySoundResource(context_.Resources, context_.Sound, "WOpenFo", false,
                             context_.Settings.Sound);
    world_.OpenPassport();
    update();
}

void TFormServerRead::ImageRefreshClick() {
    Reload();
}

// The timer keeps running and Reload does not restart it, so after a refresh the image comes back
// at the next tick of the running cycle, which may be sooner than 10 seconds.
void TFormServerRead::Timer1Timer() {
    imageRefresh_->show();
}

// The timer is stopped on every way the dialog closes, before the base class finishes.
void TFormServerRead::done(int result) {
    timer1_->stop();
    TArtDialog::done(result);
}

// Presses and releases on the refresh image or on a category label are consumed here. The refresh
// image looks pressed from press to release. A click counts only when the release lands inside the
// label, so dragging off cancels it. Other events and widgets go to the base class.
bool TFormServerRead::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release) {
        return TArtDialog::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == imageRefresh_) {
        imageRefresh_->setPixmap(QPixmap::fromImage(press ? refreshDown_ : refreshUp_));
        if (release && imageRefresh_->rect().contains(mouse->position().toPoint())) {
            ImageRefreshClick();
        }
        return true;
    }
    for (int c = 1; c <= online::world::kWorldCategoryCount; ++c) {
        QLabel* label = CategoryButton(c);
        if (watched == label) {
            if (release && label->rect().contains(mouse->position().toPoint())) {
                CategoryClick(c);
            }
            return true;
        }
    }
    return TArtDialog::eventFilter(watched, event);
}

// Category 1 heads the score column with the rating caption; all other categories use the score
// caption.
QString TFormServerRead::ScoreHead() const {
    return Word(category_ == 1 ? kRowRating : kRowScore);
}

void TFormServerRead::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    // The chosen category's button sits on a lit plate.
    const QRect chosen = ButtonRect(category_).adjusted(-5, -4, 5, 4);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(chosen), 8, 8);
    p.fillPath(plate, Purple() ? QColor(255, 215, 90, 200) : QColor(200, 0, 0, 170));
    p.setPen(QPen(Purple() ? QColor(255, 240, 160) : QColor(120, 0, 0), 1.5));
    p.drawPath(plate);

    const QRect panelRect(14, kPanelTop, kClientWidth - 28, kPanelBottom - kPanelTop);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(panelRect), 10, 10);
    p.fillPath(panel, Purple() ? QColor(245, 228, 255, 225) : QColor(252, 249, 238));
    p.setPen(QPen(Purple() ? QColor(136, 0, 226) : QColor(150, 110, 60), 1.5));
    p.drawPath(panel);

    p.setFont(windows::SmallFont(s, 20, true));
    p.setPen(QColor(0, 0, 0));
    p.drawText(QRect(panelRect.left(), kPanelTop + 4, panelRect.width(), 28), Qt::AlignCenter,
               QString::fromUtf8(online::world::WorldCategoryTitle(category_).data()));
    // The list area runs from y 192 to y 679, below the category title and inside the panel.
    PaintList(p, QRect(kListLeft, kPanelTop + 34, kClientWidth - 2 * kListLeft,
                       kPanelBottom - kPanelTop - 38));
}

void TFormServerRead::PaintList(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    if (!list_) {
        p.setFont(windows::SmallFont(s, 28, true));
        p.setPen(QColor(200, 0, 0));
        p.drawText(QRect(area.left(), area.top() + 40, area.width(), 60), Qt::AlignCenter,
                   QStringLiteral("No Connect"));
        return;
    }
    const TWorldList& list = *list_;
    const bool flags = list.Flags;
    // Club lists have no city column, so their nick column widens to 380 pixels. When the list has
    // flags, the nick column moves from 60 to 76 pixels to leave room for the flag drawn at 56.
    const bool club = online::world::WorldCategorySource(category_) == TWorldSource::LocalClub ||
                      online::world::WorldCategorySource(category_) == TWorldSource::NetClub;
    const int x = area.left();
    const int nickX = x + (flags ? 76 : 60);
    const int nickWidth = club ? 380 : 170;
    const int cityX = x + 252;
    const int cityWidth = 240;
    const QRect scoreBox(x + 496, 0, 92, kRowStep);

    // Column heads.
    p.setFont(windows::SmallFont(s, 16, true));
    p.setPen(QColor(128, 0, 0));
    int y = area.top();
    p.drawText(QRect(x, y, 52, kRowStep), Qt::AlignRight | Qt::AlignVCenter, Word(kRowPlace));
    p.drawText(QRect(nickX, y, nickWidth, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
               Word(club ? kRowPlayer : kRowNick));
    if (!club) {
        p.drawText(QRect(cityX, y, cityWidth, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
                   Word(kRowCity));
    }
    p.drawText(scoreBox.translated(0, y), Qt::AlignRight | Qt::AlignVCenter, ScoreHead());
    y += kRowStep + 2;
    p.setPen(QPen(QColor(128, 0, 0, 120), 1));
    p.drawLine(x, y, area.right(), y);
    y += 3;

    const std::optional<TWorldPlayer> own = OwnPlayer();
    const QFont rowFont = windows::SmallFont(s, 16);
    const QFont ownFont = windows::SmallFont(s, 16, true);
    const auto drawRow = [&](const TWorldRow& row) {
        // The own row gets a yellow band and a bold green font; otherwise places 1 to 3 are red
        // and the rest navy.
        const bool mine = own && online::world::IsPlayerRow(row, *own);
        if (mine) {
            p.fillRect(QRect(x - 4, y, area.width() + 8, kRowStep), QColor(255, 236, 150));
        }
        p.setFont(mine ? ownFont : rowFont);
        p.setPen(mine                               ? QColor(0, 110, 0)
                 : row.Place >= 1 && row.Place <= 3 ? QColor(220, 0, 0)
                                                    : QColor(0, 0, 128));
        p.drawText(QRect(x, y, 52, kRowStep), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(row.Place) + ".");
        // A flag is drawn only when the list has flags, the row names a country and a DrawFlag
        // callback exists. save and restore keep the callback from changing the pen or font used
        // by the texts that follow.
        if (flags && !row.Country.empty() && world_.DrawFlag) {
            p.save();
            world_.DrawFlag(p, QPoint(x + 56, y + (kRowStep - 12) / 2), row.Country);
            p.restore();
        }
        p.drawText(QRect(nickX, y, nickWidth, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
                   Elided(p, FromAnsi(row.Nick).trimmed(), nickWidth));
        if (!club) {
            p.drawText(QRect(cityX, y, cityWidth, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
                       Elided(p, FromAnsi(online::world::ShownCity(row)).trimmed(), cityWidth));
        }
        p.drawText(scoreBox.translated(0, y), Qt::AlignRight | Qt::AlignVCenter,
                   FromAnsi(row.Score).trimmed());
        y += kRowStep;
    };
    for (const TWorldRow& row : list.Top) {
        drawRow(row);
    }
    if (!list.Around.empty()) {
        p.setFont(rowFont);
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRect(x, y, area.width(), 16), Qt::AlignCenter, QStringLiteral(". . ."));
        y += 18;
        for (const TWorldRow& row : list.Around) {
            // Rows around the player stop before one would enter the last row slot, which stays
            // free for the games count.
            if (y + kRowStep > area.bottom() - kRowStep) {
                break;
            }
            drawRow(row);
        }
    }
    // The games count appears only when the list reports a board size, right-aligned in the area's
    // last row.
    if (list.BoardSize) {
        p.setFont(windows::SmallFont(s, 16, true));
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRect(x, area.bottom() - kRowStep, area.width(), kRowStep),
                   Qt::AlignRight | Qt::AlignVCenter,
                   Word(kRowNumberOfGames) + ": " + QString::number(*list.BoardSize));
    }
}

} // namespace viz::world
