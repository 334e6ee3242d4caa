/*
 * Supplies the artwork, fonts, buttons, cursors and animated pictures that dialogs share, and the
 * TArtDialog base that ties them together. Each dialog loads its art once, in its constructor,
 * from the requested style. The purple style reads a background, a language-suffixed title and an
 * icon from the window art pack; Grey1 reads a title picture; the other greys need no art. When
 * required art is missing, the stored settings are switched to the second grey design and the pack
 * is reported missing. Painting draws the style's background and header, then hands the painter to
 * the subclass's PaintContent.
 */
#include "app/windows/dialog_art.h"

#include "i18n/language.h"
#include "i18n/word_table.h"
#include "table/attention.h"
#include "table/button/dad_edivo_button.h"
#include "table/png_image.h"
#include "table/render/fonts.h"
#include "table/render/pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace viz::windows {
namespace {

inline constexpr int kRowCantFindTheFile = 93;

std::string Str(std::string_view s) {
    return std::string(s);
}

// Maps the four font names and scale percentages from the settings onto the renderer's four
// families. SmallFont, LargeFont and Special1Font rebuild this on every call, so a settings change
// applies to the next font requested.
table::TFontSettings FontsOf(const storage::TSettings& s) {
    table::TFontSettings fonts;
    fonts.Serif = s.FontSmall;
    fonts.Decor = s.FontLarge;
    fonts.Fixed = s.FontSpecial1;
    fonts.Conew = s.FontSpecial2;
    fonts.SerifPercent = s.ScaleSmall;
    fonts.DecorPercent = s.ScaleLarge;
    fonts.FixedPercent = s.ScaleSpecial1;
    fonts.ConewPercent = s.ScaleSpecial2;
    return fonts;
}

// Changes the stored settings, not just this dialog. Purple is turned off and the design set to 2,
// so later calls to RequestedStyle return Grey2. The report goes through the context's MissingFile
// callback when one is set; otherwise it is an attention message built from word row 93 and the
// pack name.
void FallBackToGrey(TWindowContext& context) {
    context.Settings.PurpleDialogs = false;
    context.Settings.DialogDesign = 2;
    if (context.MissingFile) {
        context.MissingFile(Str(kWindowArtPack));
    } else {
        const i18n::Language language(context.Settings.Language);
        table::ShowAttention(
            table::MissingFileMessage(
                QString::fromUtf8(i18n::Word(kRowCantFindTheFile, language).data()),
                QString::fromUtf8(kWindowArtPack.data(), kWindowArtPack.size())),
            {}, {});
    }
}

} // namespace

// PurpleDialogs wins over DialogDesign. Designs 1 and 3 pick their greys, and any other value, 0
// included, gives Grey2.
TDialogStyle RequestedStyle(const storage::TSettings& settings) {
    if (settings.PurpleDialogs) {
        return TDialogStyle::Purple;
    }
    switch (settings.DialogDesign) {
    case 1:
        return TDialogStyle::Grey1;
    case 3:
        return TDialogStyle::Grey3;
    default:
        return TDialogStyle::Grey2;
    }
}

TDialogArt LoadDialogArt(TWindowContext& context, std::string_view windowName,
                         std::string_view greyTitle) {
    TDialogArt art;
    art.Style = RequestedStyle(context.Settings);
    // The suffix is appended to the purple title picture's name, since that picture carries text
    // in a particular language.
    const std::string suffix(i18n::PictureSuffix(i18n::Language(context.Settings.Language)));
    if (art.Style == TDialogStyle::Purple) {
        const std::string w(windowName);
        // The background is the one required purple picture. If it fails, the art is reset and
        // Grey2 returned, so no purple title or icon survives.
        if (!table::LoadPackJpeg(context.Resources, "GForm" + w, kWindowArtPack, art.Background)
                 .ok()) {
            FallBackToGrey(context);
            art = {};
            art.Style = TDialogStyle::Grey2;
            return art;
        }
        table::TPngImage png;
        // Title and icon are optional. A failed load leaves the image null, and PaintPurpleHeader
        // then draws the caption as text or leaves out the icon.
        if (table::LoadPackPng(context.Resources, "GForm" + w + suffix, kWindowArtPack, png).ok()) {
            art.Title = png.Image;
        }
        if (table::LoadPackPng(context.Resources, "GIcon48" + w, kWindowArtPack, png).ok()) {
            art.Icon = png.Image;
        }
        return art;
    }
    if (art.Style == TDialogStyle::Grey1) {
        table::TPngImage png;
        // Grey1 needs its title picture and falls back as the purple case does. Grey2 and Grey3
        // load nothing here.
        if (!table::LoadPackPng(context.Resources, greyTitle, kWindowArtPack, png).ok()) {
            FallBackToGrey(context);
            art.Style = TDialogStyle::Grey2;
            return art;
        }
        art.Title = png.Image;
    }
    return art;
}

