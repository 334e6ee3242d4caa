// What each control of the Options window does when the user changes it:
// store the field at once, then let the main window follow.

#include "app/options/form_options.h"
#include "app/options/language_broadcast.h"
#include "app/options/options_rules.h"
#include "app/options/options_words.h"
#include "app/options/pack_files.h"
#include "app/wait_cursor.h"
#include "i18n/word_table.h"
#include "table/attention.h"
#include "table/core/card_resources.h"
#include "table/flight/form_speed.h"
#include "table/pe/resource_id.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <vector>

namespace viz::options {

// Wires each control to its handler. Combo boxes, check boxes, radio groups and spin boxes are
// skipped while showing_ is true, so ShowSettings can fill the controls from the settings without
// writing any field back. Plain button clicks have no such guard, because only the user clicks
// them.
void TFormOptions::Connect() {
    auto onIndex = [this](QComboBox* box, void (TFormOptions::*handler)()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, handler] {
            if (!showing_) {
                (this->*handler)();
            }
        });
    };
    auto onToggle = [this](QCheckBox* box, void (TFormOptions::*handler)()) {
        connect(box, &QCheckBox::toggled, this, [this, handler] {
            if (!showing_) {
                (this->*handler)();
            }
        });
    };
    // QButtonGroup::idToggled fires for both the button being unchecked and the one being checked.
    // Passing only checked == true runs the handler once per change, with the id of the new
    // choice.
    auto onChoice = [this](QButtonGroup* group, void (TFormOptions::*handler)(int)) {
        connect(group, &QButtonGroup::idToggled, this, [this, handler](int id, bool checked) {
            if (checked && !showing_) {
                (this->*handler)(id);
            }
        });
    };
    // Unlike the other helpers, this one has no showing_ guard. Setting a control's value while
    // showing the settings never emits clicked.
    auto onClick = [this](QAbstractButton* button, void (TFormOptions::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };

    onIndex(ComboBoxLan, &TFormOptions::ComboBoxLanChange);
    onIndex(ComboBoxWSize, &TFormOptions::ComboBoxWSizeChange);
    onToggle(CheckBoxNet, &TFormOptions::CheckBoxNetClick);
    onToggle(CheckBox1, &TFormOptions::CheckBox1Click);
    onToggle(CheckBox2, &TFormOptions::CheckBox2Click);
    onToggle(CheckBox3, &TFormOptions::CheckBox3Click);
    onToggle(CheckBox4, &TFormOptions::CheckBox4Click);
    onToggle(CheckBoxCur, &TFormOptions::CheckBoxCurClick);
    onToggle(CheckBoxBut, &TFormOptions::CheckBoxButClick);
    onClick(Button3, &TFormOptions::Button3Click);
    onClick(Button4, &TFormOptions::Button4Click);
    onIndex(ComboBox1, &TFormOptions::ComboBox1Change);
    onIndex(ComboBox2, &TFormOptions::ComboBox2Change);
    onChoice(RadioGroup2Items, &TFormOptions::RadioGroup2Click);
    onToggle(CheckBox5, &TFormOptions::CheckBox5Click);
    onToggle(CheckBox6, &TFormOptions::CheckBox6Click);
    onChoice(RadioGroup4Items, &TFormOptions::RadioGroup4Click);
    onIndex(ComboBoxFont, &TFormOptions::ComboBoxFontChange);
    onIndex(FontComboBox1, &TFormOptions::FontComboBox1Change);
    // The two spin boxes are connected directly rather than through a helper, but they carry the
    // same showing_ guard as the helpers.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] {
        if (!showing_) {
            SpinEdit1Change();
        }
    });
    onClick(Button2, &TFormOptions::Button2Click);
    onIndex(ComboBoxBG1, &TFormOptions::ComboBoxBG1Change);
    onIndex(ComboBoxBG2, &TFormOptions::ComboBoxBG2Change);
    onToggle(CheckBoxSG1, &TFormOptions::CheckBoxSG1Click);
    onIndex(ComboBoxSG1, &TFormOptions::ComboBoxSG1Change);
    connect(SpinEditSG1, &QSpinBox::valueChanged, this, [this] {
        if (!showing_) {
            SpinEditSG1Change();
        }
    });
    onChoice(RGRadioItems, &TFormOptions::RGRadioClick);
    onIndex(ComboBoxD1, &TFormOptions::ComboBoxD1Change);
    onIndex(ComboBoxD2, &TFormOptions::ComboBoxD2Change);
    onIndex(ComboBoxD3, &TFormOptions::ComboBoxD3Change);
    onToggle(CheckBoxD1, &TFormOptions::CheckBoxD1Click);
    onToggle(CheckBoxD2, &TFormOptions::CheckBoxD2Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // Each download button captures its own pack number by value, so a click fetches the pack that
    // button was made for.
    for (const TDownloadButton& d : downloads_) {
        const int pack = d.Pack;
        connect(d.Button, &QAbstractButton::clicked, this, [this, pack] { DownloadPack(pack); });
    }
    // "Ok" writes nothing, because every handler has already stored its field. It plays the click
    // effect when salute buttons are on, then closes the dialog as accepted.
    connect(Button1, &QAbstractButton::clicked, this, [this] {
        if (context_.Settings.SaluteButtons && context_.TouchEffect) {
            context_.TouchEffect();
        }
        accept();
    });
}

