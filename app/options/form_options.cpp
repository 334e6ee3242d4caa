#include "app/options/form_options.h"

#include "app/options/options_rules.h"
#include "app/options/options_words.h"
#include "app/options/pack_files.h"
#include "i18n/language.h"
#include "i18n/word_table.h"
#include "table/attention.h"
#include "table/flight/form_speed.h"
#include "table/render/fonts.h"
#include "table/render/pictures.h"
#include "table/render/table_renderer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

namespace viz::options {
namespace {

int rememberedPage = TFormOptions::General;

constexpr std::uint32_t kPurpleText = 0x32AFC8;
const QColor kButtonFace(240, 240, 240);
constexpr int kPageTop(int headerHeight) {
    return headerHeight;
}
constexpr int kPageHeight = 265;

QString PurpleStyleSheet() {
    return QStringLiteral(
        "QTabWidget::pane { border: 1px solid rgba(200,175,50,150); background: rgba(30,0,50,120);"
        " top: -1px; }"
        "QTabBar::tab { background: rgba(70,0,100,210); color: rgb(200,175,50);"
        " border: 1px solid rgba(200,175,50,110); border-bottom: none; padding: 4px 5px;"
        " margin-right: 1px; border-top-left-radius: 4px; border-top-right-radius: 4px; }"
        "QTabBar::tab:selected { background: rgba(136,0,226,235); color: rgb(255,255,0); }"
        "QTabBar::tab:hover { color: rgb(255,255,0); }"
        "QWidget#OptionsPage { background: transparent; }"
        "QLabel, QCheckBox, QRadioButton { color: rgb(200,175,50); background: transparent; }"
        "QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: rgb(120,100,60); }"
        "QGroupBox { color: rgb(255,255,0); font-weight: bold; border: 1px solid"
        " rgba(200,175,50,140); border-radius: 4px; margin-top: 9px; background: transparent; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
        "QComboBox, QSpinBox { background: rgb(136,0,226); color: rgb(255,255,0);"
        " border: 1px solid rgb(200,175,50); border-radius: 3px; padding: 1px 4px; }"
        "QComboBox:disabled, QSpinBox:disabled { background: rgb(80,40,110);"
        " color: rgb(150,130,90); }"
        "QCheckBox::indicator, QRadioButton::indicator { width: 12px; height: 12px;"
        " border: 1px solid rgb(200,175,50); background: rgb(50,0,80); }"
        "QRadioButton::indicator { border-radius: 7px; }"
        "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background:"
        " qradialgradient(cx:0.5, cy:0.5, radius:0.6, fx:0.5, fy:0.5, stop:0 rgb(255,255,0),"
        " stop:0.5 rgb(220,180,40), stop:0.56 rgb(50,0,80), stop:1 rgb(50,0,80)); }"
        "QCheckBox::indicator:disabled, QRadioButton::indicator:disabled {"
        " border-color: rgb(110,90,60); background: rgb(60,30,80); }"
        "QComboBox QAbstractItemView { background: rgb(136,0,226); color: rgb(255,255,0);"
        " selection-background-color: rgb(200,175,50); selection-color: rgb(40,0,60); }");
}

QString GreyStyleSheet() {
    return QStringLiteral(
        "QTabWidget::pane { border: 1px solid rgb(160,160,160); background: rgb(248,248,248);"
        " top: -1px; }"
        "QTabBar::tab { background: rgb(225,225,225); color: black; border: 1px solid"
        " rgb(160,160,160); border-bottom: none; padding: 4px 5px; margin-right: 1px;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; }"
        "QTabBar::tab:selected { background: rgb(248,248,248); color: rgb(150,0,0);"
        " font-weight: bold; }"
        "QWidget#OptionsPage { background: rgb(248,248,248); }"
        "QGroupBox { font-weight: bold; border: 1px solid rgb(175,175,175); border-radius: 4px;"
        " margin-top: 9px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px;"
        " color: rgb(128,0,0); }");
}

} // namespace

void ShowOptions(TOptionsContext context, QWidget* parent) {
    if (context.Settings.SaluteButtons && context.TouchEffect) {
        context.TouchEffect();
    }
    TFormOptions form(std::move(context), parent);
    form.exec();
}

int TFormOptions::RememberedPage() {
    return rememberedPage;
}

void TFormOptions::SetRememberedPage(int page) {
    rememberedPage = std::clamp(page, 0, kPageCount - 1);
}

TFormOptions::TFormOptions(TOptionsContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setModal(true);
    setAttribute(Qt::WA_StyledBackground, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    showing_ = true;
    BuildPages();
    LayOutForDesign();
    ShowSettings();
    Relabel();
    DrawPreview();
    RefreshDownloadButtons();
    PageControl1->setCurrentIndex(std::clamp(rememberedPage, 0, kPageCount - 1));
    showing_ = false;
    Connect();
    if (context_.Settings.OwnCursor) {
        setCursor(table::LoadBuiltinCursor(context_.Resources, "CURARROW"));
    }

    TimerDecor = new QTimer(this);
    TimerDecor->setInterval(60);
    connect(TimerDecor, &QTimer::timeout, this, [this] { TimerDecorTimer(); });
    AnimateDecoration();
    Button1->setFocus();
}

TFormOptions::~TFormOptions() = default;

// ---------------------------------------------------------------- design

void TFormOptions::LoadArtwork() {
    storage::TSettings& s = context_.Settings;
    const std::string suffix(i18n::PictureSuffix(i18n::Language(s.Language)));
    auto packPng = [this](const std::string& name) {
        table::TPngImage png;
        table::LoadPackPng(context_.Resources, name, table::kPackWindowArt, png);
        return png.Image;
    };
    auto builtinPng = [this](const std::string& name) {
        table::TPngImage png;
        table::LoadPackPng(context_.Resources, name, "", png);
        return png.Image;
    };
    auto fallBack = [&] {
        s.PurpleDialogs = false;
        s.DialogDesign = 2;
        MissingFile(table::kPackWindowArt);
    };
    jpeg_ = QImage();
    title_ = QImage();
    banner_ = QImage();
    icon_ = QImage();
    if (s.PurpleDialogs) {
        table::LoadPackJpeg(context_.Resources, "GFormOpt", table::kPackWindowArt, jpeg_);
        if (jpeg_.isNull()) {
            fallBack();
        } else {
            title_ = packPng("GFormOpt" + suffix);
            icon_ = packPng("GIcon48Opt");
        }
    } else if (s.DialogDesign == 1) {
        title_ = packPng("Options" + suffix);
        if (title_.isNull()) {
            fallBack();
        }
    } else if (s.DialogDesign == 3) {
        title_ = packPng("GFormOpt" + suffix);
        if (title_.isNull()) {
            fallBack();
        } else {
            banner_ = builtinPng("GLenta360x100");
        }
    }
    design_ = options::DesignInForce(s);
    if (design_ == 2) {
        banner_ = builtinPng("GCap300");
    }
}

void TFormOptions::LayOutForDesign() {
    LoadArtwork();
    switch (design_) {
    case 0:
        headerHeight_ = 90;
        break;
    case 1:
        headerHeight_ = 50;
        break;
    case 3:
        headerHeight_ = 100;
        break;
    default:
        headerHeight_ = 65;
        break;
    }
    const int height = OptionsClientHeight(design_);
    setFixedSize(kOptionsWidth, height);
    PageControl1->setGeometry(5, kPageTop(headerHeight_), kOptionsWidth - 10, kPageHeight);
    Button1->setGeometry((kOptionsWidth - 130) / 2, height - 38, 130, 30);
    StyleControls();
    DrawFlag();
    AnimateDecoration();
    update();
}

void TFormOptions::StyleControls() {
    const storage::TSettings& s = context_.Settings;
    const bool purple = design_ == 0;
    table::TFontSettings fonts;
    fonts.Serif = s.FontSmall;
    fonts.SerifPercent = s.ScaleSmall;
    fonts.Decor = s.FontLarge;
    fonts.DecorPercent = s.ScaleLarge;
    QFont text = table::FamilyFont(fonts, table::FontFamily::Serif, 13, false);
    setFont(text);
    setStyleSheet(purple ? PurpleStyleSheet() : GreyStyleSheet());
    for (button::TDadEdivoButton* b : findChildren<button::TDadEdivoButton*>()) {
        b->SetNata(s.NewButtons);
        b->SetColorSB(purple ? button::TColorSB::DadEdivo : button::TColorSB::WxlRed);
        b->SetFontColor(purple ? table::ColorRef(kPurpleText) : QColor(Qt::white));
        b->SetColorMouse(QColor(255, 255, 0));
        b->SetLightFont(true);
        b->SetGrayDis(true);
        b->setFont(table::FamilyFont(fonts, table::FontFamily::Serif, 13, true));
    }
    Button1->setFont(table::FamilyFont(fonts, table::FontFamily::Decor, 17, true));
    Label1->setStyleSheet(purple ? QStringLiteral("color: rgb(255,120,120);")
                                 : QStringLiteral("color: rgb(170,0,0);"));
    RefreshDownloadButtons();
}

QImage TFormOptions::RenderBackground() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int w = width();
    if (design_ == 0) {
        p.drawImage(rect(), jpeg_);
        if (!title_.isNull()) {
            p.drawImage((w - title_.width()) / 2, 4, title_);
        }
        if (!icon_.isNull()) {
            const int frames = std::max(1, icon_.width() / 48);
            const QRect frame(48 * (decorPhase_ % frames), 0, 48, std::min(48, icon_.height()));
            p.drawImage(QPoint(14, 18), icon_, frame);
            p.drawImage(QPoint(w - 62, 18), icon_, frame);
        }
        // Sparkles drifting along the header band.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const double t = (decorPhase_ + i * 11) % 70 / 70.0;
            const double glow = std::sin(t * 3.14159265);
            const int x = 80 + (i * 53 + decorPhase_ * 2) % (w - 160);
            const int y = 12 + (i * 29) % 60;
            p.setBrush(QColor(255, 230, 120, static_cast<int>(200 * glow)));
            const double r = 1.0 + 2.0 * glow;
            p.drawEllipse(QPointF(x, y), r, r);
        }
        return image;
    }
    image.fill(kButtonFace);
    const QString caption =
        OptionsWord(kRowOptions, i18n::Language(context_.Settings.Language)).toUpper();
    switch (design_) {
    case 1:
        p.drawImage((w - title_.width()) / 2, 2, title_);
        break;
    case 3:
        if (!banner_.isNull()) {
            p.drawImage((w - banner_.width()) / 2, 0, banner_);
        }
        p.drawImage((w - title_.width()) / 2, (headerHeight_ - 6 - title_.height()) / 2, title_);
        break;
    default: {
        const int left = (w - 300) / 2;
        if (!banner_.isNull()) {
            p.drawImage(left, 0, banner_);
        }
        table::TFontSettings fonts;
        fonts.Serif = context_.Settings.FontSmall;
        fonts.SerifPercent = context_.Settings.ScaleSmall;
        // The caption shrinks until it fits the banner.
        QFont font = table::FamilyFont(fonts, table::FontFamily::Serif, 40, true);
        while (font.pixelSize() > 16 && QFontMetrics(font).horizontalAdvance(caption) > 250) {
            font.setPixelSize(font.pixelSize() - 2);
        }
        p.setFont(font);
        table::DrawShadowText(p, caption, left, left + 300, table::TextAlign::Centre,
                              QColor(255, 255, 0), 6);
        break;
    }
    }
    // The red rule under the header.
    p.fillRect(10, headerHeight_ - 4, w - 20, 2, QColor(170, 0, 0));
    return image;
}

