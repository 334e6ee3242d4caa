/*
 * Builds and runs the contact-card dialog: fourteen line edits one row step apart, a clickable
 * picture inside a painted frame, and buttons to save the card, upload a photo and close. The
 * constructor fills the edits from the card the session already holds and loads the player's
 * picture. Typing enables saving, except while FillFields writes the texts itself. Saving converts
 * the typed texts to CP1251, blanks the separator characters, sends them and shows what the
 * service reads back. A click on the picture judges a file through ChoosePhoto and keeps its JPEG
 * pending until the photo button uploads it.
 */
#include "app/account/form_acc2.h"

#include "app/account/player_pictures.h"
#include "i18n/cp1251.h"
#include "i18n/language.h"
#include "table/message_box.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace viz::account {
namespace {

namespace acc = online::account;

inline constexpr int kRowAboutMe = 251;
inline constexpr int kRowFirstField = 258; // "Your name" .. "Your YouTube" in card order
inline constexpr int kRowBadPhoto = 272;
inline constexpr int kRowUploadFailed = 273;
inline constexpr int kRowVisibleToMembers = 274;
inline constexpr int kRowUpdateInfo = 275;
inline constexpr int kRowRefreshPhoto = 276;
inline constexpr int kRowClose = 277;
inline constexpr int kRowModification = 278;
inline constexpr int kRowNoConnection = 188;

// Layout in pixels: labels start at kLabelX, edits at kEditX, and each row sits kRowStep below the
// last. The 220 x 270 frame, less a 10-pixel border on each side, leaves 200 x 250 for the picture
// label.
inline constexpr int kClientWidth = 720;
inline constexpr int kLabelX = 16;
inline constexpr int kEditX = 226;
inline constexpr int kEditWidth = 236;
inline constexpr int kRowStep = 27;
inline constexpr int kEditHeight = 24;
inline constexpr int kFrameX = 482;
inline constexpr QSize kFrameSize(220, 270);
inline constexpr int kFrameBorder = 10;

// Card texts are held as CP1251 bytes; these two helpers convert between those bytes and Qt
// strings by way of UTF-8.
QString FromCp1251(const std::string& text) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(text));
}

std::string ToCp1251(const QString& text) {
    return i18n::Utf8ToCp1251(text.toStdString());
}

} // namespace

// Works on its own copy, so the caller's card is untouched; for example "a$b~c" in any of the
// fourteen texts comes back as "a b c".
acc::TInfo14 CleanContactCard(acc::TInfo14 card) {
    for (std::string* field : CardFields(card)) {
        for (char& c : *field) {
            if (c == '$' || c == '~') {
                c = ' ';
            }
        }
    }
    return card;
}

// The pointers point into the given card and are valid only while it lives. Index i matches edit
// row i, painted label i and acc::kInfoLimits[i].
std::array<std::string*, 14> CardFields(acc::TInfo14& c) {
    return {&c.Name1, &c.Name2, &c.About,    &c.Telephone, &c.EMailO,  &c.WebSite,    &c.Skype,
            &c.OK,    &c.VK,    &c.Telegram, &c.FaceBook,  &c.Twitter, &c.Instagramm, &c.YouTube};
}

