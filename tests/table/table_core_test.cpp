#include "table/core/card_resources.h"
#include "table/core/pixel_transforms.h"
#include "table/core/png_header.h"
#include "table/core/wav.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace viz::table;

// Card codes are Windows-1251 bytes.
const std::string kQueenOfClubs = "\xC4\xEA";
const std::string kTwoOfHearts = "2\xF7";
const std::string kKingOfClubs = "\xCA\xEA";

TEST(CardResources, FaceNamesFollowStemStyleCodeAndSize) {
    struct Case {
        std::string code;
        int style;
        CardSizeClass cls;
        const char* name;
    } cases[] = {
        {kQueenOfClubs, 1, CardSizeClass::Big, "Kr3QMedB"},
        {kTwoOfHearts, 0, CardSizeClass::Scaled, "Ch02B"},
        {kTwoOfHearts, 0, CardSizeClass::Small, "Ch02"},
        {"1\xEF", 6, CardSizeClass::Small, "Pi10Mod"},    // Cor: numbers from Mod
        {"\xD2\xEF", 6, CardSizeClass::Small, "Pi5ACor"}, // Cor: own ace
        {"\xD2\xE1", 7, CardSizeClass::Small, "Bu5AMod"}, // Cro: ace from Mod
        {"\xC2\xE1", 7, CardSizeClass::Small, "Bu2JCro"}, // court keeps the own code
        {"5\xEA", 19, CardSizeClass::Big, "Kr05SeaB"},    // Cl2 numbers from Sea
        {"9\xF7", 25, CardSizeClass::Small, "Ch09Rhi"},   // Boy numbers from Rhi
        {"\xD2\xF7", 25, CardSizeClass::Small, "Ch5ABoy"},
        {"3\xE1", 27, CardSizeClass::Small, "Bu03Big"}, // USR numbers from Big
        {"j2", 40, CardSizeClass::Big, "PoRedFraB"},    // style 40 reuses "Fra"
        {"j3", 0, CardSizeClass::Small, "PoBlack"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceResourceName(c.code, c.style, c.cls).value_or("?"), c.name) << c.name;
    EXPECT_FALSE(FaceResourceName("##", 0, CardSizeClass::Small));
    EXPECT_FALSE(FaceResourceName("j4", 0, CardSizeClass::Small));
    EXPECT_EQ(DeckStyle(11).symbols, "Mod");
    EXPECT_EQ(DeckStyle(11).number, "Nat");
}

TEST(CardResources, PacksTallnessBacksBackgroundsAndVoices) {
    EXPECT_EQ(DeckStylePack(12), "DadEdivo06A.dll");
    EXPECT_EQ(DeckStylePack(31), "DadEdivo06A.dll");
    EXPECT_EQ(DeckStylePack(35), "DadEdivo06B.dll");
    EXPECT_EQ(DeckStylePack(40), "DadEdivo06C.dll");
    for (int s : {0, 1, 27, 40, 45})
        EXPECT_TRUE(IsTallDeck(s)) << s;
    for (int s : {28, 30, 39, 41, 47})
        EXPECT_FALSE(IsTallDeck(s)) << s;

    EXPECT_EQ(BackResourceName(1, 9, CardSizeClass::Small, true), "Ob01MoFlo");
    EXPECT_EQ(BackResourceName(10, 9, CardSizeClass::Small, true), "Ob10XXFlo");
    EXPECT_EQ(BackResourceName(3, 0, CardSizeClass::Small, true), "Ob03We");
    EXPECT_EQ(BackResourceName(7, 0, CardSizeClass::Big, true), "Ob07SuB");
    EXPECT_EQ(BackResourceName(6, 0, CardSizeClass::Scaled, false), "Ob06SuU");
    EXPECT_EQ(BackCount(8), 10);
    EXPECT_EQ(BackCount(11), 10);
    EXPECT_EQ(BackCount(12), 7);

    EXPECT_EQ(BackgroundResourceName(2, 0, 1), "FonG");
    EXPECT_EQ(BackgroundResourceName(2, 0, 3), "FonGB");
    EXPECT_EQ(BackgroundResourceName(1, 0, 1), "Fon01Gr");
    EXPECT_EQ(BackgroundResourceName(3, 5, 1), "Fon03B2");
    EXPECT_EQ(BackgroundResourceName(10, 6, 2), "Fon10FiB");

    EXPECT_EQ(*VoiceStem(kKingOfClubs) + "Voice" + VoiceCode(2), "Kr4KVoiceDeu");
    EXPECT_EQ(*VoiceStem("j2"), "XJRd");
    EXPECT_EQ(*VoiceStem("j3"), "XJBk");
    EXPECT_EQ(PictureSuffix(9), "Eng");
    EXPECT_EQ(VoiceCode(9), "Kor");
    EXPECT_EQ(PictureSuffix(5), "Chi");
}

TEST(CardResources, CardCellsByScale) {
    struct Case {
        double scale;
        bool tall;
        int w, h;
        CardSizeClass cls;
    } cases[] = {
        {1.0, true, 71, 96, CardSizeClass::Small},
        {1.29, false, 71, 96, CardSizeClass::Small},
        {1.41, true, 100, 135, CardSizeClass::Scaled},
        {1.41, false, 86, 135, CardSizeClass::Scaled},
        {2.0, true, 146, 198, CardSizeClass::Big},
        {2.5, false, 126, 198, CardSizeClass::Big},
    };
    for (const Case& c : cases) {
        const CardCell cell = CardCellFor(c.scale, c.tall);
        EXPECT_EQ(cell.width, c.w) << c.scale;
        EXPECT_EQ(cell.height, c.h) << c.scale;
        EXPECT_EQ(cell.sizeClass, c.cls) << c.scale;
    }
}

TEST(CardResources, BackOfTheDayByWeekdayOptionAndStyle) {
    int randomCalls = 0;
    auto random = [&] {
        ++randomCalls;
        return 9;
    };
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(PickBackOfTheDay(day, false, 0, random), day);
        EXPECT_EQ(PickBackOfTheDay(day, true, 0, random), 7);
        EXPECT_EQ(PickBackOfTheDay(day, false, 12, random), day);
    }
    EXPECT_EQ(randomCalls, 0);
    for (int style = 8; style <= 11; ++style) {
        EXPECT_EQ(PickBackOfTheDay(3, false, style, random), 9);
        EXPECT_EQ(PickBackOfTheDay(3, true, style, random), 9);
    }
    EXPECT_EQ(randomCalls, 8);
}