void TFormOptions::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, RenderBackground());
}

void TFormOptions::AnimateDecoration() {
    if (TimerDecor == nullptr) {
        return;
    }
    // The purple decoration is one of the window's animated pictures.
    if (design_ == 0 && context_.Settings.GifAnimation) {
        TimerDecor->start();
    } else {
        TimerDecor->stop();
    }
}

void TFormOptions::TimerDecorTimer() {
    ++decorPhase_;
    update(0, 0, width(), headerHeight_);
}

void TFormOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormOptions::DrawFlag() {
    table::TPngImage flag;
    const i18n::Language language(context_.Settings.Language);
    table::LoadPackPng(context_.Resources, i18n::FlagPictureName(language), "", flag);
    QPixmap pixmap = QPixmap::fromImage(flag.Image);
    ImFlag->setPixmap(pixmap);
}

// ---------------------------------------------------------------- captions

void TFormOptions::Relabel() {
    const i18n::Language lang(context_.Settings.Language);
    auto w = [&](int row) { return OptionsWord(row, lang); };
    setWindowTitle(w(kRowOptions));
    const int pageRows[kPageCount] = {kRowGeneral, kRowCards,     kRowDecks, kRowGame,  kRowFonts,
                                      kRowBG,      kRowSaveGames, -1,        kRowDesign};
    for (int i = 0; i < kPageCount; ++i) {
        PageControl1->setTabText(i, pageRows[i] < 0 ? QStringLiteral("DLL") : w(pageRows[i]));
    }
    Button1->setText(QStringLiteral("Ok"));

    // General.
    const bool wasShowing = showing_;
    showing_ = true;
    ShowWindowSizes();
    CheckBoxNet->setText(w(kRowMultiplayer));
    GroupBox1->setTitle(w(kRowMultimedia));
    CheckBox1->setText(w(kRowSound));
    CheckBox2->setText(w(kRowMusic));
    CheckBox3->setText(w(kRowGifAnimation));
    CheckBox4->setText(w(kRowFlyCards));
    CheckBoxCur->setText(w(kRowRedCursor));
    CheckBoxBut->setText(w(kRowNewButtons));
    Button3->setText(
        flight::SpeedButtonCaption(i18n::Word(kRowSpeed, lang), context_.Settings.Speed));
    Button4->setText(w(kRowPassport));

    // Cards and decks.
    for (int i = 0; i < ComboBox1->count(); ++i) {
        ComboBox1->setItemText(i, w(kRowFirstFace + i));
    }
    for (int i = 0; i < ComboBox2->count(); ++i) {
        ComboBox2->setItemText(i, w(BackDesignRow(i)));
    }
    RadioGroup2->setTitle(w(kRowModification));
    for (int i = 0; i < 3; ++i) {
        RadioGroup2Items->button(i)->setText(w(kRowModification + 1 + i));
    }

    // Game.
    GroupBox2->setTitle(w(kRowMain));
    CheckBox5->setText(RuleText(TRuleText::NoJokers, lang));
    CheckBox6->setText(RuleText(TRuleText::QuickGame, lang));
    RadioGroup4->setTitle(RuleText(TRuleText::Duration, lang));

    // Fonts.
    ComboBoxFont->setItemText(0, w(kRowLargeFont));
    ComboBoxFont->setItemText(1, w(kRowSmallFont));
    ComboBoxFont->setItemText(2, w(kRowSpecialFont) + QStringLiteral(" 1"));
    ComboBoxFont->setItemText(3, w(kRowSpecialFont) + QStringLiteral(" 2"));
    Label2->setText(w(kRowScale));
    Button2->setText(w(kRowDefault));
    Label1->setText(w(kRowFontAttention));

    // Background.
    GroupBoxBG->setTitle(w(kRowBackground));
    for (int i = 0; i < ComboBoxBG1->count(); ++i) {
        ComboBoxBG1->setItemText(i, w(kRowFirstPicture + i));
    }
    for (int i = 0; i < ComboBoxBG2->count(); ++i) {
        ComboBoxBG2->setItemText(i, w(BackgroundColourRow(i)));
    }

    // Save games.
    GroupBoxSG->setTitle(w(kRowSaveGames));
    CheckBoxSG1->setText(w(kRowSaveGames + 1));
    ComboBoxSG1->setItemText(0, w(kRowSaveGames + 2));
    ComboBoxSG1->setItemText(1, w(kRowSaveGames + 3));
    LabelSG1->setText(w(kRowSaveGames + 4));

    // Packs and radio list.
    RGRadio->setTitle(w(kRowRadioList));
    RGRadioItems->button(0)->setText(w(kRowRadioList + 1));
    RGRadioItems->button(1)->setText(w(kRowRadioList + 2));

    // Design.
    GroupBoxD1->setTitle(w(kRowDesign + 1));
    GroupBoxD2->setTitle(w(kRowDesign + 2));
    GroupBoxD3->setTitle(w(kRowDesign + 3));
    for (QComboBox* box : {ComboBoxD1, ComboBoxD2}) {
        box->setItemText(0, w(kRowDesign + 4));
        box->setItemText(1, w(kRowDesign + 5));
    }
    ComboBoxD3->setItemText(0, w(kRowDesign + 7));
    ComboBoxD3->setItemText(1, w(kRowDesign + 6));
    ComboBoxD3->setItemText(2, w(kRowDesign + 8));
    ComboBoxD3->setItemText(3, w(kRowDesign + 5));
    GroupBoxD4->setTitle(w(kRowDesign + 9));
    CheckBoxD1->setText(w(kRowDesign + 10));
    CheckBoxD2->setText(w(kRowDesign + 11));
    showing_ = wasShowing;
    FitTabs();
    update();
}

