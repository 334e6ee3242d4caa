#pragma once
// TFormOptions: the Options window. Nine pages of controls, each writing
// its field of the settings the moment the user changes it; "Ok" and Esc
// only close the window. The page last shown is shown again at the next
// opening during the run.

#include "app/options/options_context.h"
#include "table/button/dad_edivo_button.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace viz::options {

// Creates the Options window and shows it modally. With SaluteButtons on the
// button's click effect runs first.
void ShowOptions(TOptionsContext context, QWidget* parent);

class TFormOptions : public QDialog {
public:
    explicit TFormOptions(TOptionsContext context, QWidget* parent = nullptr);
    ~TFormOptions() override;

    // Pages, in order.
    enum TPage : int { General, Cards, Decks, Game, Fonts, BG, SaveGames, DLL, Design };
    static constexpr int kPageCount = 9;
    // The page shown at the next opening during this run.
    static int RememberedPage();
    static void SetRememberedPage(int page);

    QTabWidget* PageControl1 = nullptr;
    button::TDadEdivoButton* Button1 = nullptr; // "Ok"

    // "General"
    QComboBox* ComboBoxLan = nullptr;
    QComboBox* ComboBoxWSize = nullptr;
    QCheckBox* CheckBoxNet = nullptr;
    QLabel* ImFlag = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // Sound
    QCheckBox* CheckBox2 = nullptr; // Music
    QCheckBox* CheckBox3 = nullptr; // Gif-animation
    QCheckBox* CheckBox4 = nullptr; // "Fly" cards
    QCheckBox* CheckBoxCur = nullptr;
    QCheckBox* CheckBoxBut = nullptr;
    button::TDadEdivoButton* Button3 = nullptr; // Speed=N
    button::TDadEdivoButton* Button4 = nullptr; // Passport

    // "Cards"
    QComboBox* ComboBox1 = nullptr;
    QLabel* Image1 = nullptr; // the face preview

    // "Decks"
    QComboBox* ComboBox2 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* RadioGroup2Items = nullptr;
    QLabel* ImageBacks = nullptr; // three backs of the chosen design

    // "Game"
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox5 = nullptr; // No Jokers
    QCheckBox* CheckBox6 = nullptr; // Quick game
    QGroupBox* RadioGroup4 = nullptr;
    QButtonGroup* RadioGroup4Items = nullptr;

    // "Fonts"
    QComboBox* ComboBoxFont = nullptr;
    QComboBox* FontComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    button::TDadEdivoButton* Button2 = nullptr; // Default
    QLabel* Label1 = nullptr;

    // "BG"
    QGroupBox* GroupBoxBG = nullptr;
    QComboBox* ComboBoxBG1 = nullptr;
    QComboBox* ComboBoxBG2 = nullptr;

    // "Save games"
    QGroupBox* GroupBoxSG = nullptr;
    QCheckBox* CheckBoxSG1 = nullptr;
    QComboBox* ComboBoxSG1 = nullptr;
    QLabel* LabelSG1 = nullptr;
    QSpinBox* SpinEditSG1 = nullptr;

    // "DLL"
    QGroupBox* RGRadio = nullptr;
    QButtonGroup* RGRadioItems = nullptr;

    // "Design"
    QGroupBox* GroupBoxD1 = nullptr;
    QComboBox* ComboBoxD1 = nullptr;
    QGroupBox* GroupBoxD2 = nullptr;
    QComboBox* ComboBoxD2 = nullptr;
    QGroupBox* GroupBoxD3 = nullptr;
    QComboBox* ComboBoxD3 = nullptr;
    QGroupBox* GroupBoxD4 = nullptr;
    QCheckBox* CheckBoxD1 = nullptr; // salute: buttons
    QCheckBox* CheckBoxD2 = nullptr; // salute: cards

    QTimer* TimerDecor = nullptr; // the purple design's 60 ms decoration

