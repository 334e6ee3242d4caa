/*
 * The player dialog: the user confirms a name and password for a club slot or a new player, and in
 * LAN mode also picks the server or client seat, the address, the port and the number of games.
 * The constructor fixes slot and mode, then builds the widgets, applies the design's art and
 * colours, sets the texts, lays out one of two fixed sizes and fills in the slot. Each step uses
 * the widgets made before it. Ok runs CheckPlayerEntry against the club file and, in LAN mode,
 * ConfirmLan. It stores the confirmed player that OpenPlayerDialog returns after exec.
 */
#include "app/dialogs/password_dialog.h"

#include "app/dialogs/dialog_button.h"
#include "i18n/cp1251.h"
#include "i18n/word_table.h"
#include "storage/club_format.h"
#include "table/render/fonts.h"
#include "table/render/table_renderer.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRawFont>
#include <QSpinBox>
#include <QValidator>
#include <algorithm>

namespace viz::app {
namespace {

// Rows of the word table, looked up through Word() in the language of the settings.
enum WordRowNumber : int {
    kRowIncorrectName = 67,
    kRowPasswordsDiffer = 68,
    kRowIncorrectPassword = 69,
    kRowWelcome = 70,
    kRowEnterName = 71,
    kRowEnterPassword = 72,
    kRowOnceAgain = 73,
    kRowMrX = 74,
    kRowCancel = 75,
    kRowIncorrectAddress = 77,
    kRowIncorrectPort = 78,
    kRowCantFindFile = 93,
    kRowEnterAddress = 105,
    kRowEnterPort = 106,
    kRowNumberGames = 107,
    kRowServerClient = 108,
    kRowServerCreates = 109,
    kRowClientEnters = 110,
    kRowReceiveAddresses = 111,
};

constexpr int kLocalWidth = 340;       // the entry column and the left part of the LAN layout
constexpr int kLocalDialogWidth = 440; // the entry column and the animated picture
constexpr int kLanWidth = 600;
constexpr int kLocalHeight = 295;
constexpr int kLanHeight = 455;
constexpr int kHeaderHeight = 64;
constexpr int kFieldHeight = 24;

const QColor kFaceColour(240, 240, 240); // the system button face
const QColor kPurpleText = table::ColorRef(0x32AFC8);
const QColor kStatusColour(190, 0, 0);

// Password fields echo "#" for every character.
class HashEchoStyle : public QProxyStyle {
public:
    // Only two hints change: the mask character and a zero mask delay, so typed characters are
    // never shown, even briefly.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) {
            return '#';
        }
        if (hint == SH_LineEdit_PasswordMaskDelay) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Only characters the single-byte club and settings files can hold.
class SingleByteValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // The whole text is checked on every edit, so a paste containing one character
        // FitsSingleByte rejects is refused as a whole.
        return FitsSingleByte(input.toStdString()) ? Acceptable : Invalid;
    }
};

} // namespace

// The header band: the window artwork of the dialog design in force.
class TFormPassword::Header : public QWidget {
public:
    explicit Header(QWidget* parent) : QWidget(parent) {}

