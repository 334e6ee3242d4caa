// The main window's side of the online tournament: the menu picture that
// opens the lobby, the game link's notices on the table, the players read at
// every deal with their pictures, and the end of a tournament game.

#include "app/account/player_pictures.h"
#include "app/form1.h"
#include "app/passport/country_flag.h"
#include "app/services/game_end_report.h"
#include "app/tour/form_tour3.h"
#include "app/tour/open_tour.h"
#include "app/windows/dialog_art.h"
#include "i18n/cp1251.h"
#include "net/lan_game.h"
#include "online/stats/game_end_counters.h"
#include "storage/history_file.h"
#include "table/attention.h"
#include "table/layout/table_layout.h"
#include "table/message_box.h"
#include "table/resource_access.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace viz::app {
namespace {

constexpr int kTourSlot = 8;
constexpr int kTourPictureSize = 48;
constexpr int kRowOnlineTournament = 1051;

QRect ToQRect(const layout::TRect& r) {
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

} // namespace

void TForm1::CreateTourControls() {
    tourLink_ =
        std::make_unique<tour::TTourGameLink>(tour_, game_, lan_->Game().NoGameNotice, this);
    tourLink_->SetNoticeHandler(
        [this](const net::tour::TourNotice& notice) { OnTourNotice(notice); });
    tourLink_->Session().SetMenuShown(true);

    imTR_ = new table::TImageControl(this);
    imTR_->setObjectName(QStringLiteral("ImTR"));
    imTR_->setCursor(handCursor_);
    imTR_->OnMouseUp = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) {
            ImTRClick();
        }
    };
    imTR_->hide();
    for (int position = 1; position <= kSeats; ++position) {
        imTimer_[position] = new table::TImageControl(this);
        imTimer_[position]->setObjectName(QStringLiteral("ImTimer%1").arg(position));
        imTimer_[position]->hide();
    }
}

void TForm1::LayOutTourPicture() {
    if (imTR_ == nullptr) {
        return;
    }
    // With the account picture, since both lead to the online play: under it
    // where the window has room (beside it stands the news plate on large
    // tables), otherwise beside it.
    const QRect account = imAc_->geometry();
    const QRect below(account.x(), account.bottom() + 1 + layout::ScaleValue(geometry_, 6),
                      kTourPictureSize, kTourPictureSize);
    const QRect beside(account.right() + 1 + layout::ScaleValue(geometry_, 12), account.y(),
                       kTourPictureSize, kTourPictureSize);
    imTR_->Place(below.bottom() < height() ? below : beside);
    renderer_.PaintBackgroundCrop(*imTR_);
    // The artwork pack's icon, or the program's own cup without the pack.
    table::TPngImage png;
    if (!table::LoadPackPng(resources_, "GIcon48Tour", windows::kWindowArtPack, png).ok()) {
        table::LoadPackPng(resources_, "Tournament48", "", png);
    }
    const QImage icon = png.Image;
    if (!icon.isNull()) {
        QPainter painter(&imTR_->Canvas());
        painter.drawImage(QRect(0, 0, kTourPictureSize, kTourPictureSize), icon);
    }
    imTR_->Refresh();
    imTR_->setToolTip(Word(kRowOnlineTournament));
    imTR_->show();
}

tour::TTourContext TForm1::TourContext() {
    tour::TTourAccount account;
    account.Nick = account_.Player.Nick;
    account.Country = account_.Player.Country1;
    account.City = account_.Player.City;
    account.Sex = account_.Player.Sex;
    return tour::TTourContext{
        .Window = windowContext_,
        .State = tour_,
        .Tables = *tournamentTables_,
        .Account = account,
        .NoGameNotice = lan_->Game().NoGameNotice,
        .PublicAddress = [this]() -> std::optional<std::string> {
            std::string address = online_->PublicAddress();
            if (address.empty()) {
                return std::nullopt;
            }
            return address;
        },
        .Connect = [this](int table, int seat) { tourLink_->Connect(table, seat); },
        .Disconnect = [this] { tourLink_->Disconnect(); },
        .DrawFlag = [](QPainter& painter, QPoint at,
                       const std::string& code) { passport::DrawFlag(painter, at, code); },
        .OpenWorldTopTen = {},
        .ShowMessage = {},
        .ShowAttention = environment_.Attention
                             ? std::function<void(const QString&)>(
                                   [this](const QString& text) { environment_.Attention(text); })
                             : std::function<void(const QString&)>(),
    };
}

void TForm1::ImTRClick() {
    if (!menuShown_ || state_.InGame) {
        return;
    }
    OpenTourLobby();
}

void TForm1::OpenTourLobby() {
    tourLink_->Session().SetMenuShown(true);
    tour::TTourContext context = TourContext();
    tour::OpenTournamentLobby(this, context, account_.SignedIn());
}

// ---------------------------------------------------------------- the link's notices

