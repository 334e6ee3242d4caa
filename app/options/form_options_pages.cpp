// The nine pages of the Options window: building the controls, showing the
// settings in them, and the rules that enable them.

#include "app/options/form_options.h"
#include "app/options/icon_item_delegate.h"
#include "app/options/options_rules.h"
#include "app/options/options_words.h"
#include "app/options/pack_files.h"
#include "table/core/card_resources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>

namespace viz::options {
namespace {

// Item counts of the fixed lists; ShowSettings clamps each stored index into these ranges, so an
// out-of-range value such as CardPack 60 still selects the last item (47) instead of leaving the
// list blank.
constexpr int kFaceDesigns = 48;
constexpr int kBackDesigns = 13;
constexpr int kPictures = 10;
constexpr int kColours = 7;

// Without WA_StyledBackground a plain QWidget ignores background rules of a style sheet, so the
// object name alone would not let a selector for "OptionsPage" paint the page.
QWidget* NewPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("OptionsPage"));
    page->setAttribute(Qt::WA_StyledBackground, true);
    return page;
}

// Adds `items` entries with empty text, so indices exist for setCurrentIndex before any caption is
// set; callers that fill the list themselves pass 0.
QComboBox* NewList(QWidget* parent, const QRect& rect, int items) {
    auto* box = new QComboBox(parent);
    box->setGeometry(rect);
    for (int i = 0; i < items; ++i) {
        box->addItem(QString());
    }
    box->setMaxVisibleItems(14);
    return box;
}

QCheckBox* NewCheck(QWidget* parent, const QRect& rect) {
    auto* box = new QCheckBox(parent);
    box->setGeometry(rect);
    return box;
}

// Each radio gets its position in `rects` as its id, which is what lets ShowSettings and
// UpdateEnabling address buttons by number; the group is parented to the box and dies with it.
QButtonGroup* NewRadios(QGroupBox* box, const std::vector<QRect>& rects) {
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        auto* radio = new QRadioButton(box);
        radio->setGeometry(rects[i]);
        group->addButton(radio, static_cast<int>(i));
    }
    return group;
}

// A small card with a heart for the face-design list.
QIcon FaceIcon() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    QPainterPath heart;
    heart.moveTo(8, 12);
    heart.cubicTo(2, 8, 4, 3, 8, 6);
    heart.cubicTo(12, 3, 14, 8, 8, 12);
    p.drawPath(heart);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

// TabFocus keeps a mouse click from moving keyboard focus onto the button; only Tab reaches it.
button::TDadEdivoButton* TFormOptions::MakeButton(QWidget* parent, const QRect& rect) {
    auto* b = new button::TDadEdivoButton(parent);
    b->setGeometry(rect);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Every download button is recorded in downloads_ so RefreshDownloadButtons and DownloadButtons
// find it; one pack may own several buttons, as pack 2 does here on the Cards, Decks and download
// pages. The hint reads Settings.Language at hover time, so it follows a language change without
// rebuilding the button, and it shows below the button's centre for 5000 ms.
button::TDadEdivoButton* TFormOptions::MakeDownloadButton(QWidget* parent, const QRect& rect,
                                                          int pack) {
    button::TDadEdivoButton* b = MakeButton(parent, rect);
    downloads_.push_back({b, pack});
    b->OnMouseEnter = [this, pack](button::TDadEdivoButton* sender) {
        const QString hint = OptionsWord(kRowDownload, i18n::Language(context_.Settings.Language)) +
                             QLatin1Char(' ') + QString::fromUtf8(PackFileName(pack).data());
        QToolTip::showText(sender->mapToGlobal(QPoint(sender->width() / 2, sender->height())), hint,
                           sender, QRect(), 5000);
    };
    b->OnMouseLeave = [](button::TDadEdivoButton*) { QToolTip::hideText(); };
    return b;
}

// Returns the buttons of pack `n` in creation order, or an empty vector when no button was made
// for it.
std::vector<button::TDadEdivoButton*> TFormOptions::DownloadButtons(int n) const {
    std::vector<button::TDadEdivoButton*> buttons;
    for (const TDownloadButton& d : downloads_) {
        if (d.Pack == n) {
            buttons.push_back(d.Button);
        }
    }
    return buttons;
}

// The order of addTab fixes the page indices 0 to 8; every caption is left empty here. Button1
// sits outside the tab widget and, as the default button, answers Enter, so it alone takes focus
// on a click.
void TFormOptions::BuildPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideRight); // long captions of some languages
    PageControl1->setDocumentMode(false);
    PageControl1->addTab(BuildGeneral(), QString());
    PageControl1->addTab(BuildCards(), QString());
    PageControl1->addTab(BuildDecks(), QString());
    PageControl1->addTab(BuildGame(), QString());
    PageControl1->addTab(BuildFonts(), QString());
    PageControl1->addTab(BuildBG(), QString());
    PageControl1->addTab(BuildSaveGames(), QString());
    PageControl1->addTab(BuildDLL(), QString());
    PageControl1->addTab(BuildDesign(), QString());
    Button1 = MakeButton(this, QRect(185, 330, 130, 30));
    Button1->setFocusPolicy(Qt::StrongFocus);
    Button1->setDefault(true);
}

