/*
 * Tests the speed dialog TFormSpeed, built from settings, art loaders, an effect callback and a
 * speed callback. FakeArt supplies loaders that return solid or striped images and record every
 * name asked for, so each test can tell from names and pixel colours which picture the form chose.
 * The form writes the chosen speed and, when the artwork is missing, the dialog design back into
 * the settings it was given. Its timer steps an icon strip frame by frame, and OK runs the effect
 * callback and accepts the dialog.
 */
#include "qt_app.h"
#include "resources/builtin_pack.h"
#include "table/flight/form_speed.h"
#include "table/resource_access.h"

#include <QDir>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace viz::flight {
namespace {

// A single colour for each source lets a pixel check tell which picture was drawn.
QImage Solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// Window artwork that is all there, recording what was asked for.
struct FakeArt {
    // Names in the order they were requested. JPEG requests are prefixed with "jpeg:" so the tests
    // can tell the two formats apart.
    std::vector<std::string> asked;
    // When false, every artwork loader returns a null QImage, so the artwork pack appears absent.
    bool packThere = true;
    // Counts the calls to ArtworkMissing.
    int missing = 0;

    // The loaders capture this, so the FakeArt must outlive any form built from them. Builtin
    // "GCap300" is the red 300x64 banner, and every other builtin name gets a blue image.
    TSpeedFormArt Art() {
        TSpeedFormArt art;
        art.BuiltinPng = [](std::string_view name) {
            return name == "GCap300" ? Solid(300, 64, QColor(150, 20, 30))
                                     : Solid(280, 90, QColor(30, 60, 160));
        };
        art.ArtworkPng = [this](std::string_view name) {
            asked.emplace_back(name);
            if (!packThere) {
                return QImage();
            }
            if (name == "GIcon48Speed") {
                // Ten 48-pixel frames side by side, where frame i has red 20 * i, so a sampled
                // pixel shows which frame is on screen.
                QImage strip(480, 48, QImage::Format_ARGB32);
                for (int i = 0; i < 10; ++i) {
                    QPainter p(&strip);
                    p.fillRect(48 * i, 0, 48, 48, QColor(20 * i, 100, 200));
                }
                return strip;
            }
            return Solid(340, 90, QColor(90, 0, 120));
        };
        art.ArtworkJpeg = [this](std::string_view name) {
            asked.emplace_back(std::string("jpeg:") + std::string(name));
            return packThere ? Solid(340, 280, QColor(60, 0, 80)) : QImage();
        };
        art.ArtworkMissing = [this] { ++missing; };
        return art;
    }
};

class FormSpeedTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    // Passed into each form, which writes its changes back here for the tests to read.
    storage::TSettings settings;
    FakeArt art;
};

// Speed 4 starts the timer at 65 ms. Moving the slider updates settings.Speed and the callback at
// once, without OK, and retimes the icon: 25 ms at 6 and 110 ms at 1.
TEST_F(FormSpeedTest, TrackBarSetsTheSpeedAtOnce) {
    settings.Speed = 4;
    int told = 0;
    TFormSpeed form({settings, art.Art(), {}, [&](int s) { told = s; }});
    EXPECT_EQ(form.TrackBar1->value(), 4);
    EXPECT_EQ(form.Timer1->interval(), 65);
    form.TrackBar1->setValue(6);
    EXPECT_EQ(settings.Speed, 6);
    EXPECT_EQ(told, 6);
    EXPECT_EQ(form.Timer1->interval(), 25);
    form.TrackBar1->setValue(1);
    EXPECT_EQ(settings.Speed, 1);
    EXPECT_EQ(form.Timer1->interval(), 110);
}

TEST_F(FormSpeedTest, IconIntervalsAndHeights) {
    const int intervals[] = {110, 95, 80, 65, 40, 25};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(TFormSpeed::IconInterval(s), intervals[s - 1]);
    }
    // The client height grows with the design number: 260, 275 and 295 for designs 1 to 3.
    EXPECT_EQ(TFormSpeed::ClientHeight(false, 1, 0), 260);
    EXPECT_EQ(TFormSpeed::ClientHeight(false, 2, 0), 275);
    EXPECT_EQ(TFormSpeed::ClientHeight(false, 3, 0), 295);
    EXPECT_EQ(SpeedButtonCaption("Speed", 4), QString("Speed=4"));
}

