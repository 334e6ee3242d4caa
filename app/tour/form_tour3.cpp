/*
 * Runs the online tournament lobby: a grid of tables, each a table button with its seat buttons,
 * next to the player's own results. TableRefresh reads the tables and the server info through
 * tour_.Tables, builds a TSeatButton for each seat with SeatButton and hands it to ApplySeat,
 * which stores it in seats_ and sets the matching control's caption and enabled state. SeatClick
 * takes or leaves a seat through SetSeat and records the hold in tour_.State (LobbyTable,
 * LobbySeat, TourLinkState), which TableRefresh, Timer2Timer and done all read. busy_ keeps timer
 * refreshes out while a click is running, and done refuses to close while a seat is held.
 */
#include "app/tour/form_tour3.h"

#include "app/tour/form_tour_top10.h"
#include "app/tour/titled_balloon.h"
#include "app/tour/tour_words.h"
#include "i18n/cp1251.h"
#include "table/message_box.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace viz::tour {

using online::tournament::EmptyClient;
using online::tournament::kSeatsPerTable;
using online::tournament::kTableCount;
using online::tournament::SeatAction;
using online::tournament::SeatResult;
using online::tournament::TServerInfo;
using online::tournament::TTables;

namespace {

// Layout in client pixels: table row t lies at y = 112 + (t - 1) * 38, so row 3 starts at 188;
// seat s of a row starts at x = 96 + (s - 1) * 129 and is 125 wide.
inline constexpr int kClientWidth = 940;
inline constexpr int kClientHeight = 550;
inline constexpr int kTop = 62;
inline constexpr QRect kLabelWeRect{10, 64, 920, 42};
inline constexpr int kRowsTop = 112;
inline constexpr int kRowStep = 38;
inline constexpr int kRowHeight = 32;
inline constexpr int kTableButtonLeft = 10;
inline constexpr int kTableButtonWidth = 80;
inline constexpr int kSeatLeft = 96;
inline constexpr int kSeatStep = 129;
inline constexpr int kSeatWidth = 125;
inline constexpr int kRightLeft = 496;
inline constexpr QRect kResultsRect{kRightLeft, 148, 434, 262};
inline constexpr int kPictureRowStep = 43;
inline constexpr int kPictureFirstRow = 7;
inline constexpr int kPictureValueX = 310;
inline constexpr int kButtonsY = 500;
// Timer periods in milliseconds: the lobby refreshes every 10 s, the no-game notice is checked
// each second, and the icon moves every 100 ms.
inline constexpr int kTimer1Interval = 10000;
inline constexpr int kTimer2Interval = 1000;
inline constexpr int kTimer48Interval = 100;
// The server address for which the one-address-per-table check in SeatClick is skipped.
inline constexpr char kLoopback[] = "127.0.0.1";

// The own results' labels, top to bottom.
constexpr std::array<int, kOwnResultRows> kResultRows = {kRowNick,   kRowYourScore, kRowYourPlace,
                                                         kRowRating, kRowGame,      kRowCity};

// Record strings are Windows-1251; this turns them into a QString by way of UTF-8.
QString FromAnsi(const std::string& s) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(s));
}

std::string GreyTitleName(const storage::TSettings& settings) {
    return "Tour" + std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

// The welcome text's height: smaller for longer texts.
double WelcomeFontHeight(const QString& text) {
    // Thresholds by character count: more than 54 gives 20, 40 to 54 gives 24, and up to 39 gives
    // 28; for example, a 45-character welcome is set at 24.
    if (text.size() > 54) {
        return 20;
    }
    return text.size() > 39 ? 24 : 28;
}

// The largest font of at most `height` whose caption fits the button.
void FitCaption(QAbstractButton* button, const storage::TSettings& s, double height) {
    // Steps down one point at a time until the caption fits the button width less 10 pixels or the
    // height reaches 9. For example, an 80-pixel table button leaves 70 pixels for its caption. At
    // 9 the font is kept even if the caption is still wider.
    QFont font = windows::LargeFont(s, height, true);
    const int room = button->width() - 10;
    while (height > 9 && QFontMetrics(font).horizontalAdvance(button->text()) > room) {
        height -= 1;
        font = windows::LargeFont(s, height, true);
    }
    button->setFont(font);
}

} // namespace

