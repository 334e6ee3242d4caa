// The table backgrounds pack made at build time: every picture in every
// colour and both sizes, under the names the game asks for, and the game's
// background loader reading it where a download puts it.

#include "resources/builtin_pack.h"
#include "table/core/card_resources.h"
#include "table/pe/resource_module.h"
#include "table/table_assets.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace viz::table;

const viz::pe::ResourceModule& Pack() {
    static const viz::pe::ModuleOpenResult opened =
        viz::pe::ResourceModule::OpenFile(VIZ_BACKGROUNDS_PACK);
    if (!opened.module)
        ADD_FAILURE() << VIZ_BACKGROUNDS_PACK << ": " << opened.error;
    return *opened.module;
}

// The picture stored under `name`, decoded; a null image when it is absent
// or no JPEG.
QImage PackJpeg(const std::string& name) {
    const auto bytes = Pack().find(viz::pe::JpegType(), name);
    if (!bytes)
        return {};
    QImage image;
    image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "JPG");
    return image;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

Mean MeanColour(const QImage& image) {
    const QImage small = image.scaled(76, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    Mean m;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb c = small.pixel(x, y);
            m.r += qRed(c);
            m.g += qGreen(c);
            m.b += qBlue(c);
        }
    const double n = small.width() * small.height();
    return {m.r / n, m.g / n, m.b / n};
}

// Whether a mean colour reads as the colour the game's list names: "Green",
// "Red", "Orang", "Yellow", "Light-Blue", "Dark Blue", "Violet".
bool LooksLike(int colour, const Mean& m) {
    switch (colour) {
    case 0:
        return m.g > m.r * 1.5 && m.g > m.b * 1.3;
    case 1:
        return m.r > m.g * 2.5 && m.r > m.b * 2;
    case 2:
        return m.r > m.g * 1.3 && m.g > m.b * 1.5;
    case 3:
        return m.r > m.b * 2 && m.g > m.b * 2 && m.g > m.r * 0.65;
    case 4:
        return m.b > m.r * 1.6 && m.b > m.g && m.g > m.r && m.b > 110;
    case 5:
        return m.b > m.r * 2.5 && m.b > m.g * 1.8 && m.b < 140;
    case 6:
        return m.b > m.g * 1.8 && m.r > m.g * 1.5;
    }
    return false;
}

class BackgroundsPack : public ::testing::TestWithParam<int> {};

TEST_P(BackgroundsPack, HoldsEveryColourOfThePictureInBothSizes) {
    const int picture = GetParam();
    for (int colour = 0; colour <= 6; ++colour) {
        if (picture == 2 && colour == 0)
            continue; // built into the program
        for (int windowSize : {1, 2, 3, 4, 5}) {
            const std::string name = BackgroundResourceName(picture, colour, windowSize);
            const QImage image = PackJpeg(name);
            ASSERT_FALSE(image.isNull()) << name << " is missing or no JPEG";
            EXPECT_EQ(image.size(), windowSize == 1 ? QSize(760, 500) : QSize(1920, 922)) << name;
            EXPECT_TRUE(LooksLike(colour, MeanColour(image)))
                << name << " does not read as colour " << BackgroundColourCode(colour);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, BackgroundsPack, ::testing::Range(1, 11));

TEST(BackgroundsPackContents, OnlyThePackPicturesUnderTheJpegType) {
    std::set<std::string> expected;
    for (int picture = 1; picture <= 10; ++picture)
        for (int colour = 0; colour <= 6; ++colour)
            if (picture != 2 || colour != 0)
                for (int windowSize : {1, 2})
                    expected.insert(
                        viz::pe::AsciiUpper(BackgroundResourceName(picture, colour, windowSize)));
    // Names are stored upper-case, as resource compilers do.
    std::set<std::string> stored;
    for (const auto& entry : Pack().entries()) {
        EXPECT_TRUE(entry.type.matches(viz::pe::JpegType())) << entry.name.toString();
        stored.insert(viz::pe::AsciiUpper(entry.name.toString()));
    }
    EXPECT_EQ(stored.size(), Pack().entries().size()) << "a name is stored twice";
    EXPECT_EQ(stored, expected);
}

// Ten different surfaces, not one picture recoloured ten times.
TEST(BackgroundsPackContents, TheTenPicturesDifferFromEachOther) {
    std::vector<QImage> pictures;
    for (int picture = 1; picture <= 10; ++picture)
        pictures.push_back(PackJpeg(BackgroundResourceName(picture, 1, 1))
                               .scaled(190, 125, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32));
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            double difference = 0;
            for (int y = 0; y < 125; ++y)
                for (int x = 0; x < 190; ++x) {
                    const QRgb p = pictures[a].pixel(x, y), q = pictures[b].pixel(x, y);
                    difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                  std::abs(qBlue(p) - qBlue(q));
                }
            EXPECT_GT(difference / (190.0 * 125.0), 6.0)
                << "pictures " << a + 1 << " and " << b + 1 << " look alike";
        }
    }
}