// ---------------------------------------------------------------- helpers

void TFormOptions::MissingFile(const std::string& packFile) {
    // A MissingFile callback in the context takes precedence. Without one, an attention box names
    // the file, with its caption in the current language.
    if (context_.MissingFile) {
        context_.MissingFile(packFile);
        return;
    }
    const QString cantFind =
        OptionsWord(kRowCantFindFile, i18n::Language(context_.Settings.Language));
    table::ShowAttention(table::MissingFileMessage(cantFind, QString::fromStdString(packFile)), {},
                         {}, this);
}

void TFormOptions::PlaySound(std::string_view name) {
    // Stays silent when the Sound setting is off or no player is supplied.
    if (context_.Settings.Sound && context_.PlaySound) {
        context_.PlaySound(name);
    }
}

void TFormOptions::Effect(TOptionsEffect effect) {
    if (context_.Effect) {
        context_.Effect(effect);
    }
}

void TFormOptions::Reload(TPictureSet set) {
    if (context_.ReloadPictures) {
        context_.ReloadPictures(set);
    }
}

TFormOptions::TCardsOutcome TFormOptions::ProbeCards(int cardPack, int deck) {
    // The loaders on a copy of the settings, at the table's current scale,
    // tell which face and back designs the packs can give. A pack they
    // cannot use is named once, even when faces and backs both wanted it.
    storage::TSettings probeSettings = context_.Settings;
    probeSettings.CardPack = static_cast<std::uint8_t>(cardPack);
    probeSettings.Deck = static_cast<std::uint8_t>(deck);
    std::vector<std::string> unusable;
    // Removes duplicates, so if faces and backs both report pack "X", unusable holds one "X" and
    // the user sees a single message.
    auto note = [&unusable](const std::string& pack) {
        if (std::find(unusable.begin(), unusable.end(), pack) == unusable.end()) {
            unusable.push_back(pack);
        }
    };
    table::TTableAssets probe(
        context_.Resources, probeSettings,
        {note, [&note](const std::string& pack, const std::string&) { note(pack); }});
    // Copies the table's scale and size, so the probe checks the packs at the size the table
    // actually uses.
    probe.stores().Scale = context_.Assets.stores().Scale;
    probe.stores().TableSize = context_.Assets.stores().TableSize;
    probe.LoadCardFaces();
    for (const std::string& pack : unusable) {
        MissingFile(pack);
    }
    // Returns the probe's fields after loading. CheckCardsAvailable treats any difference from the
    // values requested as a fallback.
    return {probeSettings.CardPack, probeSettings.Deck};
}

// Commits a fallback only when the probe changed the face or back design. It then redisplays the
// controls and reloads the cards. When both match it returns without reloading.
void TFormOptions::CheckCardsAvailable() {
    storage::TSettings& s = context_.Settings;
    const TCardsOutcome outcome = ProbeCards(s.CardPack, s.Deck);
    if (outcome.CardPack == s.CardPack && outcome.Deck == s.Deck) {
        return;
    }
    s.CardPack = static_cast<std::uint8_t>(outcome.CardPack);
    s.Deck = static_cast<std::uint8_t>(outcome.Deck);
    ShowSettings();
    Reload(TPictureSet::Cards);
}

