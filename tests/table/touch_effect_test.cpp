// The click effect plays the "GTouch" strip of the window-artwork pack at a
// place on the screen, frame after frame, and hides when done; without the
// pack it shows nothing.

#include "resources/builtin_pack.h"
#include "table/core/card_resources.h"
#include "table/pe/pack_writer.h"
#include "table/touch_effect.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using viz::table::TTouchEffect;

// Frame i of the test strip is filled with red = i, so a drawn frame tells
// its number.
QImage Strip(int frames) {
    QImage strip(100 * frames, 100, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int i = 1; i <= frames; ++i) {
        p.fillRect(100 * (i - 1) + 25, 25, 50, 50, QColor(i, 200, 0));
    }
    return strip;
}

std::vector<std::uint8_t> PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

class TouchEffect : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("viz_touch_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "parent" / "work");
        resources_ = std::make_unique<viz::table::TResources>(
            root_ / "program", root_ / "parent" / "work", viz::resources::BuiltinPackImage());
    }
    void TearDown() override { fs::remove_all(root_); }

    void WriteArtworkPack(const QImage& strip) {
        auto built = viz::pe::BuildResourcePack(
            {{viz::pe::RcDataType(), viz::pe::ResourceId::Named("GTouch"), PngBytes(strip)}});
        ASSERT_TRUE(built.ok()) << built.error;
        std::ofstream(root_ / "program" / viz::table::kPackWindowArt, std::ios::binary)
            .write(reinterpret_cast<const char*>(built.image.data()),
                   static_cast<std::streamsize>(built.image.size()));
    }

    // The red channel at the centre of what the effect shows now.
    static int ShownFrame(TTouchEffect& effect) {
        return qRed(effect.grab().toImage().pixel(50, 50));
    }

    fs::path root_;
    std::unique_ptr<viz::table::TResources> resources_;
};

TEST_F(TouchEffect, PlaysThirtyFramesCentredOnThePlaceThenHides) {
    WriteArtworkPack(Strip(30));
    TTouchEffect effect(*resources_);
    ASSERT_TRUE(effect.Play(QPoint(300, 200)));
    EXPECT_TRUE(effect.isVisible());
    EXPECT_EQ(effect.geometry(), QRect(250, 150, 100, 100));
    EXPECT_EQ(effect.Frame(), 1);
    EXPECT_EQ(ShownFrame(effect), 1);
    // Each frame is the strip's own frame, in order.
    int last = 1;
    std::vector<int> seen{1};
    QElapsedTimer clock;
    clock.start();
    while (effect.Playing() && clock.elapsed() < 5000) {
        QTest::qWait(1);
        if (effect.Playing() && effect.Frame() != last) {
            EXPECT_GT(effect.Frame(), last);
            last = effect.Frame();
            EXPECT_EQ(ShownFrame(effect), last);
            seen.push_back(last);
        }
    }
    EXPECT_FALSE(effect.Playing());
    EXPECT_FALSE(effect.isVisible());
    EXPECT_EQ(last, TTouchEffect::kFrames);
    // The whole effect takes about 30 x 12 ms; the loop runs meanwhile.
    EXPECT_GT(seen.size(), 5u);
}

TEST_F(TouchEffect, ANewClickStartsAgainAtTheNewPlace) {
    WriteArtworkPack(Strip(30));
    TTouchEffect effect(*resources_);
    ASSERT_TRUE(effect.Play(QPoint(300, 200)));
    QTest::qWait(60);
    ASSERT_TRUE(effect.Play(QPoint(80, 90)));
    EXPECT_EQ(effect.Frame(), 1);
    EXPECT_EQ(effect.geometry().center(), QRect(30, 40, 100, 100).center());
}

TEST_F(TouchEffect, DoesNothingWithoutThePackOrItsStrip) {
    TTouchEffect effect(*resources_);
    EXPECT_FALSE(effect.Play(QPoint(300, 200)));
    EXPECT_FALSE(effect.isVisible());
    EXPECT_FALSE(effect.Playing());

    // A strip lower than a frame is no strip.
    WriteArtworkPack(QImage(3000, 40, QImage::Format_ARGB32));
    EXPECT_FALSE(effect.Play(QPoint(300, 200)));
    EXPECT_FALSE(effect.isVisible());

    // Once the pack arrives the next click plays.
    WriteArtworkPack(Strip(30));
    EXPECT_TRUE(effect.Play(QPoint(300, 200)));
}

TEST_F(TouchEffect, AShortStripPlaysItsFramesAndLeavesTheRestEmpty) {
    WriteArtworkPack(Strip(3));
    TTouchEffect effect(*resources_);
    ASSERT_TRUE(effect.Play(QPoint(300, 200)));
    EXPECT_EQ(effect.StripFrame(3).pixel(50, 50), qRgb(3, 200, 0));
    EXPECT_TRUE(effect.StripFrame(4).isNull());
    QElapsedTimer clock;
    clock.start();
    while (effect.Playing() && effect.Frame() < 10 && clock.elapsed() < 5000) {
        QTest::qWait(1);
    }
    ASSERT_GE(effect.Frame(), 4);
    EXPECT_EQ(qAlpha(effect.grab().toImage().pixel(50, 50)), 0);
}

} // namespace
