/*
 * Builds and runs the account window. The constructor makes a tab widget of six owner-drawn pages,
 * adds each page's controls, wires the buttons and Enter keys, applies a style sheet, shows the
 * session and starts the opening reads. ShowPlayer copies the session's player into the My Account
 * fields and locks them while signed in. UpdateLamps grades the field texts, and UpdateButtons
 * derives each control's enabled state from those grades and the session; ProfileFromFields reads
 * the fields back into a player record. The filling_ flag marks list rebuilds made by code so the
 * combo handlers ignore them, and stored cp1251 texts are converted at each QString boundary.
 */
#include "app/account/form_acc1.h"

#include "app/account/account_words.h"
#include "app/account/form_acc1_layout.h"
#include "app/account/form_acc1_page.h"
#include "app/account/player_pictures.h"
#include "app/passport/country_flag.h"
#include "i18n/cp1251.h"
#include "i18n/language.h"
#include "online/profile/country_table.h"
#include "online/profile/field_rules.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QIntValidator>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace viz::account {
namespace {

namespace acc = online::account;
namespace profile = online::profile;
using namespace layout;

// The style sheet for purple artwork; lineedit-password-character 35 makes hidden passwords show
// '#'.
QString PurpleStyleSheet() {
    return QStringLiteral(
        "QTabWidget::pane { border: 1px solid rgba(200,175,50,150); background: rgba(30,0,50,120);"
        " top: -1px; }"
        "QTabBar::tab { background: rgba(70,0,100,210); color: rgb(200,175,50);"
        " border: 1px solid rgba(200,175,50,110); border-bottom: none; padding: 5px 8px;"
        " margin-right: 1px; border-top-left-radius: 4px; border-top-right-radius: 4px; }"
        "QTabBar::tab:selected { background: rgba(136,0,226,235); color: rgb(255,255,0); }"
        "QTabBar::tab:hover { color: rgb(255,255,0); }"
        "QWidget#AccountPage { background: transparent; }"
        "QCheckBox { color: rgb(200,175,50); background: transparent; }"
        "QCheckBox:disabled { color: rgb(120,100,60); }"
        "QLineEdit, QComboBox { background: rgb(136,0,226); color: rgb(255,255,0);"
        " border: 1px solid rgb(200,175,50); border-radius: 3px; padding: 1px 4px;"
        " lineedit-password-character: 35; }"
        "QLineEdit:disabled, QComboBox:disabled { background: rgb(80,40,110);"
        " color: rgb(210,190,120); }"
        "QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid rgb(200,175,50);"
        " background: rgb(50,0,80); }"
        "QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.6,"
        " fx:0.5, fy:0.5, stop:0 rgb(255,255,0), stop:0.5 rgb(220,180,40), stop:0.56 rgb(50,0,80),"
        " stop:1 rgb(50,0,80)); }"
        "QCheckBox::indicator:disabled { border-color: rgb(110,90,60); background: rgb(60,30,80); }"
        "QComboBox QAbstractItemView { background: rgb(136,0,226); color: rgb(255,255,0);"
        " selection-background-color: rgb(200,175,50); selection-color: rgb(40,0,60); }");
}

// The style sheet for the grey look: light tabs and panes, a bold dark-red selected tab, and the
// same '#' password character.
QString GreyStyleSheet() {
    return QStringLiteral(
        "QTabWidget::pane { border: 1px solid rgb(160,160,160); background: rgb(248,248,248);"
        " top: -1px; }"
        "QTabBar::tab { background: rgb(225,225,225); color: black; border: 1px solid"
        " rgb(160,160,160); border-bottom: none; padding: 5px 8px; margin-right: 1px;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; }"
        "QTabBar::tab:selected { background: rgb(248,248,248); color: rgb(150,0,0);"
        " font-weight: bold; }"
        "QWidget#AccountPage { background: rgb(248,248,248); }"
        "QLineEdit { lineedit-password-character: 35; }"
        "QLineEdit:disabled, QComboBox:disabled { color: rgb(40,40,40);"
        " background: rgb(232,232,232); }");
}

// The name handed to TArtDialog: "Account" followed by the picture suffix of the settings'
// language.
std::string GreyTitleName(const storage::TSettings& settings) {
    return "Account" + std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

} // namespace

// Order matters: pages_ is filled before the Build calls index it, the Build calls create every
// control that the Enter connections and ShowPlayer touch, and OpeningReads runs last, after the
// fields show the session.
TFAcc1::TFAcc1(TAccountContext& context, bool beforeGame, std::function<void()> openContactCard,
               QWidget* parent)
    : TArtDialog(context.Window, "Acc1", GreyTitleName(context.Window.Settings), parent),
      account_(context), service_(context.Service), beforeGame_(beforeGame),
      openContactCard_(std::move(openContactCard)),
      pictures_(std::make_unique<TPlayerPictures>(service_, context.Window.Resources)) {
    const storage::TSettings& s = context_.Settings;
    // The artwork names the account window's icon without the window's number.
    if (Purple() && art_.Icon.isNull()) {
        art_.Icon = windows::PackPicture(context_, "GIcon48Acc");
    }
    setWindowTitle(Text(kRowZizoviOfTheOrder));
    // Pages start 6 pixels below the header band; the fixed height adds the page area and the
    // bottom bar that holds the Close button.
    top_ = HeaderBandHeight() + 6;
    setFixedSize(kClientWidth, top_ + kPageHeight + kBottomBar);
    setFont(windows::SmallFont(s, 15));

    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName("PageControl1");
    PageControl1_->setGeometry(8, top_, kClientWidth - 16, kPageHeight);
    PageControl1_->setFont(windows::SmallFont(s, 15, true));
    // titles[i] names tab i, so this order must match the page constants MyAccount to Leader that
    // index pages_ below.
    const int titles[kPageCount] = {kRowMyAccount, kRowMyResults, kRowTopTen,
                                    kRowDide,      kRowAboutMe,   kRowZizovi};
    for (int i = 0; i < kPageCount; ++i) {
        TAccountPage::HoverHook hover;
        // Only the Leader page gets a hover test, which is true when the point lies in the
        // rectangle of any entry of leaderLines_.
        if (i == Leader) {
            hover = [this](QPoint at) {
                return std::any_of(leaderLines_.begin(), leaderLines_.end(),
                                   [at](const auto& line) { return line.second.contains(at); });
            };
        }
        // i is captured by value, so each page routes its painting and clicks to PaintPage and
        // PageClick with its own index.
        auto* page = new TAccountPage(
            this, [this, i](QPainter& p, const QRect& area) { PaintPage(i, p, area); },
            [this, i](QPoint at) { PageClick(i, at); }, std::move(hover));
        page->setFont(windows::SmallFont(s, 15));
        pages_.push_back(page);
        PageControl1_->addTab(page, Text(titles[i]));
    }
    BuildMyAccount(pages_[MyAccount]);
    BuildResults(pages_[MyResults]);
    BuildTopTen(pages_[TopTen]);
    BuildDide(pages_[DidePage]);
    BuildAboutMe(pages_[AboutMe]);
    BuildLeader(pages_[Leader]);

    ButtonClose_ = windows::MakeWindowButton(this, Text(kRowClose), s, Purple());
    ButtonClose_->setObjectName("ButtonClose");
    ButtonClose_->setGeometry(kClientWidth - 200, top_ + kPageHeight + 8, 190, 36);
    // Enter in a field acts for that field (below), never closes the window.
    for (QPushButton* push : findChildren<QPushButton*>()) {
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    for (QLineEdit* line : {EditNick_, EditPw_}) {
        // Enter in the nick or password field only signs in: while signed in the login button
        // signs out, and the session check keeps Enter from doing that.
        connect(line, &QLineEdit::returnPressed, this, [this] {
            if (ButtonLogin_->isEnabled() && !account_.Session.SignedIn()) {
                ButtonLoginClick();
            }
        });
    }
    for (QLineEdit* line : {EditTo_, EditAmount_}) {
        // Enter in the recipient or amount field transfers only when the transfer button is
        // enabled, so the same rules as a click apply.
        connect(line, &QLineEdit::returnPressed, this, [this] {
            if (ButtonTransfer_->isEnabled()) {
                ButtonTransferClick();
            }
        });
    }
    connect(ButtonClose_, &QAbstractButton::clicked, this, [this] {
        // The touch effect plays only when the settings ask for it and one is supplied; the window
        // then closes with accept.
        if (context_.Settings.SaluteButtons && context_.TouchEffect) {
            context_.TouchEffect();
        }
        accept();
    });

    StyleControls();
    ShowPlayer();
    windows::ApplyWindowCursors(this, context_);
    OpeningReads();
}

TFAcc1::~TFAcc1() = default;

int TFAcc1::HeaderBandHeight() const {
    // The header band is never taller than kMaxHeader, whatever height the artwork style gives.
    return std::min(windows::HeaderHeight(art_.Style), kMaxHeader);
}

QString TFAcc1::Text(int row) const {
    return AccountWord(row, i18n::Language(context_.Settings.Language));
}

// The account's stored strings are cp1251 and pass through UTF-8 on the way into a QString.
QString TFAcc1::Ansi(const std::string& cp1251) const {
    return QString::fromStdString(i18n::Cp1251ToUtf8(cp1251));
}

// The reverse of Ansi, giving the cp1251 form that the profile rules and the player record use.
std::string TFAcc1::ToAnsi(const QString& text) const {
    return i18n::Utf8ToCp1251(text.toStdString());
}

// Makes a window button on a page in the current look, with its object name, position and the
// large bold font; the int overload takes its caption from a word-table row.
QAbstractButton* TFAcc1::Button(QWidget* page, const QString& caption, const QRect& rect,
                                const char* name) {
    QAbstractButton* button = windows::MakeWindowButton(page, caption, context_.Settings, Purple());
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(windows::LargeFont(context_.Settings, 15, true));
    return button;
}

QAbstractButton* TFAcc1::Button(QWidget* page, int row, const QRect& rect, const char* name) {
    return Button(page, Text(row), rect, name);
}

void TFAcc1::StyleControls() {
    // Picks the style sheet by the artwork's look; because it is set on the window, it cascades to
    // every page and control.
    setStyleSheet(Purple() ? PurpleStyleSheet() : GreyStyleSheet());
}

void TFAcc1::BuildMyAccount(QWidget* page) {
    const storage::TSettings& s = context_.Settings;
    const QFont field = windows::SmallFont(s, 15);
    // Each field's maximum length comes from the profile rule for that field.
    const auto edit = [&](int y, int maxLength, const char* name) {
        auto* line = new QLineEdit(page);
        line->setObjectName(name);
        line->setGeometry(kFieldX, y, kFieldWidth, 26);
        line->setMaxLength(maxLength);
        line->setFont(field);
        return line;
    };
    EditNick_ = edit(kNickY, profile::kNickMax, "EditNick");
    EditPw_ = edit(kPasswordY, profile::kPasswordMax, "EditPw");
    EditMail_ = edit(kMailY, profile::kEMailMax, "EditMail");
    EditCity_ = edit(kCityY, profile::kCityMax, "EditCity");
    for (QLineEdit* line : {EditNick_, EditPw_, EditMail_, EditCity_}) {
        // textEdited fires only on user edits, not on setText, so ShowPlayer updates the lamps and
        // buttons itself.
        connect(line, &QLineEdit::textEdited, this, [this] {
            UpdateLamps();
            UpdateButtons();
        });
    }

    ComboContinent_ = new QComboBox(page);
    ComboContinent_->setObjectName("ComboContinent");
    ComboContinent_->setGeometry(kFieldX, kContinentY, kFieldWidth, 26);
    ComboContinent_->setFont(field);
    for (int c = 1; c <= profile::kContinentCount; ++c) {
        // Continent c sits at item c-1 and is named from row kRowEurope+c-1; for example,
        // continent 3 shows row 170.
        ComboContinent_->addItem(Text(kRowEurope + c - 1));
    }
    ComboCountry_ = new QComboBox(page);
    ComboCountry_->setObjectName("ComboCountry");
    ComboCountry_->setGeometry(kFieldX, kCountryY, kFieldWidth, 26);
    ComboCountry_->setFont(field);
    ComboCountry_->setIconSize(passport::kFlagSize);
    ComboCountry_->setMaxVisibleItems(16);
    connect(ComboContinent_, &QComboBox::currentIndexChanged, this, [this](int item) {
        // Ignored while code refills the lists, and for item -1, which a cleared combo reports;
        // item k selects continent k+1.
        if (filling_ || item < 0) {
            return;
        }
        // A new continent starts at its "Unknown" entry.
        FillCountries(item + 1);
        SelectCountry(profile::FormatCountryCode({continent_, 0}));
    });
    connect(ComboCountry_, &QComboBox::currentIndexChanged, this, [this](int item) {
        // A user's country choice repaints My Account so that its drawing follows the selection.
        if (!filling_ && item >= 0) {
            pages_[MyAccount]->update();
        }
    });

    ComboSex_ = new QComboBox(page);
    ComboSex_->setObjectName("ComboSex");
    ComboSex_->setGeometry(kFieldX, kSexY, kFieldWidth, 26);
    ComboSex_->setFont(field);
    // Item 0 is male and item 1 is female; ShowPlayer and ProfileFromFields rely on this order.
    ComboSex_->addItem(Text(kRowMale));
    ComboSex_->addItem(Text(kRowFemale));

    CheckHide_ = new QCheckBox(Text(kRowHidePassword), page);
    CheckHide_->setObjectName("CheckHide");
    CheckHide_->setGeometry(kRightX, kNickY, kRightWidth, 26);
    CheckHide_->setChecked(true);
    connect(CheckHide_, &QCheckBox::toggled, this, [this](bool hide) {
        EditPw_->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    });
    // Set here because the box was checked before its toggled handler was connected, so that
    // handler never ran for the initial state.
    EditPw_->setEchoMode(QLineEdit::Password);

    CheckRating_ = new QCheckBox(Text(kRowPlayGlobalRating), page);
    CheckRating_->setObjectName("CheckRating");
    CheckRating_->setGeometry(kRightX, kPasswordY, kRightWidth, 26);
    // Unlike toggled, clicked fires only for user clicks, so ShowPlayer's setChecked never reaches
    // CheckRatingClick.
    connect(CheckRating_, &QCheckBox::clicked, this,
            [this](bool checked) { CheckRatingClick(checked); });

    // Create, Login, Save and Delete share one row at kButtonsY, from left to right.
    ButtonCreate_ = Button(page, kRowCreateAccount, QRect(8, kButtonsY, 190, 36), "ButtonCreate");
    connect(ButtonCreate_, &QAbstractButton::clicked, this, [this] { ButtonCreateClick(); });
    ButtonLogin_ = Button(page, kRowLogin, QRect(206, kButtonsY, 190, 36), "ButtonLogin");
    connect(ButtonLogin_, &QAbstractButton::clicked, this, [this] { ButtonLoginClick(); });
    ButtonSave_ = Button(page, kRowSave, QRect(404, kButtonsY, 110, 36), "ButtonSave");
    connect(ButtonSave_, &QAbstractButton::clicked, this, [this] { ButtonSaveClick(); });
    ButtonDelete_ = Button(page, kRowDelete, QRect(522, kButtonsY, 110, 36), "ButtonDelete");
    connect(ButtonDelete_, &QAbstractButton::clicked, this, [this] { ButtonDeleteClick(); });
}

void TFAcc1::BuildResults(QWidget* page) {
    // Centred on the page: the page width is kClientWidth - 16, as the tab widget is placed; the
    // 190-pixel button width is taken off and the rest halved.
    ButtonResultsRefresh_ =
        Button(page, kRowRefresh, QRect((kClientWidth - 16 - 190) / 2, 360, 190, 36),
               "ButtonResultsRefresh");
    connect(ButtonResultsRefresh_, &QAbstractButton::clicked, this,
            [this] { ButtonResultsRefreshClick(); });
}

void TFAcc1::BuildTopTen(QWidget* page) {
    ButtonTopRefresh_ = Button(
        page, kRowRefresh, QRect((kClientWidth - 16 - 190) / 2, 360, 190, 36), "ButtonTopRefresh");
    connect(ButtonTopRefresh_, &QAbstractButton::clicked, this,
            [this] { ButtonTopRefreshClick(); });
}

void TFAcc1::BuildDide(QWidget* page) {
    const storage::TSettings& s = context_.Settings;
    const i18n::Language language(s.Language);
    ButtonDideRefresh_ = Button(page, kRowRefresh, QRect(180, 110, 190, 36), "ButtonDideRefresh");
    connect(ButtonDideRefresh_, &QAbstractButton::clicked, this,
            [this] { ButtonDideRefreshClick(); });
    ButtonRefill_ = Button(page, AccountText(TAccountText::Refill, language),
                           QRect(390, 110, 190, 36), "ButtonRefill");
    connect(ButtonRefill_, &QAbstractButton::clicked, this, [this] { ButtonRefillClick(); });

    EditTo_ = new QLineEdit(page);
    EditTo_->setObjectName("EditTo");
    EditTo_->setGeometry(180, 236, 200, 26);
    EditTo_->setMaxLength(profile::kNickMax);
    EditAmount_ = new QLineEdit(page);
    EditAmount_->setObjectName("EditAmount");
    EditAmount_->setGeometry(180, 272, 120, 26);
    // Nine digits and the validator's range of 0 to 999999999 agree, and the largest value still
    // fits in an int.
    EditAmount_->setMaxLength(9);
    EditAmount_->setValidator(new QIntValidator(0, 999999999, EditAmount_));
    for (QLineEdit* line : {EditTo_, EditAmount_}) {
        line->setFont(windows::SmallFont(s, 15));
        // Edits only re-evaluate the buttons; the transfer button needs a non-blank recipient and
        // does not look at the amount.
        connect(line, &QLineEdit::textEdited, this, [this] { UpdateButtons(); });
    }
    ButtonTransfer_ = Button(page, AccountText(TAccountText::Transfer, language),
                             QRect(390, 254, 190, 36), "ButtonTransfer");
    connect(ButtonTransfer_, &QAbstractButton::clicked, this, [this] { ButtonTransferClick(); });
}

void TFAcc1::BuildAboutMe(QWidget* page) {
    ButtonAboutMe_ = Button(page, kRowUpdateInfo, QRect(16, 300, 220, 36), "ButtonAboutMe");
    connect(ButtonAboutMe_, &QAbstractButton::clicked, this, [this] { ButtonAboutMeClick(); });
}

// The Leader page has no controls; it is drawn and clicked only through PaintPage and PageClick.
void TFAcc1::BuildLeader(QWidget*) {}

// ---- showing the session ----------------------------------------------------

void TFAcc1::FillCountries(int continent) {
    // The old filling_ is saved and restored, so a call from SelectCountry, which has already set
    // it, leaves it set; setting it here keeps the continent handler from running for this
    // setCurrentIndex.
    const bool wasFilling = filling_;
    filling_ = true;
    // A continent out of range is clamped: 0 becomes 1, and kContinentCount+1 becomes
    // kContinentCount.
    continent_ = std::clamp(continent, 1, profile::kContinentCount);
    ComboContinent_->setCurrentIndex(continent_ - 1);
    ComboCountry_->clear();
    // Names are in Russian only for the Russian language and in English for every other; each
    // entry carries its flag as an icon.
    const bool russian = i18n::Language(context_.Settings.Language) == i18n::kRussian;
    for (const profile::TCountry& country : profile::ContinentCountries(continent_)) {
        const std::string_view name = russian ? country.Russian : country.English;
        ComboCountry_->addItem(QIcon(QPixmap::fromImage(passport::FlagImage(country.Flag))),
                               QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    filling_ = wasFilling;
}

void TFAcc1::SelectCountry(const std::string& code) {
    // A code that cannot be parsed falls back to continent 1, entry 1.
    const profile::TCountryCode parsed =
        profile::ParseCountryCode(code).value_or(profile::TCountryCode{1, 1});
    const bool wasFilling = filling_;
    filling_ = true;
    // The list is rebuilt only when the continent differs or nothing has been filled yet; the
    // entry index then selects within that continent.
    if (parsed.Continent != continent_ || ComboCountry_->count() == 0) {
        FillCountries(parsed.Continent);
    }
    ComboCountry_->setCurrentIndex(parsed.Index);
    filling_ = wasFilling;
    pages_[MyAccount]->update();
}

void TFAcc1::ShowPlayer() {
    const acc::TAccountSession& session = account_.Session;
    const acc::TDizIziv& player = session.Player;
    const bool signedIn = session.SignedIn();
    // While signed in, the fields show the player, with "#" shown as empty; sex 'F' gives item 1,
    // 'M' gives item 0, and anything else leaves no selection.
    if (signedIn) {
        EditNick_->setText(Ansi(player.Nick));
        EditPw_->setText(Ansi(player.Pw));
        EditMail_->setText(player.EMail == "#" ? QString() : Ansi(player.EMail));
        EditCity_->setText(player.City == "#" ? QString() : Ansi(player.City));
        ComboSex_->setCurrentIndex(player.Sex == 'F' ? 1 : player.Sex == 'M' ? 0 : -1);
    } else if (ComboSex_->currentIndex() < 0) {
        // While signed out, the typed values stay, and only a missing sex choice is set to male.
        ComboSex_->setCurrentIndex(0);
    }
    // The country comes from the player when signed in, or on the first fill while the list is
    // still empty.
    if (signedIn || ComboCountry_->count() == 0) {
        SelectCountry(player.Country2);
    }
    // While signed in, the profile fields are disabled and read-only; they open again after
    // sign-out.
    for (QLineEdit* line : {EditNick_, EditPw_, EditMail_, EditCity_}) {
        line->setReadOnly(signedIn);
        line->setEnabled(!signedIn);
    }
    ComboContinent_->setEnabled(!signedIn);
    ComboCountry_->setEnabled(!signedIn);
    ComboSex_->setEnabled(!signedIn);
    ButtonLogin_->setText(Text(signedIn ? kRowSignOut : kRowLogin));
    {
        // The blocker keeps this change made by code from emitting the box's signals.
        const QSignalBlocker block(CheckRating_);
        CheckRating_->setChecked(session.State == acc::AccountState::Rated);
    }
    UpdateLamps();
    UpdateButtons();
    update();
    for (TAccountPage* page : pages_) {
        page->update();
    }
}

void TFAcc1::UpdateLamps() {
    // Each lamp grades the field's cp1251 text with the matching profile rule, and My Account
    // repaints to show the lamps.
    nickLamp_ = profile::NickLamp(ToAnsi(EditNick_->text()));
    pwLamp_ = profile::PasswordLamp(ToAnsi(EditPw_->text()));
    mailLamp_ = profile::EMailLamp(ToAnsi(EditMail_->text()));
    cityLamp_ = profile::CityLamp(ToAnsi(EditCity_->text()));
    pages_[MyAccount]->update();
}

void TFAcc1::UpdateButtons() {
    using profile::TLamp;
    const acc::TAccountSession& session = account_.Session;
    const bool signedIn = session.SignedIn();
    // Create needs a signed-out user and green nick, password and e-mail lamps; the city lamp only
    // has to be other than red.
    ButtonCreate_->setEnabled(!signedIn && nickLamp_ == TLamp::Green && cityLamp_ != TLamp::Red &&
                              pwLamp_ == TLamp::Green && mailLamp_ == TLamp::Green);
    // While signed in, the button reads Sign out and is always enabled; otherwise the nick and
    // password lamps must both be green.
    ButtonLogin_->setEnabled(signedIn || (nickLamp_ == TLamp::Green && pwLamp_ == TLamp::Green));
    // The rating box works only when the window was opened before a game and the user is signed
    // in.
    CheckRating_->setEnabled(beforeGame_ && signedIn);
    // Save is offered while signed in until the session's user file has been written; Delete is
    // offered whenever that file exists, signed in or not.
    ButtonSave_->setEnabled(signedIn && !session.UserFileWritten);
    ButtonDelete_->setEnabled(UserFileExists());
    ButtonResultsRefresh_->setEnabled(signedIn);
    ButtonDideRefresh_->setEnabled(signedIn);
    ButtonRefill_->setEnabled(signedIn);
    EditTo_->setEnabled(signedIn);
    EditAmount_->setEnabled(signedIn);
    ButtonTransfer_->setEnabled(signedIn && !EditTo_->text().trimmed().isEmpty());
    ButtonAboutMe_->setEnabled(signedIn);
}

acc::TDizIziv TFAcc1::ProfileFromFields() const {
    // Starts from the session's player, so the fields this window does not edit keep their values.
    acc::TDizIziv profile = account_.Session.Player;
    profile.Nick = ToAnsi(EditNick_->text());
    profile.Pw = ToAnsi(EditPw_->text());
    profile.City = ToAnsi(EditCity_->text());
    profile.EMail = ToAnsi(EditMail_->text());
    // A country combo with no selection (-1) counts as entry 0, the continent's "Unknown" entry.
    const int index = std::max(ComboCountry_->currentIndex(), 0);
    // Country2 and Country1 both come from the same continent and entry, so the code and the token
    // name one country.
    profile.Country2 = profile::FormatCountryCode({continent_, index});
    profile.Country1 = std::string(profile::CountryAt({continent_, index}).Token);
    // Any sex item other than 1, including no selection, gives 'M'.
    profile.Sex = ComboSex_->currentIndex() == 1 ? 'F' : 'M';
    profile.Info = {};
    profile.PwC.clear();
    return profile;
}

void TFAcc1::Changed() {
    // The owner is notified only when an AccountChanged callback was supplied.
    if (account_.AccountChanged) {
        account_.AccountChanged();
    }
}

} // namespace viz::account