// Header band height per style; the grey painter and the count window both place their content
// below it.
int HeaderHeight(TDialogStyle style) {
    switch (style) {
    case TDialogStyle::Grey1:
        return 50;
    case TDialogStyle::Grey2:
        return 65;
    case TDialogStyle::Grey3:
        return 120;
    case TDialogStyle::Purple:
        return 65;
    }
    return 65;
}

QImage BuiltinPicture(const TWindowContext& context, std::string_view name) {
    table::TPngImage png;
    // An empty pack name reads the program's built-in pictures. A failure returns a null image,
    // which callers test with isNull.
    if (table::LoadPackPng(context.Resources, name, "", png).ok()) {
        return png.Image;
    }
    return {};
}

QImage PackPicture(const TWindowContext& context, std::string_view name) {
    table::TPngImage png;
    if (table::LoadPackPng(context.Resources, name, kWindowArtPack, png).ok()) {
        return png.Image;
    }
    return {};
}

void PaintGreyHeader(QPainter& p, const TWindowContext& context, const TDialogArt& art, int width,
                     const QString& caption, int bandHeight) {
    // A caller may pass its own band height; zero or a negative value uses the style's height.
    const int height = bandHeight > 0 ? bandHeight : HeaderHeight(art.Style);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, QColor(252, 252, 252));
    shade.setColorAt(1, QColor(226, 226, 230));
    p.fillRect(QRect(0, 0, width, height), shade);
    const QFont font =
        LargeFont(context.Settings, art.Style == TDialogStyle::Grey3 ? 26 : 22, true);
    if (art.Style == TDialogStyle::Grey1 && !art.Title.isNull()) {
        // The title is shrunk only when it is taller than the band minus 8, never enlarged, and it
        // is centred 4 pixels above the band's middle.
        const QImage title = art.Title.height() > height - 8
                                 ? art.Title.scaledToHeight(height - 8, Qt::SmoothTransformation)
                                 : art.Title;
        p.drawImage(QPoint((width - title.width()) / 2, (height - 4 - title.height()) / 2), title);
    } else if (art.Style == TDialogStyle::Grey3) {
        const QImage ribbon =
            BuiltinPicture(context, width >= 600 ? "GLenta590x116" : "GLenta380x120");
        // The ribbon is capped at the width minus 20 and centred. The caption is drawn twice, the
        // dark copy 2 pixels right of and 2 below the light one, both raised above the ribbon's
        // centre.
        QRect target(0, 0, std::min(width - 20, ribbon.width()), height - 12);
        target.moveCenter(QPoint(width / 2, (height - 6) / 2));
        if (!ribbon.isNull()) {
            p.drawImage(target, ribbon);
        }
        p.setFont(font);
        p.setPen(QColor(60, 0, 0));
        p.drawText(target.adjusted(2, -6, 2, -6), Qt::AlignCenter, caption);
        p.setPen(QColor(255, 236, 160));
        p.drawText(target.adjusted(0, -8, 0, -8), Qt::AlignCenter, caption);
    } else {
        // Banner width follows window width. A 500-wide dialog gets 430 and the picture GCap430,
        // and anything under 460 gets 280. The banner is at most 44 high, and the caption's shadow
        // sits one pixel right and down.
        const int bannerWidth = width >= 620 ? 550 : width >= 460 ? 430 : 280;
        const QImage banner = BuiltinPicture(context, "GCap" + std::to_string(bannerWidth));
        QRect target(0, 0, bannerWidth, std::min(height - 16, 44));
        target.moveCenter(QPoint(width / 2, (height - 6) / 2));
        if (!banner.isNull()) {
            p.drawImage(target, banner);
        }
        p.setFont(font);
        p.setPen(QColor(60, 0, 0));
        p.drawText(target.adjusted(1, 1, 1, 1), Qt::AlignCenter, caption);
        p.setPen(QColor(255, 226, 130));
        p.drawText(target, Qt::AlignCenter, caption);
    }
    // The red rule.
    p.fillRect(QRect(0, height - 4, width, 2), QColor(200, 0, 0));
    // A darker one-pixel line closes the band at its last row.
    p.fillRect(QRect(0, height - 2, width, 1), QColor(120, 0, 0));
    p.restore();
}