TEST(PixelTransforms, ButtonStylesAndHighlight) {
    const Rgb row4 = FromColorRef(0xADADE8);
    EXPECT_EQ(ToColorRef(ApplyColourStyle(row4, ColourStyle::WxlNavy)), 0xE8ADADu);
    EXPECT_EQ(ToColorRef(ApplyHighlight(FromColorRef(0x000080), 50)), 0x8080C0u);
    const Rgb c{200, 100, 50};
    struct Case {
        ColourStyle style;
        Rgb expected;
    } cases[] = {
        {ColourStyle::WxlRed, {200, 100, 50}},
        {ColourStyle::WxlGreen, {100, 200, 50}},
        {ColourStyle::WxlBlue, {50, 200, 200}},
        {ColourStyle::WxlNavy, {50, 100, 200}},
        {ColourStyle::WxlYellow, {200, 200, 50}},
        {ColourStyle::WxlViolet, {200, 100, 200}},
        // B' = round(35) = 35, G' = 35 + round(0.4 x 165) = 35 + 66.
        {ColourStyle::WxlOrang, {200, 101, 35}},
        {ColourStyle::DadEdivo, {140, 0, 200}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ApplyColourStyle(c, k.style), k.expected) << static_cast<int>(k.style);
    // Orange leaves pixels alone unless red dominates.
    EXPECT_EQ(ApplyColourStyle(Rgb{10, 200, 5}, ColourStyle::WxlOrang), (Rgb{10, 200, 5}));
    // Ties go to the even neighbour: 0.7 x 5 = 3.5 -> 4, 0.7 x 15 = 10.5 -> 10.
    EXPECT_EQ(ApplyColourStyle(Rgb{5, 0, 0}, ColourStyle::DadEdivo).r, 4);
    EXPECT_EQ(ApplyColourStyle(Rgb{15, 0, 0}, ColourStyle::DadEdivo).r, 10);
}

TEST(PixelTransforms, AlternativeSkinsLimitDadEdivoAndHighlightToReddishPixels) {
    const Rgb red{230, 20, 10};   // close to pure red
    const Rgb gold{226, 180, 48}; // far from it
    EXPECT_EQ(TransformSkinPixel(red, ColourStyle::DadEdivo, 0, true), (Rgb{138, 14, 230}));
    EXPECT_EQ(TransformSkinPixel(gold, ColourStyle::DadEdivo, 0, true), gold);
    EXPECT_EQ(TransformSkinPixel(gold, ColourStyle::WxlNavy, 50, true), (Rgb{48, 180, 226}));
    EXPECT_EQ(TransformSkinPixel(red, ColourStyle::WxlRed, 50, true), (Rgb{242, 138, 132}));
    // Without the alternative skins every pixel gets both.
    EXPECT_EQ(TransformSkinPixel(gold, ColourStyle::DadEdivo, 0, false), (Rgb{158, 0, 226}));
}

TEST(PixelTransforms, RecolourKinds) {
    const Rgb c{200, 100, 50};
    struct Case {
        int family, kind;
        Rgb expected;
    } cases[] = {
        {1, 1, {200, 100, 50}},
        {1, 2, {200, 101, 35}},
        {1, 3, {200, 200, 50}},
        {1, 4, {100, 200, 50}},
        {1, 5, {50, 200, 200}},
        {1, 6, {50, 100, 200}},
        {1, 7, {200, 100, 200}},
        {2, 1, {100, 200, 50}},
        {2, 3, {100, 100, 50}},
        {2, 5, {200, 100, 100}},
        {2, 6, {200, 50, 100}},
        {2, 7, {100, 50, 100}},
        {2, 2, {200, 100, 50}},
        {3, 1, {50, 100, 200}},
        {3, 3, {50, 50, 100}},
        {3, 4, {200, 50, 100}},
        {3, 5, {200, 50, 50}},
        {3, 7, {50, 100, 50}},
        // Grey: 0.3 x 200 + 0.59 x 100 + 0.11 x 50 = 124.5 -> 124.
        {1, 8, {124, 124, 124}},
        {2, 8, {124, 124, 124}},
        {3, 8, {124, 124, 124}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RecolourPixel(c, k.family, k.kind), k.expected) << k.family << "/" << k.kind;
    // Kind 2 of family 1 uses the smaller of blue and green.
    EXPECT_EQ(RecolourPixel(Rgb{200, 20, 90}, 1, 2), (Rgb{200, 88, 14})); // 14 + round(0.4 x 186)
}

TEST(PixelTransforms, BilinearResize) {
    // 2 x 2 source, step (2 - 1) / 4 = 0.25 per target pixel.
    const std::vector<std::uint32_t> src = {0xFF000000, 0xFF0000FF, 0x00000000, 0x000000FF};
    const auto out = ResizeBilinear(src, 2, 2, 4, 4);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out[0], 0xFF000000u);
    EXPECT_EQ(out[1] & 0xFF, 64u);     // 0.25 x 255 = 63.75
    EXPECT_EQ(out[2] & 0xFF, 128u);    // 127.5 -> 128 (even)
    EXPECT_EQ(out[3] & 0xFF, 191u);    // 191.25
    EXPECT_EQ(out[2 * 4] >> 24, 128u); // alpha blends like colour
    // Sizes of 1 or less change nothing.
    EXPECT_EQ(ResizeBilinear(src, 2, 2, 1, 5), src);
    EXPECT_EQ(ResizeBilinear(src, 2, 2, 5, 0), src);
    const std::vector<std::uint32_t> row = {1, 2};
    EXPECT_EQ(ResizeBilinear(row, 2, 1, 4, 4), row);
}

TEST(PixelTransforms, EllipseInversionAndCornerMask) {
    std::vector<std::uint32_t> px(69 * 94, 0xFF102030);
    InvertEllipse(px, 69, 94, 10, 10, 59, 84);
    EXPECT_EQ(px[47 * 69 + 34], 0xFFEFDFCFu); // centre inverted, alpha kept
    EXPECT_EQ(px[0], 0xFF102030u);            // outside the box
    EXPECT_EQ(px[11 * 69 + 11], 0xFF102030u); // box corner, outside the ellipse
    EXPECT_EQ(px[47 * 69 + 10], 0xFFEFDFCFu); // left edge of the ellipse
    EXPECT_EQ(px[47 * 69 + 59], 0xFF102030u); // right is exclusive

    const auto mask = RoundRectMask(100, 135, 11);
    auto at = [&](int x, int y) { return mask[static_cast<std::size_t>(y) * 100 + x]; };
    for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 134}, {99, 134}, {1, 1}})
        EXPECT_FALSE(at(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{50, 0}, {0, 60}, {99, 60}, {50, 134}, {5, 5}})
        EXPECT_TRUE(at(x, y)) << x << "," << y;
    // The four corners are mirror images.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(at(x, y), at(99 - x, y));
            EXPECT_EQ(at(x, y), at(x, 134 - y));
        }
}

