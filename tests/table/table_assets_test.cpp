/*
 * Tests the table asset layer against a fresh temporary folder tree. Each test builds a TResources
 * over new program and work folders plus the built-in pack. It wraps that in a TTableAssets with a
 * settings object and recording callbacks, then drives the loading of card faces, backs,
 * backgrounds, pictures and sounds. Helpers build solid-colour PNG resources and write them into
 * resource packs with BuildResourcePack, so a test can put a pack in the program or parent folder
 * and check which file or resource is reported. When a pack is missing or damaged, the tests
 * expect the related setting to be reset and the built-in images to stay usable. The last tests
 * cover PNG resizing, recolouring, decode limits, and sound playback through a recording output.
 */
#include "resources/builtin_pack.h"
#include "table/core/card_resources.h"
#include "table/pe/pack_writer.h"
#include "table/sound.h"
#include "table/table_assets.h"

#include <QBuffer>
#include <QMovie>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace viz::table;
using viz::pe::PackResource;
using viz::pe::ResourceId;

// Thirteen rank characters and, below, four suit characters, used byte for byte as given. AllCodes
// pairs each rank with each suit to form the two-character card codes passed to CardStem, DrawCard
// and the card lookups.
const char kRanks[13] = {'2', '3', '4',    '5',    '6',    '7',   '8',
                         '9', '1', '\xC2', '\xC4', '\xCA', '\xD2'};
const char kSuits[4] = {'\xF7', '\xE1', '\xEA', '\xEF'};

// Encodes through an in-memory QBuffer, so the result is exactly the file bytes a pack resource
// would carry. The save result is not checked, so a failed encode yields an empty vector.
std::vector<std::uint8_t> PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

QImage Solid(QSize size, QRgb colour) {
    // ARGB32 keeps the alpha of a qRgba colour, which the ResizePng and RecolourPng checks rely
    // on.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Builds the codes in rank-major order: 13 ranks times 4 suits gives 52 codes, then "j2" and "j3"
// are appended, 54 in all. This matches the 54 BigFaces checked later.
std::vector<std::string> AllCodes() {
    std::vector<std::string> codes;
    for (char r : kRanks)
        for (char s : kSuits)
            codes.push_back(std::string{r, s});
    codes.push_back("j2");
    codes.push_back("j3");
    return codes;
}

// Records what TTableAssets reports through TResourceEvents. Missing resources are stored as
// "file:resource" so that one vector comparison checks both names.
struct Events {
    std::vector<std::string> missingFiles;
    std::vector<std::string> missingResources;
    // The lambdas capture this, so Events must outlive the TTableAssets that holds them; as a
    // fixture member declared before assets_, it does.
    TResourceEvents callbacks() {
        return {[this](const std::string& f) { missingFiles.push_back(f); },
                [this](const std::string& f, const std::string& r) {
                    missingResources.push_back(f + ":" + r);
                }};
    }
};

class TableAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the folder unique per run and per test. The
        // remove_all below clears anything left by an aborted earlier run.
        root_ = fs::temp_directory_path() /
                ("viz_table_assets_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(program());
        // The work folder sits inside parent(), so tests can place packs one level above it and
        // check that lookup searches there too.
        fs::create_directories(work());
        // Built only after both folders exist, from the program path, the work path and the
        // built-in pack image.
        resources_ =
            std::make_unique<TResources>(program(), work(), viz::resources::BuiltinPackImage());
        // Holds references to resources_ and settings_, so a settings change made by a test is
        // seen by the next Load call. assets_ is declared last, so it is destroyed before the
        // objects it refers to.
        assets_ = std::make_unique<TTableAssets>(*resources_, settings_, events_.callbacks());
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path program() const { return root_ / "program"; }
    fs::path work() const { return root_ / "parent" / "work"; }
    fs::path parent() const { return root_ / "parent"; }

    // ASSERT_TRUE inside a void helper returns only from this helper. If the build fails, no file
    // is written, the failure is recorded, and the test goes on.
    void WritePack(const fs::path& path, std::vector<PackResource> resources) {
        auto built = viz::pe::BuildResourcePack(std::move(resources));
        ASSERT_TRUE(built.ok()) << built.error;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(built.image.data()),
                   static_cast<std::streamsize>(built.image.size()));
    }

    // Faces of a pack deck style whose codes are all `code` (plus its suit
    // symbols), in both sizes; `omit` leaves one resource out.
    std::vector<PackResource> DeckResources(const std::string& code, int bigWidth,
                                            const std::string& omit = "") {
        std::vector<PackResource> r;
        // Skipping the one name in omit produces a pack that lacks exactly that face, for the
        // missing-resource test.
        auto add = [&](const std::string& name, const QImage& image) {
            if (name != omit)
                r.push_back({viz::pe::RcDataType(), ResourceId::Named(name), PngBytes(image)});
        };
        for (const std::string& card : AllCodes()) {
            // Dereferenced without a check, so every code from AllCodes must have a stem.
            const std::string stem = *CardStem(card);
            add(stem + code, Solid(QSize(69, 94), qRgb(0x33, 0x66, 0x99)));
            // The big width is a parameter (126 or 146 in the tests), which lets a test tell a
            // short deck from a full-width one by the resulting cell width.
            add(stem + code + "B", Solid(QSize(bigWidth, 198), qRgb(0x33, 0x66, 0x99)));
        }
        for (const char* suit : {"Cher", "Bubi", "Kres", "Piki"}) {
            // A grey field with one red pixel at 10,10 lets a test check that the grey turns
            // transparent while the centre stays opaque.
            QImage symbol = Solid(QSize(20, 20), qRgb(0xC0, 0xC0, 0xC0));
            symbol.setPixel(10, 10, qRgb(200, 0, 0));
            add(std::string(suit) + code, symbol);
            add(std::string(suit) + code + "B", Solid(QSize(40, 40), qRgb(200, 0, 0)));
        }
        return r;
    }
    // Produces one resource per back of the style, BackCount(style) in all. Each is named
    // BackStem(n) + BackStyleCode(style) + suffix and holds a solid picture of the given size.
    std::vector<PackResource> BackResources(int style, const std::string& suffix, QSize size,
                                            QRgb colour) {
        std::vector<PackResource> r;
        for (int n = 1; n <= BackCount(style); ++n)
            r.push_back({viz::pe::RcDataType(),
                         ResourceId::Named(BackStem(n) + BackStyleCode(style) + suffix),
                         PngBytes(Solid(size, colour))});
        return r;
    }
    QImage BuiltinBitmap(const std::string& name) {
        QImage image;
        // Uses EXPECT rather than ASSERT, so a failed load still returns, with a null image that
        // then fails the caller's comparison as well.
        EXPECT_TRUE(LoadBitmap(resources_->builtin(), name, image).ok()) << name;
        return image;
    }

    fs::path root_;
    viz::storage::TSettings settings_;
    Events events_;
    std::unique_ptr<TResources> resources_;
    std::unique_ptr<TTableAssets> assets_;
};

