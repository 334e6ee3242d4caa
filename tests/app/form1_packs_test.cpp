// The main window and the resource packs: a missing pack is named once and
// the built-in pictures take its place, every deal picks its card back, the
// click effect plays where the settings ask for it, and the menu and the
// table show the backgrounds of their own designs.

#include "app/form1.h"
#include "resources/builtin_pack.h"
#include "storage/service_directory.h"
#include "storage/settings_file.h"
#include "table/core/card_resources.h"
#include "table/layout/table_layout.h"
#include "table/pe/pack_writer.h"
#include "table/touch_effect.h"
#include "tests/support/main_window_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace viz::app {
namespace {

namespace fs = std::filesystem;
using pe::PackResource;
using pe::ResourceId;

// Serialises the image through an in-memory QBuffer, so the bytes are what a file of that format
// would hold and can become a pack resource body.
std::vector<std::uint8_t> ImageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

// A single-colour picture, so any pixel sampled from the window tells which resource was drawn.
QImage Solid(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Compares the three colour channels and ignores alpha; with the default tolerance, (100, 50, 50)
// and (104, 45, 50) differ by 4, 5 and 0 and count as near, and a tolerance of 0 asks for an exact
// RGB match.
bool Near(QRgb a, QRgb b, int tolerance = 6) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Back n of the test packs is this colour.
QRgb BackColour(int n) {
    // Only red varies, by 20 per back: back 1 is red 20 and back 10 is red 200, so the ten backs
    // stay distinct and within one byte.
    return qRgb(20 * n, 90, 160);
}

// The purple design's background colour; it is stored as a JPEG, so checks against it go through
// Near.
constexpr QRgb kPurple = 0xFF6A1B9A;

// Writes pack files into dir_, builds forms whose notices are collected in attention_, and offers
// the steps from the intro to a game and back, plus pixel probes on the grabbed window.
class Form1Packs : public test::MainWindowTest {
protected:
    // Builds the pack in memory and writes it as dir_/file; a failed build stops this helper with
    // its error, but the calling test goes on.
    void WritePack(const char* file, std::vector<PackResource> resources) {
        auto built = pe::BuildResourcePack(std::move(resources));
        ASSERT_TRUE(built.ok()) << built.error;
        std::ofstream(dir_ / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(built.image.data()),
                   static_cast<std::streamsize>(built.image.size()));
    }
    // The small backs of `style`, back n in BackColour(n).
    void WriteBackPack(int style) {
        // One PNG resource per back number, 1 through BackCount(style), each named by its stem and
        // the style's code and filled with BackColour(n).
        std::vector<PackResource> backs;
        for (int n = 1; n <= table::BackCount(style); ++n) {
            backs.push_back({pe::RcDataType(),
                             ResourceId::Named(table::BackStem(n) + table::BackStyleCode(style)),
                             ImageBytes(Solid(QSize(69, 94), BackColour(n)), "PNG")});
        }
        WritePack(table::kPackFacesB, std::move(backs));
    }
    void WriteArtworkPack(bool touch, bool purple) {
        std::vector<PackResource> art;
        if (touch) {
            // 3000 by 100 is kFrames (30) frames of kFrameSize (100) pixels side by side, all in
            // one half-transparent colour.
            QImage strip(3000, 100, QImage::Format_ARGB32);
            strip.fill(qRgba(255, 255, 0, 200));
            art.push_back(
                {pe::RcDataType(), ResourceId::Named("GTouch"), ImageBytes(strip, "PNG")});
        }
        if (purple) {
            // A JPEG the size of the 760 x 500 window, so the pixel at (3, 3) shows its colour.
            art.push_back({pe::JpegType(), ResourceId::Named("BGLilu"),
                           ImageBytes(Solid(QSize(760, 500), kPurple), "JPG")});
        }
        // The pack is written even when it holds neither resource.
        WritePack(table::kPackWindowArt, std::move(art));
    }

    TFormEnvironment Environment() {
        TFormEnvironment environment = test::QuickFormEnvironment();
        // The lambda keeps `this`, so each form built from this environment must not outlive the
        // fixture.
        environment.Attention = [this](const QString& line) {
            attention_.push_back(line.toStdString());
        };
        return environment;
    }
    // The first processEvents lets the intro start before the click that ends it; the last lets
    // the queued start-up notices reach attention_ before a test counts them.
    static void EndIntro(TForm1& form) {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        QTest::mouseClick(&form, Qt::LeftButton);
        ASSERT_TRUE(form.MenuShown());
        QApplication::processEvents(); // the notices of the start
    }
    static QAbstractButton* Button(TForm1& form, const char* name) {
        return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    // "New Player", confirmed with a password: a new game and its first deal.
    static void StartGame(TForm1& form) {
        // The answer is queued before the click, as the modal password dialog holds the click
        // until it closes.
        test::ConfirmNewPlayerSoon();
        QTest::mouseClick(Button(form, "Button6"), Qt::LeftButton);
        ASSERT_TRUE(form.EngineState().InGame);
    }
    static void LeaveGame(TForm1& form) {
        form.findChild<QAction*>(QStringLiteral("Quit"))->trigger();
        ASSERT_TRUE(form.MenuShown());
    }
    // What the first card of a hand shows, 5 pixels in and 40 down.
    static QRgb FirstCardPixel(TForm1& form, int seat, int dx = 6, int dy = 41) {
        auto* hand = form.findChild<QWidget*>(QStringLiteral("ImageCards%1").arg(seat));
        // Callers add 1 to a card coordinate, as the face check does, so the defaults read card
        // pixel (5, 40); for the own hand that is widget pixel (6, 56), for another seat (6, 41).
        const int top = seat == kHumanSeat ? 15 : 0; // room for a raised card
        return hand->grab().toImage().pixel(dx, top + dy);
    }
    // A corner pixel of the whole window, where the background picture shows.
    static QRgb BackgroundPixel(TForm1& form) { return form.grab().toImage().pixel(3, 3); }
    // Found by its object name, "TouchEffect".
    static table::TTouchEffect& Effect(TForm1& form) {
        return *form.findChild<table::TTouchEffect*>(QStringLiteral("TouchEffect"));
    }

    std::vector<std::string> attention_;
};

std::string CantFind(const char* pack) {
    return std::string("Can`t find the file ") + pack;
}

TEST_F(Form1Packs, AMissingPackIsNamedOnceAtTheStartAndItsChoiceFallsBack) {
    // Choose asks for artwork from a pack not in the folder, Expected lists the notices the start
    // must give, and Check looks at the settings the closed form saved.
    struct Case {
        const char* Name;
        std::function<void(storage::TSettings&)> Choose;
        std::vector<std::string> Expected;
        std::function<void(const storage::TSettings&)> Check;
    };
    const Case cases[] = {
        {"deck style of pack A",
         [](storage::TSettings& s) { s.CardPack = 12; },
         {CantFind("DadEdivo06A.dll")},
         [](const storage::TSettings& s) { EXPECT_EQ(s.CardPack, 0); }},
        {"faces and backs of the same pack",
         [](storage::TSettings& s) {
             s.CardPack = 35;
             s.Deck = 3;
         },
         {CantFind("DadEdivo06B.dll")},
         [](const storage::TSettings& s) {
             EXPECT_EQ(s.CardPack, 0);
             EXPECT_EQ(s.Deck, 0);
         }},
        {"background picture",
         [](storage::TSettings& s) {
             s.Background = 5;
             s.BackgroundColour = 3;
         },
         {CantFind("RudUrarO03.dll")},
         [](const storage::TSettings& s) {
             EXPECT_EQ(s.Background, 2);
             EXPECT_EQ(s.BackgroundColour, 0);
         }},
        {"purple designs",
         [](storage::TSettings& s) {
             s.MenuDesign = 1;
             s.TableDesign = 1;
             s.PurpleDialogs = true;
         },
         {CantFind("VizIZerov1.dll")},
         [](const storage::TSettings& s) {
             EXPECT_EQ(s.MenuDesign, 0);
             EXPECT_EQ(s.TableDesign, 0);
             EXPECT_FALSE(s.PurpleDialogs);
         }},
        {"three packs at once",
         [](storage::TSettings& s) {
             s.CardPack = 3;
             s.Deck = 9;
             s.Background = 7;
         },
         {CantFind("DadEdivo06A.dll"), CantFind("RudUrarO03.dll"), CantFind("DadEdivo06B.dll")},
         [](const storage::TSettings& s) {
             EXPECT_EQ(s.CardPack, 0);
             EXPECT_EQ(s.Deck, 0);
             EXPECT_EQ(s.Background, 2);
         }},
    };
    // The settings file is rewritten for each case, so one case's fallbacks do not carry into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        storage::TSettings settings;
        c.Choose(settings);
        WriteSettings(settings);
        attention_.clear();
        {
            TForm1 form(dir_, Environment());
            EndIntro(form);
            // A multiset: the order of the notices is free, but a notice given twice fails.
            std::multiset<std::string> shown(attention_.begin(), attention_.end());
            EXPECT_EQ(shown, std::multiset<std::string>(c.Expected.begin(), c.Expected.end()));
            // A game and the way back to the menu say nothing more.
            StartGame(form);
            LeaveGame(form);
            QApplication::processEvents();
            // The same count after a game and the way back means no notice was repeated.
            EXPECT_EQ(attention_.size(), c.Expected.size());
            form.close();
        }
        c.Check(ReadSettings());
    }
}

TEST_F(Form1Packs, TheBuiltInFacesStandInForAMissingDeckPack) {
    storage::TSettings settings;
    settings.CardPack = 12;
    WriteSettings(settings);
    TForm1 form(dir_, Environment());
    EndIntro(form);
    StartGame(form);
    const TCard first = form.EngineState().Hands[kHumanSeat][1];
    QImage face;
    // Built-in resources rooted at dir_; masking with 0xFFFFFF compares RGB only, as the grabbed
    // widget and the loaded bitmap may differ in alpha.
    table::TResources builtin(dir_, dir_, resources::BuiltinPackImage());
    ASSERT_TRUE(table::LoadBitmap(builtin.builtin(), *table::CardStem(first.Code()), face).ok());
    for (const QPoint p : {QPoint(5, 40), QPoint(10, 10), QPoint(15, 70)}) {
        EXPECT_EQ(FirstCardPixel(form, kHumanSeat, p.x() + 1, p.y() + 1) & 0xFFFFFF,
                  face.pixel(p) & 0xFFFFFF)
            << p.x() << "," << p.y();
    }
}

TEST_F(Form1Packs, ATenBackStyleShowsAnotherBackEveryDeal) {
    WriteBackPack(9); // "Flo", ten backs
    storage::TSettings settings;
    settings.Deck = 9;
    WriteSettings(settings);
    TForm1 form(dir_, Environment());
    EndIntro(form);
    std::set<int> backs;
    // Each deal is a fresh game left at once; the back is matched exactly, as PNG keeps the
    // colours.
    for (int deal = 0; deal < 12; ++deal) {
        StartGame(form);
        const QRgb shown = FirstCardPixel(form, 1);
        int number = 0;
        for (int n = 1; n <= 10; ++n) {
            if (Near(shown, BackColour(n), 0)) {
                number = n;
            }
        }
        EXPECT_NE(number, 0) << "not one of the pack's backs";
        backs.insert(number);
        LeaveGame(form);
    }
    // Twelve deals on one back would be a chance of 1 in 10^11.
    EXPECT_GT(backs.size(), 1u);
    EXPECT_TRUE(attention_.empty());
}

TEST_F(Form1Packs, ASevenBackStyleShowsTheBackOfTheWeekdayOrTheFixedOne) {
    WriteBackPack(5); // "Che", seven backs
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "always one" : "by weekday");
        storage::TSettings settings;
        settings.Deck = 5;
        settings.DeckFixed = fixed;
        WriteSettings(settings);
        TForm1 form(dir_, Environment());
        EndIntro(form);
        // The weekday is read before and after the start, so a start that crosses midnight may
        // show either day's back.
        const int before = QDate::currentDate().dayOfWeek();
        StartGame(form);
        const int after = QDate::currentDate().dayOfWeek();
        const QRgb shown = FirstCardPixel(form, 1);
        if (fixed) {
            // With DeckFixed the seven-back style shows back 7, whatever the day.
            EXPECT_EQ(shown, BackColour(7));
        } else {
            EXPECT_TRUE(shown == BackColour(before) || shown == BackColour(after));
        }
        LeaveGame(form);
        form.close();
    }
}