// tour_ keeps a reference to the tour context, so the context must outlive the dialog.
TFTour3::TFTour3(TTourContext& context, QWidget* parent)
    : TArtDialog(context.Window, "Tour", GreyTitleName(context.Window.Settings), parent),
      tour_(context) {
    const storage::TSettings& s = context_.Settings;
    setWindowTitle(Text(TTourText::WorldOnlineTournament));
    setFixedSize(kClientWidth, kClientHeight);
    // The purple icon turns gently on Timer48; it is drawn here, not by the
    // header.
    icon_ = art_.Icon;
    art_.Icon = QImage();

    // Buttons are built per table with 1-based table and seat numbers, while the arrays are
    // indexed from 0. Object names pad the table number to two digits and give the seat a letter,
    // so table 3 seat 2 is "ButtonT03b" and its table button is "ButtonT03".
    for (int t = 1; t <= kTableCount; ++t) {
        const int y = kRowsTop + (t - 1) * kRowStep;
        QAbstractButton* table = windows::MakeWindowButton(
            this, Word(kRowTable) + " " + QString::number(t), s, Purple());
        table->setObjectName(QString("ButtonT%1").arg(t, 2, 10, QChar('0')));
        table->setGeometry(kTableButtonLeft, y, kTableButtonWidth, kRowHeight);
        // Table buttons stay disabled; their tooltip carries the table's one-line rules.
        table->setEnabled(false);
        table->setToolTip(RulesHint(t));
        FitCaption(table, s, 16);
        tableButtons_[static_cast<std::size_t>(t - 1)] = table;
        for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
            QAbstractButton* button = windows::MakeWindowButton(this, QString(), s, Purple());
            button->setObjectName(
                QString("ButtonT%1%2").arg(t, 2, 10, QChar('0')).arg(QChar('a' + seat - 1)));
            button->setGeometry(kSeatLeft + (seat - 1) * kSeatStep, y, kSeatWidth, kRowHeight);
            button->setEnabled(false);
            // The rules show in the balloon; the one-line hint stays as the
            // accessible description.
            button->setAccessibleDescription(RulesHint(t));
            // The dialog filters each seat button's Enter and Leave events to show and hide the
            // rules balloon.
            button->installEventFilter(this);
            connect(button, &QAbstractButton::clicked, this,
                    [this, t, seat] { SeatClick(t, seat); });
            seatButtons_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(seat - 1)] =
                button;
            // Every seat starts in the server-off state until the first refresh replaces it.
            ApplySeat(t, seat, ServerOffSeat());
        }
    }

    labelWe_ = new QLabel(this);
    labelWe_->setObjectName("LabelWe");
    labelWe_->setGeometry(kLabelWeRect);
    labelWe_->setAlignment(Qt::AlignCenter);
    labelWe_->setStyleSheet(Purple() ? "color: #ffff00;" : "color: #800000;");

    labelPl_ = new QLabel(Word(kRowMyResults), this);
    labelPl_->setObjectName("LabelPl");
    labelPl_->setGeometry(kRightLeft, 110, 380, 32);
    labelPl_->setFont(windows::LargeFont(s, 22, true));
    labelPl_->setStyleSheet(Purple() ? "color: #ffff00;" : "color: #800000;");

    image3_ = new QLabel(this);
    image3_->setObjectName("Image3");
    image3_->setGeometry(kClientWidth - 44, 110, 32, 32);
    image3_->setAlignment(Qt::AlignCenter);
    // Hovering over the server lamp shows the server state in the balloon through eventFilter.
    image3_->installEventFilter(this);

    const auto addButton = [&](const QString& caption, const char* name, int left) {
        QAbstractButton* button = windows::MakeWindowButton(this, caption, s, Purple());
        button->setObjectName(name);
        button->setGeometry(left, kButtonsY, 138, 38);
        return button;
    };
    buttonUp_ = addButton(Word(kRowRefresh), "ButtonUp", kRightLeft);
    buttonTop_ = addButton(Text(TTourText::Top10), "ButtonTop", kRightLeft + 148);
    buttonOk_ = addButton(Word(kRowClose), "ButtonOk", kRightLeft + 296);
    // The refresh button calls TableRefresh directly, without the busy_ check that the timer
    // applies.
    connect(buttonUp_, &QAbstractButton::clicked, this, [this] { TableRefresh(); });
    connect(buttonTop_, &QAbstractButton::clicked, this, [this] { ButtonTopClick(); });
    connect(buttonOk_, &QAbstractButton::clicked, this, [this] {
        if (context_.Settings.SaluteButtons && context_.TouchEffect) {
            context_.TouchEffect();
        }
        accept();
    });

    balloon_ = new TTitledBalloon(this);

    timer1_ = new QTimer(this);
    timer1_->setInterval(kTimer1Interval);
    connect(timer1_, &QTimer::timeout, this, [this] {
        // The periodic refresh is skipped while busy_ is set, for example while SeatClick waits on
        // a message box.
        if (!busy_) {
            TableRefresh();
        }
    });
    timer2_ = new QTimer(this);
    timer2_->setInterval(kTimer2Interval);
    connect(timer2_, &QTimer::timeout, this, [this] { Timer2Timer(); });
    timer48_ = new QTimer(this);
    timer48_->setInterval(kTimer48Interval);
    connect(timer48_, &QTimer::timeout, this, [this] {
        ++iconTick_;
        // Only the icon's corner is repainted on each tick: the icon is drawn around (34, 32) and
        // is 48 pixels wide, so even turned by 8 degrees it stays inside 70 by 66.
        update(QRect(0, 0, 70, 66));
    });

    windows::ApplyWindowCursors(this, context_);
}