TFAcc2::TFAcc2(TAccountContext& context, QWidget* parent)
    : TArtDialog(context.Window, "Acc2",
                 "Acc2" + std::string(i18n::PictureSuffix(
                              i18n::Language(context.Window.Settings.Language))),
                 parent),
      account_(context) {
    const storage::TSettings& s = context_.Settings;
    setWindowTitle(Word(kRowAboutMe));
    // Rows start 32 pixels below top_, and the buttons start 14 pixels below the last row. With
    // top_ at 48, rows start at 80, the buttons at 80 + 14*27 + 14 = 472, and the window is 472 +
    // 50 = 522 high.
    top_ = windows::HeaderHeight(art_.Style) + 8;
    const int fieldsTop = top_ + 32;
    const int buttonsTop = fieldsTop + 14 * kRowStep + 14;
    setFixedSize(kClientWidth, buttonsTop + 36 + 14);

    // Edits are enabled only for a signed-in session. Both action buttons start disabled either
    // way and are enabled later by typing or by choosing a picture.
    const bool signedIn = account_.Session.SignedIn();
    const QFont editFont = windows::SmallFont(s, 15);
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("EditInfo%1").arg(i + 1));
        // The limit counts QString characters here, while TypedCard cuts again by CP1251 bytes.
        edit->setMaxLength(acc::kInfoLimits[i]);
        edit->setFont(editFont);
        edit->setGeometry(kEditX, fieldsTop + static_cast<int>(i) * kRowStep, kEditWidth,
                          kEditHeight);
        edit->setEnabled(signedIn);
        // Saving is offered again after an edit made outside FillFields, while the session is
        // still signed in.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!filling_ && account_.Session.SignedIn()) {
                updateInfo_->setEnabled(true);
            }
        });
        edits_[i] = edit;
    }

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("ImagePhoto"));
    picture_->setGeometry(kFrameX + kFrameBorder, fieldsTop + kFrameBorder, kPictureWidth,
                          kPictureHeight);
    picture_->setScaledContents(true);
    // The filter routes left-button releases on the label to PictureClick; scaled contents stretch
    // any shown image to the label's size.
    picture_->installEventFilter(this);

    refreshPhoto_ = windows::MakeWindowButton(this, Word(kRowRefreshPhoto), s, Purple());
    refreshPhoto_->setObjectName(QStringLiteral("ButtonPhoto"));
    refreshPhoto_->setGeometry(kFrameX, fieldsTop + kFrameSize.height() + 10, kFrameSize.width(),
                               34);
    refreshPhoto_->setFont(windows::LargeFont(s, 17, true));
    // Enabled only once PictureClick has JPEG bytes pending, and disabled again after a successful
    // upload.
    refreshPhoto_->setEnabled(false);
    connect(refreshPhoto_, &QAbstractButton::clicked, this, [this] {
        Salute();
        RefreshPhotoClick();
    });

    updateInfo_ = windows::MakeWindowButton(this, Word(kRowUpdateInfo), s, Purple());
    updateInfo_->setObjectName(QStringLiteral("ButtonInfo"));
    updateInfo_->setGeometry(kEditX, buttonsTop, kEditWidth, 36);
    updateInfo_->setFont(windows::LargeFont(s, 18, true));
    updateInfo_->setEnabled(false);
    connect(updateInfo_, &QAbstractButton::clicked, this, [this] {
        Salute();
        UpdateInfoClick();
    });

    // The OK button serves as Close and sits under the frame, beside the save button.
    AddOkButton(QRect(kFrameX, buttonsTop, kFrameSize.width(), 36));
    OkButton()->setText(Word(kRowClose));
    windows::ApplyWindowCursors(this, context_);
    // The picture is clicked to choose another.
    if (signedIn) {
        // A pointing cursor appears only when a click on the picture can do something; the setting
        // chooses the built-in cursor or Qt's.
        picture_->setCursor(s.OwnCursor ? table::LoadBuiltinCursor(context_.Resources, "CURHAND")
                                        : QCursor(Qt::PointingHandCursor));
    }

    // No card is read from the service here; the picture, by contrast, is fetched.
    FillFields(account_.Session.Player.Info);
    LoadOwnPicture();
}

// Copies the card because CardFields needs a non-const card. filling_ stays true across every
// setText so that the edit handler ignores them.
void TFAcc2::FillFields(const acc::TInfo14& card) {
    filling_ = true;
    acc::TInfo14 copy = card;
    const auto fields = CardFields(copy);
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i]->setText(FromCp1251(*fields[i]));
    }
    filling_ = false;
}

