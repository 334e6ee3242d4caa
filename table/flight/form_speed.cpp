/*
 * A modal dialog for choosing the flight speed on a slider from 1 to 6. The constructor makes the
 * label, slider and OK button, then ApplyDesign picks the pictures of the purple design or of
 * designs 1 to 3, fixes the dialog size and calls BuildBackground, which paints every static part,
 * the tick numbers included, into one image. Moving the slider writes the speed into the context's
 * settings and reports it through SpeedChanged, and a timer steps a 48-pixel animated icon faster
 * at higher speeds; paintEvent copies the background and draws the current icon frame.
 */
#include "table/flight/form_speed.h"

#include "i18n/language.h"
#include "i18n/word_table.h"
#include "table/flight/flight_plan.h"
#include "table/render/fonts.h"
#include "table/render/pictures.h"
#include "table/render/table_renderer.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <string>

namespace viz::flight {

namespace {

// Rows of the word table, looked up by Word in the settings' language.
constexpr int kRowSpeed = 298;
constexpr int kRowChoiceOfSpeed = 299;
constexpr int kRowSelectSpeed = 300;

constexpr std::uint32_t kPurpleText = 0x32AFC8;
const QColor kButtonFace(240, 240, 240); // the system button-face colour

// The slider's place; the tick numbers are drawn 18 pixels above kTrackTop.
constexpr int kTrackLeft = 120;
constexpr int kTrackTop = 150;
constexpr int kTrackWidth = 200;
constexpr int kTrackHeight = 30;

QString Word(const storage::TSettings& settings, int row) {
    const std::string_view cell = i18n::Word(row, i18n::Language(settings.Language));
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

std::string Suffix(const storage::TSettings& settings) {
    return std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

// Only the serif face and its scale are taken from the settings; the other fields keep their
// defaults.
table::TFontSettings SerifFonts(const storage::TSettings& settings) {
    table::TFontSettings fonts;
    fonts.Serif = settings.FontSmall;
    fonts.SerifPercent = settings.ScaleSmall;
    return fonts;
}

} // namespace

// Purple uses the background picture's height when it lies in 240..400, otherwise 275; a 500-pixel
// picture gives 275.
int TFormSpeed::ClientHeight(bool purple, int dialogDesign, int backgroundHeight) {
    if (purple) {
        return backgroundHeight >= 240 && backgroundHeight <= 400 ? backgroundHeight : 275;
    }
    switch (dialogDesign) {
    case 1:
        return 260;
    case 3:
        return 295;
    default:
        return 275;
    }
}

// Speed 1 gives 110 ms per icon frame, speed 6 gives 25 ms; the clamp keeps the index in 0..5.
int TFormSpeed::IconInterval(int speed) {
    static constexpr int kIntervals[] = {110, 95, 80, 65, 40, 25};
    return kIntervals[ClampSpeed(speed) - 1];
}

QString SpeedButtonCaption(std::string_view speedWord, int speed) {
    return QString::fromUtf8(speedWord.data(), static_cast<qsizetype>(speedWord.size())) + "=" +
           QString::number(speed);
}

TFormSpeed::TFormSpeed(TSpeedFormContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setModal(true);
    setWindowTitle(Word(context_.Settings, kRowChoiceOfSpeed));

    Label1 = new QLabel(Word(context_.Settings, kRowSelectSpeed), this);
    Label1->setAlignment(Qt::AlignCenter);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    // The range equals the speed constants, so the slider value is the speed itself.
    TrackBar1->setRange(kSlowestSpeed, kFastestSpeed);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setGeometry(kTrackLeft, kTrackTop, kTrackWidth, kTrackHeight);
    // Set before the valueChanged connection, so the construction itself calls no TrackBar1Change.
    TrackBar1->setValue(ClampSpeed(context_.Settings.Speed));
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    Button1 = new button::TDadEdivoButton(QStringLiteral("Ok"), this);
    Button1->SetHeightSB(button::THeightSB::Wxl45);
    Button1->SetColorMouse(QColor(255, 255, 0));
    Button1->SetLightFont(true);
    connect(Button1, &QAbstractButton::clicked, this, [this] { Button1Click(); });

    // Needs Label1 and Button1 already made, since it sets their fonts, colours and places; it
    // also loads the icon strip tested below.
    ApplyDesign();

    Timer1 = new QTimer(this);
    Timer1->setInterval(IconInterval(TrackBar1->value()));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Without the icon strip the timer never starts and no icon is drawn.
    if (!iconStrip_.isNull()) {
        Timer1->start();
    }
    Button1->setFocus();
}

void TFormSpeed::ApplyDesign() {
    storage::TSettings& settings = context_.Settings;
    const TSpeedFormArt& art = context_.Art;
    // A missing loader gives a null image, handled like missing artwork.
    auto artworkPng = [&](const std::string& name) {
        return art.ArtworkPng ? art.ArtworkPng(name) : QImage();
    };
    auto builtinPng = [&](const std::string& name) {
        return art.BuiltinPng ? art.BuiltinPng(name) : QImage();
    };
    // Switches the settings to the plain design 2 and reports the missing artwork; the change
    // stays in the settings.
    auto fallBack = [&] {
        settings.PurpleDialogs = false;
        settings.DialogDesign = 2;
        if (art.ArtworkMissing) {
            art.ArtworkMissing();
        }
    };

    if (settings.PurpleDialogs) {
        jpeg_ = art.ArtworkJpeg ? art.ArtworkJpeg("GFormSpeed") : QImage();
        if (jpeg_.isNull()) {
            fallBack();
        } else {
            headerPicture_ = artworkPng("GFormSpeed" + Suffix(settings));
        }
    } else if (settings.DialogDesign == 1) {
        headerPicture_ = artworkPng("Speed" + Suffix(settings));
        if (headerPicture_.isNull()) {
            fallBack();
        }
    } else if (settings.DialogDesign == 3) {
        headerPicture_ = artworkPng("GFormSpeed" + Suffix(settings));
        if (headerPicture_.isNull()) {
            fallBack();
        } else {
            banner_ = builtinPng("GLenta280x090");
        }
    }
    purple_ = settings.PurpleDialogs;
    design_ = purple_ ? 0 : std::clamp<int>(settings.DialogDesign, 1, 3);
    // Design 2 drops any header picture and uses the GCap300 banner with the drawn word instead.
    if (design_ == 2) {
        headerPicture_ = QImage();
        banner_ = builtinPng("GCap300");
    }
    iconStrip_ = artworkPng("GIcon48Speed");

    // jpeg_ stays null outside the purple design, and ClientHeight uses its height only then.
    const int height = ClientHeight(purple_, design_, jpeg_.height());
    setFixedSize(kClientWidth, height);

    // Also the pen of the tick numbers, so it is set before BuildBackground runs.
    textColour_ = purple_ ? table::ColorRef(kPurpleText) : QColor(Qt::black);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, textColour_);
    Label1->setPalette(labelPalette);
    QFont labelFont = table::FaceFont(table::InstalledFace("MS Sans Serif"), 14, !purple_);
    Label1->setFont(labelFont);
    Label1->setGeometry(10, 104, kClientWidth - 20, 24);

    Button1->SetNata(settings.NewButtons);
    Button1->SetColorSB(purple_ ? button::TColorSB::DadEdivo : button::TColorSB::WxlRed);
    Button1->SetFontColor(purple_ ? table::ColorRef(kPurpleText) : QColor(Qt::white));
    QFont buttonFont = table::FamilyFont(SerifFonts(settings), table::FontFamily::Serif, 18, true);
    Button1->setFont(buttonFont);
    // Centred, leaving 10 pixels below the 45-pixel button.
    Button1->setGeometry((kClientWidth - 120) / 2, height - 55, 120, 45);

    // Last, because it uses the size fixed above and textColour_.
    BuildBackground();
}

// The centre of the slider handle for `value`: with a 200-pixel slider and a 20-pixel handle the
// span is 180, so 1 maps to 120 + 10 + 0 = 130 and 6 to 310.
int TFormSpeed::TickX(int value) const {
    const int handle = TrackBar1->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, TrackBar1);
    const int span = std::max(1, TrackBar1->width() - handle);
    return TrackBar1->x() + handle / 2 +
           QStyle::sliderPositionFromValue(TrackBar1->minimum(), TrackBar1->maximum(), value, span);
}

void TFormSpeed::BuildBackground() {
    // Rebuilt at the dialog's fixed size on each ApplyDesign call.
    background_ = QImage(size(), QImage::Format_RGB32);
    QPainter p(&background_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (purple_) {
        p.drawImage(0, 0, jpeg_);
        if (!headerPicture_.isNull()) {
            p.drawImage(0, 0, headerPicture_);
        }
    } else {
        background_.fill(kButtonFace);
        switch (design_) {
        case 1:
            p.drawImage((width() - headerPicture_.width()) / 2, 0, headerPicture_);
            break;
        case 3:
            if (!banner_.isNull()) {
                p.drawImage((width() - banner_.width()) / 2, 5, banner_);
            }
            // Drawn partly off the top-left edge, over the banner.
            p.drawImage(-20, -5, headerPicture_);
            break;
        default: {
            // The 300-pixel banner is centred, and the shadowed word is centred across the same
            // 300 pixels.
            const int left = (width() - 300) / 2;
            if (!banner_.isNull()) {
                p.drawImage(left, 10, banner_);
            }
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(table::FamilyFont(SerifFonts(context_.Settings), table::FontFamily::Serif, 40,
                                        true));
            table::DrawShadowText(p, Word(context_.Settings, kRowSpeed).toUpper(), left, left + 300,
                                  table::TextAlign::Centre, QColor(255, 255, 0), 10);
        }
        }
    }
    // The numbers over the track bar's ticks.
    QFont numbers = table::FaceFont(table::InstalledFace("MS Sans Serif"), 12, true);
    p.setFont(numbers);
    p.setPen(textColour_);
    // Each number is centred in a 20 x 16 box over its tick.
    for (int v = kSlowestSpeed; v <= kFastestSpeed; ++v) {
        p.drawText(QRect(TickX(v) - 10, kTrackTop - 18, 20, 16), Qt::AlignCenter,
                   QString::number(v));
    }
}

void TFormSpeed::TrackBar1Change() {
    const int speed = TrackBar1->value();
    // The slider range keeps the value in 1..6, so the narrowing loses nothing.
    context_.Settings.Speed = static_cast<std::uint8_t>(speed);
    Timer1->setInterval(IconInterval(speed));
    if (context_.SpeedChanged) {
        context_.SpeedChanged(speed);
    }
}

void TFormSpeed::Button1Click() {
    if (context_.ClickEffect) {
        context_.ClickEffect();
    }
    accept();
}

void TFormSpeed::Timer1Timer() {
    // The strip holds the frames side by side, frame n at x = 48n; the index wraps after
    // kIconFrames.
    iconFrame_ = (iconFrame_ + 1) % kIconFrames;
    // Only the icon square is repainted on each tick.
    update(QRect(kIconLeft, kIconTop, 48, 48));
}

void TFormSpeed::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (const QRect& r : event->region()) {
        // Only the exposed rectangles are copied; the icon is then drawn over them.
        p.drawImage(r.topLeft(), background_, r);
    }
    if (!iconStrip_.isNull()) {
        p.drawImage(QPoint(kIconLeft, kIconTop), iconStrip_, QRect(48 * iconFrame_, 0, 48, 48));
    }
}

} // namespace viz::flight
