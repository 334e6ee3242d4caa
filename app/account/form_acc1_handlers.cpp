// The account window's reads and the handlers of its buttons.

#include "app/account/account_format.h"
#include "app/account/account_words.h"
#include "app/account/form_acc1.h"
#include "app/account/form_acc1_page.h"
#include "app/account/player_pictures.h"
#include "i18n/cp1251.h"
#include "online/account/account_actions.h"
#include "online/account/account_words.h"
#include "online/account/user_file.h"
#include "storage/text_cipher.h"
#include "table/message_box.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QUrl>
#include <filesystem>

namespace viz::account {
namespace {

namespace acc = online::account;

// The message row shown when the user file cannot be written or deleted.
inline constexpr int kRowDiskWriteError = 97;

} // namespace

// ---- reads ------------------------------------------------------------------

void TFAcc1::OpeningReads() {
    acc::TAccountSession& session = account_.Session;
    if (session.SignedIn()) {
        // Refreshed first so that the UpdateButtons call at the end sees whether the file on disk
        // holds this player.
        session.UserFileWritten = UserFileHoldsPlayer();
    }
    ReadTopTen();
    if (session.SignedIn()) {
        ReadGameAndPlace();
    }
    ReadMemberCount();
    if (session.SignedIn()) {
        ReadOwnPicture();
        ReadOwnCard();
    }
    ReadLeader();
    UpdateButtons();
}

void TFAcc1::ReadTopTen() {
    acc::TAccountSession& session = account_.Session;
    std::optional<std::vector<acc::TAccountTopRow>> rows = service_.ReadTopTen();
    topRead_ = rows.has_value();
    // A failed read leaves an empty list, so ReadLeader and the Top 10 page show nothing stale.
    session.TopTen = rows ? std::move(*rows) : std::vector<acc::TAccountTopRow>{};
    if (session.TopTen.size() > 10) {
        // Only the first ten rows are kept; for example, 12 rows read become rows 1 to 10.
        session.TopTen.resize(10);
    }
    pages_[TopTen]->update();
}

void TFAcc1::ReadGameAndPlace() {
    // RefreshResults reports whether the read succeeded. PaintResults shows "No Connect" for every
    // game value while this is false.
    gameRead_ = acc::RefreshResults(service_, account_.Session);
    pages_[MyResults]->update();
}

void TFAcc1::ReadMemberCount() {
    account_.Session.MemberCount = service_.ReadMemberCount();
    memberCountRead_ = account_.Session.MemberCount.has_value();
    pages_[MyAccount]->update();
}

void TFAcc1::ReadOwnPicture() {
    const acc::TDizIziv& player = account_.Session.Player;
    ownPicture_ = pictures_->Picture(player.Nick, player.Sex);
    pages_[AboutMe]->update();
}

void TFAcc1::ReadOwnCard() {
    acc::TDizIziv& player = account_.Session.Player;
    // A failed read leaves ownCard_ empty and keeps the player's previous Info unchanged.
    ownCard_ = service_.ReadContactCard(player.Nick);
    if (ownCard_) {
        player.Info = *ownCard_;
    }
    pages_[AboutMe]->update();
}

void TFAcc1::ReadLeader() {
    const std::vector<acc::TAccountTopRow>& top = account_.Session.TopTen;
    // Old hit rectangles are dropped at once, so a click before the next paint cannot hit a former
    // leader's line.
    leaderLines_.clear();
    // An empty list, which includes the case after a failed Top 10 read, clears the leader's card
    // and picture.
    if (top.empty()) {
        leaderCard_.reset();
        leaderPicture_ = {};
        pages_[Leader]->update();
        return;
    }
    leaderCard_ = service_.ReadContactCard(top.front().Nick);
    leaderPicture_ = pictures_->Picture(top.front().Nick, top.front().Sex);
    pages_[Leader]->update();
}

void TFAcc1::TakeSignInReads() {
    // The sign-in read the game account, the place, the member count and the
    // card; which of them failed the logged service tells.
    const acc::TAccountSession& session = account_.Session;
    gameRead_ = service_.GameRead;
    memberCountRead_ = session.MemberCount.has_value();
    ownCard_.reset();
    if (service_.CardRead) {
        ownCard_ = session.Player.Info;
    }
    // Set back to true so the Dide page shows the balance that came with the sign-in rather than
    // an earlier failure.
    dideRead_ = true;
}

bool TFAcc1::UserFileExists() const {
    std::error_code error;
    return std::filesystem::exists(acc::UserFilePath(context_.ProgramDir), error);
}

bool TFAcc1::UserFileHoldsPlayer() const {
    const std::optional<acc::TUserFile> file =
        acc::ReadUserFile(acc::UserFilePath(context_.ProgramDir));
    return file && file->Nick == account_.Session.Player.Nick;
}

// ---- messages ---------------------------------------------------------------

void TFAcc1::Message(const QString& text) {
    if (account_.ShowMessage) {
        account_.ShowMessage(text);
    } else {
        table::ShowMessageBox(this, QMessageBox::Information, windowTitle(), text);
    }
}

void TFAcc1::MessageRow(int row) {
    if (row == acc::kRowNoConnect) {
        Message(AccountText(TAccountText::NoConnectMessage,
                            i18n::Language(context_.Settings.Language)));
    } else if (row != 0) {
        Message(Text(row));
    }
}

bool TFAcc1::Ask(const QString& text) {
    table::PlaySoundResource(context_.Resources, context_.Sound, "WOpenFo", false,
                             context_.Settings.Sound);
    // Without an Ask hook, the window's own yes/no box decides.
    return account_.Ask ? account_.Ask(text) : table::AskYesNoBox(this, windowTitle(), text);
}

void TFAcc1::Open(const std::string& url) {
    if (account_.OpenUrl) {
        account_.OpenUrl(url);
    } else {
        // StrictMode makes QUrl refuse a malformed address instead of guessing at it.
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    }
}

void TFAcc1::Wrong() {
    table::PlaySoundResource(context_.Resources, context_.Sound, "WWrongs", false,
                             context_.Settings.Sound);
}

// ---- "My account" -----------------------------------------------------------

void TFAcc1::ButtonCreateClick() {
    acc::TAccountSession& session = account_.Session;
    // Create does nothing while a player is signed in; the same button state is handled by the
    // caller's UpdateButtons.
    if (session.SignedIn()) {
        return;
    }
    // Both flags are set to true before the action, so only the reads that fail during it leave
    // them false for TakeSignInReads.
    service_.GameRead = service_.CardRead = true;
    const int row =
        acc::CreateAccountAction(service_, session, ProfileFromFields(), acc::TodayDate());
    // The outcome is judged by whether the session is now signed in, not by the row; on failure
    // the fields are redrawn from the session.
    if (!session.SignedIn()) {
        Wrong();
        MessageRow(row);
        ShowPlayer();
        return;
    }
    MessageRow(row);
    TakeSignInReads();
    session.UserFileWritten = UserFileHoldsPlayer();
    // A new member has no picture yet.
    ownPicture_ = NoPicture(context_.Resources, session.Player.Sex);
    ShowPlayer();
    Changed();
}

void TFAcc1::ButtonLoginClick() {
    acc::TAccountSession& session = account_.Session;
    if (session.SignedIn()) {
        // Signing out also clears everything shown for the player, so the next player starts with
        // no results, card or picture.
        acc::SignOutAction(session);
        gameRead_ = false;
        ownCard_.reset();
        ownPicture_ = {};
        ShowPlayer();
        Changed();
        return;
    }
    service_.GameRead = service_.CardRead = true;
    if (const int row = acc::SignInAction(service_, session, ToAnsi(EditNick_->text()),
                                          ToAnsi(EditPw_->text()));
        row != 0 || !session.SignedIn()) {
        Wrong();
        MessageRow(row != 0 ? row : kRowLoginFailed);
        return;
    }
    TakeSignInReads();
    session.UserFileWritten = UserFileHoldsPlayer();
    ShowPlayer();
    Changed();
    // The picture and leader reads come after Changed; the leader is read again because the new
    // player may lead the Top 10.
    ReadOwnPicture();
    ReadLeader();
}

void TFAcc1::ButtonSaveClick() {
    acc::TAccountSession& session = account_.Session;
    // Nothing is written while signed out or when the file already holds this player.
    if (!session.SignedIn() || session.UserFileWritten) {
        return;
    }
    const acc::TDizIziv& player = session.Player;
    if (!acc::WriteUserFile(acc::UserFilePath(context_.ProgramDir), player.Nick, player.Pw)) {
        Wrong();
        MessageRow(kRowDiskWriteError);
        UpdateButtons();
        return;
    }
    // The session keeps the enciphered password only after the file was written successfully.
    session.Player.PwC = storage::Encipher(player.Pw, acc::kUserFileKey);
    session.UserFileWritten = true;
    UpdateButtons();
    Changed();
}

void TFAcc1::ButtonDeleteClick() {
    acc::TAccountSession& session = account_.Session;
    // A failed delete leaves UserFileWritten as it was and reports the disk-write error row.
    if (!acc::DeleteUserFile(acc::UserFilePath(context_.ProgramDir))) {
        Wrong();
        MessageRow(kRowDiskWriteError);
        UpdateButtons();
        return;
    }
    session.UserFileWritten = false;
    UpdateButtons();
    Changed();
}

void TFAcc1::CheckRatingClick(bool checked) {
    acc::TAccountSession& session = account_.Session;
    // After a game has started, ticking the box changes nothing: the box is set back to show
    // whether the state is Rated.
    if (beforeGame_ && session.SignedIn()) {
        session.State = checked ? acc::AccountState::Rated : acc::AccountState::SignedIn;
        Changed();
    }
    // The blocker stops setChecked from emitting the box's signals while it is brought back in
    // line with the state.
    const QSignalBlocker block(CheckRating_);
    CheckRating_->setChecked(session.State == acc::AccountState::Rated);
    update();
}

// ---- "My results", "Top 10" -------------------------------------------------

void TFAcc1::ButtonResultsRefreshClick() {
    if (account_.Session.SignedIn()) {
        ReadGameAndPlace();
        Changed();
    }
}

void TFAcc1::ButtonTopRefreshClick() {
    ReadTopTen();
}

// ---- "Dide" -----------------------------------------------------------------

void TFAcc1::ButtonDideRefreshClick() {
    acc::TAccountSession& session = account_.Session;
    if (!session.SignedIn()) {
        return;
    }
    // A failed read keeps the old R04 and sets dideRead_ false, so the page shows "No Connect" in
    // place of the balance.
    const std::optional<int> balance = service_.ReadDide(session.Player.Nick);
    dideRead_ = balance.has_value();
    if (balance) {
        session.Player.R04 = *balance;
        Changed();
    }
    pages_[DidePage]->update();
}

void TFAcc1::ButtonRefillClick() {
    const acc::TAccountSession& session = account_.Session;
    if (!session.SignedIn()) {
        return;
    }
    // The comment of the payment names the account; the maker matches it.
    QGuiApplication::clipboard()->setText(Ansi(session.Player.Nick) + "#Refill");
    const i18n::Language language(context_.Settings.Language);
    Message(AccountText(TAccountText::RefillComment, language) + "\n" +
            AccountText(TAccountText::RefillCredited, language));
    // The payment page is opened only when the context gives an address; the message is shown in
    // either case.
    if (!account_.RefillUrl.empty()) {
        Open(account_.RefillUrl);
    }
}

void TFAcc1::ButtonTransferClick() {
    acc::TAccountSession& session = account_.Session;
    if (!session.SignedIn()) {
        return;
    }
    // A text that is not a number gives 0, which TransferCheck then judges like any other amount.
    const int amount = EditAmount_->text().trimmed().toInt();
    const std::string to = ToAnsi(EditTo_->text().trimmed());
    // The order is: the amount against the balance, then the nick's form, then the question, and
    // only then the request.
    if (const int refusal = acc::TransferCheck(amount, session.Player.R04); refusal != 0) {
        Wrong();
        MessageRow(refusal);
        return;
    }
    // A text no nick can be is nobody's: no request for it.
    if (online::profile::NickLamp(to) == online::profile::TLamp::Red) {
        Wrong();
        MessageRow(kRowNoSuchMember);
        return;
    }
    const i18n::Language language(context_.Settings.Language);
    if (!Ask(QString::fromStdString(acc::TransferQuestion(language, to, amount)))) {
        return;
    }
    // Set to true first, so the action can clear it; dideRead_ then copies the result.
    service_.DideRead = true;
    const int message = acc::TransferAction(service_, session, to, amount);
    dideRead_ = service_.DideRead;
    // Any message other than kRowTransferDone plays the wrong sound. Changed and the repaint
    // follow whatever the outcome.
    if (message != kRowTransferDone) {
        Wrong();
    }
    MessageRow(message);
    Changed();
    pages_[DidePage]->update();
}

// ---- "About me", "Zizovi" ---------------------------------------------------

void TFAcc1::ButtonAboutMeClick() {
    acc::TAccountSession& session = account_.Session;
    if (!session.SignedIn()) {
        return;
    }
    table::PlaySoundResource(context_.Resources, context_.Sound, "WOpenFo", false,
                             context_.Settings.Sound);
    if (openContactCard_) {
        openContactCard_();
    }
    // The contact-card window may have signed the player out; in that case only the controls are
    // refreshed.
    if (!session.SignedIn()) {
        ShowPlayer();
        return;
    }
    // The card and the picture may have changed, the leader's too when the
    // player leads the Top 10.
    pictures_->Forget(session.Player.Nick);
    ReadOwnCard();
    ReadOwnPicture();
    if (!session.TopTen.empty()) {
        pictures_->Forget(session.TopTen.front().Nick);
    }
    ReadLeader();
}

void TFAcc1::LeaderLineClick(int line) {
    if (!leaderCard_) {
        return;
    }
    const std::string_view text = CardLine(*leaderCard_, line);
    const TCardLineKind kind = CardLineKind(line);
    // "#" counts as an empty line here, as it does in ShownText when painting.
    if (kind == TCardLineKind::None || text.empty() || text == "#") {
        return;
    }
    if (kind == TCardLineKind::Link) {
        // A link whose text yields no address falls through and is copied like a plain text.
        if (const std::optional<std::string> url = CardLineUrl(line, text)) {
            Open(i18n::Cp1251ToUtf8(*url));
            return;
        }
    }
    // Texts, and links that name no address, are copied.
    QGuiApplication::clipboard()->setText(Ansi(std::string(text)).trimmed());
    MessageRow(kRowCopied);
}

void TFAcc1::PageClick(int page, QPoint at) {
    // Clicks on the other pages are ignored.
    if (page != Leader) {
        return;
    }
    for (const auto& [line, rect] : leaderLines_) {
        if (rect.contains(at)) {
            LeaderLineClick(line);
            return;
        }
    }
}

} // namespace viz::account