TFTour3::~TFTour3() = default;

QString TFTour3::Text(TTourText text) const {
    return TourText(text, i18n::Language(context_.Settings.Language));
}

int TFTour3::HeaderBandHeight() const {
    // The header band is capped at kTop, 62 pixels, just above the welcome label at 64.
    return std::min(windows::HeaderHeight(art_.Style), kTop);
}

void TFTour3::showEvent(QShowEvent* event) {
    TArtDialog::showEvent(event);
    // FormShow runs once per dialog, on the first show.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFTour3::FormShow() {
    TTournamentState& state = tour_.State;
    setWindowTitle(Text(TTourText::WorldOnlineTournament));
    buttonUp_->setEnabled(true);
    buttonOk_->setEnabled(true);
    buttonTop_->setEnabled(true);
    // Each opening starts with no held seat and no link, and clears any pending no-game notice.
    state.LobbyTable = 0;
    state.LobbySeat = 0;
    state.TourLinkState = kLinkNone;
    tour_.NoGameNotice = false;
    // BuildOwnClient fills state.OwnClient, which ShowOwnResults displays and SeatClick sends when
    // taking a seat.
    BuildOwnClient();
    TableRefresh();
    timer1_->start();
    timer2_->start();
    // The icon sways only in the purple style, with animation enabled and an icon present.
    if (Purple() && !icon_.isNull() && context_.Settings.GifAnimation) {
        timer48_->start();
    }
    ShowOwnResults();
}

void TFTour3::BuildOwnClient() {
    TTournamentState& state = tour_.State;
    online::tournament::TWxlClient own;
    own.Nick = tour_.Account.Nick;
    own.Country = tour_.Account.Country;
    own.City = tour_.Account.City;
    own.Sex = tour_.Account.Sex;
    // Score, games and rating are copied only when the service reports a standing with a score;
    // otherwise they keep TWxlClient's defaults.
    if (const auto standing = tour_.Tables.ReadStanding(own.Nick); standing && standing->HasScore) {
        own.Score = standing->Score;
        own.Kon = standing->Kon;
        own.Rating = standing->Rating;
    }
    // The IP is filled only when the PublicAddress hook exists and returns a non-empty address.
    if (tour_.PublicAddress) {
        if (const std::optional<std::string> ip = tour_.PublicAddress(); ip && !ip->empty()) {
            own.IP = *ip;
        }
    }
    state.OwnClient = own;
    state.PositionClients[3] = own;
}

void TFTour3::ShowOwnResults() {
    const online::tournament::TWxlClient& own = tour_.State.OwnClient;
    // The place is read for the own score on the score leaderboard; if the read fails, the
    // no-connect text is shown instead.
    const std::optional<int> place =
        tour_.Tables.ReadPlace(online::tournament::LeaderBoard::Score, own.Score);
    // The order matches kResultRows: nick, score, place, rating, games (Kon) and city.
    resultValues_ = {FromAnsi(own.Nick),
                     QString::number(own.Score),
                     place ? QString::number(*place) : Text(TTourText::NoConnect),
                     QString::number(own.Rating),
                     QString::number(own.Kon),
                     FromAnsi(own.City)};
    update();
}

