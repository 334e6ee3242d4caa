// The artwork of the LAN setup windows in every dialog design: the welcome
// dialog's header pictures and its animated picture "GPw", the waiting
// window's background "GFormWait" and animated picture, and the fall-back to
// grey design 2 with the missing-file message when the artwork pack is
// missing.

#include "app/dialogs/password_dialog.h"
#include "app/lan/form_wait.h"
#include "app/lan/lan_hooks.h"
#include "resources/builtin_pack.h"
#include "table/resource_access.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::app {
namespace {

namespace fs = std::filesystem;

QImage Plain(QColor colour, QSize size = {40, 30}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The program's own GIF "GPw".
QByteArray BuiltinGif(std::string_view name) {
    const fs::path dir = fs::temp_directory_path();
    const table::TResources resources(dir, dir, resources::BuiltinPackImage());
    std::span<const std::uint8_t> bytes;
    pe::ModuleOpenResult keep;
    if (!resources.findBytes(pe::GifType(), name, "", bytes, keep).ok()) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

struct DesignCase {
    bool Purple;
    int Design;
    bool Lan;
    std::vector<std::string> Backgrounds; // JPEGs the dialog asks for
    std::vector<std::string> Pictures;    // PNGs the dialog asks for
};

TEST(WelcomeArt, EveryDesignShowsItsHeaderArtworkAndTheAnimatedPicture) {
    const DesignCase cases[] = {
        {true, 2, false, {"GFormPw"}, {"GFormPwEng"}},
        {true, 2, true, {"GFormPwL"}, {"GFormPwEng"}},
        {false, 1, false, {}, {"Pw"}},
        {false, 1, true, {}, {"Pw"}},
        {false, 2, false, {}, {}},
        {false, 2, true, {}, {}},
        {false, 3, false, {}, {"GFormPwEng"}},
        {false, 3, true, {}, {"GFormPwEng"}},
    };
    for (const DesignCase& c : cases) {
        for (const bool animate : {true, false}) {
            SCOPED_TRACE(testing::Message() << "purple " << c.Purple << " design " << c.Design
                                            << " lan " << c.Lan << " animate " << animate);
            storage::TSettings settings;
            settings.PurpleDialogs = c.Purple;
            settings.DialogDesign = static_cast<std::uint8_t>(c.Design);
            settings.NetGame = c.Lan;
            settings.GifAnimation = animate;
            storage::TClubState club;
            club.PlayerSlot = 6;
            TPasswordContext context(settings, club, fs::temp_directory_path());
            std::vector<std::string> backgrounds;
            std::vector<std::string> pictures;
            int missing = 0;
            context.Art.WindowBackground = [&](std::string_view name) {
                backgrounds.emplace_back(name);
                return Plain(QColor(90, 0, 140));
            };
            context.Art.WindowArtwork = [&](std::string_view name) {
                pictures.emplace_back(name);
                return Plain(QColor(200, 160, 40));
            };
            context.Art.ArtworkMissing = [&] { ++missing; };
            context.Art.BuiltinGif = BuiltinGif;
            if (c.Lan) {
                context.Lan.StartAndWait = [](const TLanSetupRequest&) { return false; };
                context.Lan.OwnAddresses = [] { return std::vector<TOwnAddress>{}; };
            }
            TFormPassword dialog(context);
            EXPECT_EQ(missing, 0);
            EXPECT_EQ(settings.PurpleDialogs, c.Purple);
            EXPECT_EQ(settings.DialogDesign, c.Design);
            EXPECT_EQ(backgrounds, c.Backgrounds);
            EXPECT_EQ(pictures, c.Pictures);

            QLabel* picture = dialog.Picture();
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(picture->movie(), nullptr);
            EXPECT_TRUE(picture->isVisibleTo(&dialog));
            EXPECT_EQ(picture->movie()->state() == QMovie::Running, animate);
            if (!animate) {
                EXPECT_EQ(picture->movie()->currentFrameNumber(), 0);
            }
            // Inside the window, clear of every other control.
            const QRect area = picture->geometry();
            EXPECT_TRUE(dialog.rect().contains(area)) << area.x() << "," << area.y();
            for (QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != picture && other->isVisibleTo(&dialog)) {
                    EXPECT_FALSE(area.intersects(other->geometry()))
                        << other->metaObject()->className() << " " << other->x() << ","
                        << other->y();
                }
            }
            // The addresses, once shown, stay clear of it too.
            if (c.Lan) {
                for (QLineEdit* box : dialog.AddressBoxes()) {
                    EXPECT_FALSE(area.intersects(box->geometry()));
                }
            }
        }
    }
}

TEST(WelcomeArt, TheWideLanBackgroundFallsBackToTheNarrowOne) {
    storage::TSettings settings;
    settings.PurpleDialogs = true;
    settings.NetGame = true;
    storage::TClubState club;
    club.PlayerSlot = 6;
    TPasswordContext context(settings, club, fs::temp_directory_path());
    std::vector<std::string> asked;
    context.Art.WindowBackground = [&](std::string_view name) {
        asked.emplace_back(name);
        return name == "GFormPw" ? Plain(QColor(90, 0, 140)) : QImage();
    };
    context.Art.WindowArtwork = [](std::string_view) { return QImage(); };
    context.Lan.StartAndWait = [](const TLanSetupRequest&) { return false; };
    TFormPassword dialog(context);
    EXPECT_EQ(asked, (std::vector<std::string>{"GFormPwL", "GFormPw"}));
    EXPECT_TRUE(settings.PurpleDialogs);
}

struct WaitCase {
    bool Purple;
    int Design;
    bool PackThere;
    bool Background;  // the window shows "GFormWait"
    int Missing;      // missing-file messages
    bool PurpleAfter; // the settings afterwards
    int DesignAfter;
};

TEST(WaitArt, TheWaitingWindowShowsGFormWaitInEveryDesignAndFallsBackWithoutThePack) {
    const WaitCase cases[] = {
        {true, 2, true, true, 0, true, 2},     {false, 1, true, true, 0, false, 1},
        {false, 2, true, true, 0, false, 2},   {false, 3, true, true, 0, false, 3},
        {true, 3, false, false, 1, false, 2},  {false, 1, false, false, 1, false, 2},
        {false, 2, false, false, 0, false, 2}, {false, 3, false, false, 0, false, 3},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "purple " << c.Purple << " design " << c.Design << " pack " << c.PackThere);
        storage::TSettings settings;
        settings.PurpleDialogs = c.Purple;
        settings.DialogDesign = static_cast<std::uint8_t>(c.Design);
        int missing = 0;
        std::vector<std::string> asked;
        TLanSetupEnvironment environment;
        environment.Settings = &settings;
        environment.WaitArtwork = [&] {
            return c.PackThere ? Plain(QColor(90, 0, 140), {540, 70}) : QImage();
        };
        environment.ArtworkMissing = [&] { ++missing; };
        const TWaitLook look = WaitLookFor(environment);
        EXPECT_EQ(!look.Background.isNull(), c.Background);
        EXPECT_EQ(missing, c.Missing);
        EXPECT_EQ(settings.PurpleDialogs, c.PurpleAfter);
        EXPECT_EQ(settings.DialogDesign, c.DesignAfter);
        EXPECT_EQ(look.Purple, c.PurpleAfter);
    }
}

TEST(WaitArt, TheWindowPaintsItsArtworkAndRunsItsPictureOnlyWithAnimations) {
    net::LanGame game;
    for (const bool withArt : {true, false}) {
        for (const bool animate : {true, false}) {
            SCOPED_TRACE(testing::Message() << "art " << withArt << " animate " << animate);
            TWaitLook look;
            look.Animate = animate;
            if (withArt) {
                look.Background = Plain(QColor(90, 0, 140), {540, 70});
            }
            TFormWait wait(game, look);
            wait.ShowAsServer();
            const QImage shot = wait.grab().toImage();
            // A point clear of the lines and the buttons.
            const QColor face = shot.pixelColor(420, 60);
            EXPECT_EQ(face, withArt ? QColor(90, 0, 140) : QColor(0xF0, 0xF0, 0xF0));
            // Texts over the artwork take the purple design's colour.
            const QColor text = wait.Line(0)->palette().color(QPalette::WindowText);
            EXPECT_EQ(text, withArt ? QColor(0xC8, 0xAF, 0x32) : QColor(Qt::black));
            ASSERT_NE(wait.Picture(), nullptr);
            EXPECT_TRUE(wait.Picture()->isVisibleTo(&wait));
            const int before = wait.PictureFrame();
            QTest::qWait(350);
            EXPECT_EQ(wait.PictureFrame() != before, animate);
        }
    }
}

} // namespace
} // namespace viz::app
