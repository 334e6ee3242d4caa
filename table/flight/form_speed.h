#pragma once
// The "Choice of speed" window: a track bar 1..6 that sets the card flight
// speed at once, an "Ok" button, and a 48 x 48 icon animated at a rate tied
// to the speed. It follows the dialog design in force.

#include "storage/settings.h"
#include "table/button/dad_edivo_button.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <string_view>

class QLabel;
class QSlider;
class QTimer;

namespace viz::flight {

// The pictures the window uses.
struct TSpeedFormArt {
    // A PNG of the program's own resources ("GCap300", "GLenta280x090");
    // a null image when absent.
    std::function<QImage(std::string_view name)> BuiltinPng;
    // PNG and JPEG window artwork of "VizIZerov1.dll"; a null image when the
    // pack or the picture is missing.
    std::function<QImage(std::string_view name)> ArtworkPng;
    std::function<QImage(std::string_view name)> ArtworkJpeg;
    // Shows the missing-file message for the window-artwork pack.
    std::function<void()> ArtworkMissing;
};

struct TSpeedFormContext {
    storage::TSettings& Settings;
    TSpeedFormArt Art;
    // The click effect of "Ok" (the caller checks SaluteButtons).
    std::function<void()> ClickEffect;
    // Told at once whenever the track bar moves.
    std::function<void(int speed)> SpeedChanged;
};

class TFormSpeed : public QDialog {
public:
    explicit TFormSpeed(TSpeedFormContext context, QWidget* parent = nullptr);

    static constexpr int kClientWidth = 340;
    static constexpr int kIconLeft = 55;
    static constexpr int kIconTop = 138;
    static constexpr int kIconFrames = 10;

    // Client height of the design in force (260, 275, 295 for the grey
    // designs 1..3).
    static int ClientHeight(bool purple, int dialogDesign, int backgroundHeight);
    // The icon's frame interval at a speed, in milliseconds.
    static int IconInterval(int speed);

    QSlider* TrackBar1 = nullptr;
    QLabel* Label1 = nullptr;
    button::TDadEdivoButton* Button1 = nullptr; // "Ok"
    QTimer* Timer1 = nullptr;                   // the icon animation

    int IconFrame() const { return iconFrame_; }
    // The window's background picture (design, header and tick numbers).
    const QImage& Background() const { return background_; }

    void TrackBar1Change();
    void Button1Click();
    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyDesign();
    void BuildBackground();
    int TickX(int value) const;

    TSpeedFormContext context_;
    bool purple_ = false;
    int design_ = 2;
    QImage jpeg_;
    QImage headerPicture_;
    QImage banner_;
    QImage iconStrip_;
    QImage background_;
    QColor textColour_;
    int iconFrame_ = 0;
};

// The caption of the Options button that opens the window: "Speed=4".
QString SpeedButtonCaption(std::string_view speedWord, int speed);

} // namespace viz::flight