QString TFTour3::ResultCell(int column, int row) const {
    // Out-of-range rows and columns other than 0 and 1 give an empty string.
    if (row < 0 || row >= kOwnResultRows) {
        return {};
    }
    const auto line = static_cast<std::size_t>(row);
    if (column == 0) {
        return Word(kResultRows[line]);
    }
    return column == 1 ? resultValues_[line] : QString();
}

// Joins the same three rules as RulesLines with "; " on one line, for tooltips and accessible
// descriptions; RulesLines gives them as separate lines for the balloon.
QString TFTour3::RulesHint(int table) const {
    const online::tournament::TTableRules rules = online::tournament::RulesOfTable(table);
    const QString yes = Text(TTourText::Yes);
    const QString no = Word(kRowNo);
    return Text(TTourText::Duration) + ": " + QString::number(rules.Duration) + "; " +
           Text(TTourText::QuickGame) + ": " + (rules.QuickGame ? yes : no) + "; " +
           Text(TTourText::NoJokers) + ": " + (rules.NoJokers ? yes : no);
}

QStringList TFTour3::RulesLines(int table) const {
    const online::tournament::TTableRules rules = online::tournament::RulesOfTable(table);
    const QString yes = Text(TTourText::Yes);
    const QString no = Word(kRowNo);
    return {Text(TTourText::Duration) + ": " + QString::number(rules.Duration),
            Text(TTourText::QuickGame) + ": " + (rules.QuickGame ? yes : no),
            Text(TTourText::NoJokers) + ": " + (rules.NoJokers ? yes : no)};
}

QAbstractButton* TFTour3::TableButton(int table) const {
    // Tables are numbered from 1; a number out of range gives nullptr.
    if (table < 1 || table > kTableCount) {
        return nullptr;
    }
    return tableButtons_[static_cast<std::size_t>(table - 1)];
}

QAbstractButton* TFTour3::SeatButtonAt(int table, int seat) const {
    if (table < 1 || table > kTableCount || seat < 1 || seat > kSeatsPerTable) {
        return nullptr;
    }
    return seatButtons_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
}

const TSeatButton& TFTour3::Seat(int table, int seat) const {
    // Out-of-range numbers return a shared default TSeatButton instead of touching seats_.
    static const TSeatButton none;
    if (table < 1 || table > kTableCount || seat < 1 || seat > kSeatsPerTable) {
        return none;
    }
    return seats_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
}

void TFTour3::ApplySeat(int table, int seat, const TSeatButton& button) {
    // Expects a 1-based table and seat in range; seats_ is updated before the control, so Seat()
    // and the caption agree.
    seats_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)] = button;
    QAbstractButton* control = SeatButtonAt(table, seat);
    QString caption;
    switch (button.Caption) {
    case TSeatCaption::LogOff:
        caption = Word(kRowLogOff);
        break;
    case TSeatCaption::Occupied:
        // An occupied seat shows "nick : score"; for example, a player with score 120 reads as
        // their nick followed by " : 120".
        caption = FromAnsi(button.Nick) + " : " + QString::number(button.Score);
        break;
    case TSeatCaption::Take:
        caption = Word(kRowTakeThePlace);
        break;
    case TSeatCaption::Free:
        caption = Word(kRowFree);
        break;
    case TSeatCaption::ServerOff:
        caption = Text(TTourText::ServerOff);
        break;
    }
    control->setText(caption);
    control->setEnabled(button.Enabled);
    // The caption is fitted again, at most 15 points, each time, since a new occupant's nick
    // changes the width.
    FitCaption(control, context_.Settings, 15);
}

void TFTour3::DropHold() {
    TTournamentState& state = tour_.State;
    state.LobbyTable = 0;
    state.LobbySeat = 0;
    // Disconnect is called only when a link was started and the hook is set; the hold is cleared
    // either way.
    if (state.TourLinkState != kLinkNone && tour_.Disconnect) {
        tour_.Disconnect();
    }
    state.TourLinkState = kLinkNone;
}