TEST_F(Form1Packs, TheClickEffectFollowsTheSaluteSettings) {
    struct Case {
        const char* Name;
        bool Pack;
        bool Buttons;
        bool Cards;
    };
    const Case cases[] = {
        {"both on", true, true, true},
        {"buttons only", true, true, false},
        {"cards only", true, false, true},
        {"no pack", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The artwork pack is removed first, so the "no pack" case has none and the others get a
        // fresh one.
        fs::remove(dir_ / table::kPackWindowArt);
        if (c.Pack) {
            WriteArtworkPack(true, false);
        }
        storage::TSettings settings;
        settings.SaluteButtons = c.Buttons;
        settings.SaluteCards = c.Cards;
        WriteSettings(settings);
        TForm1 form(dir_, Environment());
        EndIntro(form);
        StartGame(form);
        table::TTouchEffect& effect = Effect(form);
        // "New Player" was a button click.
        EXPECT_EQ(effect.Playing(), c.Pack && c.Buttons);
        // 500 ms is more than 30 frames of 12 ms, 360 ms, so the effect has ended before the next
        // click.
        QTest::qWait(500);
        ASSERT_FALSE(effect.Playing());

        auto* hand = form.findChild<QWidget*>(QStringLiteral("ImageCards3"));
        // A left click 5 pixels into the own hand, halfway down, lands on its first card.
        QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(5, hand->height() / 2));
        EXPECT_EQ(effect.Playing(), c.Pack && c.Cards);
        if (effect.Playing()) {
            // The effect's 100 x 100 window is centred on the pointer: its centre matches that of
            // a square reaching 50 pixels on each side of QCursor::pos().
            EXPECT_EQ(effect.geometry().center(),
                      QRect(QCursor::pos() - QPoint(50, 50), QSize(100, 100)).center());
        }
        QTest::qWait(500);
        ASSERT_FALSE(effect.Playing());
        // A right click speaks the card and does not salute.
        QTest::mouseClick(hand, Qt::RightButton, {}, QPoint(5, hand->height() / 2));
        EXPECT_FALSE(effect.Playing());

        // Button7 is a button click again, so Buttons alone decides whether it plays.
        QTest::mouseClick(Button(form, "Button7"), Qt::LeftButton); // "To Begin"
        EXPECT_EQ(effect.Playing(), c.Pack && c.Buttons);
        QTest::qWait(500);
        form.close();
    }
}

