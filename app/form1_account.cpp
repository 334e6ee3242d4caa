// The main window's side of the player's account: the sign-in at start-up,
// the account indicator and the caption, the account's row on the menu, and
// rated games (the charge at the start, the settlement at the end, the end
// of a cycle on the account).

#include "app/account/account_window.h"
#include "app/form1.h"
#include "app/windows/end_game_window.h"
#include "i18n/cp1251.h"
#include "i18n/word_table.h"
#include "online/account/account_actions.h"
#include "online/account/http_account_service.h"
#include "online/account/pending_settlement.h"
#include "online/account/rated_game.h"
#include "online/account/user_file.h"
#include "online/world/world_boards.h"
#include "online/world/world_list.h"
#include "table/message_box.h"

namespace viz::app {
namespace {

namespace acc = online::account;

constexpr int kRowCouldNotConnect = 188; // "Could not connect to server!"
constexpr int kRowRepeat = 189;          // "Repeat?"
constexpr int kRowUnableToWrite = 156;   // "Unable to write the result of the game!"
constexpr const char* kCaptionVersion = "V 5.7f";

} // namespace

void TForm1::CreateAccountService() {
    if (environment_.MakeAccountService) {
        accountService_ = environment_.MakeAccountService();
        return;
    }
    accountService_ = std::make_unique<acc::HttpAccountService>(
        online_->Client(), [this] { return settings_.AccPath.Plain; },
        online_->Addresses().PicturesFolder());
}

int TForm1::AccountStateNumber() const {
    return static_cast<int>(account_.State);
}

std::filesystem::path TForm1::PendingSettlementPath() const {
    return programDir_ / std::string(acc::kPendingSettlementFileName);
}

acc::TRatedGameHooks TForm1::RatedGameHooks() {
    acc::TRatedGameHooks hooks;
    hooks.Pause = [this](int milliseconds) { Sleep(milliseconds); };
    hooks.PlayWrongs = [this] { PlaySoundResource("WWrongs", false); };
    hooks.AskRepeat = [this] {
        return AskYesNo(Word(kRowCouldNotConnect) + QStringLiteral("\n") + Word(kRowRepeat));
    };
    return hooks;
}

void TForm1::AccountStartUpSignIn() {
    // The run starts signed out; a stored account signs in (and settles a
    // rated game that could not be settled last time).
    account_ = {};
    acc::SignInFromUserFile(*accountService_, account_, acc::UserFilePath(programDir_),
                            PendingSettlementPath());
    accountRowStale_ = true;
    ShowAccountCaption();
}

QString TForm1::MainCaption() const {
    QString caption = QString::fromUtf8(i18n::ProductName(language_).data()) + QStringLiteral(" ") +
                      QString::fromLatin1(kCaptionVersion);
    if (account_.SignedIn() && !account_.Player.Nick.empty()) {
        caption += QStringLiteral(" - ") +
                   QString::fromStdString(i18n::Cp1251ToUtf8(account_.Player.Nick));
    }
    return caption;
}

void TForm1::ShowAccountCaption() {
    setWindowTitle(MainCaption());
}

void TForm1::AccountChanged() {
    accountRowStale_ = true;
    ShowAccountCaption();
    if (menuShown_) {
        ShowMenuScreen();
    }
}

bool TForm1::AccountRowShown() const {
    return account_.SignedIn() && !settings_.NetGame;
}

std::optional<TAccountRow> TForm1::AccountMenuRow() {
    if (!AccountRowShown()) {
        return std::nullopt;
    }
    // The totals are read again after a sign-in, a game or the account
    // window; otherwise the row shows them as last read.
    if (accountRowStale_) {
        accountRowRead_ = false;
        if (const std::optional<TWxlGame> game =
                accountService_->ReadGameAccount(account_.Player.Nick, account_.Player.Pw)) {
            account_.Game = *game;
            accountRowRead_ = true;
        }
        accountRowStale_ = false;
    }
    if (!accountRowRead_) {
        return std::nullopt;
    }
    return TAccountRow{account_.Player.Nick, account_.Game.KonL, account_.Game.Score,
                       account_.Game.Kon, account_.Game.Rating};
}

account::TAccountContext TForm1::AccountContext() {
    account::TAccountContext context{windowContext_,
                                     *accountService_,
                                     account_,
                                     [this] { AccountChanged(); },
                                     {},
                                     {},
                                     {},
                                     online_->Addresses().Base() + "refill.html"};
    if (environment_.Ask) {
        context.Ask = [this](const QString& text) { return environment_.Ask(text); };
    }
    return context;
}

void TForm1::ImAcClick() {
    if (!menuShown_) {
        return;
    }
    PlaySoundResource("WOpenFo", false);
    account::TAccountContext context = AccountContext();
    account::ShowAccountWindow(context, this, false);
    AccountChanged();
}

void TForm1::AccountButtonClick() {
    PlaySoundResource("WOpenFo", false);
    account::TAccountContext context = AccountContext();
    account::ShowAccountWindow(context, this, true);
    accountRowStale_ = true;
    if (account_.State != acc::AccountState::Rated) {
        AccountChanged();
        return;
    }
    const acc::TRatedGameStart start =
        acc::StartRatedGame(*accountService_, account_, RatedGameHooks(), PendingSettlementPath());
    if (!start.Charge) {
        if (start.MessageRow != 0) {
            table::ShowMessageBox(this, QMessageBox::Warning, windowTitle(),
                                  Word(start.MessageRow));
        }
        AccountChanged();
        return;
    }
    ShowAccountCaption();
    ratedCharge_ = start.Charge;
    const TWxlGame& before = start.Charge->Before;
    StartLocalGame(TPlayer{kAccountSlot, i18n::Cp1251ToUtf8(account_.Player.Nick), {}},
                   before.Kon + 1, before.Score, before.Rating);
    // An account game keeps the account's nick.
    changeName_->setEnabled(false);
}

bool TForm1::AccountGame() const {
    return player_.Slot == kAccountSlot && ratedCharge_.has_value();
}

void TForm1::EndAccountGame() {
    const acc::TRatedGameCharge charge = *ratedCharge_;
    ratedCharge_.reset();
    const acc::TRatedGameEnd end =
        acc::SettleRatedGame(*accountService_, account_, charge, state_.GameResult,
                             state_.ScoreAfter, RatedGameHooks(), PendingSettlementPath());
    // The rating the settlement gives, also when it waits for the next
    // sign-in.
    TWxlGame settled = ProvisionalAccountCopy(charge.Before);
    SettleAccountGame(settled, charge.Before.KonL, state_.GameResult, state_.ScoreAfter);
    state_.RatingAfter =
        end.Outcome == acc::SettlementOutcome::Settled ? account_.Game.Rating : settled.Rating;
    accountRowStale_ = true;
    WriteGameHistory();
    const bool cycleComplete = charge.Before.KonL + 1 >= 20;
    if (!cycleComplete && state_.GameResult > 0) {
        PlaySoundResource("WKoGood", false);
    } else if (!cycleComplete && state_.GameResult < 0) {
        PlaySoundResource("WKoBads", false);
    }
    if (cycleComplete) {
        EndAccountCycle();
    }
}

void TForm1::EndAccountCycle() {
    // The cycle's score goes to the account board of the World Top Ten.
    online::world::TWorldResult result;
    result.Board = online::world::kAccountBoard;
    result.Nick = account_.Player.Nick;
    result.City = account_.Player.City;
    result.Country = account_.Player.Country1;
    result.Sex = std::string(1, account_.Player.Sex == 'F' ? 'F' : 'M');
    result.Score = state_.ScoreAfter;
    std::optional<int> place = worldBoards_->PostResult(result);
    while (!place && AskYesNo(Word(kRowUnableToWrite) + QStringLiteral("\n") + Word(kRowRepeat))) {
        place = worldBoards_->PostResult(result);
    }
    windows::TEndOfCycle values;
    values.EndPlace = place.value_or(0);
    values.EndScore = state_.ScoreAfter;
    // The service credits the place's bonus together with the post.
    values.EndBonus = place ? online::world::AccountBoardBonus(*place) : 0;
    values.Player = PlayerInfo();
    windows::ShowEndOfCycle(this, windowContext_, values);
}

std::optional<online::world::TWorldList> TForm1::AccountTopTenList() {
    const auto rows = accountService_->ReadTopTen();
    if (!rows) {
        return std::nullopt;
    }
    online::world::TWorldList list;
    int place = 0;
    for (const acc::TAccountTopRow& row : *rows) {
        online::world::TWorldRow listed;
        listed.Place = ++place;
        listed.Country = online::world::CountryCodeOfToken(row.Country).value_or("");
        listed.Nick = row.Nick;
        listed.City = row.City;
        listed.Score = acc::FormatAccountRating(row.Rating);
        listed.CountryName = row.Country;
        for (char& c : listed.CountryName) {
            if (c == '_') {
                c = ' ';
            }
        }
        list.Top.push_back(std::move(listed));
    }
    return list;
}

} // namespace viz::app