// The game's loader with the pack where a download puts it, one folder above
// the working folder.
class BackgroundsFromThePack : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("viz_backgrounds_pack_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "parent" / "work");
        fs::copy_file(VIZ_BACKGROUNDS_PACK, root_ / "parent" / kPackBackgrounds);
        resources_ = std::make_unique<TResources>(root_ / "program", root_ / "parent" / "work",
                                                  viz::resources::BuiltinPackImage());
        assets_ = std::make_unique<TTableAssets>(
            *resources_, settings_,
            TResourceEvents{[this](const std::string& f) { events_.push_back("missing " + f); },
                            [this](const std::string& f, const std::string& r) {
                                events_.push_back("lacks " + f + ":" + r);
                            }});
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    viz::storage::TSettings settings_;
    std::vector<std::string> events_;
    std::unique_ptr<TResources> resources_;
    std::unique_ptr<TTableAssets> assets_;
};

TEST_F(BackgroundsFromThePack, LoadsWithoutFallingBack) {
    struct Case {
        int picture, colour, windowSize;
        QSize table;
    };
    const Case cases[] = {
        {1, 3, 1, {760, 500}},  {2, 6, 1, {760, 500}},   {10, 0, 3, {990, 650}},
        {7, 5, 4, {1290, 850}}, {6, 2, 2, {1920, 1010}}, {4, 4, 5, {1520, 1000}},
    };
    QImage builtin;
    ASSERT_TRUE(LoadPackJpeg(*resources_, "FonG", "", builtin).ok());
    const Mean felt = MeanColour(builtin);
    for (const Case& c : cases) {
        const std::string name = BackgroundResourceName(c.picture, c.colour, c.windowSize);
        settings_.Background = c.picture;
        settings_.BackgroundColour = c.colour;
        settings_.WindowSize = c.windowSize;
        assets_->stores().TableSize = c.table;
        EXPECT_TRUE(assets_->LoadTableBackground(false)) << name;
        EXPECT_TRUE(events_.empty()) << name << ": " << (events_.empty() ? "" : events_.front());
        EXPECT_EQ(settings_.Background, c.picture) << name;
        EXPECT_EQ(settings_.BackgroundColour, c.colour) << name;
        const QImage& shown = assets_->stores().TableBackground;
        ASSERT_EQ(shown.size(), c.table) << name;
        // The pack's picture, not the built-in felt.
        const Mean got = MeanColour(shown), want = MeanColour(PackJpeg(name));
        EXPECT_NEAR(got.r, want.r, 3) << name;
        EXPECT_NEAR(got.g, want.g, 3) << name;
        EXPECT_NEAR(got.b, want.b, 3) << name;
        if (c.colour != 0) {
            EXPECT_GT(
                std::abs(got.r - felt.r) + std::abs(got.g - felt.g) + std::abs(got.b - felt.b), 40)
                << name;
        }
    }
}

} // namespace
