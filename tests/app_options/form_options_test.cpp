/*
 * Exercises the options window through the fixture's recorders. settings_ is what the form reads
 * and writes, calls_ holds the main-window calls a change triggers, missing_ the packs a fallback
 * names, sounds_ the sounds played, and language_ the language applied. The Write*Pack helpers put
 * resource packs into parent() so that designs are available; without them the form must fall back
 * to the first item and name the pack once. Each test arranges settings_ and packs first, then
 * builds a form from Context(), acts on its widgets and checks the stored fields, the widget
 * states and those records.
 */
#include "app/options/language_broadcast.h"
#include "app/options/options_words.h"
#include "app/options/pack_files.h"
#include "options_fixture.h"
#include "table/flight/form_speed.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace viz::options {
namespace {

using testing::ImageBytes;
using testing::OptionsTest;

// A single-colour ARGB32 image, so pixel checks can compare exact colours.
QImage Solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class FormOptions : public OptionsTest {
protected:
    // Back designs 5 ("Chess") and 8 ("Animals") in the small size.
    void WriteBackPack() {
        // Each back n gets red component 20 * n, so the first back of a design is qRgb(20, 40,
        // 90), the colour the Chess preview check reads.
        std::vector<pe::PackResource> r;
        for (int style : {5, 8}) {
            for (int n = 1; n <= table::BackCount(style); ++n) {
                r.push_back(
                    {pe::RcDataType(),
                     pe::ResourceId::Named(table::BackStem(n) + table::BackStyleCode(style)),
                     ImageBytes(Solid(69, 94, qRgb(20 * n, 40, 90)), "PNG")});
            }
        }
        WritePack(parent() / "DadEdivo06B.dll", std::move(r));
    }
    // Pictures 1 ("Sun", green) and 2 in red, for the small window.
    void WriteBackgroundPack() {
        // Two JPEG resources in RudUrarO03.dll, the same file that the download tests treat as
        // pack 3.
        WritePack(parent() / "RudUrarO03.dll",
                  {{pe::JpegType(), pe::ResourceId::Named("Fon01Gr"),
                    ImageBytes(Solid(76, 50, qRgb(0, 120, 0)), "JPG")},
                   {pe::JpegType(), pe::ResourceId::Named("Fon02Re"),
                    ImageBytes(Solid(76, 50, qRgb(120, 0, 0)), "JPG")}});
    }
    // Face design 1 ("Medieval-1") in the small size.
    void WriteFacePack() {
        std::vector<pe::PackResource> r;
        auto add = [&r](const std::string& name, const QImage& image) {
            r.push_back({pe::RcDataType(), pe::ResourceId::Named(name), ImageBytes(image, "PNG")});
        };
        // Two codes plus every rank-and-suit pair give 2 + 13 * 4 = 54 face names. Each name comes
        // from FaceResourceName for design 1 in the small size and is dereferenced without a
        // check.
        const char ranks[] = {'2', '3', '4',    '5',    '6',    '7',   '8',
                              '9', '1', '\xC2', '\xC4', '\xCA', '\xD2'};
        const char suits[] = {'\xF7', '\xE1', '\xEA', '\xEF'};
        std::vector<std::string> codes = {"j2", "j3"};
        for (char rank : ranks) {
            for (char suit : suits) {
                codes.push_back(std::string{rank, suit});
            }
        }
        for (const std::string& code : codes) {
            add(*table::FaceResourceName(code, 1, table::CardSizeClass::Small),
                Solid(69, 94, qRgb(230, 220, 200)));
        }
        // Small and large suit images for each of the four suits add eight more resources.
        for (const char* suit : {"Cher", "Bubi", "Kres", "Piki"}) {
            add(std::string(suit) + "Med", Solid(20, 20, qRgb(200, 0, 0)));
            add(std::string(suit) + "MedB", Solid(40, 40, qRgb(200, 0, 0)));
        }
        WritePack(parent() / "DadEdivo06A.dll", std::move(r));
    }
    // Writes all four packs so that no control in the per-field tests falls back and writes a
    // second field or a missing_ entry.
    void WriteAllPacks() {
        WriteFacePack();
        WriteArtworkPack();
        WriteBackPack();
        WriteBackgroundPack();
    }
};

// Opening the form, drawing it and switching to the DLL and Design pages must leave settings_,
// calls_, missing_ and sounds_ untouched. This holds even for stored values the window could not
// produce or whose packs are missing.
TEST_F(FormOptions, OpeningChangesNothing) {
    WriteArtworkPack();
    struct Variant {
        const char* Name;
        std::function<void(storage::TSettings&)> Set;
    };
    const Variant variants[] = {
        {"purple, odd values",
         [](storage::TSettings& s) {
             s.Language = 1;
             s.WindowSize = 3;
             s.SaveGif = true; // not possible from the window, yet kept
             s.CardPack = 12;  // its pack is missing
             s.Deck = 9;       // "Flowers", missing too
             s.DeckFixed = true;
             s.Background = 7;
             s.BackgroundColour = 3;
             s.PurpleDialogs = true;
             s.MenuDesign = 1;
             s.TableDesign = 1;
             s.Speed = 2;
             s.Duration = 5;
             s.FontSmall = "No Such Face";
             s.ScaleSpecial1 = 140;
             s.GifArea = 2;
             s.GifDelay = 30;
             s.RadioFromServer = false;
             s.NewButtons = true;
         }},
        {"grey, defaults", [](storage::TSettings&) {}},
        {"grey 2, salutes on without their pack",
         [this](storage::TSettings& s) {
             // The artwork pack written above is removed, so the salute options stay stored as
             // true while the window cannot offer them.
             std::filesystem::remove(parent() / "VizIZerov1.dll");
             s.SaluteButtons = true;
             s.SaluteCards = true;
             s.Background = 0;
         }},
    };
    for (const Variant& v : variants) {
        // Each variant starts from defaults, so nothing set by an earlier variant carries over.
        settings_ = storage::TSettings();
        v.Set(settings_);
        const storage::TSettings before = settings_;
        calls_.clear();
        {
            // The scope destroys the form before the comparison, so a write made on closing is
            // caught as well.
            TFormOptions form(Context());
            form.show();
            // processEvents lets the handlers that run on showing the form execute before the page
            // switches, so their writes would be caught too.
            QApplication::processEvents();
            form.PageControl1->setCurrentIndex(TFormOptions::DLL);
            form.PageControl1->setCurrentIndex(TFormOptions::Design);
        }
        EXPECT_EQ(Persisted(settings_), Persisted(before)) << v.Name;
        // gtest builds the text after << only when the expectation fails, so front() is read only
        // when calls_ has entries.
        EXPECT_TRUE(calls_.empty()) << v.Name << ": " << calls_.front();
        EXPECT_TRUE(missing_.empty()) << v.Name;
        EXPECT_TRUE(sounds_.empty()) << v.Name;
    }
}

// Each case starts from default settings and expects exactly one field to differ. Several stored
// values are the list index plus one: window size index 2 stores 3, background picture 0 stores 1,
// and gif area 1 stores 2. The dialog list maps index 1 to design 1, index 2 to design 3 and index
// 3 to PurpleDialogs.
TEST_F(FormOptions, EachControlChangesExactlyItsField) {
    WriteAllPacks();
    struct Case {
        const char* Name;
        std::function<void(TFormOptions&)> Act;
        std::function<void(storage::TSettings&)> Expect;
    };
    const Case cases[] = {
        {"language", [](TFormOptions& f) { f.ComboBoxLan->setCurrentIndex(2); },
         [](storage::TSettings& s) { s.Language = 2; }},
        {"window size", [](TFormOptions& f) { f.ComboBoxWSize->setCurrentIndex(2); },
         [](storage::TSettings& s) { s.WindowSize = 3; }},
        {"multiplayer", [](TFormOptions& f) { f.CheckBoxNet->setChecked(true); },
         [](storage::TSettings& s) { s.NetGame = true; }},
        {"sound", [](TFormOptions& f) { f.CheckBox1->setChecked(false); },
         [](storage::TSettings& s) { s.Sound = false; }},
        {"music", [](TFormOptions& f) { f.CheckBox2->setChecked(false); },
         [](storage::TSettings& s) { s.Music = false; }},
        {"gif animation", [](TFormOptions& f) { f.CheckBox3->setChecked(false); },
         [](storage::TSettings& s) { s.GifAnimation = false; }},
        {"fly cards", [](TFormOptions& f) { f.CheckBox4->setChecked(false); },
         [](storage::TSettings& s) { s.FlyCards = false; }},
        {"red cursor", [](TFormOptions& f) { f.CheckBoxCur->setChecked(false); },
         [](storage::TSettings& s) { s.OwnCursor = false; }},
        {"new buttons", [](TFormOptions& f) { f.CheckBoxBut->setChecked(true); },
         [](storage::TSettings& s) { s.NewButtons = true; }},
        {"face design", [](TFormOptions& f) { f.ComboBox1->setCurrentIndex(1); },
         [](storage::TSettings& s) { s.CardPack = 1; }},
        {"back design", [](TFormOptions& f) { f.ComboBox2->setCurrentIndex(5); },
         [](storage::TSettings& s) { s.Deck = 5; }},
        {"always one back",
         [](TFormOptions& f) { f.RadioGroup2Items->button(1)->setChecked(true); },
         [](storage::TSettings& s) { s.DeckFixed = true; }},
        {"no jokers", [](TFormOptions& f) { f.CheckBox5->setChecked(true); },
         [](storage::TSettings& s) { s.NoJokers = true; }},
        {"quick game", [](TFormOptions& f) { f.CheckBox6->setChecked(true); },
         [](storage::TSettings& s) { s.QuickGame = true; }},
        {"duration", [](TFormOptions& f) { f.RadioGroup4Items->button(2)->setChecked(true); },
         [](storage::TSettings& s) { s.Duration = 5; }},
        {"font face",
         [](TFormOptions& f) {
             // ComboBoxFont picks which of the four fonts the face and scale controls edit. Index
             // 1 edits FontSmall, index 3 ScaleSpecial2, and index 0 the large font, as
             // DefaultRestoresAllFourFonts shows.
             f.ComboBoxFont->setCurrentIndex(1);
             f.FontComboBox1->setCurrentIndex(f.FontComboBox1->findText("DejaVu Sans"));
         },
         [](storage::TSettings& s) { s.FontSmall = "DejaVu Sans"; }},
        {"font scale",
         [](TFormOptions& f) {
             f.ComboBoxFont->setCurrentIndex(3);
             f.SpinEdit1->setValue(120);
         },
         [](storage::TSettings& s) { s.ScaleSpecial2 = 120; }},
        {"background picture", [](TFormOptions& f) { f.ComboBoxBG1->setCurrentIndex(0); },
         [](storage::TSettings& s) { s.Background = 1; }},
        {"background colour", [](TFormOptions& f) { f.ComboBoxBG2->setCurrentIndex(1); },
         [](storage::TSettings& s) { s.BackgroundColour = 1; }},
        {"save gif", [](TFormOptions& f) { f.CheckBoxSG1->setChecked(true); },
         [](storage::TSettings& s) { s.SaveGif = true; }},
        {"gif area", [](TFormOptions& f) { f.ComboBoxSG1->setCurrentIndex(1); },
         [](storage::TSettings& s) { s.GifArea = 2; }},
        {"gif delay", [](TFormOptions& f) { f.SpinEditSG1->setValue(250); },
         [](storage::TSettings& s) { s.GifDelay = 250; }},
        {"radio list from disk",
         [](TFormOptions& f) { f.RGRadioItems->button(1)->setChecked(true); },
         [](storage::TSettings& s) { s.RadioFromServer = false; }},
        {"menu design", [](TFormOptions& f) { f.ComboBoxD1->setCurrentIndex(1); },
         [](storage::TSettings& s) { s.MenuDesign = 1; }},
        {"table design", [](TFormOptions& f) { f.ComboBoxD2->setCurrentIndex(1); },
         [](storage::TSettings& s) { s.TableDesign = 1; }},
        {"purple dialogs", [](TFormOptions& f) { f.ComboBoxD3->setCurrentIndex(3); },
         [](storage::TSettings& s) { s.PurpleDialogs = true; }},
        {"grey concise", [](TFormOptions& f) { f.ComboBoxD3->setCurrentIndex(1); },
         [](storage::TSettings& s) { s.DialogDesign = 1; }},
        {"grey with ribbons", [](TFormOptions& f) { f.ComboBoxD3->setCurrentIndex(2); },
         [](storage::TSettings& s) { s.DialogDesign = 3; }},
        {"salute buttons", [](TFormOptions& f) { f.CheckBoxD1->setChecked(false); },
         [](storage::TSettings& s) { s.SaluteButtons = false; }},
        {"salute cards", [](TFormOptions& f) { f.CheckBoxD2->setChecked(false); },
         [](storage::TSettings& s) { s.SaluteCards = false; }},
        {"default fonts change nothing from the defaults",
         [](TFormOptions& f) { f.Button2->click(); }, [](storage::TSettings&) {}},
    };
    for (const Case& c : cases) {
        settings_ = storage::TSettings();
        storage::TSettings expected = settings_;
        c.Expect(expected);
        // missing_ is cleared for each case because a fallback would name a pack; calls_ is not
        // checked in this test.
        missing_.clear();
        TFormOptions form(Context());
        c.Act(form);
        EXPECT_EQ(Persisted(settings_), Persisted(expected)) << c.Name;
        EXPECT_TRUE(missing_.empty()) << c.Name;
    }
}

// Each change must add its named call to calls_; other calls may come with it.
TEST_F(FormOptions, ChangesReachTheMainWindow) {
    WriteAllPacks();
    struct Case {
        std::function<void(TFormOptions&)> Act;
        std::string Call;
    };
    const Case cases[] = {
        {[](TFormOptions& f) { f.ComboBoxLan->setCurrentIndex(1); }, "ApplyLanguage"},
        {[](TFormOptions& f) { f.ComboBoxWSize->setCurrentIndex(4); }, "ApplyWindowSize"},
        {[](TFormOptions& f) { f.CheckBoxNet->setChecked(true); }, "Effect0"},
        {[](TFormOptions& f) { f.CheckBox2->setChecked(false); }, "Effect1"},
        {[](TFormOptions& f) { f.CheckBox3->setChecked(false); }, "Effect2"},
        {[](TFormOptions& f) { f.CheckBoxCur->setChecked(false); }, "Effect3"},
        {[](TFormOptions& f) { f.CheckBoxBut->setChecked(true); }, "Effect4"},
        {[](TFormOptions& f) { f.SpinEdit1->setValue(90); }, "Effect5"},
        {[](TFormOptions& f) { f.ComboBox2->setCurrentIndex(5); }, "Reload0"},
        {[](TFormOptions& f) { f.ComboBoxBG1->setCurrentIndex(0); }, "Reload1"},
        {[](TFormOptions& f) { f.ComboBoxD1->setCurrentIndex(1); }, "Reload2"},
        {[](TFormOptions& f) { f.ComboBoxD2->setCurrentIndex(1); }, "Effect6"},
        {[](TFormOptions& f) { f.ComboBoxD3->setCurrentIndex(2); }, "Effect7"},
        {[](TFormOptions& f) { f.RGRadioItems->button(1)->setChecked(true); }, "Effect8"},
    };
    for (const Case& c : cases) {
        settings_ = storage::TSettings();
        calls_.clear();
        TFormOptions form(Context());
        c.Act(form);
        EXPECT_NE(std::find(calls_.begin(), calls_.end(), c.Call), calls_.end()) << c.Call;
    }
}

// SaveGif starts on, so the save box and the delay spin start enabled. The large window clears
// SaveGif and disables both. Going back to the small window enables the box again but leaves it
// unchecked and the area list disabled.
TEST_F(FormOptions, LargeWindowThenSmallWindowLeavesSaveGifOff) {
    settings_.SaveGif = true;
    TFormOptions form(Context());
    EXPECT_TRUE(form.CheckBoxSG1->isEnabled());
    EXPECT_TRUE(form.SpinEditSG1->isEnabled());
    form.ComboBoxWSize->setCurrentIndex(4); // "Large window"
    EXPECT_EQ(settings_.WindowSize, 5);
    EXPECT_FALSE(settings_.SaveGif);
    EXPECT_FALSE(form.CheckBoxSG1->isEnabled());
    EXPECT_FALSE(form.SpinEditSG1->isEnabled());
    form.ComboBoxWSize->setCurrentIndex(0); // "Small window"
    EXPECT_EQ(settings_.WindowSize, 1);
    EXPECT_FALSE(settings_.SaveGif);
    EXPECT_FALSE(form.CheckBoxSG1->isChecked());
    EXPECT_TRUE(form.CheckBoxSG1->isEnabled());
    EXPECT_FALSE(form.ComboBoxSG1->isEnabled());
}

// A 1024x768 screen leaves three sizes, with full screen at index 1 and the first average window
// at index 2.
TEST_F(FormOptions, SizeListOffersWhatTheScreenHolds) {
    TOptionsContext small = Context();
    small.ScreenSize = QSize(1024, 768);
    TFormOptions form(std::move(small));
    EXPECT_EQ(form.ComboBoxWSize->count(), 3);
    EXPECT_EQ(form.ComboBoxWSize->itemText(1), QString("Full screen"));
    EXPECT_EQ(form.ComboBoxWSize->itemText(2), QString("Average window 1"));
}

// With DeckFixed set, radio id 1 is shown. Animals forces id 2, clears DeckFixed and disables the
// other two choices. Chess then moves to id 0, leaves DeckFixed false and enables them again.
TEST_F(FormOptions, AnimalsForcesRandomAndChessTurnsItIntoChangingDecks) {
    WriteBackPack();
    settings_.DeckFixed = true;
    TFormOptions form(Context());
    EXPECT_EQ(form.RadioGroup2Items->checkedId(), 1);
    form.ComboBox2->setCurrentIndex(8); // "Animals"
    EXPECT_EQ(settings_.Deck, 8);
    EXPECT_FALSE(settings_.DeckFixed);
    EXPECT_EQ(form.RadioGroup2Items->checkedId(), 2);
    EXPECT_FALSE(form.RadioGroup2Items->button(0)->isEnabled());
    EXPECT_FALSE(form.RadioGroup2Items->button(1)->isEnabled());
    form.ComboBox2->setCurrentIndex(5); // "Chess"
    EXPECT_EQ(settings_.Deck, 5);
    EXPECT_FALSE(settings_.DeckFixed);
    EXPECT_EQ(form.RadioGroup2Items->checkedId(), 0);
    EXPECT_EQ(form.BacksPreview().pixel(20, 48), qRgb(20, 40, 90)); // the pack's first back
    EXPECT_TRUE(form.RadioGroup2Items->button(0)->isEnabled());
    EXPECT_TRUE(form.RadioGroup2Items->button(1)->isEnabled());
}

// No packs are written, so each unavailable design resets its list and its field to 0 and names
// its pack in missing_ once.
TEST_F(FormOptions, UnavailableDesignsFallBackToTheFirstItemAndNameTheirPackOnce) {
    TFormOptions form(Context());
    form.ComboBox1->setCurrentIndex(12); // its pack DadEdivo06A.dll is missing
    EXPECT_EQ(settings_.CardPack, 0);
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(missing_, std::vector<std::string>{"DadEdivo06A.dll"});
    missing_.clear();
    form.ComboBox2->setCurrentIndex(3); // DadEdivo06B.dll is missing
    EXPECT_EQ(settings_.Deck, 0);
    EXPECT_EQ(form.ComboBox2->currentIndex(), 0);
    EXPECT_EQ(missing_, std::vector<std::string>{"DadEdivo06B.dll"});
    missing_.clear();
    // Faces and backs of one missing pack: one message for the two.
    settings_.Deck = 3;
    // Face 35 and back 3 both come from DadEdivo06B.dll, so one message names that file and both
    // fields fall back.
    form.ComboBox1->setCurrentIndex(35);
    EXPECT_EQ(settings_.CardPack, 0);
    EXPECT_EQ(settings_.Deck, 0);
    EXPECT_EQ(missing_, std::vector<std::string>{"DadEdivo06B.dll"});
}

TEST_F(FormOptions, BackgroundFallsBackWithTheMissingFileMessage) {
    {
        TFormOptions form(Context());
        // Picture index 4 would store 5, but its pack is missing, so the choice becomes Background
        // 2 at index 1 with colour 0.
        form.ComboBoxBG1->setCurrentIndex(4);
        EXPECT_EQ(settings_.Background, 2);
        EXPECT_EQ(settings_.BackgroundColour, 0);
        EXPECT_EQ(form.ComboBoxBG1->currentIndex(), 1);
        EXPECT_EQ(form.ComboBoxBG2->currentIndex(), 0);
        EXPECT_EQ(missing_, std::vector<std::string>{"RudUrarO03.dll"});
    }
    // The purple menu has its own background: the choice is only stored.
    missing_.clear();
    settings_.MenuDesign = 1;
    TFormOptions form(Context());
    form.ComboBoxBG1->setCurrentIndex(4);
    EXPECT_EQ(settings_.Background, 5);
    EXPECT_TRUE(missing_.empty());
}

// Menu design 1 and table design 1 together disable both background lists; setting the menu design
// back to 0 enables them again.
TEST_F(FormOptions, BackgroundListsFollowTheDesigns) {
    WriteArtworkPack();
    settings_.MenuDesign = 1;
    TFormOptions form(Context());
    EXPECT_TRUE(form.ComboBoxBG1->isEnabled());
    form.ComboBoxD2->setCurrentIndex(1);
    EXPECT_FALSE(form.ComboBoxBG1->isEnabled());
    EXPECT_FALSE(form.ComboBoxBG2->isEnabled());
    form.ComboBoxD1->setCurrentIndex(0);
    EXPECT_TRUE(form.ComboBoxBG1->isEnabled());
    EXPECT_TRUE(form.ComboBoxBG2->isEnabled());
}

// Without the artwork pack, purple dialogs fall back to design 2 at index 0, with the 375-pixel
// height seen at startup. The purple menu and the purple table also fall back to 0.
TEST_F(FormOptions, DesignsWithoutTheArtworkPackFallBackToGreyTwo) {
    TFormOptions form(Context());
    form.ComboBoxD3->setCurrentIndex(3); // "Purple"
    EXPECT_FALSE(settings_.PurpleDialogs);
    EXPECT_EQ(settings_.DialogDesign, 2);
    EXPECT_EQ(form.ComboBoxD3->currentIndex(), 0);
    EXPECT_EQ(form.height(), 375);
    EXPECT_EQ(missing_, std::vector<std::string>{"VizIZerov1.dll"});
    missing_.clear();
    form.ComboBoxD1->setCurrentIndex(1); // the purple menu needs "BGLilu"
    EXPECT_EQ(settings_.MenuDesign, 0);
    EXPECT_EQ(form.ComboBoxD1->currentIndex(), 0);
    EXPECT_EQ(missing_, std::vector<std::string>{"VizIZerov1.dll"});
    form.ComboBoxD2->setCurrentIndex(1);
    EXPECT_EQ(settings_.TableDesign, 0);
    EXPECT_EQ(form.ComboBoxD2->currentIndex(), 0);
    // Without the pack the salute boxes are off and unchecked.
    EXPECT_FALSE(form.CheckBoxD1->isEnabled());
    EXPECT_FALSE(form.CheckBoxD1->isChecked());
    EXPECT_FALSE(form.CheckBoxD2->isEnabled());
    EXPECT_TRUE(settings_.SaluteButtons);
}

// The window height follows the dialog design: 375 by default, 400 for purple, 360 for index 1 and
// 410 for index 2. TimerDecor starts with purple dialogs and stops when gif animation is turned
// off.
TEST_F(FormOptions, DesignChangeRelaysTheWindow) {
    WriteArtworkPack();
    TFormOptions form(Context());
    EXPECT_EQ(form.size(), QSize(500, 375));
    EXPECT_FALSE(form.TimerDecor->isActive());
    form.ComboBoxD3->setCurrentIndex(3);
    EXPECT_TRUE(settings_.PurpleDialogs);
    EXPECT_EQ(form.size(), QSize(500, 400));
    EXPECT_TRUE(form.TimerDecor->isActive());
    // The button colour follows the dialog design as well.
    EXPECT_EQ(form.Button1->ColorSB(), button::TColorSB::DadEdivo);
    form.CheckBox3->setChecked(false); // "Gif-animation" stops the decoration too
    EXPECT_FALSE(form.TimerDecor->isActive());
    form.CheckBox3->setChecked(true);
    EXPECT_TRUE(form.TimerDecor->isActive());
    form.ComboBoxD3->setCurrentIndex(1);
    EXPECT_EQ(form.size(), QSize(500, 360));
    EXPECT_EQ(form.Button1->ColorSB(), button::TColorSB::WxlRed);
    form.ComboBoxD3->setCurrentIndex(2);
    EXPECT_EQ(form.size(), QSize(500, 410));
    EXPECT_TRUE(missing_.empty());
}

TEST_F(FormOptions, LanguageSwitchRelabelsOpenWindows) {
    QWidget other;
    auto* label = new QLabel(&other);
    label->setText(OptionsWord(kRowMusic, i18n::kEnglish));
    // The broadcast is one process-wide instance, so its counts are taken relative to before
    // rather than assumed to start empty.
    auto& broadcast = TLanguageBroadcast::Instance();
    const int before = broadcast.Count();
    broadcast.Subscribe(label, [label](i18n::Language language) {
        label->setText(OptionsWord(kRowMusic, language));
    });
    EXPECT_EQ(broadcast.Count(), before + 1);
    {
        TFormOptions form(Context());
        EXPECT_EQ(form.PageControl1->tabText(0), QString("General"));
        EXPECT_EQ(form.Button3->text(), QString("Speed=4"));
        // Index 1 is Russian. The setting, the applied language, the other window's label and the
        // form's own texts all change, and the size list keeps index 0 after being relabelled.
        form.ComboBoxLan->setCurrentIndex(1);
        EXPECT_EQ(settings_.Language, 1);
        EXPECT_EQ(language_, i18n::kRussian);
        EXPECT_EQ(label->text(), OptionsWord(kRowMusic, i18n::kRussian));
        EXPECT_EQ(form.PageControl1->tabText(0), OptionsWord(kRowGeneral, i18n::kRussian));
        EXPECT_EQ(form.CheckBox2->text(), OptionsWord(kRowMusic, i18n::kRussian));
        EXPECT_EQ(form.windowTitle(), OptionsWord(kRowOptions, i18n::kRussian));
        EXPECT_EQ(form.ComboBoxWSize->currentIndex(), 0);
        EXPECT_NE(std::find(calls_.begin(), calls_.end(), "ApplyLanguage"), calls_.end());
        // Deleting the subscribed label drops its subscription, so the later switch must not reach
        // it.
        delete label; // a window closing while another stays open
        EXPECT_EQ(broadcast.Count(), before);
        form.ComboBoxLan->setCurrentIndex(9); // Korean
        EXPECT_EQ(form.CheckBox1->text(), OptionsWord(kRowSound, i18n::kKorean));
    }
}

// The selected page outlives the form and is restored by the next form built.
TEST_F(FormOptions, ThePageShownLastIsShownAgain) {
    {
        TFormOptions form(Context());
        EXPECT_EQ(form.PageControl1->currentIndex(), TFormOptions::General);
        form.PageControl1->setCurrentIndex(TFormOptions::Fonts);
    }
    TFormOptions again(Context());
    EXPECT_EQ(again.PageControl1->currentIndex(), TFormOptions::Fonts);
}

// Among the files written here, only packs 5 and 9 count as present. Their buttons are disabled
// with light 50 and all others are enabled with 0. One pack may have buttons on several pages.
TEST_F(FormOptions, DownloadButtonsShowPresenceAndFailWithoutAService) {
    WriteArtworkPack();
    std::ofstream(work() / "VizIZerov1.dll") << "copy";
    std::ofstream(parent() / "ZazOdizo.rad") << "list";
    TFormOptions form(Context());
    for (int n = 1; n <= kPackCount; ++n) {
        const bool present = n == 5 || n == 9;
        for (button::TDadEdivoButton* b : form.DownloadButtons(n)) {
            EXPECT_EQ(b->isEnabled(), !present) << n;
            EXPECT_EQ(b->KLightSB(), present ? 50 : 0) << n;
        }
    }
    EXPECT_EQ(form.DownloadButtons(2).size(), 3u); // "06B" on Cards, Decks and DLL
    EXPECT_EQ(form.DownloadButtons(9).size(), 2u);
    EXPECT_TRUE(form.CheckBoxD1->isEnabled());

    // The default context has no download service, so pack 3 fails: WWrongs plays, Effect8 is
    // called and the button stays enabled.
    form.DownloadButtons(3).front()->click();
    EXPECT_EQ(sounds_, std::vector<std::string>{"WWrongs"});
    EXPECT_NE(std::find(calls_.begin(), calls_.end(), "Effect8"), calls_.end());
    EXPECT_TRUE(form.DownloadButtons(3).front()->isEnabled());

    // A pack arriving meanwhile is seen when its page is shown.
    std::ofstream(parent() / "RudUrarO03.dll") << "pack";
    form.PageControl1->setCurrentIndex(TFormOptions::BG);
    EXPECT_FALSE(form.DownloadButtons(3).front()->isEnabled());

    // With sound off, a failed download plays nothing.
    settings_.Sound = false;
    sounds_.clear();
    EXPECT_FALSE(form.DownloadPack(4));
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(FormOptions, SpeedButtonOpensTheSpeedWindowAndShowsTheNewSpeed) {
    TFormOptions form(Context());
    bool seen = false;
    // The button opens the speed window modally. This zero-delay timer runs inside the window's
    // event loop, sets speed 6 and accepts. An ASSERT here leaves only the lambda, so seen records
    // that the window was reached.
    QTimer::singleShot(0, [&seen] {
        auto* speed = dynamic_cast<flight::TFormSpeed*>(QApplication::activeModalWidget());
        ASSERT_NE(speed, nullptr);
        seen = true;
        speed->TrackBar1->setValue(6);
        speed->accept();
    });
    form.Button3->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(settings_.Speed, 6);
    EXPECT_EQ(form.Button3->text(), QString("Speed=6"));
}

TEST_F(FormOptions, DefaultRestoresAllFourFonts) {
    settings_.FontLarge = "DejaVu Serif";
    settings_.ScaleLarge = 70;
    settings_.FontSpecial2 = "DejaVu Sans";
    settings_.ScaleSpecial1 = 150;
    TFormOptions form(Context());
    EXPECT_EQ(form.FontComboBox1->currentText(), QString("DejaVu Serif"));
    EXPECT_EQ(form.SpinEdit1->value(), 70);
    // Restoring sets all four fonts and scales back to their defaults, so settings_ equals a
    // default TSettings. The editor, which shows the large font, then reads Comic Sans MS at 100.
    form.Button2->click();
    const storage::TSettings defaults;
    EXPECT_EQ(Persisted(settings_), Persisted(defaults));
    EXPECT_EQ(form.FontComboBox1->currentText(), QString("Comic Sans MS"));
    EXPECT_EQ(form.SpinEdit1->value(), 100);
}

// The preview holds four cards 63 pixels apart in a 260x96 image. They start at 0, 63, 126 and
// 189, so the last card spans 189 to 259 and is 71 pixels wide. Opaque pixels on row 48 mark each
// outline.
TEST_F(FormOptions, PreviewShowsFourCardsOfTheBuiltInDeck) {
    TFormOptions form(Context());
    const QImage& preview = form.Preview();
    ASSERT_EQ(preview.size(), QSize(260, 96));
    // Each card's black outline starts at its left edge; the last card ends at 259.
    for (int x : {0, 63, 126, 189}) {
        EXPECT_EQ(qAlpha(preview.pixel(x, 48)), 255) << x;
    }
    EXPECT_EQ(qAlpha(preview.pixel(259, 48)), 255);
}

} // namespace
} // namespace viz::options