    QImage Banner;   // drawn at (20, 0)
    QImage Picture;  // a pack title picture, drawn over the banner area
    QString Caption; // the upper-case word on the banner
    QFont CaptionFont;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The banner keeps its width and sits in the middle of the band.
        const int bannerWidth = std::min(300, width() - 40);
        // Example: a 440-wide header gives a 300-wide band starting at x 70; a 320-wide one gives
        // a 280-wide band from x 20.
        const QRect band((width() - bannerWidth) / 2, 0, bannerWidth, height());
        if (!Banner.isNull()) {
            painter.drawImage(band, Banner);
        } else if (Picture.isNull()) {
            QLinearGradient gradient(0, 0, 0, height());
            gradient.setColorAt(0, QColor(160, 25, 40));
            gradient.setColorAt(1, QColor(70, 5, 15));
            painter.setPen(QPen(QColor(212, 175, 55), 3));
            painter.setBrush(gradient);
            painter.drawRoundedRect(QRectF(band).adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
        }
        if (!Picture.isNull()) {
            painter.drawImage(band, Picture);
            // With a title picture the caption word is not drawn.
            return;
        }
        QFont font = CaptionFont;
        QFontMetrics metrics(font);
        // A face without some letters of the word would mix two faces in it.
        const QRawFont primary = QRawFont::fromFont(font);
        for (const uint code : Caption.toUcs4()) {
            if (code != ' ' && !primary.supportsCharacter(code)) {
                // One unsupported letter switches the whole word to DejaVu Sans; spaces are not
                // checked.
                font.setFamily(QStringLiteral("DejaVu Sans"));
                metrics = QFontMetrics(font);
                break;
            }
        }
        // Shrinks 2 pixels a step until the word fits in the band minus 24 pixels or the size
        // reaches 12 or less; a font sized in points (pixelSize -1) is never shrunk.
        while (metrics.horizontalAdvance(Caption) > bannerWidth - 24 && font.pixelSize() > 12) {
            font.setPixelSize(font.pixelSize() - 2);
            metrics = QFontMetrics(font);
        }
        painter.setFont(font);
        // Centres the text's line height vertically in the band.
        const int top = (height() - metrics.height()) / 2;
        table::DrawShadowText(painter, Caption, band.left(), band.right() + 1,
                              table::TextAlign::Centre, QColor(255, 255, 0), top);
    }
};

TFormPassword::TFormPassword(TPasswordContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    // Only slots 1 to 5 are existing members; any other value, 0 and negatives included, means a
    // new player.
    slot_ = context_.Club.PlayerSlot >= 1 && context_.Club.PlayerSlot <= 5
                ? context_.Club.PlayerSlot
                : kNewPlayerSlot;
    // The LAN layout needs a net game, no LocalOnly restriction and a StartAndWait handler, which
    // ConfirmLan calls without further checks.
    lanMode_ = context_.Settings.NetGame && !context_.LocalOnly &&
               static_cast<bool>(context_.Lan.StartAndWait);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(true);
    BuildControls();
    ApplyDesign();
    ApplyLanguage();
    LayOut();
    ShowSlot();
}

TFormPassword::~TFormPassword() = default;