// Checks that every built-in name listed here loads, and at the stated size where one is given.
// Small card art is read as bitmaps, big art as PNG.
TEST_F(TableAssets, BuiltInCatalogueIsCompleteWithTheStatedSizes) {
    const auto& m = resources_->builtin();
    auto png = [&](const std::string& name, int w, int h) {
        TPngImage image;
        ASSERT_TRUE(LoadPng(m, name, image).ok()) << name;
        EXPECT_EQ(image.Image.size(), QSize(w, h)) << name;
    };
    auto bmp = [&](const std::string& name, int w, int h) {
        QImage image;
        ASSERT_TRUE(LoadBitmap(m, name, image).ok()) << name;
        EXPECT_EQ(image.size(), QSize(w, h)) << name;
    };
    for (const std::string& card : AllCodes()) {
        bmp(*CardStem(card), 69, 94);
        png(*CardStem(card) + "B", 146, 198);
    }
    for (int n = 1; n <= 7; ++n) {
        bmp(BackStem(n), 69, 94);
        png(BackStem(n) + "B", 146, 198);
    }
    for (const char* s : {"Cher", "Bubi", "Kres", "Piki"}) {
        bmp(s, 20, 20);
        png(std::string(s) + "B", 40, 40);
    }
    png("GCard0Sm", 69, 94);
    png("GCard0Bg", 146, 198);
    for (const char* c : {"Black", "Red", "Navy", "Green", "Yellow", "Violet", "Aqua", "Orang"}) {
        png(std::string("GCard") + c + "Sm", 69, 94);
        png(std::string("GCard") + c + "Bg", 146, 198);
    }
    for (const char* k : {"GKnockYSm", "GKnockNSm"})
        png(k, 69, 94);
    for (const char* k : {"GKnockYBg", "GKnockNBg"})
        png(k, 146, 198);
    png("GKolodaSmall", 58, 25);
    png("GKolodaSmallB", 116, 50);
    png("GKolodaLarge", 60, 60);
    png("GKolodaLargeB", 120, 120);
    png("RamkaERSm", 130, 90);
    png("RamkaERBg", 260, 180);
    for (const char* r : {"RamkaCBSm", "RamkaCGSm"})
        png(r, 130, 60);
    for (const char* r : {"RamkaCBBg", "RamkaCGBg"})
        png(r, 260, 120);
    png("RamkaAc", 330, 55);
    png("GClockBG", 115, 64);
    // 8 letters times 12 glyphs gives 96 clock images, each 18 by 40.
    for (char l : std::string("ABGLNRVY"))
        for (char d : std::string("0123456789MP"))
            png(std::string("G") + l + "Clock" + d, 18, 40);
    png("GTimerY", 50, 50);
    png("GTimerR", 50, 50);
    png("Hand_Right", 60, 40);
    png("GFrameSuper", 770, 500);
    for (const char* l : {"LampR24", "LampY24", "LampG24"})
        png(l, 24, 24);
    for (const char* p : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}) {
        png(p, 160, 20);
        png(std::string(p) + "B", 320, 40);
    }
    // arg(i, 2, 10, '0') pads to two digits, so the names run from GPlace00 to GPlace10.
    for (int i = 0; i <= 10; ++i)
        png(QString("GPlace%1").arg(i, 2, 10, QChar('0')).toStdString(), 105, 120);
    png("GMedal", 105, 120);
    png("GTitle", 600, 160);
    png("Logo", 64, 64);
    for (auto [name, w, h] : {std::tuple{"GLenta200x100", 200, 100},
                              {"GLenta280x090", 280, 90},
                              {"GLenta300x100", 300, 100},
                              {"GLenta360x100", 360, 100},
                              {"GLenta380x120", 380, 120},
                              {"GLenta590x116", 590, 116}})
        png(name, w, h);
    for (int w : {150, 280, 300, 430, 550, 610})
        png("GCap" + std::to_string(w), w, 64);
    png("GFree", 10, 10);
    for (const char* s : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"}) {
        png(std::string("Cap") + s, 800, 140);
        png(std::string("Elite") + s, 700, 80);
        png(std::string("Net__") + s, 700, 80);
    }
    for (const char* s : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"})
        png(std::string("FlagO") + s, 100, 68);
    for (const char* set : {"R29", "Q29", "R44", "Q44", "R59", "Q59"}) {
        // The height is parsed from the digits after the first letter: "R44" + 1 is "44", giving
        // 44 and a cap width of 13. A height of 29 gives 8; any other, here 59, gives 17.
        const int h = std::atoi(set + 1);
        const int cap = h == 29 ? 8 : h == 44 ? 13 : 17;
        png(std::string(set) + "_L", cap, h);
        png(std::string(set) + "_R", cap, h);
        png(std::string(set) + "_2", 2, h);
    }
    for (const char* b : {"MP_Play", "MP_Pause", "MP_Next", "MP_Volume"})
        png(b, 60, 60);
    // For these names only presence is checked, not size.
    for (const char* name :
         {"GPolkaNw", "GNews072", "GChat072", "GRadioA",     "GRadioB",     "GRadioR",
          "GRadioG",  "GTourOn",  "GTourOff", "FaceMan16",   "FaceWoman16", "GAcNoM",
          "GAcNoF",   "GAcFrame", "GDide128", "GDideT128",   "Account48",   "Tournament48",
          "Windows",  "Android",  "AdvBar3",  "AdvButR",     "AdvButG",     "GNew",
          "PngMenu1", "PngMenu2", "StarR0",   "StarY0",      "StarG0",      "CURARROW",
          "CURHAND",  "CURWAIT",  "CUREDIT",  "ILMenuTiles", "ILTurnMarker"}) {
        TPngImage image;
        EXPECT_TRUE(LoadPng(m, name, image).ok()) << name;
    }
    for (const char* medal : {"GMEDAL01", "GMEDAL02", "GMEDAL03"}) {
        QImage image;
        EXPECT_TRUE(LoadBitmap(m, medal, image).ok()) << medal;
    }
    QImage fon;
    ASSERT_TRUE(LoadPackJpeg(*resources_, "FonG", "", fon).ok());
    EXPECT_EQ(fon.size(), QSize(760, 500));
    ASSERT_TRUE(LoadPackJpeg(*resources_, "FonGB", "", fon).ok());
    EXPECT_EQ(fon.size(), QSize(1920, 922));
    for (const char* gif : {"GifMenu1", "GifMenu2", "GEndBest", "GEndGood", "GEndBads", "GGenCount",
                            "GTopTen", "GClubA", "GClubB", "GClubC", "GClubD", "GClubE", "GClubF",
                            "GClubG", "GSirenaB", "GSirenaR"}) {
        TGifAnimation animation;
        ASSERT_TRUE(LoadPackGif(*resources_, gif, "", animation).ok()) << gif;
        // More than one frame shows the resource decoded as an animation, not as a still picture.
        EXPECT_GT(animation.movie()->frameCount(), 1) << gif;
    }
    TGifAnimation menu;
    ASSERT_TRUE(LoadPackGif(*resources_, "GifMenu1", "", menu).ok());
    // Jumping to frame 0 first gives currentImage a decoded frame to report.
    ASSERT_TRUE(menu.movie()->jumpToFrame(0));
    EXPECT_EQ(menu.movie()->currentImage().size(), QSize(160, 200));
    TGifAnimation best;
    ASSERT_TRUE(LoadPackGif(*resources_, "GEndBest", "", best).ok());
    EXPECT_GE(best.movie()->frameCount(), 26); // it stops at frame 25
    for (const char* wav : {"SDing00", "SDing0N", "STimerA", "STimerB", "WDiPass", "WFiBads",
                            "WFiBest", "WFiGood", "WHodsDo", "WKoBadX", "WKoBads", "WKoGood",
                            "WKoGutX", "WNichya", "WOpenFo", "WTasoKo", "WToMenK", "WWrongs"}) {
        // Sounds are identified only by the RIFF magic in their first four bytes, and the song
        // below by MThd. Both checks assume the resource is at least four bytes long.
        auto found = m.find(viz::pe::RcDataType(), wav);
        ASSERT_TRUE(found) << wav;
        EXPECT_EQ(std::string(found->begin(), found->begin() + 4), "RIFF") << wav;
    }
    auto song = m.find(viz::pe::RcDataType(), "MidiSong");
    ASSERT_TRUE(song);
    EXPECT_EQ(std::string(song->begin(), song->begin() + 4), "MThd");
}

