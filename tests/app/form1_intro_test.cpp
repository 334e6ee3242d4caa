// The intro's animation and the menu's GIF animations: the intro moves for a
// moment and then rests until a click or key ends it; the menu's GIFs step at
// their own pace from the main timer and show their frames over the table.

#include "app/assets_art.h"
#include "app/form1.h"
#include "app/menu/intro_animation.h"
#include "app/menu/menu_animation.h"
#include "app/menu/menu_gif.h"
#include "resources/builtin_pack.h"
#include "table/layout/geometry.h"
#include "table/render/table_renderer.h"
#include "table/resource_access.h"
#include "table/table_assets.h"
#include "tests/support/main_window_support.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

QImage IntroFrame(const TIntroAnimation& intro) {
    QImage image(760, 500, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&image);
    intro.Paint(painter, image.rect(), table::TFontSettings{}, QStringLiteral("Dorizi-Zizoro"),
                QStringLiteral("V 5.7f"));
    return image;
}

TEST(IntroAnimationTest, MovesUntilItsEndAndThenKeepsItsLastFrame) {
    TIntroAnimation intro;
    std::vector<QImage> frames;
    for (int time : {0, 300, 700, 1300, TIntroAnimation::kDurationMs}) {
        intro.SetTime(time);
        frames.push_back(IntroFrame(intro));
    }
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_NE(frames[i - 1], frames[i]) << "frame " << i;
    }
    EXPECT_TRUE(intro.Finished());
    // Past its end nothing changes any more.
    EXPECT_FALSE(intro.SetTime(TIntroAnimation::kDurationMs + 5000));
    EXPECT_EQ(IntroFrame(intro), frames.back());
}

TEST(IntroAnimationTest, ReportsAChangeOnlyWhenTheTimeMoves) {
    TIntroAnimation intro;
    EXPECT_FALSE(intro.SetTime(0));
    EXPECT_FALSE(intro.SetTime(-40)); // a clock going back stays at the start
    EXPECT_TRUE(intro.SetTime(20));
    EXPECT_FALSE(intro.SetTime(20));
    EXPECT_FALSE(intro.Finished());
    EXPECT_TRUE(intro.SetTime(TIntroAnimation::kDurationMs * 10));
    EXPECT_EQ(intro.Time(), TIntroAnimation::kDurationMs);
}

TEST(IntroAnimationTest, TheVersionLabelComesAtTheEnd) {
    // The label's corner of the window stays empty until the last stage.
    TIntroAnimation intro;
    const QRect corner(560, 440, 200, 60);
    const QImage blank = IntroFrame(intro).copy(corner);
    intro.SetTime(1000);
    EXPECT_EQ(IntroFrame(intro).copy(corner), blank);
    intro.SetTime(TIntroAnimation::kDurationMs);
    EXPECT_NE(IntroFrame(intro).copy(corner), blank);
}

// ---------------------------------------------------------------- menu GIFs