void TFTour3::TableRefresh() {
    TTournamentState& state = tour_.State;
    // busy_ is restored to its earlier value at the end, so a refresh called from SeatClick leaves
    // the click's busy_ in place.
    const bool wasBusy = busy_;
    busy_ = true;
    const std::optional<TTables> tables = tour_.Tables.ReadTables();
    std::optional<TServerInfo> info = tour_.Tables.ReadServerInfo();
    if (info) {
        // Underscores in the server's text stand for spaces and are turned back into spaces.
        std::replace(info->Text.begin(), info->Text.end(), '_', ' ');
    }
    // 'X' marks unreadable server info; the lamp and the locks below compare against 'Y'.
    state.TourServerOn = info ? info->State : 'X';
    if (tables) {
        state.TourServerAddress = (*tables)[0].IP;
        // The server address and base port come from the first table, with the base port one below
        // its port; for example, port 5001 gives base 5000.
        state.TourBasePort = (*tables)[0].Port - 1;
    }
    // Seats are shown from the tables only when both reads worked and the info reports the server
    // on.
    const bool on = tables && info && info->On();
    if (on) {
        // The service frees a table whose first seat empties; a hold there
        // is gone.
        if (state.LobbyTable >= 1 && state.LobbyTable <= kTableCount &&
            (*tables)[static_cast<std::size_t>(state.LobbyTable - 1)].Seats[0].Empty()) {
            DropHold();
        }
        for (int t = 1; t <= kTableCount; ++t) {
            for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
                // SeatButton decides each seat's caption and state from the table and the current
                // hold.
                ApplySeat(t, seat,
                          SeatButton((*tables)[static_cast<std::size_t>(t - 1)], t, seat,
                                     state.LobbyTable, state.LobbySeat));
            }
        }
    } else {
        for (int t = 1; t <= kTableCount; ++t) {
            for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
                ApplySeat(t, seat, ServerOffSeat());
            }
        }
        // With the server off, a held seat is released on the service and the hold dropped, so the
        // player is not left seated.
        if (state.LobbyTable != 0) {
            tour_.Tables.SetSeat(state.LobbyTable, state.LobbySeat, SeatAction::Release,
                                 EmptyClient('X'));
            DropHold();
        }
    }

    // The lamp shows on or off by the state character alone, with 'Y' meaning on.
    const bool serverOn = state.TourServerOn == 'Y';
    image3_->setPixmap(
        QPixmap::fromImage(windows::BuiltinPicture(context_, serverOn ? "GTourOn" : "GTourOff")));
    // The hint goes into the balloon's title and line; the accessible
    // description keeps its one-line form.
    image3_->setAccessibleDescription(Text(serverOn ? TTourText::ServerOn : TTourText::ServerOff));

    const QString welcome = info ? FromAnsi(info->Text) : Text(TTourText::NoConnect);
    labelWe_->setText(welcome);
    labelWe_->setFont(windows::LargeFont(context_.Settings, WelcomeFontHeight(welcome), true));

    // While a seat is held on a running server, refresh, top ten and close are disabled, so the
    // player leaves through the seat's own button.
    const bool locked = state.LobbyTable != 0 && serverOn;
    buttonUp_->setEnabled(!locked);
    buttonOk_->setEnabled(!locked);
    buttonTop_->setEnabled(!locked);
    busy_ = wasBusy;
    update();
}