std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t bits, std::uint32_t dataSize,
                              std::size_t actual) {
    std::vector<std::uint8_t> w = {'R', 'I', 'F', 'F', 0,   0,   0,  0, 'W', 'A',
                                   'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0,   0};
    auto p16 = [&](std::uint16_t v) {
        w.push_back(v & 0xFF);
        w.push_back(v >> 8);
    };
    auto p32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back((v >> (8 * i)) & 0xFF);
    };
    p16(format);
    p16(1);
    p32(22050);
    p32(44100);
    p16(2);
    p16(bits);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    p32(dataSize);
    w.resize(w.size() + actual, 0);
    return w;
}

// The signature and an IHDR chunk (its CRC is left to the decoder).
std::vector<std::uint8_t> PngStart(std::uint32_t width, std::uint32_t height, int depth,
                                   int colourType, int interlace = 0, std::uint32_t length = 13) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto p32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    p32(length);
    b.insert(b.end(), {'I', 'H', 'D', 'R'});
    p32(width);
    p32(height);
    b.insert(b.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0,
                       0, static_cast<std::uint8_t>(interlace)});
    p32(0);
    return b;
}

TEST(PngHeader, ReadsSoundHeadersAndRefusesMalformedOrHugeOnes) {
    const auto header = ReadPngHeader(PngStart(770, 500, 8, 6));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Width, 770u);
    EXPECT_EQ(header->Height, 500u);
    EXPECT_EQ(header->BitDepth, 8);
    EXPECT_EQ(header->ColourType, 6);
    EXPECT_TRUE(ReadPngHeader(PngStart(8192, 2048, 16, 2, 1)));
    EXPECT_TRUE(ReadPngHeader(PngStart(1, 1, 1, 3)));

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"no bytes", {}},
        {"IHDR cut short",
         [] {
             auto b = PngStart(9, 7, 8, 6);
             b.resize(32);
             return b;
         }()},
        {"IHDR length not 13", PngStart(9, 7, 8, 6, 0, 14)},
        {"no width", PngStart(0, 7, 8, 6)},
        {"no height", PngStart(9, 0, 8, 6)},
        {"side over 8192", PngStart(8193, 1, 8, 6)},
        {"width of 2^31 and more", PngStart(0x80000000u, 1, 8, 6)},
        {"over 16 Mi pixels", PngStart(6000, 6000, 8, 6)},
        {"16-bit palette", PngStart(9, 7, 16, 3)},
        {"4-bit RGBA", PngStart(9, 7, 4, 6)},
        {"colour type 5", PngStart(9, 7, 8, 5)},
        {"interlace method 2", PngStart(9, 7, 8, 6, 2)},
        {"signature damaged",
         [] {
             auto b = PngStart(9, 7, 8, 6);
             b[1] = 'Q';
             return b;
         }()},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(ReadPngHeader(c.bytes)) << c.what;
}

TEST(Wav, ReadsPcmAndRefusesTheRest) {
    auto ok = ParseWav(Wav(1, 16, 44100, 44100));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->sampleRate, 22050);
    EXPECT_DOUBLE_EQ(ok->seconds(), 1.0);
    auto cut = ParseWav(Wav(1, 16, 44100, 100)); // data chunk cut short
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->samples.size(), 100u);
    EXPECT_FALSE(ParseWav(Wav(3, 32, 8, 8))); // float samples
    EXPECT_FALSE(ParseWav(Wav(1, 12, 8, 8))); // odd sample size
    auto truncated = Wav(1, 16, 8, 8);
    truncated.resize(30);
    EXPECT_FALSE(ParseWav(truncated));
    EXPECT_FALSE(ParseWav({}));
}

} // namespace