TEST_F(TableAssets, BuiltInDeckInEachSizeClass) {
    // stores() returns a reference, so setting Scale here steers the next LoadCardFaces. Scale 1.0
    // selects the Small class with 69 by 94 art.
    assets_->stores().Scale = 1.0;
    EXPECT_TRUE(assets_->LoadCardFaces());
    const TImageStores& s = assets_->stores();
    EXPECT_EQ(s.Cell.sizeClass, CardSizeClass::Small);
    for (const QImage& face : s.SmallFaces)
        EXPECT_EQ(face.size(), QSize(69, 94));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.SmallBacks[static_cast<std::size_t>(i)].size(), QSize(69, 94));
    // The built-in style has seven backs, so the eighth slot stays empty.
    EXPECT_TRUE(s.SmallBacks[7].isNull());
    EXPECT_EQ(s.SmallSuits[2].size(), QSize(20, 20));
    EXPECT_EQ(s.BigSuits[3].Image.size(), QSize(40, 40));

    // s is a reference to the same stores, so after this reload it shows the Big class with a cell
    // width of 146.
    assets_->stores().Scale = 2.0;
    EXPECT_TRUE(assets_->LoadCardFaces());
    EXPECT_EQ(s.Cell.width, 146);
    EXPECT_EQ(s.Cell.sizeClass, CardSizeClass::Big);
    for (int i = 0; i < 54; ++i)
        EXPECT_EQ(s.BigFaces[static_cast<std::size_t>(i)].Image.size(), QSize(146, 198));
    EXPECT_EQ(s.BigBacks[6].Image.size(), QSize(146, 198));
    EXPECT_TRUE(events_.missingFiles.empty());
    // Built-in faces are never inverted: the store holds the resource as is.
    TPngImage stored;
    // Compares against the raw resource, so any inversion applied to built-in faces would make
    // this check fail.
    ASSERT_TRUE(LoadPng(resources_->builtin(), "Kr3QB", stored).ok());
    EXPECT_EQ(assets_->BigCardPng("\xC4\xEA")->Image, stored.Image);
}