QString TFormPassword::Word(int row) const {
    const std::string_view word = i18n::Word(row, i18n::Language(context_.Settings.Language));
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

std::filesystem::path TFormPassword::ClubPath() const {
    // The club rows of the LAN option are those of the LAN club, whoever
    // sets the LAN game up.
    const bool netClub = context_.Settings.NetGame && !context_.LocalOnly;
    // NetGame on and LocalOnly off gives the name ClubFileNameFor returns for true, otherwise the
    // one for false, inside ProgramDir in both cases.
    return context_.ProgramDir / std::string(storage::ClubFileNameFor(netClub));
}

void TFormPassword::BuildControls() {
    header_ = new Header(this);
    // One style object serves both password fields; setParent gives it to the dialog because
    // QWidget::setStyle does not take ownership.
    auto* echo = new HashEchoStyle;
    echo->setParent(this);
    // One validator shared by the name and password fields; the address and port fields are
    // filtered by their edit handlers instead.
    auto* validator = new SingleByteValidator(this);

    auto makeEdit = [&](int limit) {
        auto* edit = new QLineEdit(this);
        edit->setMaxLength(limit);
        edit->setValidator(validator);
        return edit;
    };
    labelName_ = new QLabel(this);
    labelPassword_ = new QLabel(this);
    labelRepeat_ = new QLabel(this);
    // New LAN players get kLanNameLimit; ShowSlot sets kNameLimit for existing members.
    editName_ = makeEdit(lanMode_ ? kLanNameLimit : kNameLimit);
    editPassword_ = makeEdit(kPasswordLimit);
    editRepeat_ = makeEdit(kPasswordLimit);
    for (QLineEdit* edit : {editPassword_, editRepeat_}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyle(echo);
    }
    for (QLineEdit* edit : {editName_, editPassword_, editRepeat_}) {
        // Enter in any of the three fields runs Ok directly, without the touch effect.
        connect(edit, &QLineEdit::returnPressed, this, [this] { ButtonOkClick(); });
    }

    serverClient_ = new QGroupBox(this);
    serverChoice_ = new QRadioButton(serverClient_);
    clientChoice_ = new QRadioButton(serverClient_);
    // The server choice passes false (not client) and the client choice true.
    connect(serverChoice_, &QRadioButton::clicked, this, [this] { ServerClientClick(false); });
    connect(clientChoice_, &QRadioButton::clicked, this, [this] { ServerClientClick(true); });
    labelAddress_ = new QLabel(this);
    editAddress_ = new QLineEdit(this);
    editAddress_->setMaxLength(kAddressLimit);
    connect(editAddress_, &QLineEdit::textEdited, this,
            [this](const QString& text) { AddressEdited(text); });
    labelPort_ = new QLabel(this);
    editPort_ = new QLineEdit(this);
    editPort_->setMaxLength(kPortLimit);
    connect(editPort_, &QLineEdit::textEdited, this,
            [this](const QString& text) { PortEdited(text); });
    labelGames_ = new QLabel(this);
    gamesBox_ = new QSpinBox(this);
    gamesBox_->setRange(1, 30);
    // Six hidden read-only boxes for the own addresses; ButtonAddressesClick fills and shows them,
    // and LayOut places them in two columns of three.
    for (int i = 0; i < 6; ++i) {
        auto* box = new QLineEdit(this);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        box->hide();
        addressBoxes_.push_back(box);
    }

    const DialogButtonLook look =
        context_.Settings.PurpleDialogs ? DialogButtonLook::Purple : DialogButtonLook::Red;
    const bool newButtons = context_.Settings.NewButtons;
    buttonAddresses_ = MakeDialogButton(this, QString(), look, newButtons);
    // Each button runs the touch effect before its action.
    connect(buttonAddresses_, &QAbstractButton::clicked, this, [this] {
        Salute();
        ButtonAddressesClick();
    });
    buttonOk_ = MakeDialogButton(this, QStringLiteral("Ok"), look, newButtons);
    connect(buttonOk_, &QAbstractButton::clicked, this, [this] {
        Salute();
        ButtonOkClick();
    });
    buttonCancel_ = MakeDialogButton(this, QString(), look, newButtons);
    connect(buttonCancel_, &QAbstractButton::clicked, this, [this] {
        Salute();
        ButtonCancelClick();
    });
    buttonHelp_ = MakeDialogButton(this, QStringLiteral("?"), look, newButtons);
    connect(buttonHelp_, &QAbstractButton::clicked, this, [this] {
        Salute();
        if (context_.Lan.OpenRouterGuide) {
            context_.Lan.OpenRouterGuide();
        }
    });

    status_ = new QLabel(this);
    status_->setAlignment(Qt::AlignCenter);
    status_->hide();

    // The animated picture "GPw"; with animations off it stands at its
    // first frame.
    if (context_.Art.BuiltinGif) {
        // The bytes live in a member because the QBuffer reads from that array for as long as the
        // movie plays.
        pictureBytes_ = context_.Art.BuiltinGif("GPw");
    }
    if (!pictureBytes_.isEmpty()) {
        auto* buffer = new QBuffer(&pictureBytes_, this);
        buffer->open(QIODevice::ReadOnly);
        auto* movie = new QMovie(buffer, QByteArray("gif"), this);
        // An invalid GIF leaves picture_ null, which LayOut and ButtonCancelClick check; the
        // buffer and movie stay as children of the dialog.
        if (movie->isValid()) {
            picture_ = new QLabel(this);
            picture_->setObjectName(QStringLiteral("ImageGPw"));
            picture_->setAttribute(Qt::WA_TranslucentBackground);
            // CacheAll keeps every decoded frame in memory.
            movie->setCacheMode(QMovie::CacheAll);
            picture_->setMovie(movie);
            if (context_.Settings.GifAnimation) {
                movie->start();
            } else {
                movie->jumpToFrame(0);
            }
        }
    }
}

void TFormPassword::ApplyDesign() {
    storage::TSettings& settings = context_.Settings;
    const TDialogArt& art = context_.Art;
    auto artwork = [&](std::string_view name) {
        return art.WindowArtwork ? art.WindowArtwork(name) : QImage();
    };
    auto backdrop = [&](std::string_view name) {
        return art.WindowBackground ? art.WindowBackground(name) : QImage();
    };
    const std::string title = std::string("GFormPw") +
                              std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
    // Missing art for the chosen design switches the settings themselves to grey design 2,
    // changing the caller's settings through the reference, and reports it through ArtworkMissing
    // when that hook exists.
    auto fallBack = [&] {
        settings.PurpleDialogs = false;
        settings.DialogDesign = 2;
        if (art.ArtworkMissing) {
            art.ArtworkMissing();
        }
    };
    QImage background;
    if (settings.PurpleDialogs) {
        // The wide LAN layout has its own background.
        background = backdrop(lanMode_ ? "GFormPwL" : "GFormPw");
        // The LAN layout falls back to the local background before giving up the purple design.
        if (background.isNull() && lanMode_) {
            background = backdrop("GFormPw");
        }
        if (background.isNull()) {
            fallBack();
        } else {
            header_->Picture = artwork(title);
        }
    } else if (settings.DialogDesign == 1) {
        header_->Picture = artwork("Pw");
        if (header_->Picture.isNull()) {
            fallBack();
        }
    } else if (settings.DialogDesign == 3) {
        // The ribbon with the window's title picture over it.
        header_->Picture = artwork(title);
        if (header_->Picture.isNull()) {
            fallBack();
        } else if (art.Builtin != nullptr) {
            // Without a built-in image source the banner stays null, and the header draws the
            // title picture alone.
            header_->Banner = art.Builtin->Png("GLenta280x090");
        }
    }
    // Read after the fallbacks, so purple_ is false whenever the purple background was missing.
    purple_ = settings.PurpleDialogs;
    // Design 2, chosen or fallen back to, drops any picture so that the banner with its drawn
    // caption shows.
    if (!purple_ && settings.DialogDesign == 2) {
        header_->Picture = QImage();
        if (art.Builtin != nullptr) {
            header_->Banner = art.Builtin->Png("GCap300");
        }
    }
    table::TFontSettings fonts;
    fonts.Serif = settings.FontSmall;
    fonts.SerifPercent = settings.ScaleSmall;
    header_->CaptionFont = table::FamilyFont(fonts, table::FontFamily::Serif, 40, true);

    QPalette palette = this->palette();
    if (purple_) {
        // The purple background is stretched, ignoring its aspect ratio, to the dialog's fixed
        // size for the current mode.
        const QSize size =
            lanMode_ ? QSize(kLanWidth, kLanHeight) : QSize(kLocalDialogWidth, kLocalHeight);
        palette.setBrush(QPalette::Window, QBrush(background.scaled(size, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation)));
        palette.setColor(QPalette::WindowText, kPurpleText);
    } else {
        palette.setColor(QPalette::Window, kFaceColour);
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    setPalette(palette);
    setAutoFillBackground(true);

    QFont labelFont = font();
    labelFont.setPixelSize(13);
    labelFont.setBold(true);
    // The group box and radio buttons get the label font and palette too, so they share the text
    // colour.
    for (QWidget* label : std::initializer_list<QWidget*>{
             labelName_, labelPassword_, labelRepeat_, labelAddress_, labelPort_, labelGames_,
             serverClient_, serverChoice_, clientChoice_}) {
        label->setFont(labelFont);
        label->setPalette(palette);
    }
    QFont fieldFont = font();
    fieldFont.setPixelSize(14);
    for (QLineEdit* edit : {editName_, editPassword_, editRepeat_, editAddress_, editPort_}) {
        edit->setFont(fieldFont);
    }
    QFont statusFont = labelFont;
    statusFont.setPixelSize(14);
    status_->setFont(statusFont);
    QPalette statusPalette = palette;
    // Status text is yellow on the purple design and dark red on the grey ones.
    statusPalette.setColor(QPalette::WindowText, purple_ ? QColor(255, 255, 0) : kStatusColour);
    status_->setPalette(statusPalette);
    QFont buttonFont = font();
    buttonFont.setPixelSize(14);
    buttonFont.setBold(true);
    for (QAbstractButton* button : {buttonOk_, buttonCancel_, buttonHelp_, buttonAddresses_}) {
        button->setFont(buttonFont);
    }
}

void TFormPassword::ApplyLanguage() {
    setWindowTitle(Word(kRowWelcome));
    header_->Caption = Word(kRowWelcome).toUpper();
    labelName_->setText(Word(kRowEnterName));
    labelPassword_->setText(Word(kRowEnterPassword));
    labelRepeat_->setText(Word(kRowOnceAgain));
    labelAddress_->setText(Word(kRowEnterAddress));
    labelPort_->setText(Word(kRowEnterPort));
    labelGames_->setText(Word(kRowNumberGames));
    serverClient_->setTitle(Word(kRowServerClient));
    serverChoice_->setText(Word(kRowServerCreates));
    clientChoice_->setText(Word(kRowClientEnters));
    buttonAddresses_->setText(Word(kRowReceiveAddresses));
    buttonCancel_->setText(Word(kRowCancel));
}

void TFormPassword::LayOut() {
    const int width = lanMode_ ? kLanWidth : kLocalDialogWidth;
    const int height = lanMode_ ? kLanHeight : kLocalHeight;
    setFixedSize(width, height);
    const int left = 20;
    const int column = kLocalWidth - 2 * left; // 300
    header_->setGeometry(0, 0, width, kHeaderHeight);
    labelName_->setGeometry(left, 70, column, 18);
    editName_->setGeometry(left, 88, column, kFieldHeight);
    labelPassword_->setGeometry(left, 118, column, 18);
    editPassword_->setGeometry(left, 136, 140, kFieldHeight);
    labelRepeat_->setGeometry(left, 166, column, 18);
    editRepeat_->setGeometry(left, 184, 140, kFieldHeight);

    const bool lan = lanMode_;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             serverClient_, labelAddress_, editAddress_, labelPort_, editPort_, labelGames_,
             gamesBox_, buttonAddresses_, buttonHelp_}) {
        // The LAN widgets are hidden in the local layout; the address boxes stay hidden until
        // ButtonAddressesClick fills them.
        widget->setVisible(lan);
    }
    if (picture_ != nullptr) {
        // Right of the entry column: beside the fields, and in the LAN
        // layout under the address boxes.
        const QSize size = picture_->movie()->frameRect().size();
        // Centred in the space right of the entry column; e.g. width 440 and a 60-wide movie give
        // x = 340 + (440 - 340 - 20 - 60) / 2 = 350.
        const int x = kLocalWidth + (width - kLocalWidth - left - size.width()) / 2;
        // y is 250 in the LAN layout, below the address boxes, and 100 in the local one.
        picture_->setGeometry(QRect(QPoint(x, lan ? 250 : 100), size));
    }
    if (!lan) {
        buttonOk_->setGeometry(left, 222, 145, 30);
        buttonCancel_->setGeometry(left + 155, 222, 145, 30);
        status_->setGeometry(10, 260, width - 20, 26);
        return;
    }
    serverClient_->setGeometry(left, 214, column, 64);
    serverChoice_->setGeometry(12, 20, column - 20, 20);
    clientChoice_->setGeometry(12, 40, column - 20, 20);
    // Labels on the left, fields lined up after the widest label.
    const int fieldLeft =
        left + 8 +
        std::max({labelAddress_->sizeHint().width(), labelPort_->sizeHint().width(),
                  labelGames_->sizeHint().width()});
    // Fields start 8 pixels after the widest label and are at least 90 wide; e.g. a 120-wide label
    // gives fieldLeft 148 and width 20 + 300 - 148 = 172.
    const int fieldWidth = std::max(90, left + column - fieldLeft);
    labelAddress_->setGeometry(left, 288, fieldLeft - left, kFieldHeight);
    editAddress_->setGeometry(fieldLeft, 288, fieldWidth, kFieldHeight);
    labelPort_->setGeometry(left, 318, fieldLeft - left, kFieldHeight);
    editPort_->setGeometry(fieldLeft, 318, 70, kFieldHeight);
    labelGames_->setGeometry(left, 348, fieldLeft - left, kFieldHeight);
    gamesBox_->setGeometry(fieldLeft, 348, 70, kFieldHeight);
    buttonOk_->setGeometry(left, 386, 120, 30);
    buttonCancel_->setGeometry(left + 130, 386, 120, 30);
    buttonHelp_->setGeometry(left + 260, 386, 40, 30);
    status_->setGeometry(10, 422, width - 20, 26);
    // The own addresses: the button over two columns of three boxes.
    const int right = kLocalWidth;
    buttonAddresses_->setGeometry(right, 88, width - right - left, 30);
    // With the LAN width of 600 each box is (600 - 340 - 20 - 10) / 2 = 115 wide.
    const int boxWidth = (width - right - left - 10) / 2;
    for (int i = 0; i < 6; ++i) {
        // i / 3 picks the column and i % 3 the row, 30 pixels apart from y 130.
        addressBoxes_[i]->setGeometry(right + (i / 3) * (boxWidth + 10), 130 + (i % 3) * 30,
                                      boxWidth, kFieldHeight);
    }
}