void TFTour3::SeatClick(int table, int seat) {
    // Out-of-range numbers and clicks during another click or refresh are ignored.
    if (table < 1 || table > kTableCount || seat < 1 || seat > kSeatsPerTable || busy_) {
        return;
    }
    TTournamentState& state = tour_.State;
    busy_ = true;
    // A click on the seat already held: only seats 1 and 2 can be left this way, and a click on a
    // held seat above 2 changes nothing.
    if (state.LobbyTable == table && state.LobbySeat == seat) {
        if (seat <= 2) {
            // If Leave fails, the hold is kept and the error sound plays.
            if (tour_.Tables.SetSeat(table, seat, SeatAction::Leave, EmptyClient('X')) !=
                SeatResult::Done) {
                PlayWrong();
                busy_ = false;
                return;
            }
            // The second seat cannot stay taken without the first.
            if (seat == 1) {
                tour_.Tables.SetSeat(table, 2, SeatAction::Release, EmptyClient('X'));
            }
            state.LobbyTable = 0;
            state.LobbySeat = 0;
            if (tour_.Disconnect) {
                tour_.Disconnect();
            }
            // TableRefresh runs with the hold already cleared, so the buttons unlock; the link
            // state is reset after it.
            TableRefresh();
            state.TourLinkState = kLinkNone;
        }
        busy_ = false;
        return;
    }
    // Only a seat its button offers can be taken.
    if (!Seat(table, seat).Enabled || Seat(table, seat).Caption != TSeatCaption::Take) {
        busy_ = false;
        return;
    }
    // One public address takes one seat at a table (a server on this very
    // machine seats every test player from the same address).
    if (state.TourServerAddress != kLoopback) {
        // Only seats before the clicked one are checked; for example, a click on seat 3 reads
        // seats 1 and 2 and is refused if either has the own address.
        for (int other = 1; other < seat; ++other) {
            const auto client = tour_.Tables.ReadClient(table, other);
            if (client && SameAddress(client->IP, state.OwnClient.IP)) {
                Message(Word(kRowSameAddress));
                busy_ = false;
                return;
            }
        }
    }
    // A taken seat becomes both the hold and the tournament seat, and the link is marked
    // connecting before Connect is asked to join; a refused take plays the error sound.
    if (tour_.Tables.SetSeat(table, seat, SeatAction::Take, state.OwnClient) == SeatResult::Done) {
        state.LobbyTable = table;
        state.LobbySeat = seat;
        state.TourSeat = seat;
        state.TourTable = table;
        state.TourLinkState = kLinkConnecting;
        if (tour_.Connect) {
            tour_.Connect(table, seat);
        }
    } else {
        PlayWrong();
    }
    // The lobby is refreshed in both cases, so the buttons show the new occupant or the seat's
    // real state.
    TableRefresh();
    busy_ = false;
}

void TFTour3::Timer2Timer() {
    // Acts only when NoGameNotice is set, and clears it first so the message shows once.
    if (!tour_.NoGameNotice) {
        return;
    }
    tour_.NoGameNotice = false;
    TTournamentState& state = tour_.State;
    Message(Word(kRowServerConnectionError));
    // Releases the held seat and every later seat at that table, marking each with
    // EmptyClient('M'), then drops the hold without calling Disconnect.
    if (state.LobbyTable >= 1 && state.LobbyTable <= kTableCount && state.LobbySeat >= 1) {
        for (int seat = state.LobbySeat; seat <= kSeatsPerTable; ++seat) {
            tour_.Tables.SetSeat(state.LobbyTable, seat, SeatAction::Release, EmptyClient('M'));
        }
    }
    state.TourLinkState = kLinkNone;
    state.LobbyTable = 0;
    state.LobbySeat = 0;
    // The refresh is skipped during a click, since the click refreshes on its own at the end.
    if (!busy_) {
        TableRefresh();
    }
}

void TFTour3::ButtonTopClick() {
    // In the purple style, the OpenWorldTopTen hook replaces the built-in modal top-ten dialog.
    if (Purple() && tour_.OpenWorldTopTen) {
        tour_.OpenWorldTopTen();
        return;
    }
    TFormTourTop10 form(tour_, this);
    form.exec();
}

void TFTour3::done(int result) {
    // Accept and reject both end in done, so no way of closing can leave a seat held.
    if (tour_.State.LobbyTable != 0) {
        // A held seat is left with "Log off" first.
        PlayWrong();
        return;
    }
    // The timers stop and the balloon closes before the base closes the dialog, so no refresh runs
    // on a closed form.
    timer1_->stop();
    timer2_->stop();
    timer48_->stop();
    balloon_->Close();
    TArtDialog::done(result);
}

void TFTour3::Message(const QString& text) {
    // The warning box is used only when no ShowMessage hook is set.
    if (tour_.ShowMessage) {
        tour_.ShowMessage(text);
    } else {
        table::ShowMessageBox(this, QMessageBox::Warning, windowTitle(), text);
    }
}

void TFTour3::PlayWrong() {
    table::PlaySoundResource(context_.Resources, context_.Sound, "WWrongs", false,
                             context_.Settings.Sound);
}