QByteArray BuiltinGif(const char* name) {
    const table::TResources resources(fs::current_path(), fs::current_path(),
                                      resources::BuiltinPackImage());
    std::span<const std::uint8_t> bytes;
    pe::ModuleOpenResult pack;
    if (!resources.findBytes(pe::GifType(), name, "", bytes, pack).ok()) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// A picture control with a plain background on its canvas.
struct TGifPlace {
    QWidget window;
    table::TImageControl* control = new table::TImageControl(&window);
    TGifPlace() {
        control->Place(QRect(0, 0, 160, 200));
        control->Canvas().fill(QColor(10, 90, 30));
    }
};

TEST(MenuGifTest, StepsAtTheGifsOwnPace) {
    const QByteArray gif = BuiltinGif("GifMenu1");
    ASSERT_FALSE(gif.isEmpty());
    TGifPlace place;
    TMenuGif menuGif;
    menuGif.SetBytes(gif);
    menuGif.Start(*place.control, 1000);
    ASSERT_GT(menuGif.FrameCount(), 1);
    const QImage first = place.control->Canvas().copy();
    // The delivered animation shows each frame for 100 ms.
    EXPECT_FALSE(menuGif.Step(*place.control, 1020));
    EXPECT_FALSE(menuGif.Step(*place.control, 1099));
    EXPECT_EQ(menuGif.Frame(), 0);
    EXPECT_TRUE(menuGif.Step(*place.control, 1100));
    EXPECT_EQ(menuGif.Frame(), 1);
    EXPECT_NE(place.control->Canvas(), first);
    // A late tick does not shorten the next frame's time beyond its lateness.
    EXPECT_TRUE(menuGif.Step(*place.control, 1215));
    EXPECT_FALSE(menuGif.Step(*place.control, 1299));
    EXPECT_TRUE(menuGif.Step(*place.control, 1300));
    // After a long stall (a modal window) it goes on by one frame, not a burst.
    EXPECT_TRUE(menuGif.Step(*place.control, 60000));
    EXPECT_FALSE(menuGif.Step(*place.control, 60020));
    // It wraps around to its first frame.
    std::int64_t now = 60000;
    while (menuGif.Frame() != 0) {
        now += 100;
        ASSERT_TRUE(menuGif.Step(*place.control, now));
    }
    EXPECT_EQ(place.control->Canvas().convertToFormat(QImage::Format_RGB32),
              first.convertToFormat(QImage::Format_RGB32));
}

// A 2 x 1 GIF of two frames: pixel 0 transparent in both, pixel 1 red for
// 300 ms, then blue for 50 ms.
QByteArray TwoFrameGif() {
    const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x81, 0, 0,
        // Palette: black (the transparent index), red, blue, black.
        0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0,
        // Looping.
        0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        // Frame 1: 30 hundredths, index 0 transparent; pixels 0, 1.
        0x21, 0xF9, 4, 0x05, 30, 0, 0, 0, 0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x0A, 0,
        // Frame 2: 5 hundredths; pixels 0, 2.
        0x21, 0xF9, 4, 0x05, 5, 0, 0, 0, 0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x84, 0x0A, 0,
        0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(MenuGifTest, TransparentPixelsShowTheBackgroundAndDelaysAreKept) {
    TGifPlace place;
    TMenuGif menuGif;
    menuGif.SetBytes(TwoFrameGif());
    menuGif.Start(*place.control, 0);
    ASSERT_EQ(menuGif.FrameCount(), 2);
    const QColor background(10, 90, 30);
    EXPECT_EQ(place.control->Canvas().pixelColor(0, 0), background);
    EXPECT_EQ(place.control->Canvas().pixelColor(1, 0), QColor(255, 0, 0));
    EXPECT_EQ(place.control->Canvas().pixelColor(80, 100), background);
    EXPECT_FALSE(menuGif.Step(*place.control, 290));
    EXPECT_TRUE(menuGif.Step(*place.control, 300));
    EXPECT_EQ(place.control->Canvas().pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_EQ(place.control->Canvas().pixelColor(0, 0), background);
    // The short frame is shown for the shortest time a tick allows (the
    // delays below 20 ms count as 100 ms, as browsers do; 50 ms is kept).
    EXPECT_FALSE(menuGif.Step(*place.control, 340));
    EXPECT_TRUE(menuGif.Step(*place.control, 350));
    EXPECT_EQ(menuGif.Frame(), 0);
}

TEST(MenuGifTest, DamagedOrMissingBytesLeaveTheBackground) {
    const QByteArray gif = BuiltinGif("GifMenu1");
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("GIF89a"), gif.left(40), QByteArray(500, '\xff')}) {
        TGifPlace place;
        const QImage background = place.control->Canvas().copy();
        TMenuGif menuGif;
        menuGif.SetBytes(bytes);
        menuGif.Start(*place.control, 0);
        EXPECT_LE(menuGif.FrameCount(), 1);
        EXPECT_FALSE(menuGif.Step(*place.control, 10000));
        if (menuGif.FrameCount() == 0) {
            EXPECT_EQ(place.control->Canvas(), background);
        }
    }
}

// ---------------------------------------------------------------- menu tiles

// The menu's tiles over a table background whose every pixel differs.
class MenuTilesTest : public ::testing::Test {
protected:
    MenuTilesTest() {
        renderer_.SetGeometry(layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true));
        renderer_.SetBackground(Gradient(0));
        const auto places = TMenuAnimation::TilePlaces(QRect(60, 30, 100, 200));
        const auto right = TMenuAnimation::TilePlaces(QRect(600, 30, 100, 200));
        for (int i = 0; i < 6; ++i) {
            owned_[i] = std::make_unique<table::TImageControl>(&window_);
            owned_[i]->Place(i < 3 ? places[i] : right[i - 3]);
            tiles_[i] = owned_[i].get();
        }
    }

    static QImage Gradient(int shift) {
        QImage image(760, 500, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qRgb((x + shift) % 256, y % 256, (x / 3 + y) % 256));
            }
        }
        return image;
    }

    // What a newly made animation shows in its first step.
    std::array<QImage, 6> FirstStep() {
        TMenuAnimation fresh(resources_);
        fresh.StepTiles(tiles_, renderer_);
        std::array<QImage, 6> shown;
        for (int i = 0; i < 6; ++i) {
            shown[i] = tiles_[i]->Canvas().convertToFormat(QImage::Format_RGB32);
        }
        return shown;
    }

    table::TResources resources_{fs::current_path(), fs::current_path(),
                                 resources::BuiltinPackImage()};
    storage::TSettings settings_;
    table::TTableAssets assets_{resources_, settings_, {}};
    TAssetsArt art_{assets_};
    table::TTableRenderer renderer_{art_, art_};
    QWidget window_;
    std::array<std::unique_ptr<table::TImageControl>, 6> owned_;
    TMenuAnimation::TTiles tiles_{};
};