void TFormPassword::ShowSlot() {
    storage::TSettings& settings = context_.Settings;
    // An existing member's name comes from the club line; name and repeat are locked, so only the
    // password is asked for.
    if (slot_ != kNewPlayerSlot) {
        std::string line = context_.Club.ClubLines[static_cast<std::size_t>(slot_ - 1)];
        // A cached line of the wrong length is replaced by reading that slot from the club file; a
        // failed read leaves an empty line.
        if (line.size() != storage::MemberLineLength) {
            line = storage::ReadMemberLine(ClubPath(), slot_).value_or(std::string());
        }
        // Members' names use the local limit even in the LAN layout.
        editName_->setMaxLength(kNameLimit);
        editName_->setText(QString::fromStdString(MemberNameForField(line)));
        editName_->setEnabled(false);
        editRepeat_->setEnabled(false);
        labelRepeat_->setEnabled(false);
        editPassword_->clear();
        editRepeat_->clear();
    } else {
        const int limit = lanMode_ ? kLanNameLimit : kNameLimit;
        // NewPlayerStartName picks the starting name from the saved name, the running game's
        // current name and the kRowMrX word; the result is cut to the limit again.
        const std::string name = NewPlayerStartName(
            settings.PlayerName, limit, context_.GameRunning, context_.CurrentName,
            i18n::Word(kRowMrX, i18n::Language(settings.Language)));
        editName_->setText(QString::fromStdString(name).left(limit));
        // Selected so that typing replaces the proposed name.
        editName_->selectAll();
    }
    if (lanMode_) {
        // LAN always starts as server: the address field is empty and disabled until the client
        // choice is clicked.
        serverChoice_->setChecked(true);
        labelAddress_->setEnabled(false);
        editAddress_->setEnabled(false);
        editAddress_->clear();
        editPort_->setText(QString::fromStdString(settings.LanPort));
        // The number of games comes from the context and cannot be changed here.
        gamesBox_->setValue(context_.Lan.NumberOfGames);
        gamesBox_->setEnabled(false);
        labelGames_->setEnabled(false);
        buttonAddresses_->setVisible(static_cast<bool>(context_.Lan.OwnAddresses));
        buttonHelp_->setVisible(static_cast<bool>(context_.Lan.OpenRouterGuide));
    }
    // New players start in the name field, members in the password field.
    FocusField(slot_ == kNewPlayerSlot ? EntryField::Name : EntryField::Password);
}