// Builds a fresh card from the edits in CardFields order. A text of 25 bytes under a limit of 20
// keeps only its first 20 bytes.
acc::TInfo14 TFAcc2::TypedCard() const {
    acc::TInfo14 card;
    const auto fields = CardFields(card);
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        // The limits count single-byte characters.
        std::string text = ToCp1251(edits_[i]->text());
        text.resize(std::min(text.size(), static_cast<std::size_t>(acc::kInfoLimits[i])));
        *fields[i] = std::move(text);
    }
    return card;
}

// shown_ keeps the image itself, so PictureClick can put it back when the player declines a scaled
// copy.
void TFAcc2::ShowPicture(const QImage& picture) {
    shown_ = picture;
    picture_->setPixmap(QPixmap::fromImage(picture));
}

// The placeholder for the player's sex is shown when not signed in, when no picture comes back, or
// when the bytes do not decode.
void TFAcc2::LoadOwnPicture() {
    const acc::TDizIziv& player = account_.Session.Player;
    if (account_.Session.SignedIn()) {
        if (const auto jpeg = account_.Service.FetchPicture(player.Nick)) {
            const QByteArray bytes(jpeg->data(), static_cast<qsizetype>(jpeg->size()));
            if (const auto image = DecodePicture(bytes)) {
                ShowPicture(*image);
                return;
            }
        }
    }
    ShowPicture(NoPicture(context_.Resources, player.Sex));
}

// After a failed save the button stays enabled and the edits keep what was typed, so the player
// can try again.
void TFAcc2::UpdateInfoClick() {
    acc::TDizIziv& player = account_.Session.Player;
    if (!account_.Session.SignedIn()) {
        return;
    }
    const acc::TInfo14 card = CleanContactCard(TypedCard());
    if (!account_.Service.SaveContactCard(player.Nick, player.Pw, card)) {
        PlaySound("WWrongs");
        Message(Word(kRowNoConnection));
        return;
    }
    updateInfo_->setEnabled(false);
    // What the service now holds is shown; when the read fails, what was sent.
    player.Info = account_.Service.ReadContactCard(player.Nick).value_or(card);
    // Refilling replaces the typed texts with the stored ones, so blanked separators and cut
    // lengths become visible.
    FillFields(player.Info);
    // Tells the owner, through its optional hook, that the session's card changed.
    if (account_.AccountChanged) {
        account_.AccountChanged();
    }
}

void TFAcc2::PictureClick() {
    if (!account_.Session.SignedIn()) {
        return;
    }
    // When the ChoosePicture hook is set, it replaces the file dialog. The filter's last entry
    // admits any file.
    const QString path =
        ChoosePicture
            ? ChoosePicture()
            : QFileDialog::getOpenFileName(
                  this, windowTitle(), QDir::homePath(),
                  QStringLiteral("*.jpg *.jpeg *.png *.bmp *.gif *.webp *.tif *.tiff;;*"));
    if (path.isEmpty()) {
        return;
    }
    QByteArray bytes;
    QFile file(path);
    // A file that cannot be opened or is larger than kMaxPictureBytes leaves the bytes empty, and
    // ChoosePhoto judges those empty bytes.
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxPictureBytes) {
        bytes = file.read(kMaxPictureBytes);
    }
    const TPhotoChoice choice = ChoosePhoto(bytes);
    if (choice.Verdict == PhotoVerdict::Refused) {
        PlaySound("WWrongs");
        Message(Word(kRowBadPhoto));
        return;
    }
    // The picture shown before is kept, so a declined scaled copy can be undone.
    const QImage before = shown_;
    ShowPicture(choice.Picture);
    if (choice.Verdict == PhotoVerdict::Scalable) {
        // The frame shows the cut and scaled copy while the player decides.
        PlaySound("WOpenFo");
        if (!Ask(Word(kRowBadPhoto) + QStringLiteral("\n") + Word(kRowModification) +
                 QStringLiteral("?"))) {
            ShowPicture(before);
            return;
        }
    }
    // Ready pictures arrive here without a question. The new bytes replace any earlier pending
    // choice and wait for the photo button.
    pendingJpeg_ = choice.Jpeg;
    refreshPhoto_->setEnabled(true);
}