bool TFormOptions::CheckDesignArtwork() {
    table::TPngImage icon;
    // Loading this one icon from the window-artwork pack is the test for the whole pack.
    if (table::LoadPackPng(context_.Resources, "GIcon48Opt", table::kPackWindowArt, icon).ok()) {
        return true;
    }
    storage::TSettings& s = context_.Settings;
    // Read before the fields are overwritten below: the menu pictures need reloading only when the
    // menu was purple (1), since the grey menu's pictures do not change.
    const bool menuWasPurple = s.MenuDesign == 1;
    s.PurpleDialogs = false;
    s.DialogDesign = 2;
    // The fields follow the lists, which show their first items.
    s.MenuDesign = 0;
    s.TableDesign = 0;
    ShowSettings();
    MissingFile(table::kPackWindowArt);
    if (menuWasPurple) {
        Reload(TPictureSet::MenuDesign);
    }
    return false;
}

// ---------------------------------------------------------------- General

void TFormOptions::ComboBoxLanChange() {
    const int index = ComboBoxLan->currentIndex();
    // Guards against -1 (empty list) and indexes beyond the language table, either of which would
    // store an invalid Language.
    if (index < 0 || index >= i18n::kLanguageCount) {
        return;
    }
    // Order matters: the field and the context's language come first, so ApplyLanguage, Relabel,
    // the layout and the broadcast all read the new language.
    context_.Settings.Language = static_cast<std::uint8_t>(index);
    context_.Language = i18n::Language(index);
    if (context_.ApplyLanguage) {
        context_.ApplyLanguage();
    }
    Relabel();
    LayOutForDesign(); // the title picture and the flag of the new language
    TLanguageBroadcast::Instance().Broadcast(context_.Language);
}

void TFormOptions::ComboBoxWSizeChange() {
    storage::TSettings& s = context_.Settings;
    const int index = ComboBoxWSize->currentIndex();
    if (index < 0) {
        return;
    }
    // WindowSize is stored one-based: list index 0 becomes 1, index 2 becomes 3.
    s.WindowSize = static_cast<std::uint8_t>(index + 1);
    if (context_.ApplyWindowSize) {
        context_.ApplyWindowSize();
    }
    // The card probe runs at the table's new size. A pack that cannot serve that size falls back
    // before the preview is redrawn.
    CheckCardsAvailable();
    DrawPreview();
    if (s.WindowSize != 1) {
        // GIF recording exists for the small window only.
        s.SaveGif = false;
        // The blocker stops CheckBoxSG1Click from running, because the field was already cleared
        // just above.
        const QSignalBlocker block(CheckBoxSG1);
        CheckBoxSG1->setChecked(false);
    }
    UpdateEnabling();
}

void TFormOptions::CheckBoxNetClick() {
    context_.Settings.NetGame = CheckBoxNet->isChecked();
    Effect(TOptionsEffect::NetGame);
}

void TFormOptions::CheckBox1Click() {
    context_.Settings.Sound = CheckBox1->isChecked();
}

void TFormOptions::CheckBox2Click() {
    context_.Settings.Music = CheckBox2->isChecked();
    Effect(TOptionsEffect::Music);
}

void TFormOptions::CheckBox3Click() {
    context_.Settings.GifAnimation = CheckBox3->isChecked();
    AnimateDecoration();
    Effect(TOptionsEffect::GifAnimation);
}

void TFormOptions::CheckBox4Click() {
    context_.Settings.FlyCards = CheckBox4->isChecked();
}

void TFormOptions::CheckBoxCurClick() {
    context_.Settings.OwnCursor = CheckBoxCur->isChecked();
    // The window itself takes the built-in arrow cursor or reverts to the default. The main window
    // follows through the Cursors effect.
    if (context_.Settings.OwnCursor) {
        setCursor(table::LoadBuiltinCursor(context_.Resources, "CURARROW"));
    } else {
        unsetCursor();
    }
    Effect(TOptionsEffect::Cursors);
}