void TFormPassword::FocusField(EntryField field) {
    QLineEdit* edit = editName_;
    switch (field) {
    case EntryField::Name:
        edit = editName_;
        break;
    case EntryField::Password:
        edit = editPassword_;
        break;
    case EntryField::Repeat:
        edit = editRepeat_;
        break;
    case EntryField::Address:
        edit = editAddress_;
        break;
    case EntryField::Port:
        edit = editPort_;
        break;
    }
    // Before the window is shown this names the field that gets the focus.
    edit->setFocus(Qt::OtherFocusReason);
}

void TFormPassword::ShowStatus(int wordRow, EntryField focus) {
    ShowStatusText(Word(wordRow), focus);
}

void TFormPassword::ShowStatusText(const QString& text, EntryField focus) {
    // Only AddressEdited hides the status again; other edits leave it on screen.
    status_->setText(text);
    status_->show();
    FocusField(focus);
}

void TFormPassword::Salute() {
    if (context_.Settings.SaluteButtons && context_.Art.TouchEffect) {
        context_.Art.TouchEffect();
    }
}

void TFormPassword::ButtonOkClick() {
    // The fields are read as they stand; for members the repeat field is disabled and cleared but
    // still passed on.
    const TPlayerEntry entry{editName_->text().toStdString(), editPassword_->text().toStdString(),
                             editRepeat_->text().toStdString()};
    const TEntryVerdict verdict = CheckPlayerEntry(slot_, entry, ClubPath());
    // An incorrect name returns before the name is stored, so every other verdict, errors
    // included, updates PlayerName first.
    if (verdict.Problem == EntryProblem::IncorrectName) {
        ShowStatus(kRowIncorrectName, EntryField::Name);
        return;
    }
    context_.Settings.PlayerName = entry.Name;
    switch (verdict.Problem) {
    case EntryProblem::None:
    case EntryProblem::IncorrectName:
        break;
    case EntryProblem::PasswordsDiffer:
        ShowStatus(kRowPasswordsDiffer, verdict.Focus);
        return;
    case EntryProblem::IncorrectPassword:
        ShowStatus(kRowIncorrectPassword, verdict.Focus);
        return;
    // The word is followed by the club file's name in quotes and an exclamation mark.
    case EntryProblem::ClubFileUnreadable:
        ShowStatusText(Word(kRowCantFindFile) + QStringLiteral(" \"") +
                           QString::fromStdString(ClubPath().filename().string()) +
                           QStringLiteral("\"!"),
                       verdict.Focus);
        return;
    }
    // In LAN mode Ok closes only when the LAN setup succeeds; ConfirmLan shows its own status on
    // bad input.
    if (lanMode_ && !ConfirmLan()) {
        return;
    }
    // verdict.Player becomes the result OpenPlayerDialog returns.
    confirmed_ = verdict.Player;
    accept();
}