void TFormOptions::FitTabs() {
    // All nine tabs stay in one row: a language with long page names gets
    // a smaller tab font.
    QTabBar* bar = PageControl1->tabBar();
    QFont font = this->font();
    font.setBold(true); // the selected tab is bold
    constexpr int kTabPadding = 14;
    const int room = kOptionsWidth - 14;
    for (int size = font.pixelSize(); size >= 9; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        int needed = 0;
        for (int i = 0; i < PageControl1->count(); ++i) {
            needed += metrics.horizontalAdvance(PageControl1->tabText(i)) + kTabPadding;
        }
        if (needed <= room) {
            break;
        }
    }
    font.setBold(false);
    bar->setFont(font);

    // Group titles likewise shrink to their box; the controls inside keep
    // the window's font.
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        QFont title = this->font();
        title.setBold(true);
        for (int size = title.pixelSize(); size >= 9; --size) {
            title.setPixelSize(size);
            if (QFontMetrics(title).horizontalAdvance(box->title()) <= box->width() - 26) {
                break;
            }
        }
        box->setFont(title);
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->setFont(this->font());
        }
    }
}

void TFormOptions::ShowWindowSizes() {
    const i18n::Language lang(context_.Settings.Language);
    QSize screen = context_.ScreenSize;
    if (screen.isEmpty()) {
        const QScreen* current =
            parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
        if (current != nullptr) {
            screen = current->size();
        }
    }
    static constexpr int kRows[kWindowSizeCount] = {kRowSmallWindow, kRowFullScreen,
                                                    kRowSmallWindow + 1, kRowSmallWindow + 2,
                                                    kRowSmallWindow + 3};
    const int size = std::clamp<int>(context_.Settings.WindowSize, 1, kWindowSizeCount);
    const int count = OfferedWindowSizes(screen.width(), screen.height(), size);
    const QSignalBlocker block(ComboBoxWSize);
    ComboBoxWSize->clear();
    for (int i = 0; i < count; ++i) {
        ComboBoxWSize->addItem(OptionsWord(kRows[i], lang));
    }
    ComboBoxWSize->setCurrentIndex(size - 1);
}

} // namespace viz::options