void TFormOptions::CheckBoxButClick() {
    context_.Settings.NewButtons = CheckBoxBut->isChecked();
    // Every TDadEdivoButton child of this window switches style immediately, download buttons and
    // "Ok" included.
    for (button::TDadEdivoButton* b : findChildren<button::TDadEdivoButton*>()) {
        b->SetNata(context_.Settings.NewButtons);
    }
    Effect(TOptionsEffect::Buttons);
}

// Opens the speed dialog on the same settings. It gets loaders for built-in and window-artwork
// pictures, a missing-artwork report, and the click effect only when salute buttons are on.
void TFormOptions::Button3Click() {
    storage::TSettings& s = context_.Settings;
    if (s.SaluteButtons && context_.TouchEffect) {
        context_.TouchEffect();
    }
    const table::TResources& res = context_.Resources;
    flight::TSpeedFormArt art;
    art.BuiltinPng = [&res](std::string_view name) {
        table::TPngImage png;
        table::LoadPackPng(res, name, "", png);
        return png.Image;
    };
    art.ArtworkPng = [&res](std::string_view name) {
        table::TPngImage png;
        table::LoadPackPng(res, name, table::kPackWindowArt, png);
        return png.Image;
    };
    art.ArtworkJpeg = [&res](std::string_view name) {
        QImage jpeg;
        table::LoadPackJpeg(res, name, table::kPackWindowArt, jpeg);
        return jpeg;
    };
    art.ArtworkMissing = [this] { MissingFile(table::kPackWindowArt); };
    std::function<void()> click;
    if (s.SaluteButtons && context_.TouchEffect) {
        click = context_.TouchEffect;
    }
    flight::TFormSpeed form(flight::TSpeedFormContext{s, art, click, {}}, this);
    form.exec();
    // The caption is rebuilt from s.Speed after the dialog closes, so it shows the speed the
    // dialog left in the settings.
    Button3->setText(
        flight::SpeedButtonCaption(i18n::Word(kRowSpeed, i18n::Language(s.Language)), s.Speed));
}

void TFormOptions::Button4Click() {
    if (context_.ShowPassport) {
        context_.ShowPassport();
    }
}

// ---------------------------------------------------------------- Cards, Decks

void TFormOptions::ComboBox1Change() {
    storage::TSettings& s = context_.Settings;
    const int style = ComboBox1->currentIndex();
    if (style < 0) {
        return;
    }
    // Stored before the probe, which may replace it with a pack it can use.
    s.CardPack = static_cast<std::uint8_t>(style);
    CheckCardsAvailable();
    Reload(TPictureSet::Cards);
    DrawPreview();
}

void TFormOptions::ComboBox2Change() {
    storage::TSettings& s = context_.Settings;
    const int deck = ComboBox2->currentIndex();
    if (deck < 0) {
        return;
    }
    s.Deck = static_cast<std::uint8_t>(deck);
    CheckCardsAvailable();
    // Ten-back designs always show a random back; leaving them turns
    // "Random" back into "To change decks".
    const int shown = RadioGroup2Items->checkedId();
    if (BackForcesRandom(s.Deck) || shown == kRandom) {
        s.DeckFixed = false;
    }
    {
        const QSignalBlocker block(RadioGroup2Items);
        // ModificationItem picks the radio button matching the deck and DeckFixed. The blocker
        // stops RadioGroup2Click from rewriting DeckFixed from this programmatic check.
        RadioGroup2Items->button(ModificationItem(s.Deck, s.DeckFixed))->setChecked(true);
    }
    UpdateEnabling();
    Reload(TPictureSet::Cards);
    DrawPreview();
}

void TFormOptions::RadioGroup2Click(int item) {
    // Only the kAlwaysOne item fixes the deck. Every other item clears DeckFixed.
    context_.Settings.DeckFixed = item == kAlwaysOne;
}

// ---------------------------------------------------------------- Game

void TFormOptions::CheckBox5Click() {
    context_.Settings.NoJokers = CheckBox5->isChecked();
}

void TFormOptions::CheckBox6Click() {
    context_.Settings.QuickGame = CheckBox6->isChecked();
}

void TFormOptions::RadioGroup4Click(int item) {
    // Maps items 0..2 to Duration 3..5; for example, item 1 gives 4. Any other id is clamped into
    // that range first.
    context_.Settings.Duration = static_cast<std::uint8_t>(3 + std::clamp(item, 0, 2));
}