void TForm1::OnTourNotice(const net::tour::TourNotice& notice) {
    using Kind = net::tour::TourNotice::Kind;
    switch (notice.Type) {
    case Kind::ChatLine:
        AddTableChatLine(notice.Seat, QString::fromStdString(notice.Text));
        break;
    case Kind::DealArriving:
        SetUpTourTable(notice.FirstDeal);
        break;
    case Kind::ChatDisabled:
        ChatLine().setEnabled(false);
        bitBtn1_->setEnabled(false);
        break;
    case Kind::TimerPicture:
        if (notice.Position >= 1 && notice.Position <= kSeats &&
            imTimer_[notice.Position]->isVisible()) {
            renderer_.ShowTurnTimer(*imTimer_[notice.Position], notice.Seconds);
        }
        break;
    case Kind::Sound:
        PlaySoundResource(notice.Text, false);
        break;
    case Kind::Attention: {
        const QString first = QString::fromStdString(notice.Text);
        const QString second = QString::fromStdString(notice.Second);
        if (environment_.Attention) {
            environment_.Attention(second.isEmpty() ? first : first + QLatin1Char('\n') + second);
        } else {
            table::ShowAttention(first, second, {}, this);
        }
        break;
    }
    case Kind::DealStarted:
    case Kind::GameEnded:
    case Kind::Halted:
        SyncControls();
        break;
    }
}

void TForm1::SetUpTourTable(bool firstDeal) {
    if (firstDeal) {
        // The lobby that took the seat closes: the game is on. Only this
        // window's own lobby: another window's belongs to another player.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* lobby = dynamic_cast<tour::TFTour3*>(widget);
                lobby && lobby->isVisible() && lobby->parentWidget() == this) {
                lobby->done(QDialog::Accepted);
            }
        }
        player_ = TPlayer{kTourSlot, i18n::Cp1251ToUtf8(tour_.OwnClient.Nick), {}};
        club_.PlayerSlot = kTourSlot;
        ratedCharge_.reset();
        game_.SetPlayerRecord(tour_.OwnClient.Kon + 1, tour_.OwnClient.Score,
                              tour_.OwnClient.Rating);
        menuShown_ = false;
        tourLink_->Session().SetMenuShown(false);
        genCount_->setEnabled(true);
        quit_->setEnabled(true);
        chatLines_ = {};
        ShowGameTable();
        ConfigureChat(true);
        ChatLine().clear();
        ChatLine().setEnabled(true);
        bitBtn1_->setEnabled(true);
        for (int position = 1; position <= kSeats; ++position) {
            imTimer_[position]->Place(ToQRect(layout::TurnTimer(geometry_, position)));
            imTimer_[position]->show();
            renderer_.ShowTurnTimer(*imTimer_[position], -1);
        }
    }
    // The players of this deal, and their pictures for the speech plates'
    // balloons.
    tour_.PositionClients[kHumanSeat] = tour_.OwnClient;
    for (int position = 1; position < kSeats; ++position) {
        const int seat = tourLink_->Session().SeatAt(position);
        const auto client = tournamentTables_->ReadClient(tour_.TourTable, seat);
        if (client) {
            tour_.PositionClients[position] = *client;
            account::SaveOpponentPicture(*accountService_, resources_, programDir_, client->Nick,
                                         client->Sex);
        }
        state_.SeatNames[position] = i18n::Cp1251ToUtf8(tour_.PositionClients[position].Nick);
    }
    state_.SeatNames[kHumanSeat] = player_.Name;
}

// ---------------------------------------------------------------- the end

void TForm1::EndTourGame() {
    HideGameControls();
    statistics_->PostGameEndCounters(
        online::CountersForGameEnd(EndedGameOf(game_.Setup(), false, state_.GameResult)));
    // The standing after the game comes from the table service.
    const std::int32_t scoreBefore = tour_.OwnClient.Score;
    std::int32_t difference = state_.GameResult;
    if (const auto standing = tournamentTables_->ReadStanding(tour_.OwnClient.Nick);
        standing && standing->HasScore) {
        difference = standing->Score - scoreBefore;
        tour_.OwnClient.Score = standing->Score;
        if (standing->HasKon) {
            tour_.OwnClient.Kon = standing->Kon;
        }
        if (standing->HasRating) {
            tour_.OwnClient.Rating = standing->Rating;
        }
    }
    storage::HisStr entry;
    std::vector<std::string> names;
    for (int seat = 1; seat <= kSeats; ++seat) {
        names.push_back(tour_.PositionClients[tourLink_->Session().PositionOf(seat)].Nick);
    }
    entry.HName = storage::JoinHistoryNames(names);
    entry.HKon = 1;
    entry.HRes = difference;
    entry.HRei = tour_.OwnClient.Rating;
    entry.Ac = 2;
    const auto written =
        storage::WriteHistory(programDir_, std::span(&entry, 1), 1, storage::CurrentHistoryStamp());
    if (written.Status != storage::HistoryWriteStatus::Written) {
        // This message has no word-table row; it is shown as written.
        table::ShowMessageBox(this, QMessageBox::Warning, windowTitle(),
                              QStringLiteral("Cann`t save history!"));
    }
    ReturnToMenu();
    // The player goes back to the tables.
    OpenTourLobby();
}

void TForm1::LeaveTourGame() {
    if (tourLink_ == nullptr) {
        return;
    }
    tourLink_->Disconnect();
    tourLink_->Session().SetMenuShown(true);
    tour_.TourGame = false;
    for (int position = 1; position <= kSeats; ++position) {
        imTimer_[position]->hide();
    }
}

} // namespace viz::app