bool TFTour3::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter and Leave are handled here; all other events go to the base filter.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool enter = event->type() == QEvent::Enter;
        if (watched == image3_) {
            if (enter) {
                const bool on = tour_.State.TourServerOn == 'Y';
                balloon_->ShowAt(image3_, Text(TTourText::Server),
                                 {Text(on ? TTourText::On : TTourText::Off)});
            } else {
                balloon_->Close();
            }
            // Returning false lets the watched widget still receive the event, for example for its
            // hover look.
            return false;
        }
        for (int t = 1; t <= kTableCount; ++t) {
            for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
                QAbstractButton* button = SeatButtonAt(t, seat);
                if (watched != button) {
                    continue;
                }
                if (enter) {
                    balloon_->ShowAt(button, Text(TTourText::Rules), RulesLines(t));
                } else {
                    balloon_->Close();
                }
                return false;
            }
        }
    }
    return TArtDialog::eventFilter(watched, event);
}

void TFTour3::PaintContent(QPainter& p) {
    if (!icon_.isNull()) {
        // A slow sway of the tournament icon.
        const double angle = timer48_->isActive() ? 8.0 * std::sin(iconTick_ * 0.25) : 0.0;
        p.save();
        // The icon is drawn 48 by 48, centred on (34, 32), so it turns about its middle.
        p.translate(34, 32);
        p.rotate(angle);
        p.drawImage(QRect(-24, -24, 48, 48), icon_);
        p.restore();
    }
    // The purple style draws the results as a picture panel, and the other style as a ruled grid.
    if (Purple()) {
        PaintResultsPicture(p, kResultsRect);
    } else {
        PaintResultsGrid(p, kResultsRect);
    }
}

void TFTour3::PaintResultsGrid(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    const QColor rule(150, 110, 60);
    // Integer division: with the six rows of kResultRows, the 262-pixel area gives 43-pixel rows
    // and leaves 4 pixels unused at the bottom.
    const int rowHeight = area.height() / kOwnResultRows;
    // Labels take the first 190 pixels; values start 8 pixels past the split and are 929 - 686 -
    // 14 = 229 pixels wide.
    const int split = area.left() + 190;
    p.fillRect(area, QColor(252, 249, 238));
    for (int row = 0; row < kOwnResultRows; ++row) {
        const QRect line(area.left(), area.top() + row * rowHeight, area.width(), rowHeight);
        p.fillRect(QRect(area.left(), line.top(), split - area.left(), rowHeight),
                   QColor(236, 226, 200));
        p.setPen(QPen(rule, 1));
        // Each row is outlined, shrunk by one pixel on the right so the outline's right edge lands
        // inside the area.
        p.drawRect(line.adjusted(0, 0, -1, 0));
        p.setFont(windows::SmallFont(s, 17, true));
        p.setPen(QColor(128, 0, 0));
        const QRect label(area.left() + 8, line.top(), split - area.left() - 12, rowHeight);
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(ResultCell(0, row), Qt::ElideRight, label.width()));
        p.setPen(QColor(0, 0, 128));
        const QRect value(split + 8, line.top(), area.right() - split - 14, rowHeight);
        p.drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(ResultCell(1, row), Qt::ElideRight, value.width()));
    }
    p.setPen(QPen(rule, 1));
    p.drawLine(split, area.top(), split, area.top() + kOwnResultRows * rowHeight);
}

void TFTour3::PaintResultsPicture(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    QPainterPath panel;
    panel.addRoundedRect(QRectF(area), 10, 10);
    p.fillPath(panel, QColor(60, 0, 100, 150));
    p.setPen(QPen(QColor(255, 215, 90), 1.5));
    p.drawPath(panel);
    p.setFont(windows::SmallFont(s, 20, true));
    for (int row = 0; row < kOwnResultRows; ++row) {
        // Picture rows sit 43 pixels apart, starting 7 pixels below the panel top; labels get 290
        // pixels, and values start 310 pixels from the left edge.
        const int y = area.top() + kPictureFirstRow + row * kPictureRowStep;
        const QRect label(area.left() + 12, y, kPictureValueX - 20, 32);
        p.setPen(QColor(255, 230, 120));
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, ResultCell(0, row) + ":");
        const QRect value(area.left() + kPictureValueX, y, area.width() - kPictureValueX - 8, 32);
        p.setPen(QColor(255, 255, 255));
        p.drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(ResultCell(1, row), Qt::ElideRight, value.width()));
    }
}

} // namespace viz::tour