void PaintPurpleBackground(QPainter& p, const TDialogArt& art, const QRect& client) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Without the pack background, a flat purple fill is drawn instead.
    if (!art.Background.isNull()) {
        p.drawImage(client, art.Background);
    } else {
        p.fillRect(client, QColor(136, 0, 226));
    }
    p.restore();
}

void PaintPurpleHeader(QPainter& p, const TWindowContext& context, const TDialogArt& art, int width,
                       const QString& caption) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!art.Icon.isNull()) {
        p.drawImage(QRect(10, 8, 48, 48), art.Icon);
    }
    if (!art.Title.isNull()) {
        // Fits between the icon and the right edge.
        const int maxWidth = width - (art.Icon.isNull() ? 20 : 130);
        QImage title = art.Title;
        if (title.height() > 56) {
            title = title.scaledToHeight(56, Qt::SmoothTransformation);
        }
        if (title.width() > maxWidth && maxWidth > 0) {
            title = title.scaledToWidth(maxWidth, Qt::SmoothTransformation);
        }
        p.drawImage(QPoint((width - title.width()) / 2, 6 + (56 - title.height()) / 2), title);
    } else {
        // With no title picture, the caption is drawn as text with a 2-pixel dark shadow, in a
        // band that keeps 60 pixels clear on each side.
        const QRect band(60, 4, width - 120, 56);
        p.setFont(LargeFont(context.Settings, 26, true));
        p.setPen(QColor(40, 0, 70));
        p.drawText(band.translated(2, 2), Qt::AlignCenter, caption);
        p.setPen(QColor(255, 255, 0));
        p.drawText(band, Qt::AlignCenter, caption);
    }
    p.restore();
}

QFont SmallFont(const storage::TSettings& settings, double height, bool bold) {
    return table::FamilyFont(FontsOf(settings), table::FontFamily::Serif, height, bold);
}

QFont LargeFont(const storage::TSettings& settings, double height, bool bold) {
    return table::FamilyFont(FontsOf(settings), table::FontFamily::Decor, height, bold);
}

QFont Special1Font(const storage::TSettings& settings, double height, bool bold) {
    return table::FamilyFont(FontsOf(settings), table::FontFamily::Fixed, height, bold);
}

QAbstractButton* MakeWindowButton(QWidget* parent, const QString& caption,
                                  const storage::TSettings& settings, bool purple) {
    // The button is created as a child of parent, which owns it.
    auto* button = new button::TDadEdivoButton(caption, parent);
    // The purple design's own button face and font colour.
    button->SetColorSB(purple ? button::TColorSB::DadEdivo : button::TColorSB::WxlRed);
    button->SetNata(settings.NewButtons);
    button->SetLightFont(true);
    button->SetGrayDis(true);
    button->SetColorMouse(table::ColorRef(0x00FFFF));
    button->SetFontColor(purple ? table::ColorRef(0x32AFC8) : QColor(255, 255, 255));
    button->setFont(LargeFont(settings, 18, true));
    return button;
}

// Does nothing unless OwnCursor is set. It reaches only the widgets that exist when it is called,
// so windows call it after adding their buttons and fields. Text edits get the cursor on their
// viewport, the widget that lies under the text.
void ApplyWindowCursors(QWidget* window, const TWindowContext& context) {
    if (!context.Settings.OwnCursor) {
        return;
    }
    window->setCursor(table::LoadBuiltinCursor(context.Resources, "CURARROW"));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        button->setCursor(table::LoadBuiltinCursor(context.Resources, "CURHAND"));
    }
    // Over the edit fields the program's own text cursor.
    const QCursor edit = table::LoadBuiltinCursor(context.Resources, "CUREDIT");
    for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
        line->setCursor(edit);
    }
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
        if (qobject_cast<QTextEdit*>(area) || qobject_cast<QPlainTextEdit*>(area)) {
            area->viewport()->setCursor(edit);
        }
    }
}

// The label is a Qt child of the parent widget, which owns it; this object keeps only a pointer.
TAnimatedPicture::TAnimatedPicture(QWidget* parent, const QRect& rect)
    : label_(new QLabel(parent)) {
    label_->setGeometry(rect);
    label_->setAttribute(Qt::WA_TranslucentBackground);
    label_->setScaledContents(false);
}