TEST_F(TableAssets, PackDeckFromTheParentFolderIsLoadedAndItsFacesInverted) {
    // The pack exists only in the parent folder. The success result and the unchanged CardPack of
    // 35 show it was found there.
    WritePack(parent() / "DadEdivo06B.dll", DeckResources("Pas", 126));
    settings_.CardPack = 35;
    EXPECT_TRUE(assets_->LoadCardFaces());
    EXPECT_TRUE(events_.missingFiles.empty());
    EXPECT_EQ(settings_.CardPack, 35);
    const TImageStores& s = assets_->stores();
    EXPECT_FALSE(s.TallDeck);
    const QImage& face = s.SmallFaces[0];
    // 0x336699 inverted channel by channel gives 0xFF - 0x33 = 0xCC, 0xFF - 0x66 = 0x99 and 0xFF -
    // 0x99 = 0x66, which is 0xCC9966.
    EXPECT_EQ(face.pixel(34, 47) & 0xFFFFFF, 0xCC9966u);             // inside the ellipse: inverted
    EXPECT_EQ(face.pixel(2, 2) & 0xFFFFFF, 0x336699u);               // outside: as stored
    EXPECT_EQ(s.SmallFaces[52].pixel(34, 47) & 0xFFFFFF, 0x336699u); // jokers are not inverted
    // Pack suit symbols are transparent where they are 0xC0C0C0.
    EXPECT_EQ(qAlpha(s.SmallSuits[0].pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(s.SmallSuits[0].pixel(10, 10)), 255);

    settings_.CardPack = 35;
    assets_->stores().Scale = 2.0;
    EXPECT_TRUE(assets_->LoadCardFaces());
    // The cell width comes from the pack's big faces, built at 126 wide, not from the built-in
    // 146.
    EXPECT_EQ(s.Cell.width, 126);
    const QImage& big = s.BigFaces[5].Image;
    EXPECT_EQ(big.pixel(63, 99) & 0xFFFFFF, 0xCC9966u);
    EXPECT_EQ(big.pixel(120, 99) & 0xFFFFFF, 0x336699u); // short decks invert up to x 116
}

// No pack file exists for CardPack 12. Exactly one missing-file message is expected, CardPack
// drops to 0, and the faces come from the built-in deck.
TEST_F(TableAssets, MissingDeckPackFallsBackToTheBuiltInDeckWithOneMessage) {
    settings_.CardPack = 12;
    EXPECT_FALSE(assets_->LoadCardFaces());
    EXPECT_EQ(events_.missingFiles, std::vector<std::string>{"DadEdivo06A.dll"});
    EXPECT_EQ(settings_.CardPack, 0);
    EXPECT_EQ(*assets_->SmallCardBitmap("2\xF7"), BuiltinBitmap("Ch02"));
}

TEST_F(TableAssets, PackLackingAFaceFallsBackAndNamesTheMissingPicture) {
    // The file is present but lacks one face. That is reported as a missing resource named
    // "file:resource", not as a missing file.
    WritePack(program() / "DadEdivo06A.dll", DeckResources("Med", 146, "Kr3QMed"));
    settings_.CardPack = 1;
    EXPECT_FALSE(assets_->LoadCardFaces());
    EXPECT_TRUE(events_.missingFiles.empty());
    EXPECT_EQ(events_.missingResources, std::vector<std::string>{"DadEdivo06A.dll:Kr3QMed"});
    EXPECT_EQ(settings_.CardPack, 0);
    EXPECT_EQ(*assets_->SmallCardBitmap("\xC4\xEA"), BuiltinBitmap("Kr3Q"));
}

TEST_F(TableAssets, DamagedPackCountsAsMissing) {
    // The file starts with the MZ bytes but is not a valid library. The load is expected to report
    // it like an absent file.
    std::ofstream(program() / "DadEdivo06A.dll") << "MZ this is not a library";
    settings_.CardPack = 3;
    EXPECT_FALSE(assets_->LoadCardFaces());
    EXPECT_EQ(events_.missingFiles, std::vector<std::string>{"DadEdivo06A.dll"});
    EXPECT_EQ(settings_.CardPack, 0);
}

TEST_F(TableAssets, ShortDeckTakesTheBuiltInStyleBigBacksFromPackB) {
    WritePack(program() / "DadEdivo06A.dll", DeckResources("SkT", 126));
    WritePack(program() / "DadEdivo06B.dll",
              BackResources(0, "U", QSize(126, 198), qRgb(10, 200, 30)));
    settings_.CardPack = 30;
    settings_.Deck = 0;
    // Picks the smaller ratio: 1290/760 is about 1.697 and 850/500 is 1.7, so Scale is about
    // 1.697, which the test expects to give the Scaled class.
    assets_->stores().Scale = 1290.0 / 760.0 < 850.0 / 500.0 ? 1290.0 / 760.0 : 850.0 / 500.0;
    EXPECT_TRUE(assets_->LoadCardFaces());
    const TImageStores& s = assets_->stores();
    EXPECT_EQ(s.Cell.sizeClass, CardSizeClass::Scaled);
    // qRgb(10, 200, 30) is 0x0AC81E, so this pixel shows that the big back came from the second
    // pack written above.
    EXPECT_EQ(s.BigBacks[2].Image.pixel(60, 90) & 0xFFFFFF, 0x0AC81Eu);
    EXPECT_TRUE(events_.missingFiles.empty());
}

TEST_F(TableAssets, ShortDeckWithoutPackBReturnsToTheBuiltInDeck) {
    WritePack(program() / "DadEdivo06A.dll", DeckResources("SkT", 126));
    settings_.CardPack = 30;
    assets_->stores().Scale = 1.5;
    // The return value is ignored. After the fallback the deck is still marked tall and big backs
    // are still present.
    assets_->LoadCardFaces();
    EXPECT_EQ(events_.missingFiles, std::vector<std::string>{"DadEdivo06B.dll"});
    EXPECT_EQ(settings_.CardPack, 0);
    EXPECT_EQ(settings_.Deck, 0);
    EXPECT_TRUE(assets_->stores().TallDeck);
    EXPECT_FALSE(assets_->stores().BigBacks[0].isNull());
}

TEST_F(TableAssets, TenBackStyleLoadsTenBacksAndPicksOneAtRandom) {
    // Back style 9 is built with BackCount(9) backs. The test expects every SmallBacks slot to be
    // filled at 69 by 94 and each pick to fall between 1 and 10.
    WritePack(program() / "DadEdivo06B.dll", BackResources(9, "", QSize(69, 94), qRgb(1, 2, 3)));
    settings_.Deck = 9;
    EXPECT_TRUE(assets_->LoadCardFaces());
    for (const QImage& back : assets_->stores().SmallBacks)
        EXPECT_EQ(back.size(), QSize(69, 94));
    for (int i = 0; i < 20; ++i) {
        const int back = assets_->PickBackOfTheDay(3);
        EXPECT_GE(back, 1);
        EXPECT_LE(back, 10);
    }
}

// No back pack exists for style 4, so the style drops to 0 and the first back is the built-in
// Ob01Mo.
TEST_F(TableAssets, MissingBackPackResetsTheBackStyle) {
    settings_.Deck = 4;
    assets_->LoadCardFaces();
    EXPECT_EQ(events_.missingFiles, std::vector<std::string>{"DadEdivo06B.dll"});
    EXPECT_EQ(settings_.Deck, 0);
    EXPECT_EQ(assets_->stores().SmallBacks[0], BuiltinBitmap("Ob01Mo"));
}

TEST_F(TableAssets, BackOfTheDayIsDrawn) {
    assets_->LoadCardFaces();
    // Each case pairs a weekday and the DeckFixed flag with the built-in back expected to be
    // drawn. With DeckFixed set, weekday 3 still gives Ob07Su.
    struct Case {
        int weekday;
        bool fixed;
        const char* back;
    } cases[] = {
        {3, false, "Ob03We"}, {3, true, "Ob07Su"}, {1, false, "Ob01Mo"}, {7, false, "Ob07Su"}};
    for (const Case& c : cases) {
        settings_.DeckFixed = c.fixed;
        assets_->PickBackOfTheDay(c.weekday);
        QImage canvas = Solid(QSize(80, 100), qRgb(0, 128, 0));
        // The back is expected at offset 1,1 inside the canvas, hence copy(1, 1, ...). Both sides
        // are converted to one format so that only pixels are compared.
        assets_->DrawCardBack(0, 0, canvas);
        EXPECT_EQ(canvas.copy(1, 1, 69, 94).convertToFormat(QImage::Format_ARGB32),
                  BuiltinBitmap(c.back).convertToFormat(QImage::Format_ARGB32))
            << c.back;
    }
}

TEST_F(TableAssets, TableBackgroundsAndTheirFallbacks) {
    // Background 2 at window size 1 loads a 760 by 500 picture with no missing file.
    settings_.Background = 2;
    settings_.BackgroundColour = 0;
    settings_.WindowSize = 1;
    EXPECT_TRUE(assets_->LoadTableBackground(false));
    EXPECT_EQ(assets_->stores().TableBackground.size(), QSize(760, 500));
    EXPECT_TRUE(events_.missingFiles.empty());

    settings_.Background = 3;
    settings_.BackgroundColour = 1;
    settings_.WindowSize = 3;
    // TableSize is set before the failing load, and the fallback picture is expected to come out
    // at that size, 1000 by 600.
    assets_->stores().TableSize = QSize(1000, 600);
    EXPECT_FALSE(assets_->LoadTableBackground(false));
    EXPECT_EQ(events_.missingFiles, std::vector<std::string>{"RudUrarO03.dll"});
    EXPECT_EQ(settings_.Background, 2);
    EXPECT_EQ(settings_.BackgroundColour, 0);
    EXPECT_EQ(assets_->stores().TableBackground.size(), QSize(1000, 600));

    events_.missingFiles.clear();
    settings_.MenuDesign = 1;
    settings_.TableDesign = 1;
    settings_.PurpleDialogs = true;
    // With the design settings raised, the true argument also needs the artwork pack. Its absence
    // resets the menu and table designs and the purple dialogs, yet a background is still loaded.
    EXPECT_FALSE(assets_->LoadTableBackground(true));
    EXPECT_EQ(events_.missingFiles, std::vector<std::string>{"VizIZerov1.dll"});
    EXPECT_EQ(settings_.MenuDesign, 0);
    EXPECT_EQ(settings_.TableDesign, 0);
    EXPECT_FALSE(settings_.PurpleDialogs);
    EXPECT_FALSE(assets_->stores().TableBackground.isNull());

    // Background 0 succeeds but leaves no picture at all.
    settings_.Background = 0;
    EXPECT_TRUE(assets_->LoadTableBackground(false));
    EXPECT_TRUE(assets_->stores().TableBackground.isNull());
}

TEST_F(TableAssets, BackgroundFromThePack) {
    // RGB32 drops alpha before saving as JPEG. The lossy encoding is why the red check below
    // allows a difference of up to 4.
    QImage picture =
        Solid(QSize(760, 500), qRgb(200, 100, 0)).convertToFormat(QImage::Format_RGB32);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    WritePack(program() / "RudUrarO03.dll",
              {{viz::pe::JpegType(), ResourceId::Named("Fon05Or"), {jpeg.begin(), jpeg.end()}}});
    settings_.Background = 5;
    settings_.BackgroundColour = 2;
    settings_.WindowSize = 1;
    EXPECT_TRUE(assets_->LoadTableBackground(false));
    EXPECT_NEAR(qRed(assets_->stores().TableBackground.pixel(100, 100)), 200, 4);
}

TEST_F(TableAssets, DrawPackPictureWithoutTheArtworkPackFallsBackToTheGreyDesign) {
    settings_.PurpleDialogs = true;
    settings_.DialogDesign = 1;
    QImage canvas = Solid(QSize(50, 50), qRgb(0, 0, 0));
    QPainter painter(&canvas);
    // Without the artwork pack the draw fails, purple dialogs are switched off, DialogDesign
    // becomes 2, and the pack is reported missing once.
    EXPECT_FALSE(assets_->DrawPackPicture("SpeedEng", painter, 0, 0));
    EXPECT_FALSE(settings_.PurpleDialogs);
    EXPECT_EQ(settings_.DialogDesign, 2);
    EXPECT_EQ(events_.missingFiles, std::vector<std::string>{"VizIZerov1.dll"});
}

TEST_F(TableAssets, SmallClassDrawsTheOutlineAndMarks) {
    assets_->LoadCardFaces();
    const QRgb green = qRgb(0, 128, 0);
    auto draw = [&](const char* code) {
        QImage canvas = Solid(QSize(80, 100), green);
        assets_->DrawCard(5, 2, code, canvas);
        return canvas;
    };
    // "##" draws nothing, so the canvas must be unchanged.
    const QImage none = draw("##");
    EXPECT_EQ(none, Solid(QSize(80, 100), green));

    // "No" draws a black outline around the cell at 5,2 with its corner pixels left open. The
    // listed points trace that edge, and the centre stays green.
    const QImage empty = draw("No");
    for (QPoint black : {QPoint(7, 2), QPoint(73, 2), QPoint(7, 97), QPoint(73, 97), QPoint(5, 4),
                         QPoint(5, 95), QPoint(75, 4), QPoint(75, 95), QPoint(6, 3), QPoint(74, 3),
                         QPoint(6, 96), QPoint(74, 96)})
        EXPECT_EQ(empty.pixel(black) & 0xFFFFFF, 0u) << black.x() << "," << black.y();
    for (QPoint open : {QPoint(5, 2), QPoint(6, 2), QPoint(5, 3), QPoint(75, 97), QPoint(40, 50)})
        EXPECT_EQ(empty.pixel(open), green) << open.x() << "," << open.y();

    // "--" leaves the inner corner point green, and "X#" is expected to draw exactly the same
    // thing.
    const QImage outline = draw("--");
    EXPECT_EQ(outline.pixel(6, 3), green);
    EXPECT_EQ(draw("X#"), outline);

    // A face is drawn one pixel inside the cell, at 6,3, and matches the built-in bitmap.
    const QImage card = draw("\xD2\xEF");
    EXPECT_EQ(card.copy(6, 3, 69, 94).convertToFormat(QImage::Format_ARGB32),
              BuiltinBitmap("Pi5A").convertToFormat(QImage::Format_ARGB32));
    const QImage frame = draw("Xr");
    EXPECT_GT(qRed(frame.pixel(8, 50)), 150); // the red frame's edge
    EXPECT_NE(draw("Fr"), outline);
    EXPECT_NE(draw("KY"), draw("KN"));
}

TEST_F(TableAssets, ScaledCardsGetRoundCornersAndKeepTheirSizeWhenItFits) {
    // Scale 1.41 is expected to give a cell 100 wide, with rounded corners that let the table show
    // through.
    assets_->stores().Scale = 1.41;
    assets_->LoadCardFaces();
    const QRgb green = qRgb(0, 128, 0);
    QImage canvas = Solid(QSize(120, 150), green);
    assets_->DrawCard(10, 5, "\xCA\xF7", canvas);
    const int w = assets_->stores().Cell.width, h = assets_->stores().Cell.height;
    EXPECT_EQ(w, 100);
    EXPECT_EQ(canvas.pixel(10, 5), green); // corner shows the table
    EXPECT_EQ(canvas.pixel(10 + w - 1, 5 + h - 1), green);
    EXPECT_NE(canvas.pixel(10 + w / 2, 5), green);     // the card's top edge
    EXPECT_EQ(canvas.pixel(10 + w, 5 + h / 2), green); // nothing outside the cell

    const TPngImage* big = assets_->BigCardPng("\xCA\xF7");
    QImage same = Solid(QSize(146, 198), green);
    QPainter p(&same);
    // The target size 198 by 146 equals the source size, so the card is expected to be drawn
    // unresized. That matches a plain drawImage of its premultiplied copy.
    assets_->DrawScaledCard(0, 0, *big, true, 198, 146, p);
    p.end();
    QImage expected = Solid(QSize(146, 198), green);
    QPainter q(&expected);
    q.drawImage(0, 0, big->Image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    q.end();
    EXPECT_EQ(same, expected);
}

TEST_F(TableAssets, ResizeAndRecolourPng) {
    TPngImage rgba{Solid(QSize(10, 10), qRgba(255, 0, 0, 128)), kPngColourRgbAlpha};
    // ResizePng returns an empty string on success and an error message otherwise. Resizing a
    // solid 10 by 10 image to 30 by 20 keeps the colour and the alpha of 128.
    EXPECT_EQ(ResizePng(rgba, 30, 20), "");
    EXPECT_EQ(rgba.Image.size(), QSize(30, 20));
    EXPECT_EQ(rgba.Image.pixel(15, 10), qRgba(255, 0, 0, 128));

    TPngImage tiny{Solid(QSize(10, 10), qRgb(1, 2, 3)), kPngColourRgb};
    // A 1-pixel-wide target returns no error, yet the image keeps its 10 by 10 size.
    EXPECT_EQ(ResizePng(tiny, 1, 50), "");
    EXPECT_EQ(tiny.Image.size(), QSize(10, 10));

    // A palette PNG decoded from real bytes is refused.
    QImage palette(8, 8, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    palette.fill(1);
    auto decoded = DecodePng(PngBytes(palette));
    ASSERT_TRUE(decoded);
    // An indexed image saves as PNG colour type 3, and resizing it is refused with the message,
    // leaving the 8 by 8 image as it was.
    EXPECT_EQ(decoded->ColourType, 3);
    EXPECT_EQ(ResizePng(*decoded, 16, 16),
              "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    EXPECT_EQ(decoded->Image.size(), QSize(8, 8));

    TPngImage caption{Solid(QSize(4, 4), qRgba(200, 100, 50, 77)), kPngColourRgbAlpha};
    // With these arguments the red and blue channels swap: 200,100,50 becomes 50,100,200, and
    // alpha 77 is kept.
    RecolourPng(caption, 1, 6);
    EXPECT_EQ(caption.Image.pixel(1, 1), qRgba(50, 100, 200, 77));
    // Three arbitrary bytes do not decode, so DecodePng yields an empty result.
    EXPECT_FALSE(DecodePng(std::vector<std::uint8_t>{1, 2, 3}));
}

// The CRC of PNG chunks (ISO 3309).
std::uint32_t PngCrc(const std::uint8_t* data, std::size_t size) {
    // Works bit by bit, least significant bit first, starting from all ones. 0u - (crc & 1u) is
    // all ones when the low bit is set, so the polynomial is applied only then, and the result is
    // complemented.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST_F(TableAssets, PngFromAPackIsRefusedWhenItsHeaderClaimsAHugePicture) {
    // A sound header (right CRC) claiming 6000 x 6000 pixels over a few bytes
    // of picture data: refused before anything is decoded or allocated.
    std::vector<std::uint8_t> bytes = PngBytes(Solid(QSize(3, 2), qRgba(1, 2, 3, 4)));
    ASSERT_TRUE(DecodePng(bytes));
    for (const std::uint32_t side : {6000u, 20000u}) {
        for (int i = 0; i < 4; ++i) {
            // Writes the side big-endian, most significant byte first, as the format requires.
            bytes[16 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
            bytes[20 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
        }
        // The CRC covers the 4-byte type and the 13 data bytes, 17 bytes from offset 12.
        // Recomputing it makes the size, not a bad checksum, the reason for the refusal.
        const std::uint32_t crc = PngCrc(bytes.data() + 12, 17);
        for (int i = 0; i < 4; ++i)
            bytes[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        EXPECT_FALSE(DecodePng(bytes)) << side;
    }
}

TEST_F(TableAssets, SoundResourcesAndCardVoices) {
    TRecordingSoundOutput out;
    // With both flags false nothing is played. With both true, the lower-case name still finds
    // WTasoKo and the output records wait as set.
    EXPECT_FALSE(PlaySoundResource(*resources_, out, "WTasoKo", false, false));
    EXPECT_TRUE(out.played.empty());
    EXPECT_TRUE(PlaySoundResource(*resources_, out, "wtasoko", true, true));
    ASSERT_EQ(out.played.size(), 1u);
    EXPECT_TRUE(out.played[0].wait);
    EXPECT_EQ(std::string(out.played[0].wav.begin(), out.played[0].wav.begin() + 4), "RIFF");
    // An unknown name fails even with the last flag set.
    EXPECT_FALSE(PlaySoundResource(*resources_, out, "NoSuchSound", false, true));

    TCardVoice voice(*resources_);
    // Fails while no voice pack exists. The pack is then written to the parent folder, and each
    // card code and number select the resource whose last byte the test checks.
    EXPECT_FALSE(voice.SayCard(out, "\xCA\xEA", 2, false, true));
    WritePack(
        parent() / "VivOVirud3.dll",
        {{viz::pe::RcDataType(), ResourceId::Named("Kr4KVoiceDeu"), {'R', 'I', 'F', 'F', 'k'}},
         {viz::pe::RcDataType(), ResourceId::Named("XJRdVoiceKor"), {'R', 'I', 'F', 'F', 'j'}}});
    EXPECT_TRUE(voice.SayCard(out, "\xCA\xEA", 2, false, true));
    ASSERT_EQ(out.played.size(), 2u);
    EXPECT_EQ(out.played[1].wav.back(), 'k');
    EXPECT_TRUE(voice.SayCard(out, "j2", 9, true, true));
    EXPECT_EQ(out.played.back().wav.back(), 'j');
    // The voice pack stays open once found.
    fs::remove(parent() / "VivOVirud3.dll");
    EXPECT_TRUE(voice.SayCard(out, "j2", 9, false, true));

    // The Qt output plays nothing without an audio device and never blocks.
    TQtSoundOutput qt;
    auto wav = resources_->builtin().find(viz::pe::RcDataType(), "STimerA");
    ASSERT_TRUE(wav);
    // Each call, with real wave bytes and with three bytes of junk, must return; nothing is
    // checked beyond that.
    qt.Play(*wav, false);
    qt.Play(std::vector<std::uint8_t>{1, 2, 3}, true);
}

} // namespace