// ---------------------------------------------------------------- Fonts

void TFormOptions::ComboBoxFontChange() {
    // Choosing which font to edit changes no field. It only reloads the face and scale editors for
    // that font.
    ShowFontEditors();
}

void TFormOptions::FontComboBox1Change() {
    const QString face = FontComboBox1->currentText();
    if (face.isEmpty()) {
        return;
    }
    // With no font selected (index -1), the edit goes to font 0.
    FaceField(std::max(0, ComboBoxFont->currentIndex())) = face.toStdString();
    Effect(TOptionsEffect::Fonts);
}

void TFormOptions::SpinEdit1Change() {
    const int value = SpinEdit1->value();
    // Values outside 50..150 are ignored and leave the field unchanged.
    if (value < 50 || value > 150) {
        return;
    }
    ScaleField(std::max(0, ComboBoxFont->currentIndex())) = value;
    Effect(TOptionsEffect::Fonts);
}

void TFormOptions::Button2Click() {
    if (context_.Settings.SaluteButtons && context_.TouchEffect) {
        context_.TouchEffect();
    }
    ResetFonts(context_.Settings);
    ShowFontEditors();
    Effect(TOptionsEffect::Fonts);
}

// ---------------------------------------------------------------- BG

void TFormOptions::ComboBoxBG1Change() {
    if (ComboBoxBG1->currentIndex() >= 0) {
        // Background is stored one-based (index 0 becomes 1), while BackgroundColour below stays
        // zero-based.
        context_.Settings.Background = ComboBoxBG1->currentIndex() + 1;
        BackgroundChange();
    }
}

void TFormOptions::ComboBoxBG2Change() {
    if (ComboBoxBG2->currentIndex() >= 0) {
        context_.Settings.BackgroundColour = ComboBoxBG2->currentIndex();
        BackgroundChange();
    }
}

// Shared by both background lists. While the menu design is purple it only updates enabling.
// Otherwise it checks that the chosen picture exists in the backgrounds pack, falls back to
// Background 2 with colour 0 when it does not, and reloads the background.
void TFormOptions::BackgroundChange() {
    storage::TSettings& s = context_.Settings;
    UpdateEnabling();
    if (s.MenuDesign == 1) {
        return; // the purple menu has a background of its own
    }
    // Background 2 with colour 0, and Background 0, are not looked up in the backgrounds pack.
    // Every other pair needs a JPEG named from background, colour and window size.
    const bool builtin = s.Background == 2 && s.BackgroundColour == 0;
    if (!builtin && s.Background != 0) {
        const std::string name =
            table::BackgroundResourceName(s.Background, s.BackgroundColour, s.WindowSize);
        std::span<const std::uint8_t> bytes;
        pe::ModuleOpenResult pack;
        const table::LoadResult found = context_.Resources.findBytes(
            pe::JpegType(), name, table::kPackBackgrounds, bytes, pack);
        if (!found.ok()) {
            // Falls back to the pair this check skips, so the reload cannot fail on the same
            // missing file.
            s.Background = 2;
            s.BackgroundColour = 0;
            ShowSettings();
            MissingFile(table::kPackBackgrounds);
        }
    }
    Reload(TPictureSet::Background);
    ShowSettings(); // the loader may have fallen back too
}

// ---------------------------------------------------------------- Save games

void TFormOptions::CheckBoxSG1Click() {
    context_.Settings.SaveGif = CheckBoxSG1->isChecked();
    UpdateEnabling();
}

void TFormOptions::ComboBoxSG1Change() {
    if (ComboBoxSG1->currentIndex() >= 0) {
        context_.Settings.GifArea = static_cast<std::uint8_t>(ComboBoxSG1->currentIndex() + 1);
    }
}

void TFormOptions::SpinEditSG1Change() {
    // The delay is clamped to 10..5000: a typed 5 is stored as 10, and 9000 as 5000.
    context_.Settings.GifDelay = std::clamp(SpinEditSG1->value(), 10, 5000);
}

// ---------------------------------------------------------------- DLL