TEST_F(Form1Packs, TheMenuAndTheTableShowTheBackgroundsOfTheirDesigns) {
    WriteArtworkPack(false, true);
    QImage fonG;
    table::TResources builtin(dir_, dir_, resources::BuiltinPackImage());
    // FonG from the built-in pack is what design 0 shows; the assert keeps it far enough from
    // purple that the two cases cannot be mistaken for each other.
    ASSERT_TRUE(table::LoadPackJpeg(builtin, "FonG", "", fonG).ok());
    const QRgb customizable = fonG.pixel(3, 3);
    ASSERT_FALSE(Near(customizable, kPurple, 40));
    // Pairs of menu and table design, each with at least one purple side; the background is
    // checked in the menu, in the game and back in the menu, so a switch that does not restore
    // shows up.
    for (const auto& [menu, table] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        SCOPED_TRACE(std::to_string(menu) + "/" + std::to_string(table));
        storage::TSettings settings;
        settings.MenuDesign = static_cast<std::uint8_t>(menu);
        settings.TableDesign = static_cast<std::uint8_t>(table);
        WriteSettings(settings);
        TForm1 form(dir_, Environment());
        EndIntro(form);
        auto expect = [&](int design) {
            const QRgb shown = BackgroundPixel(form);
            if (design == 1) {
                EXPECT_TRUE(Near(shown, kPurple)) << std::hex << shown;
            } else {
                // Design 0 draws the same built-in picture, so the RGB must match exactly.
                EXPECT_EQ(shown & 0xFFFFFF, customizable & 0xFFFFFF) << std::hex << shown;
            }
        };
        expect(menu);
        StartGame(form);
        expect(table);
        LeaveGame(form);
        expect(menu);
        // The artwork pack holds the purple background, so no notice is expected.
        EXPECT_TRUE(attention_.empty());
        form.close();
    }
}

} // namespace
} // namespace viz::app