TEST_F(MenuTilesTest, AMovedTileOrANewBackgroundIsShownAtOnce) {
    TMenuAnimation animation(resources_);
    // A whole cycle: back at phase 0.
    for (int step = 0; step < 6; ++step) {
        animation.StepTiles(tiles_, renderer_);
    }
    ASSERT_EQ(animation.Phase(), 0);
    const std::array<QImage, 6> before = FirstStep();

    tiles_[1]->Place(QRect(300, 200, TMenuAnimation::kTileWidth, TMenuAnimation::kTileHeight));
    const std::array<QImage, 6> moved = FirstStep();
    animation.StepTiles(tiles_, renderer_);
    EXPECT_NE(moved[1], before[1]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tiles_[i]->Canvas().convertToFormat(QImage::Format_RGB32), moved[i])
            << "tile " << i;
    }

    for (int step = 1; step < 6; ++step) {
        animation.StepTiles(tiles_, renderer_);
    }
    renderer_.SetBackground(Gradient(77));
    const std::array<QImage, 6> repainted = FirstStep();
    animation.StepTiles(tiles_, renderer_);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(repainted[i], moved[i]) << "tile " << i;
        EXPECT_EQ(tiles_[i]->Canvas().convertToFormat(QImage::Format_RGB32), repainted[i])
            << "tile " << i;
    }
}

TEST_F(MenuTilesTest, TheSixPhasesFollowTheirCycle) {
    // Left tile k + 1 in one phase shows the frame that left tile k shows in
    // the next; over one background colour the two pictures are the same.
    QImage plain(760, 500, QImage::Format_RGB32);
    plain.fill(QColor(0, 96, 48));
    renderer_.SetBackground(plain);
    TMenuAnimation animation(resources_);
    std::vector<std::array<QImage, 6>> shown;
    for (int step = 0; step < 7; ++step) {
        animation.StepTiles(tiles_, renderer_);
        std::array<QImage, 6> now;
        for (int i = 0; i < 6; ++i) {
            now[i] = tiles_[i]->Canvas().convertToFormat(QImage::Format_RGB32);
        }
        shown.push_back(now);
    }
    for (int phase = 0; phase < 5; ++phase) {
        EXPECT_EQ(shown[phase][1], shown[phase + 1][0]) << "phase " << phase;
        EXPECT_EQ(shown[phase][2], shown[phase + 1][1]) << "phase " << phase;
        EXPECT_NE(shown[phase][0], shown[phase + 1][0]) << "phase " << phase;
    }
    // Right tiles, phase 0: frames 2, 0, 3; phase 2: 0, 1, 4.
    EXPECT_EQ(shown[0][3], shown[0][2]);
    EXPECT_EQ(shown[0][4], shown[0][0]);
    EXPECT_EQ(shown[2][3], shown[0][0]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(shown[6][i], shown[0][i]) << "tile " << i;
    }
}

// ---------------------------------------------------------------- the window

class Form1IntroTest : public test::MainWindowTest {
protected:
};

TEST_F(Form1IntroTest, TheIntroMovesThenRestsAndAClickOrKeyEndsIt) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "click");
        TForm1 form(dir_, test::QuickFormEnvironment());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        const QImage start = form.grab().toImage();
        QTest::qWait(300);
        EXPECT_NE(form.grab().toImage(), start) << "the intro did not move";
        // Over: the picture stays as it is.
        QTest::qWait(TIntroAnimation::kDurationMs);
        const QImage rest = form.grab().toImage();
        QTest::qWait(200);
        EXPECT_EQ(form.grab().toImage(), rest);
        EXPECT_TRUE(form.IntroShown());
        if (byKey) {
            QTest::keyClick(&form, Qt::Key_Space);
        } else {
            QTest::mouseClick(&form, Qt::LeftButton);
        }
        EXPECT_FALSE(form.IntroShown());
        EXPECT_TRUE(form.MenuShown());
        form.close();
    }
}

TEST_F(Form1IntroTest, AClickDuringTheAnimationEndsTheIntro) {
    TForm1 form(dir_, test::QuickFormEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QTest::qWait(100);
    QTest::mouseClick(&form, Qt::LeftButton);
    EXPECT_TRUE(form.MenuShown());
    // The menu's own animation runs on: its GIFs step.
    auto* gif = form.findChild<table::TImageControl*>(QStringLiteral("RxGIFAn1"));
    ASSERT_NE(gif, nullptr);
    EXPECT_TRUE(gif->isVisible());
    const QImage before = gif->Canvas().copy();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gif->Canvas() != before; }, 1000));
    form.close();
}

} // namespace
} // namespace viz::app