bool TFormPassword::ConfirmLan() {
    storage::TSettings& settings = context_.Settings;
    TLanSetupRequest request;
    // Client is seat 2, server seat 1.
    request.Seat = clientChoice_->isChecked() ? 2 : 1;
    const std::string address = editAddress_->text().toStdString();
    // Only a client needs an address; in server mode the field is ignored.
    if (request.Seat == 2 && !IsValidServerAddress(address)) {
        ShowStatus(kRowIncorrectAddress, EntryField::Address);
        return false;
    }
    const std::string port = editPort_->text().toStdString();
    // A port number must also fit the 16 bits of a TCP port.
    const int portNumber = port.empty() ? 0 : std::stoi(port);
    // Example: "8080" passes; "0" or "70000" shows the port message and focuses the port field.
    if (port.empty() || portNumber < 1 || portNumber > 65535) {
        ShowStatus(kRowIncorrectPort, EntryField::Port);
        return false;
    }
    request.Port = portNumber;
    if (request.Seat == 2) {
        request.Address = address;
        // A client's address is remembered in the settings before the setup runs; the port is
        // remembered for both seats.
        settings.LanAddress = address;
    }
    settings.LanPort = port;
    // StartAndWait decides whether the dialog closes; false keeps it open and shows no status.
    return context_.Lan.StartAndWait(request);
}