TAnimatedPicture::~TAnimatedPicture() {
    if (gif_.movie()) {
        gif_.movie()->stop();
    }
}

bool TAnimatedPicture::Load(const TWindowContext& context, std::string_view name,
                            std::string_view pack) {
    // On failure the label is hidden and false is returned. Otherwise the movie is scaled to the
    // label's size and caches all of its frames.
    if (!table::LoadPackGif(context.Resources, name, pack, gif_).ok() || !gif_.movie()) {
        label_->hide();
        return false;
    }
    QMovie* movie = gif_.movie();
    movie->setScaledSize(label_->size());
    movie->setCacheMode(QMovie::CacheAll);
    label_->setMovie(movie);
    return true;
}

void TAnimatedPicture::Start(bool animate, int stillFrame, int stopAt) {
    QMovie* movie = gif_.movie();
    if (!movie) {
        return;
    }
    // frameCount can be 0 or negative when the count is unknown, so the last index is kept at 0 or
    // more.
    const int last = movie->frameCount() > 0 ? movie->frameCount() - 1 : 0;
    // Without animation only the still frame is shown, clamped into range. For example, stillFrame
    // 99 on a 10-frame movie shows frame 9.
    if (!animate) {
        movie->jumpToFrame(std::clamp(stillFrame, 0, last));
        return;
    }
    // A non-negative stopAt pauses the movie once it reaches that frame. The connection's context
    // is the label, so it ends with the label. A negative stopAt lets the movie run on.
    if (stopAt >= 0) {
        const int stop = std::clamp(stopAt, 0, last);
        QObject::connect(movie, &QMovie::frameChanged, label_, [movie, stop](int frame) {
            if (frame >= stop) {
                movie->setPaused(true);
            }
        });
    }
    movie->start();
}

int TAnimatedPicture::CurrentFrame() const {
    // Returns -1 when no movie was loaded.
    return gif_.movie() ? gif_.movie()->currentFrameNumber() : -1;
}

TArtDialog::TArtDialog(TWindowContext& context, std::string_view windowName,
                       std::string_view greyTitle, QWidget* parent)
    : QDialog(parent), context_(context), art_(LoadDialogArt(context, windowName, greyTitle)) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
}

TArtDialog::~TArtDialog() = default;

QString TArtDialog::Word(int row) const {
    const std::string_view cell = i18n::Word(row, i18n::Language(context_.Settings.Language));
    // The cell is converted using its explicit size, so it need not be null-terminated.
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

void TArtDialog::AddOkButton(const QRect& rect) {
    okButton_ = MakeWindowButton(this, "Ok", context_.Settings, Purple());
    okButton_->setGeometry(rect);
    // Ok gets a larger font than the 18 that MakeWindowButton sets.
    okButton_->setFont(LargeFont(context_.Settings, 20, true));
    if (auto* push = qobject_cast<QPushButton*>(okButton_)) {
        push->setDefault(true);
    }
    // Clicks go through okClick, so the optional touch effect plays before accept closes the
    // dialog.
    connect(okButton_, &QAbstractButton::clicked, this, [this] { okClick(); });
}

void TArtDialog::okClick() {
    // Needs both the SaluteButtons setting and a TouchEffect callback.
    if (context_.Settings.SaluteButtons && context_.TouchEffect) {
        context_.TouchEffect();
    }
    accept();
}

TAnimatedPicture* TArtDialog::AddAnimation(const QRect& rect, std::string_view name,
                                           std::string_view pack) {
    // On a failed load the picture is destroyed here and null is returned; its label stays behind
    // as a hidden child of the dialog.
    auto picture = std::make_unique<TAnimatedPicture>(this, rect);
    if (!picture->Load(context_, name, pack)) {
        return nullptr;
    }
    // The dialog owns the picture, so the returned pointer stays valid for the dialog's life.
    animations_.push_back(std::move(picture));
    return animations_.back().get();
}

// The header painters save and restore the painter, so the hints the content needs are set after
// they return.
void TArtDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Purple()) {
        PaintPurpleBackground(p, art_, rect());
        PaintPurpleHeader(p, context_, art_, width(), HeaderCaption());
    } else {
        p.fillRect(rect(), QColor(236, 236, 236));
        PaintGreyHeader(p, context_, art_, width(), HeaderCaption(), HeaderBandHeight());
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintContent(p);
}

} // namespace viz::windows