void TFormOptions::RGRadioClick(int item) {
    // Item 0 means the station list comes from the server, and any other item means it does not.
    // The main window then rebuilds its radio list.
    context_.Settings.RadioFromServer = item == 0;
    Effect(TOptionsEffect::RadioList);
}

bool TFormOptions::DownloadPack(int n) {
    const std::string_view file = PackFileName(n);
    // An unknown pack number yields an empty name and returns false without any sound or refresh.
    if (file.empty()) {
        return false;
    }
    if (context_.Settings.SaluteButtons && context_.TouchEffect) {
        context_.TouchEffect();
    }
    bool ok = false;
    {
        // The wait cursor lives only in this block, so it is gone before the outcome sound plays.
        const app::TWaitCursor wait(context_.Resources, context_.Settings.OwnCursor);
        // An empty DownloadBase counts as a failed download rather than being passed to
        // DownloadUrl.
        ok = !context_.DownloadBase.empty() &&
             DownloadFile(DownloadUrl(context_.DownloadBase, file),
                          DownloadTarget(context_.Resources, file));
    }
    PlaySound(ok ? "WToMenK" : "WWrongs");
    // Refreshes after both success and failure, so the buttons always match the files actually
    // present.
    RefreshDownloadButtons();
    Effect(TOptionsEffect::RadioList); // a station list may have arrived
    return ok;
}

// ---------------------------------------------------------------- Design

void TFormOptions::ComboBoxD1Change() {
    storage::TSettings& s = context_.Settings;
    const int item = ComboBoxD1->currentIndex();
    if (item < 0) {
        return;
    }
    s.MenuDesign = static_cast<std::uint8_t>(item);
    // The purple menu (item 1) needs the "BGLilu" JPEG from the window-artwork pack. Without it
    // the menu reverts to item 0 and the user is told which file is missing.
    if (item == 1) {
        std::span<const std::uint8_t> bytes;
        pe::ModuleOpenResult pack;
        if (!context_.Resources
                 .findBytes(pe::JpegType(), "BGLilu", table::kPackWindowArt, bytes, pack)
                 .ok()) {
            s.MenuDesign = 0;
            ShowSettings();
            MissingFile(table::kPackWindowArt);
        }
    }
    UpdateEnabling();
    Reload(TPictureSet::MenuDesign);
}

void TFormOptions::ComboBoxD2Change() {
    const int item = ComboBoxD2->currentIndex();
    if (item < 0) {
        return;
    }
    context_.Settings.TableDesign = static_cast<std::uint8_t>(item);
    // The dialog design is saved before the check, so the window is re-laid out only if
    // CheckDesignArtwork actually changed the dialog design.
    const bool dialogsBefore = context_.Settings.PurpleDialogs;
    const int designBefore = context_.Settings.DialogDesign;
    if (!CheckDesignArtwork() && (dialogsBefore != context_.Settings.PurpleDialogs ||
                                  designBefore != context_.Settings.DialogDesign)) {
        LayOutForDesign();
    }
    UpdateEnabling();
    Effect(TOptionsEffect::TableDesign);
}

void TFormOptions::ComboBoxD3Change() {
    const int item = ComboBoxD3->currentIndex();
    if (item < 0) {
        return;
    }
    // The item is stored first, and the artwork check runs only for items that need the pack.
    // Either way the window is re-laid out, because the dialog design has changed.
    SetDialogDesignItem(context_.Settings, item);
    if (DialogDesignNeedsArtwork(item)) {
        CheckDesignArtwork();
    }
    LayOutForDesign();
    UpdateEnabling();
    Effect(TOptionsEffect::DialogDesign);
}

void TFormOptions::CheckBoxD1Click() {
    context_.Settings.SaluteButtons = CheckBoxD1->isChecked();
}

void TFormOptions::CheckBoxD2Click() {
    context_.Settings.SaluteCards = CheckBoxD2->isChecked();
}

// Remembers the page for the next opening during the run. On these five pages the download buttons
// are refreshed, so a file that has arrived since the window was built shows as present.
void TFormOptions::PageControl1Change() {
    const int page = PageControl1->currentIndex();
    if (page < 0) {
        return;
    }
    SetRememberedPage(page);
    if (page == Cards || page == Decks || page == BG || page == DLL || page == Design) {
        RefreshDownloadButtons();
    }
}

} // namespace viz::options