    // The download buttons of every page that fetch pack n (1..9).
    std::vector<button::TDadEdivoButton*> DownloadButtons(int n) const;

    // DownloadPack: fetches pack n into the parent of the working folder,
    // plays the outcome, refreshes the buttons and the radio list.
    bool DownloadPack(int n);
    // Enables exactly the download buttons whose file is absent; the salute
    // boxes follow the window-artwork pack.
    void RefreshDownloadButtons();

    // The preview of the chosen face design (four cards, 260 x 96).
    const QImage& Preview() const { return preview_; }
    // Three backs of the chosen back design (151 x 96).
    const QImage& BacksPreview() const { return backsPreview_; }
    // The window's background with its header, as last painted.
    QImage RenderBackground() const;
    int DesignInForce() const { return design_; }

    // Re-captions every control in the current language.
    void Relabel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TDownloadButton {
        button::TDadEdivoButton* Button;
        int Pack;
    };

    // Building.
    void BuildPages();
    QWidget* BuildGeneral();
    QWidget* BuildCards();
    QWidget* BuildDecks();
    QWidget* BuildGame();
    QWidget* BuildFonts();
    QWidget* BuildBG();
    QWidget* BuildSaveGames();
    QWidget* BuildDLL();
    QWidget* BuildDesign();
    button::TDadEdivoButton* MakeButton(QWidget* parent, const QRect& rect);
    button::TDadEdivoButton* MakeDownloadButton(QWidget* parent, const QRect& rect, int pack);
    void Connect();

    // Showing the settings (no field changes).
    void ShowSettings();
    void ShowWindowSizes();
    void FitTabs();
    void ShowFontEditors();
    void UpdateEnabling();
    void ShowSaluteBoxes();

    // Design.
    void LayOutForDesign();
    void LoadArtwork();
    void StyleControls();
    void DrawFlag();
    void AnimateDecoration();
    void DrawPreview();

    // Handlers: each writes its field, then does what the change asks.
    void ComboBoxLanChange();
    void ComboBoxWSizeChange();
    void CheckBoxNetClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBoxCurClick();
    void CheckBoxButClick();
    void Button3Click();
    void Button4Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void RadioGroup2Click(int item);
    void CheckBox5Click();
    void CheckBox6Click();
    void RadioGroup4Click(int item);
    void ComboBoxFontChange();
    void FontComboBox1Change();
    void SpinEdit1Change();
    void Button2Click();
    void ComboBoxBG1Change();
    void ComboBoxBG2Change();
    void BackgroundChange();
    void CheckBoxSG1Click();
    void ComboBoxSG1Change();
    void SpinEditSG1Change();
    void RGRadioClick(int item);
    void ComboBoxD1Change();
    void ComboBoxD2Change();
    void ComboBoxD3Change();
    void CheckBoxD1Click();
    void CheckBoxD2Click();
    void PageControl1Change();
    void TimerDecorTimer();

    // Checks and helpers.
    struct TCardsOutcome {
        int CardPack;
        int Deck;
    };
    TCardsOutcome ProbeCards(int cardPack, int deck);
    void CheckCardsAvailable();
    bool CheckDesignArtwork();
    void MissingFile(const std::string& packFile);
    void PlaySound(std::string_view name);
    void Effect(TOptionsEffect effect);
    void Reload(TPictureSet set);
    std::string& FaceField(int font);
    std::int32_t& ScaleField(int font);

    TOptionsContext context_;
    int design_ = 2; // 0 purple, else grey 1..3
    int headerHeight_ = 65;
    QImage jpeg_;   // purple background
    QImage title_;  // purple / grey 1 / grey 3 title picture
    QImage banner_; // grey 2 banner, grey 3 ribbon
    QImage icon_;   // "GIcon48Opt" (one frame or a strip)
    QImage preview_;
    QImage backsPreview_;
    int decorPhase_ = 0;
    bool showing_ = false; // controls are being set from the settings
    std::vector<TDownloadButton> downloads_;
};

} // namespace viz::options