// The language list starts empty and receives one item per AllLanguages entry, in that order;
// ShowSettings then uses Settings.Language directly as the item index.
QWidget* TFormOptions::BuildGeneral() {
    QWidget* page = NewPage();
    ComboBoxLan = NewList(page, QRect(10, 12, 215, 26), 0);
    ComboBoxLan->setItemDelegate(new TIconItemDelegate(20, ComboBoxLan));
    for (const i18n::LanguageInfo& info : i18n::AllLanguages()) {
        table::TPngImage flag;
        table::LoadPackPng(context_.Resources, "FlagO" + std::string(info.voiceCode), "", flag);
        QIcon icon;
        // A missing flag leaves the icon null, and the delegate then draws no picture, only the
        // name; a found flag is forced to 16 x 11 whatever its proportions.
        if (!flag.Image.isNull()) {
            icon = QIcon(QPixmap::fromImage(
                flag.Image.scaled(16, 11, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        }
        ComboBoxLan->addItem(icon,
                             QString::fromUtf8(info.shownName.data(),
                                               static_cast<qsizetype>(info.shownName.size())));
    }
    ComboBoxWSize = NewList(page, QRect(10, 46, 215, 26), 0);
    CheckBoxNet = NewCheck(page, QRect(12, 80, 213, 24));
    ImFlag = new QLabel(page);
    ImFlag->setGeometry(12, 110, 100, 68);
    ImFlag->setScaledContents(true);
    Button3 = MakeButton(page, QRect(10, 196, 105, 30));
    Button4 = MakeButton(page, QRect(120, 196, 105, 30));

    GroupBox1 = new QGroupBox(page);
    GroupBox1->setGeometry(240, 4, 238, 222);
    // The array order is the vertical order: box i lands at y = 24 + 32 * i, so CheckBoxBut, the
    // sixth, sits at y 184.
    QCheckBox** boxes[] = {&CheckBox1, &CheckBox2,   &CheckBox3,
                           &CheckBox4, &CheckBoxCur, &CheckBoxBut};
    for (int i = 0; i < 6; ++i) {
        *boxes[i] = NewCheck(GroupBox1, QRect(12, 24 + 32 * i, 220, 24));
    }
    return page;
}

// The 48 face items share one icon and are drawn 18 pixels high by the delegate; the three
// download buttons are stacked 40 pixels apart at y 12, 52 and 92.
QWidget* TFormOptions::BuildCards() {
    QWidget* page = NewPage();
    ComboBox1 = NewList(page, QRect(10, 12, 260, 26), 0);
    ComboBox1->setItemDelegate(new TIconItemDelegate(18, ComboBox1));
    const QIcon icon = FaceIcon();
    for (int i = 0; i < kFaceDesigns; ++i) {
        ComboBox1->addItem(icon, QString());
    }
    ComboBox1->setMaxVisibleItems(16);
    Image1 = new QLabel(page);
    Image1->setGeometry(10, 56, 260, 96);
    const int packs[] = {1, 2, 8};
    const char* captions[] = {"06A", "06B", "06C"};
    for (int i = 0; i < 3; ++i) {
        MakeDownloadButton(page, QRect(300, 12 + 40 * i, 170, 30), packs[i])
            ->setText(QString::fromLatin1(captions[i]));
    }
    return page;
}

// Radio ids 0, 1 and 2 coincide with kChangeDecks, kAlwaysOne and kRandom, which ShowSettings and
// UpdateEnabling rely on.
QWidget* TFormOptions::BuildDecks() {
    QWidget* page = NewPage();
    ComboBox2 = NewList(page, QRect(10, 12, 260, 26), kBackDesigns);
    RadioGroup2 = new QGroupBox(page);
    RadioGroup2->setGeometry(10, 52, 260, 120);
    RadioGroup2Items = NewRadios(
        RadioGroup2, {QRect(14, 24, 236, 24), QRect(14, 56, 236, 24), QRect(14, 88, 236, 24)});
    MakeDownloadButton(page, QRect(300, 12, 170, 30), 2)->setText(QStringLiteral("DadEdivo06B"));
    ImageBacks = new QLabel(page);
    ImageBacks->setGeometry(310, 68, 151, 96);
    return page;
}

// The duration radios have ids 0 to 2 and captions 3 to 5; ShowSettings selects id Duration - 3.
QWidget* TFormOptions::BuildGame() {
    QWidget* page = NewPage();
    GroupBox2 = new QGroupBox(page);
    GroupBox2->setGeometry(10, 6, 230, 100);
    CheckBox5 = NewCheck(GroupBox2, QRect(14, 28, 206, 24));
    CheckBox6 = NewCheck(GroupBox2, QRect(14, 62, 206, 24));
    RadioGroup4 = new QGroupBox(page);
    RadioGroup4->setGeometry(250, 6, 228, 100);
    RadioGroup4Items = NewRadios(
        RadioGroup4, {QRect(20, 44, 60, 24), QRect(90, 44, 60, 24), QRect(160, 44, 60, 24)});
    for (int i = 0; i < 3; ++i) {
        RadioGroup4Items->button(i)->setText(QString::number(3 + i));
    }
    return page;
}

// ComboBoxFont's four items choose which of the font fields (index 0 to 3 of FaceField and
// ScaleField) the editors below show; FontComboBox1 starts empty and is filled by ShowFontEditors.
QWidget* TFormOptions::BuildFonts() {
    QWidget* page = NewPage();
    ComboBoxFont = NewList(page, QRect(10, 12, 220, 26), 4);
    FontComboBox1 = NewList(page, QRect(10, 48, 220, 26), 0);
    FontComboBox1->setMaxVisibleItems(16);
    Label2 = new QLabel(page);
    Label2->setGeometry(10, 86, 120, 24);
    SpinEdit1 = new QSpinBox(page);
    SpinEdit1->setGeometry(140, 84, 90, 26);
    // The same 50 to 150 range that ShowFontEditors clamps the stored scale into.
    SpinEdit1->setRange(50, 150);
    Button2 = MakeButton(page, QRect(10, 126, 220, 30));
    Label1 = new QLabel(page);
    Label1->setGeometry(250, 12, 226, 150);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return page;
}

QWidget* TFormOptions::BuildBG() {
    QWidget* page = NewPage();
    GroupBoxBG = new QGroupBox(page);
    GroupBoxBG->setGeometry(10, 6, 270, 110);
    // Item i of the picture list stands for Background i + 1, as ShowSettings maps it.
    ComboBoxBG1 = NewList(GroupBoxBG, QRect(12, 28, 246, 26), kPictures);
    ComboBoxBG2 = NewList(GroupBoxBG, QRect(12, 66, 246, 26), kColours);
    MakeDownloadButton(page, QRect(300, 14, 170, 30), 3)->setText(QStringLiteral("RudUrarO03"));
    return page;
}

QWidget* TFormOptions::BuildSaveGames() {
    QWidget* page = NewPage();
    GroupBoxSG = new QGroupBox(page);
    GroupBoxSG->setGeometry(10, 6, 468, 150);
    CheckBoxSG1 = NewCheck(GroupBoxSG, QRect(14, 26, 440, 24));
    ComboBoxSG1 = NewList(GroupBoxSG, QRect(14, 60, 440, 26), 2);
    LabelSG1 = new QLabel(GroupBoxSG);
    LabelSG1->setGeometry(14, 104, 300, 24);
    SpinEditSG1 = new QSpinBox(GroupBoxSG);
    SpinEditSG1->setGeometry(330, 102, 100, 26);
    // Matches the clamp ShowSettings applies to GifDelay.
    SpinEditSG1->setRange(10, 5000);
    SpinEditSG1->setSingleStep(10);
    return page;
}

// Three buttons per row: pack n goes to column (n - 1) % 3 and row (n - 1) / 3, so pack 5 sits in
// row 1, column 1, at (168, 48).
QWidget* TFormOptions::BuildDLL() {
    QWidget* page = NewPage();
    for (int n = 1; n <= kPackCount; ++n) {
        const int row = (n - 1) / 3;
        const int column = (n - 1) % 3;
        MakeDownloadButton(page, QRect(10 + 158 * column, 10 + 38 * row, 150, 30), n)
            ->setText(QString::fromLatin1(PackCaption(n).data(),
                                          static_cast<qsizetype>(PackCaption(n).size())));
    }
    RGRadio = new QGroupBox(page);
    RGRadio->setGeometry(10, 126, 468, 82);
    // Id 0 stands for RadioFromServer true, id 1 for false.
    RGRadioItems = NewRadios(RGRadio, {QRect(14, 32, 210, 24), QRect(240, 32, 210, 24)});
    return page;
}

QWidget* TFormOptions::BuildDesign() {
    QWidget* page = NewPage();
    auto group = [page](const QRect& rect) {
        auto* box = new QGroupBox(page);
        box->setGeometry(rect);
        return box;
    };
    GroupBoxD1 = group(QRect(10, 4, 230, 64));
    ComboBoxD1 = NewList(GroupBoxD1, QRect(10, 26, 210, 26), 2);
    GroupBoxD2 = group(QRect(248, 4, 230, 64));
    ComboBoxD2 = NewList(GroupBoxD2, QRect(10, 26, 210, 26), 2);
    GroupBoxD3 = group(QRect(10, 74, 230, 64));
    ComboBoxD3 = NewList(GroupBoxD3, QRect(10, 26, 210, 26), 4);
    GroupBoxD4 = group(QRect(248, 74, 230, 64));
    CheckBoxD1 = NewCheck(GroupBoxD4, QRect(12, 28, 100, 24));
    CheckBoxD2 = NewCheck(GroupBoxD4, QRect(118, 28, 100, 24));
    MakeDownloadButton(page, QRect(10, 152, 170, 30), 9)->setText(QStringLiteral("VizIZerov01"));
    return page;
}

// ---------------------------------------------------------------- showing

void TFormOptions::ShowSettings() {
    // showing_ is saved and put back rather than cleared, so a call made while another one is
    // already showing leaves the outer flag set.
    const bool wasShowing = showing_;
    showing_ = true;
    const storage::TSettings& s = context_.Settings;
    // Blocks the signals of every child for the whole function, so setting the controls below
    // never runs the change handlers. Each blocker restores its object's previous state when the
    // vector is destroyed on return; reserve makes the vector grow only once.
    std::vector<QSignalBlocker> blockers;
    const QList<QObject*> children = findChildren<QObject*>();
    blockers.reserve(static_cast<std::size_t>(children.size()));
    for (QObject* o : children) {
        blockers.emplace_back(o);
    }
    ComboBoxLan->setCurrentIndex(std::clamp<int>(s.Language, 0, i18n::kLanguageCount - 1));
    ShowWindowSizes();
    CheckBoxNet->setChecked(s.NetGame);
    CheckBox1->setChecked(s.Sound);
    CheckBox2->setChecked(s.Music);
    CheckBox3->setChecked(s.GifAnimation);
    CheckBox4->setChecked(s.FlyCards);
    CheckBoxCur->setChecked(s.OwnCursor);
    CheckBoxBut->setChecked(s.NewButtons);
    ComboBox1->setCurrentIndex(std::clamp<int>(s.CardPack, 0, kFaceDesigns - 1));
    ComboBox2->setCurrentIndex(std::clamp<int>(s.Deck, 0, kBackDesigns - 1));
    // Back designs 8 to 11 always show kRandom, whatever DeckFixed holds.
    RadioGroup2Items->button(ModificationItem(s.Deck, s.DeckFixed))->setChecked(true);
    CheckBox5->setChecked(s.NoJokers);
    CheckBox6->setChecked(s.QuickGame);
    // Duration 7, for instance, clamps to 5 and checks button 2.
    RadioGroup4Items->button(std::clamp<int>(s.Duration, 3, 5) - 3)->setChecked(true);
    // The chosen font row survives later calls; only on the first one, with nothing selected, does
    // it fall back to item 0.
    if (ComboBoxFont->currentIndex() < 0) {
        ComboBoxFont->setCurrentIndex(0);
    }
    ShowFontEditors();
    // Background 0 is clamped to 1 and shows item 0; UpdateEnabling disables the colour list in
    // that case.
    ComboBoxBG1->setCurrentIndex(std::clamp(s.Background, 1, kPictures) - 1);
    ComboBoxBG2->setCurrentIndex(std::clamp(s.BackgroundColour, 0, kColours - 1));
    CheckBoxSG1->setChecked(s.SaveGif);
    // GifArea 2 shows item 1; any other value shows item 0.
    ComboBoxSG1->setCurrentIndex(s.GifArea == 2 ? 1 : 0);
    SpinEditSG1->setValue(std::clamp(s.GifDelay, 10, 5000));
    RGRadioItems->button(s.RadioFromServer ? 0 : 1)->setChecked(true);
    ComboBoxD1->setCurrentIndex(s.MenuDesign == 1 ? 1 : 0);
    ComboBoxD2->setCurrentIndex(s.TableDesign == 1 ? 1 : 0);
    ComboBoxD3->setCurrentIndex(DialogDesignItem(s));
    ShowSaluteBoxes();
    // Runs last because it reads the settings, not the controls, and must see every value shown
    // above.
    UpdateEnabling();
    showing_ = wasShowing;
}

// Returns a reference into the settings so callers edit the stored face in place; index 0 and any
// value outside 1 to 3 reach FontLarge.
std::string& TFormOptions::FaceField(int font) {
    storage::TSettings& s = context_.Settings;
    switch (font) {
    case 1:
        return s.FontSmall;
    case 2:
        return s.FontSpecial1;
    case 3:
        return s.FontSpecial2;
    default:
        return s.FontLarge;
    }
}

std::int32_t& TFormOptions::ScaleField(int font) {
    storage::TSettings& s = context_.Settings;
    switch (font) {
    case 1:
        return s.ScaleSmall;
    case 2:
        return s.ScaleSpecial1;
    case 3:
        return s.ScaleSpecial2;
    default:
        return s.ScaleLarge;
    }
}

// Blocks only its own two editors because it also runs outside ShowSettings, where the other
// children keep their signals. An index of -1 is treated as 0.
void TFormOptions::ShowFontEditors() {
    const QSignalBlocker blockFace(FontComboBox1);
    const QSignalBlocker blockScale(SpinEdit1);
    const int font = std::max(0, ComboBoxFont->currentIndex());
    const QString face = QString::fromStdString(FaceField(font));
    QStringList faces = QFontDatabase::families();
    // The stored face stays choosable even when it is a Windows name that an
    // installed face stands in for.
    if (!face.isEmpty() && !faces.contains(face, Qt::CaseInsensitive)) {
        faces.append(face);
        faces.sort(Qt::CaseInsensitive);
    }
    // The list is rebuilt only when its size differs from the family list or the stored face is
    // missing, so repeated calls keep the same items. MatchFixedString compares
    // case-insensitively, like the contains check above.
    if (FontComboBox1->count() != faces.size() ||
        FontComboBox1->findText(face, Qt::MatchFixedString) < 0) {
        FontComboBox1->clear();
        FontComboBox1->addItems(faces);
    }
    FontComboBox1->setCurrentIndex(FontComboBox1->findText(face, Qt::MatchFixedString));
    // A stored scale of 200, say, is shown as 150.
    SpinEdit1->setValue(std::clamp(ScaleField(font), 50, 150));
}

// Enabling follows the stored settings, not the controls. MenuDesign 1 together with TableDesign 1
// disables both background lists; the colour list also needs a background picture. The GIF box
// needs WindowSize 1, its three companions need SaveGif on, and back designs 8 to 11 leave only
// the kRandom radio enabled.
void TFormOptions::UpdateEnabling() {
    const storage::TSettings& s = context_.Settings;
    const bool bothPurple = s.MenuDesign == 1 && s.TableDesign == 1;
    ComboBoxBG1->setEnabled(!bothPurple);
    ComboBoxBG2->setEnabled(!bothPurple && s.Background != 0);
    CheckBoxSG1->setEnabled(s.WindowSize == 1);
    ComboBoxSG1->setEnabled(s.SaveGif);
    LabelSG1->setEnabled(s.SaveGif);
    SpinEditSG1->setEnabled(s.SaveGif);
    const bool forced = BackForcesRandom(s.Deck);
    RadioGroup2Items->button(kChangeDecks)->setEnabled(!forced);
    RadioGroup2Items->button(kAlwaysOne)->setEnabled(!forced);
    Button4->setEnabled(static_cast<bool>(context_.ShowPassport));
}

// A download button stays enabled only while its pack is absent. The salute boxes are redone here
// because a pack may just have arrived.
void TFormOptions::RefreshDownloadButtons() {
    for (const TDownloadButton& d : downloads_) {
        const bool absent = !PackPresent(context_.Resources, PackFileName(d.Pack));
        d.Button->setEnabled(absent);
        d.Button->SetKLightSB(absent ? 0 : 50);
    }
    ShowSaluteBoxes();
}

// An unchecked box here does not clear SaluteButtons or SaluteCards; signals are blocked so the
// shown state is never written back.
void TFormOptions::ShowSaluteBoxes() {
    // The salute effects draw pictures of the window-artwork pack.
    const bool artwork = PackPresent(context_.Resources, table::kPackWindowArt);
    const QSignalBlocker blockButtons(CheckBoxD1);
    const QSignalBlocker blockCards(CheckBoxD2);
    CheckBoxD1->setEnabled(artwork);
    CheckBoxD2->setEnabled(artwork);
    CheckBoxD1->setChecked(artwork && context_.Settings.SaluteButtons);
    CheckBoxD2->setChecked(artwork && context_.Settings.SaluteCards);
}

// Works on a copy of the settings so forcing WindowSize 1 leaves the real record untouched.
void TFormOptions::DrawPreview() {
    // The four sample cards at the small window's scale, from a loader of
    // their own so the table's stores stay as they are.
    storage::TSettings settings = context_.Settings;
    settings.WindowSize = 1;
    table::TTableAssets preview(context_.Resources, settings, {});
    preview.stores().Scale = 1.0;
    preview.LoadCardFaces();
    preview_ = QImage(260, 96, QImage::Format_ARGB32);
    preview_.fill(Qt::transparent);
    static const char* const kSamples[] = {"\xD2\xEF", "\xCA\xF7", "\xC4\xE1", "\xC2\xEA"};
    for (int i = 0; i < 4; ++i) {
        // Cards are placed 63 pixels apart, at x 0, 63, 126 and 189, within the 260-pixel image.
        preview.DrawCard(63 * i, 0, kSamples[i], preview_);
    }
    Image1->setPixmap(QPixmap::fromImage(preview_));

    backsPreview_ = QImage(151, 96, QImage::Format_ARGB32);
    backsPreview_.fill(Qt::transparent);
    for (int i = 0; i < 3; ++i) {
        // Shows backs 1, 4 and 7 at x 0, 40 and 80.
        preview.stores().BackNumber = 1 + 3 * i;
        preview.DrawCardBack(40 * i, 0, backsPreview_);
    }
    ImageBacks->setPixmap(QPixmap::fromImage(backsPreview_));
}

} // namespace viz::options
