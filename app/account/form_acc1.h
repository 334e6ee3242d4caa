/*
 * Declares the account dialog that shows the run's account session on six tab pages. Each page is
 * a TAccountPage whose drawing is done by this window's Paint* methods and whose clicks come back
 * through PageClick; only the leader's page reacts, using the line rectangles its last paint
 * recorded. The Read* methods fetch through the logged service when the window opens and when a
 * refresh button is pressed. They keep the results in the session and in the window's read flags
 * and optionals, then repaint only the page concerned. The button handlers act on the session,
 * report the outcome as a message row and call Changed after a state change.
 */
#pragma once
// TFAcc1, the account window: six pages ("My account", "My results",
// "Top 10", "Dide", "About me" and the Top 10 leader's page "Zizovi") over
// the session record of the run. Every change of the account state calls
// the context's AccountChanged.

#include "app/account/account_window.h"
#include "app/account/logged_service.h"
#include "app/windows/dialog_art.h"
#include "online/profile/field_rules.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace viz::account {

class TPlayerPictures;
class TAccountPage;

class TFAcc1 : public windows::TArtDialog {
public:
    // The values index pages_ (for example pages_[TopTen]) and are the page numbers PaintPage and
    // PageClick switch on; kPageCount is 6.
    enum Page { MyAccount, MyResults, TopTen, DidePage, AboutMe, Leader, kPageCount };

    // `openContactCard` shows the contact-card window (TFAcc2) modally.
    TFAcc1(TAccountContext& context, bool beforeGame, std::function<void()> openContactCard,
           QWidget* parent = nullptr);
    // Declared here and defined out of line because TPlayerPictures is only forward-declared, and
    // the destructor of the unique_ptr holding it needs the complete type.
    ~TFAcc1() override;

    // The event handlers, public for the tests.
    void ButtonCreateClick();
    // Signs in from the nick and password fields, or signs out when a player is already signed in.
    void ButtonLoginClick();
    void ButtonSaveClick();
    void ButtonDeleteClick();
    // Switches between the rated and the plain signed-in state, but only before a game; otherwise
    // it just puts the box back to match the state.
    void CheckRatingClick(bool checked);
    void ButtonResultsRefreshClick();
    void ButtonTopRefreshClick();
    void ButtonDideRefreshClick();
    void ButtonRefillClick();
    void ButtonTransferClick();
    // Opens the contact-card window, then reads the card and pictures again because they may have
    // changed there.
    void ButtonAboutMeClick();
    // A click on line `line` (0..13 in the card's order) of the leader's card.
    void LeaderLineClick(int line);

    QTabWidget* PageControl1() const { return PageControl1_; }
    QLineEdit* EditNick() const { return EditNick_; }
    QLineEdit* EditPw() const { return EditPw_; }
    QLineEdit* EditMail() const { return EditMail_; }
    QLineEdit* EditCity() const { return EditCity_; }
    QComboBox* ComboContinent() const { return ComboContinent_; }
    QComboBox* ComboCountry() const { return ComboCountry_; }
    QComboBox* ComboSex() const { return ComboSex_; }
    QCheckBox* CheckHide() const { return CheckHide_; }
    QCheckBox* CheckRating() const { return CheckRating_; }
    QAbstractButton* ButtonCreate() const { return ButtonCreate_; }
    QAbstractButton* ButtonLogin() const { return ButtonLogin_; }
    QAbstractButton* ButtonSave() const { return ButtonSave_; }
    QAbstractButton* ButtonDelete() const { return ButtonDelete_; }
    QAbstractButton* ButtonResultsRefresh() const { return ButtonResultsRefresh_; }
    QAbstractButton* ButtonTopRefresh() const { return ButtonTopRefresh_; }
    QAbstractButton* ButtonDideRefresh() const { return ButtonDideRefresh_; }
    QAbstractButton* ButtonRefill() const { return ButtonRefill_; }
    QAbstractButton* ButtonTransfer() const { return ButtonTransfer_; }
    QAbstractButton* ButtonAboutMe() const { return ButtonAboutMe_; }
    QAbstractButton* ButtonClose() const { return ButtonClose_; }
    QLineEdit* EditTo() const { return EditTo_; }
    QLineEdit* EditAmount() const { return EditAmount_; }