// Sends nothing without pending bytes or a session. A failed upload keeps both the bytes and the
// enabled button, so the player can retry; if the later fetch or decode fails, the frame keeps the
// chosen picture.
void TFAcc2::RefreshPhotoClick() {
    const acc::TDizIziv& player = account_.Session.Player;
    if (pendingJpeg_.isEmpty() || !account_.Session.SignedIn()) {
        return;
    }
    if (!account_.Service.UploadPicture(player.Nick, player.Pw, pendingJpeg_.toStdString())) {
        PlaySound("WWrongs");
        Message(Word(kRowUploadFailed));
        return;
    }
    pendingJpeg_.clear();
    refreshPhoto_->setEnabled(false);
    // The frame shows the picture as the service now gives it.
    if (const auto jpeg = account_.Service.FetchPicture(player.Nick)) {
        const QByteArray bytes(jpeg->data(), static_cast<qsizetype>(jpeg->size()));
        if (const auto image = DecodePicture(bytes)) {
            ShowPicture(*image);
        }
    }
    if (account_.AccountChanged) {
        account_.AccountChanged();
    }
}

// Consumes left-button releases on the picture; every other event and object goes to the base
// dialog's filter.
bool TFAcc2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        PictureClick();
        return true;
    }
    return TArtDialog::eventFilter(watched, event);
}

void TFAcc2::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    // Must match the constructor's fieldsTop so that the labels line up with the edits.
    const int fieldsTop = top_ + 32;
    p.setFont(windows::SmallFont(s, 16, true));
    // Purple style draws yellow and white text; otherwise the text is dark red and black.
    p.setPen(Purple() ? QColor(255, 255, 0) : QColor(128, 0, 0));
    p.drawText(QRect(kLabelX, top_, kClientWidth - 2 * kLabelX, 24), Qt::AlignCenter,
               Word(kRowVisibleToMembers));
    p.setFont(windows::SmallFont(s, 15));
    p.setPen(Purple() ? QColor(255, 255, 255) : QColor(0, 0, 0));
    for (int i = 0; i < 14; ++i) {
        // Row i's label is Word(kRowFirstField + i), so the word rows must stay in CardFields
        // order.
        p.drawText(QRect(kLabelX, fieldsTop + i * kRowStep, kEditX - kLabelX - 8, kEditHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, Word(kRowFirstField + i) + ":");
    }
    const QImage frame = windows::BuiltinPicture(context_, "GAcFrame");
    const QRect frameRect(QPoint(kFrameX, fieldsTop), kFrameSize);
    // When the built-in frame picture is missing, a plain fill marks the frame instead.
    if (frame.isNull()) {
        p.fillRect(frameRect, QColor(150, 120, 40));
    } else {
        p.drawImage(frameRect, frame);
    }
}

// The context's ShowMessage hook, when set, replaces the standard message box.
void TFAcc2::Message(const QString& text) {
    if (account_.ShowMessage) {
        account_.ShowMessage(text);
    } else {
        table::ShowMessageBox(this, QMessageBox::Information, windowTitle(), text);
    }
}

// The context's Ask hook, when set, replaces the yes/no box.
bool TFAcc2::Ask(const QString& text) {
    if (account_.Ask) {
        return account_.Ask(text);
    }
    return table::AskYesNoBox(this, windowTitle(), text);
}

void TFAcc2::PlaySound(const char* name) {
    table::PlaySoundResource(context_.Resources, context_.Sound, name, false,
                             context_.Settings.Sound);
}

// Runs the touch effect only when the setting asks for it and a hook exists.
void TFAcc2::Salute() {
    if (context_.Settings.SaluteButtons && context_.TouchEffect) {
        context_.TouchEffect();
    }
}

// Runs the window modally and destroys it when exec returns. ChoosePicture is never set here, so
// the file dialog is used.
void ShowContactCardWindow(TAccountContext& context, QWidget* parent) {
    TFAcc2 window(context, parent);
    window.exec();
}

} // namespace viz::account