void TFormPassword::ButtonCancelClick() {
    // The animation is cleared before the window closes.
    if (picture_ != nullptr && picture_->movie() != nullptr) {
        picture_->movie()->stop();
    }
    // Clearing confirmed_ leaves Confirmed() empty after a cancel.
    confirmed_.reset();
    reject();
}

void TFormPassword::ServerClientClick(bool client) {
    labelAddress_->setEnabled(client);
    editAddress_->setEnabled(client);
    // Choosing client restores the remembered address; choosing server empties the field.
    editAddress_->setText(client ? QString::fromStdString(context_.Settings.LanAddress)
                                 : QString());
}

void TFormPassword::AddressEdited(const QString& text) {
    const std::string value = text.toStdString();
    // Text that IsAddressText rejects is undone to the remembered address; accepted non-empty text
    // is remembered at once while client is chosen.
    if (!IsAddressText(value)) {
        editAddress_->setText(QString::fromStdString(context_.Settings.LanAddress));
    } else if (clientChoice_->isChecked() && !value.empty()) {
        context_.Settings.LanAddress = value;
    }
    status_->hide();
}

void TFormPassword::PortEdited(const QString& text) {
    // Rejected text reverts to the saved port; whatever the field then holds is saved either way.
    if (!IsPortText(text.toStdString())) {
        editPort_->setText(QString::fromStdString(context_.Settings.LanPort));
    }
    context_.Settings.LanPort = editPort_->text().toStdString();
}

void TFormPassword::ButtonAddressesClick() {
    if (!context_.Lan.OwnAddresses) {
        return;
    }
    const std::vector<TOwnAddress> addresses = context_.Lan.OwnAddresses();
    // At most six addresses are shown; extra ones are dropped and unused boxes hidden.
    for (std::size_t i = 0; i < addressBoxes_.size(); ++i) {
        QLineEdit* box = addressBoxes_[i];
        if (i < addresses.size()) {
            box->setText(addresses[i].Address);
            box->setToolTip(addresses[i].Hint);
            box->show();
        } else {
            box->hide();
        }
    }
}

void TFormPassword::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // Escape takes the cancel path, stopping the animation, without the touch effect.
    case Qt::Key_Escape:
        ButtonCancelClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept(); // Enter in a field is Ok (returnPressed); elsewhere it does nothing
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

std::optional<TConfirmedPlayer> OpenPlayerDialog(TPasswordContext& context, QWidget* parent) {
    TFormPassword dialog(context, parent);
    // In this code accept() is only called from ButtonOkClick after confirmed_ is set, so any
    // other close gives nullopt.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Confirmed();
}

} // namespace viz::app