    // All four start Red. PaintMyAccount draws each one beside its field, at that field's row.
    online::profile::TLamp NickLamp() const { return nickLamp_; }
    online::profile::TLamp PwLamp() const { return pwLamp_; }
    online::profile::TLamp MailLamp() const { return mailLamp_; }
    online::profile::TLamp CityLamp() const { return cityLamp_; }

    // What the pages show; nullopt where the read failed ("No Connect").
    bool GameRead() const { return gameRead_; }
    bool TopTenRead() const { return topRead_; }
    bool DideRead() const { return dideRead_; }
    // Empty after sign-out and after a failed card read. After a sign-in it holds the player's
    // Info, but only when the service reports that the card was read.
    const std::optional<online::account::TInfo14>& OwnCard() const { return ownCard_; }
    const std::optional<online::account::TInfo14>& LeaderCard() const { return leaderCard_; }
    const QImage& OwnPicture() const { return ownPicture_; }
    const QImage& LeaderPicture() const { return leaderPicture_; }
    // The text shown after "Club members: ".
    QString MemberCountText() const;
    // The shown Dide balance.
    QString DideText() const;

protected:
    // Draws the account-state lamp and its text below the pages, at top_ + kPageHeight + 14.
    void PaintContent(QPainter& p) override;
    int HeaderBandHeight() const override;

private:
    friend class TAccountPage;

    // Building the pages.
    void BuildMyAccount(QWidget* page);
    void BuildResults(QWidget* page);
    void BuildTopTen(QWidget* page);
    void BuildDide(QWidget* page);
    void BuildAboutMe(QWidget* page);
    void BuildLeader(QWidget* page);
    QAbstractButton* Button(QWidget* page, int row, const QRect& rect, const char* name);
    QAbstractButton* Button(QWidget* page, const QString& caption, const QRect& rect,
                            const char* name);
    void StyleControls();

    // Painting the pages.
    void PaintPage(int page, QPainter& p, const QRect& area);
    void PaintMyAccount(QPainter& p, const QRect& area);
    void PaintResults(QPainter& p, const QRect& area);
    void PaintTopTen(QPainter& p, const QRect& area);
    void PaintDide(QPainter& p, const QRect& area);
    void PaintAboutMe(QPainter& p, const QRect& area);
    void PaintLeader(QPainter& p, const QRect& area);
    // Draws the 220 x 270 frame with the picture scaled into it, inset 10 px at 200 x 250. A null
    // frame or picture is skipped.
    void PaintPicture(QPainter& p, QPoint at, const QImage& picture);
    void PaintNoConnect(QPainter& p, const QRect& area);
    // Only the Leader page reacts. It hit-tests the rectangles in leaderLines_, so only lines
    // drawn by the latest PaintLeader can be clicked.
    void PageClick(int page, QPoint at);

    // The reads of the window.
    void OpeningReads();
    void ReadGameAndPlace();
    void ReadMemberCount();
    void ReadTopTen();
    void ReadOwnPicture();
    void ReadOwnCard();
    void ReadLeader();
    // Copies into the window's flags the outcome of the reads done during sign-in or creation. It
    // must run after the action, which sets the service's GameRead and CardRead.
    void TakeSignInReads();

    // Showing the session in the controls.
    void ShowPlayer();
    void UpdateButtons();
    void UpdateLamps();
    void FillCountries(int continent);
    void SelectCountry(const std::string& code);
    online::account::TDizIziv ProfileFromFields() const;
    void Changed();
    // An error while checking counts as no file, because the error_code overload of
    // std::filesystem::exists returns false and does not throw.
    bool UserFileExists() const;
    // True only when the user file can be read and its nick equals the signed-in player's nick.
    bool UserFileHoldsPlayer() const;