TEST_F(FormSpeedTest, DesignsPickTheirPicturesAndSizes) {
    settings.PurpleDialogs = false;
    // With Language 1 the builtin-design pictures carry the "Rus" suffix: "SpeedRus" for design 1
    // and "GFormSpeedRus" for design 3.
    settings.Language = 1; // Russian pictures
    settings.DialogDesign = 1;
    {
        TFormSpeed form({settings, art.Art(), {}, {}});
        EXPECT_EQ(form.size(), QSize(340, 260));
        EXPECT_EQ(art.asked.front(), "SpeedRus");
        EXPECT_EQ(form.Button1->ColorSB(), button::TColorSB::WxlRed);
        EXPECT_EQ(form.Button1->height(), 45);
        EXPECT_TRUE(form.Timer1->isActive());
    }
    settings.DialogDesign = 3;
    art.asked.clear();
    {
        TFormSpeed form({settings, art.Art(), {}, {}});
        EXPECT_EQ(form.size(), QSize(340, 295));
        EXPECT_EQ(art.asked.front(), "GFormSpeedRus");
    }
    settings.PurpleDialogs = true;
    settings.NewButtons = true;
    art.asked.clear();
    {
        TFormSpeed form({settings, art.Art(), {}, {}});
        // The purple dialog asks first for the JPEG "GFormSpeed", without the suffix even though
        // Language is still 1.
        EXPECT_EQ(art.asked.front(), "jpeg:GFormSpeed");
        EXPECT_EQ(form.Button1->ColorSB(), button::TColorSB::DadEdivo);
        EXPECT_EQ(form.Button1->FontColor(), QColor(0xC8, 0xAF, 0x32));
        EXPECT_TRUE(form.Button1->Nata());
        // (200, 270) lies inside the 340x280 JPEG, so its purple shows through.
        EXPECT_EQ(form.Background().pixel(200, 270), qRgb(60, 0, 80)); // the JPEG
    }
    // Every loader returned an image, so nothing was reported missing.
    EXPECT_EQ(art.missing, 0);
}

// Without the pack the form reports once, rewrites the settings to the non-purple design 2 and
// takes design 2's height of 275. The background then comes from the builtin red banner, and the
// timer stays idle.
TEST_F(FormSpeedTest, MissingArtworkFallsBackToTheBanner) {
    settings.PurpleDialogs = true;
    art.packThere = false;
    TFormSpeed form({settings, art.Art(), {}, {}});
    EXPECT_EQ(art.missing, 1);
    EXPECT_FALSE(settings.PurpleDialogs);
    EXPECT_EQ(settings.DialogDesign, 2);
    EXPECT_EQ(form.size(), QSize(340, 275));
    EXPECT_EQ(QColor(form.Background().pixel(25, 40)).red(), 150); // the banner
    EXPECT_FALSE(form.Timer1->isActive());                         // no icon strip to animate
}

TEST_F(FormSpeedTest, IconStepsThroughItsFramesAndOkCloses) {
    int effects = 0;
    TFormSpeed form({settings, art.Art(), [&] { ++effects; }, {}});
    // Twelve ticks over ten frames wrap round to frame 2, whose red is 20 * 2 = 40.
    for (int i = 0; i < 12; ++i) {
        form.Timer1Timer();
    }
    EXPECT_EQ(form.IconFrame(), 2);
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(TFormSpeed::kIconLeft + 5, TFormSpeed::kIconTop + 5)),
              QColor(40, 100, 200));
    // The screenshot goes to the folder in VIZ_ARTEFACTS if it is set, and otherwise to the
    // temporary folder.
    const char* folder = std::getenv("VIZ_ARTEFACTS");
    shot.save(QDir(folder ? QString::fromLocal8Bit(folder) : QDir::tempPath())
                  .filePath("form_speed.png"));
    form.show();
    // OK runs the effect callback once, accepts the dialog and hides it.
    form.Button1->click();
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormSpeedTest, ProgramsOwnBannerAndButtonWithoutTheArtworkPack) {
    // Both folders are absent, so only the builtin pack image can supply pictures, and no artwork
    // loaders are set.
    const table::TResources resources("/nonexistent", "/nonexistent",
                                      resources::BuiltinPackImage());
    TSpeedFormArt own;
    own.BuiltinPng = [&resources](std::string_view name) {
        table::TPngImage png;
        table::LoadPng(resources.builtin(), name, png);
        return png.Image;
    };
    settings.DialogDesign = 2;
    settings.Speed = 2;
    TFormSpeed form({settings, own, {}, {}});
    const QImage shot = form.grab().toImage();
    // (170, 40) falls on the banner, so it must differ from the plain light grey.
    EXPECT_NE(QColor(shot.pixel(170, 40)), QColor(240, 240, 240)); // the banner is drawn
    const char* folder = std::getenv("VIZ_ARTEFACTS");
    EXPECT_TRUE(shot.save(QDir(folder ? QString::fromLocal8Bit(folder) : QDir::tempPath())
                              .filePath("form_speed_builtin.png")));
}

} // namespace
} // namespace viz::flight