    // Messages, questions, links and sounds.
    void Message(const QString& text);
    // Row 0 shows nothing. kRowNoConnect is shown as the localised no-connect message instead of
    // its row text.
    void MessageRow(int row);
    // Plays the "WOpenFo" sound before asking. It uses the context's Ask hook when one is set, and
    // a yes/no box otherwise.
    bool Ask(const QString& text);
    void Open(const std::string& url);
    void Wrong();

    QString Text(int row) const;
    QString Ansi(const std::string& cp1251) const;
    std::string ToAnsi(const QString& text) const;

    // A reference, so the context must outlive the window. Handlers read and write its Session
    // directly.
    TAccountContext& account_;
    // The service the window reads through.
    TLoggedService service_;
    // CheckRatingClick changes the account state only when this is set.
    bool beforeGame_;
    // May be empty; ButtonAboutMeClick checks it before calling.
    std::function<void()> openContactCard_;
    // Supplies a player's picture by nick and sex. ButtonAboutMeClick calls Forget on a nick
    // before asking for that picture again.
    std::unique_ptr<TPlayerPictures> pictures_;
    bool filling_ = false;
    // Passed together with the country combo's index to FormatCountryCode, to get the code of the
    // chosen country.
    int continent_ = 1;
    // The y at which the pages start; the state line is painted 14 px below top_ + kPageHeight.
    int top_ = 0;

    online::profile::TLamp nickLamp_ = online::profile::TLamp::Red;
    online::profile::TLamp pwLamp_ = online::profile::TLamp::Red;
    online::profile::TLamp mailLamp_ = online::profile::TLamp::Red;
    online::profile::TLamp cityLamp_ = online::profile::TLamp::Red;

    bool gameRead_ = false;
    bool topRead_ = false;
    // Starts true, so the Dide page shows the session balance until a Dide read or transfer
    // reports a failure.
    bool dideRead_ = true;
    bool memberCountRead_ = false;
    std::optional<online::account::TInfo14> ownCard_;
    std::optional<online::account::TInfo14> leaderCard_;
    QImage ownPicture_;
    QImage leaderPicture_;
    // The clickable lines of the leader's card: the line's index and where it
    // is drawn.
    std::vector<std::pair<int, QRect>> leaderLines_;

    QTabWidget* PageControl1_ = nullptr;
    // Indexed by Page. The reads call pages_[...]->update(), so the pages must exist before the
    // first read.
    std::vector<TAccountPage*> pages_;
    QLineEdit* EditNick_ = nullptr;
    QLineEdit* EditPw_ = nullptr;
    QLineEdit* EditMail_ = nullptr;
    QLineEdit* EditCity_ = nullptr;
    QComboBox* ComboContinent_ = nullptr;
    QComboBox* ComboCountry_ = nullptr;
    QComboBox* ComboSex_ = nullptr;
    QCheckBox* CheckHide_ = nullptr;
    QCheckBox* CheckRating_ = nullptr;
    QAbstractButton* ButtonCreate_ = nullptr;
    QAbstractButton* ButtonLogin_ = nullptr;
    QAbstractButton* ButtonSave_ = nullptr;
    QAbstractButton* ButtonDelete_ = nullptr;
    QAbstractButton* ButtonResultsRefresh_ = nullptr;
    QAbstractButton* ButtonTopRefresh_ = nullptr;
    QAbstractButton* ButtonDideRefresh_ = nullptr;
    QAbstractButton* ButtonRefill_ = nullptr;
    QAbstractButton* ButtonTransfer_ = nullptr;
    QAbstractButton* ButtonAboutMe_ = nullptr;
    QAbstractButton* ButtonClose_ = nullptr;
    QLineEdit* EditTo_ = nullptr;
    QLineEdit* EditAmount_ = nullptr;
};

} // namespace viz::account
