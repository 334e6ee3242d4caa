// The frame store, the file name rule and the giflib writer, read back.

#include "app/gif/gif_file_name.h"
#include "app/gif/gif_frame_store.h"
#include "app/gif/gif_palette.h"
#include "app/gif/gif_recording.h"
#include "app/gif/gif_work_file.h"
#include "gif_decode.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace viz::gif {
namespace {

namespace fs = std::filesystem;

// Every pixel gets the same colour, with the alpha byte forced to 0xFF.
TGifFrame Solid(int w, int h, std::uint32_t rgb) {
    return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFF000000u | rgb)};
}

// Pixels are copied row by row, so pixel (x, y) sits at index y * width + x.
TGifFrame FromImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    TGifFrame f{rgb.width(), rgb.height(), {}};
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            f.Pixels.push_back(rgb.pixel(x, y));
        }
    }
    return f;
}

// A table-like picture with far more than 256 colours: a gradient felt and
// a card moved to `step`.
TGifFrame TablePicture(int step) {
    // The gradient runs red from 20 to 59, green from 90 to 176 and blue from 40 to 139 over 160
    // by 100 pixels. That gives far more than 256 colours, so the palette must be reduced.
    QImage image(160, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 160; ++x) {
            image.setPixel(x, y, qRgb(20 + x / 4, 90 + (x + y) / 3, 40 + y));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 250, 240));
    p.setPen(QColor(30, 30, 30));
    // The card moves 12 pixels right per step, so two steps never give the same picture.
    p.drawRoundedRect(QRectF(10 + step * 12, 20, 30, 42), 4, 4);
    p.setPen(QColor(200, 20, 30));
    p.drawText(QRectF(10 + step * 12, 20, 30, 42), Qt::AlignCenter, "A");
    p.end();
    return FromImage(image);
}

class TempDir : public ::testing::Test {
protected:
    // The random seed and the test name in the folder name keep tests, and runs with different
    // seeds, from sharing a folder.
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("viz-gif-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Only the frame offered just before counts as a repeat, so a colour can come back after one
// different frame. At kMaxGifFrames (250) the store is full and refuses any offer. Reset clears
// both the count and the previous frame, so that same frame is accepted again.
TEST(GifFrameStore, DropsRepeatsAndStopsAt250) {
    TGifFrameStore store;
    EXPECT_TRUE(store.Offer(Solid(4, 3, 0x102030)));
    EXPECT_FALSE(store.Offer(Solid(4, 3, 0x102030))) << "a repeat of the previous frame";
    EXPECT_TRUE(store.Offer(Solid(4, 3, 0x102031)));
    EXPECT_TRUE(store.Offer(Solid(4, 3, 0x102030))) << "only the previous frame counts";
    EXPECT_EQ(store.Count(), 3);
    for (std::uint32_t i = 0; store.Count() < kMaxGifFrames; ++i) {
        ASSERT_TRUE(store.Offer(Solid(4, 3, 0x200000 + i)));
    }
    EXPECT_TRUE(store.Full());
    EXPECT_FALSE(store.Offer(Solid(4, 3, 0xABCDEF)));
    EXPECT_EQ(store.Count(), 250);
    store.Reset();
    EXPECT_TRUE(store.Offer(Solid(4, 3, 0xABCDEF)));
}

// The name is year.month.day-hour.minute.second with two-digit zero-padded fields. The path puts
// it inside a GIFGame folder under the given base.
TEST(GifFileName, DateDotsDashTimeDots) {
    struct Case {
        TGifStamp stamp;
        const char* name;
    } cases[] = {
        {{2024, 5, 17, 14, 5, 33}, "2024.05.17-14.05.33.gif"},
        {{2026, 12, 1, 0, 0, 9}, "2026.12.01-00.00.09.gif"},
        {{1999, 1, 31, 23, 59, 59}, "1999.01.31-23.59.59.gif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GifRecordingName(c.stamp), c.name);
    }
    EXPECT_EQ(GifRecordingPath("/games/viz", {2024, 5, 17, 14, 5, 33}),
              fs::path("/games/viz/GIFGame/2024.05.17-14.05.33.gif"));
}

// The changed pixels (2, 3) and (7, 6) give x 2, y 3, width 7 - 2 + 1 = 6 and height 6 - 3 + 1 =
// 4. Frames of different sizes give the whole second frame, 10 by 8.
TEST(GifChangedArea, BoundsTheDifferentPixels) {
    TGifFrame a = Solid(10, 8, 0x000000);
    TGifFrame b = a;
    EXPECT_TRUE(ChangedArea(a, b).Empty());
    b.Pixels[3 * 10 + 2] = 0xFFFFFFFF;
    b.Pixels[6 * 10 + 7] = 0xFFFFFFFF;
    EXPECT_EQ(ChangedArea(a, b), (TGifRect{2, 3, 6, 4}));
    EXPECT_EQ(ChangedArea(Solid(3, 3, 0), b), (TGifRect{0, 0, 10, 8}));
}

// With two colours the palette holds both exactly, stored without alpha. For the table picture the
// palette has at most 256 entries. The summed channel error averages under 6 per pixel, and the
// worst pixel stays under 60.
TEST(GifPalette, ExactColoursAreKeptAndManyColoursStayClose) {
    TGifFrame few = Solid(8, 8, 0x112233);
    few.Pixels[5] = 0xFFFF0000;
    const TIndexedImage exact = QuantizeArea(few, {0, 0, 8, 8});
    ASSERT_EQ(exact.Palette.size(), 2u);
    EXPECT_EQ(exact.Palette[exact.Indices[5]], 0xFF0000u);
    EXPECT_EQ(exact.Palette[exact.Indices[0]], 0x112233u);

    const TGifFrame many = TablePicture(3);
    const TIndexedImage reduced = QuantizeArea(many, {0, 0, many.Width, many.Height});
    ASSERT_LE(reduced.Palette.size(), 256u);
    double worst = 0, total = 0;
    for (std::size_t i = 0; i < many.Pixels.size(); ++i) {
        const QColor want = QColor::fromRgb(many.Pixels[i]);
        const QColor got = QColor::fromRgb(reduced.Palette[reduced.Indices[i]]);
        const double d = std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                         std::abs(want.blue() - got.blue());
        worst = std::max(worst, d);
        total += d;
    }
    EXPECT_LT(total / static_cast<double>(many.Pixels.size()), 6.0);
    EXPECT_LT(worst, 60.0);
}

// Six distinct frames are added at 700 ms each; adding the same frame again returns false.
// Finishing writes the target and creates its GIFGame folder, deletes the work file and leaves the
// file readable by others. Decoded, the file loops and has delays of 70 hundredths, except the
// last, which is held for 500.
TEST_F(TempDir, RecordedDealDecodesAsGif89aWithItsFramesAndDelays) {
    TGifRecording recording;
    ASSERT_TRUE(recording.Start(dir_ / "work.part", 160, 100));
    std::vector<TGifFrame> kept;
    for (int step = 0; step < 6; ++step) {
        const TGifFrame frame = TablePicture(step);
        ASSERT_TRUE(recording.Add(frame, 700));
        kept.push_back(frame);
        EXPECT_FALSE(recording.Add(frame, 700)) << "the same picture again";
    }
    const fs::path target = dir_ / "GIFGame" / "2024.05.17-14.05.33.gif";
    const TGifSaveResult saved = recording.Finish(target);
    ASSERT_TRUE(saved.Saved) << saved.Error;
    EXPECT_EQ(saved.Frames, 6);
    EXPECT_FALSE(recording.Running());
    EXPECT_FALSE(fs::exists(dir_ / "work.part"));
    EXPECT_NE(fs::status(target).permissions() & fs::perms::others_read, fs::perms::none);

    const test::DecodedGif gif = test::DecodeGif(target);
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_TRUE(gif.loops);
    ASSERT_EQ(gif.frames.size(), 6u);
    EXPECT_EQ(gif.delays, (std::vector<int>{70, 70, 70, 70, 70, 500}));
    // Every composed frame looks like its capture.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        double total = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 160; ++x) {
                const QColor want = QColor::fromRgb(kept[i].At(x, y));
                const QColor got = gif.frames[i].pixelColor(x, y);
                total += std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                         std::abs(want.blue() - got.blue());
            }
        }
        // After palette reduction, each composed frame must stay within an average summed channel
        // error of 8 per pixel.
        EXPECT_LT(total / (160.0 * 100.0), 8.0) << "frame " << i;
    }
}

// Forty identical Adds keep only the first frame, and one changed pixel is enough to keep a
// second. The 1000 ms delay becomes 100, with the last frame again 500. In the second decoded
// frame the changed pixel is white and the rest is unchanged.
TEST_F(TempDir, StillTableKeepsOneFramePlusADifferentLastOne) {
    TGifRecording recording;
    ASSERT_TRUE(recording.Start(dir_ / "work.part", 20, 10));
    const TGifFrame still = Solid(20, 10, 0x336633);
    int taken = 0;
    for (int i = 0; i < 40; ++i) {
        taken += recording.Add(still, 1000) ? 1 : 0;
    }
    TGifFrame last = still;
    last.Pixels[0] = 0xFFFFFFFF;
    taken += recording.Add(last, 1000) ? 1 : 0;
    EXPECT_EQ(taken, 2);
    const TGifSaveResult saved = recording.Finish(dir_ / "a.gif");
    ASSERT_TRUE(saved.Saved) << saved.Error;
    const test::DecodedGif gif = test::DecodeGif(dir_ / "a.gif");
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.delays, (std::vector<int>{100, 500}));
    EXPECT_EQ(gif.frames[1].pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(gif.frames[1].pixel(19, 9), qRgb(0x33, 0x66, 0x33));
}

// 300 different colours (i * 7) are offered, and only the first 250 are kept: frame 249 has the
// colour 249 * 7. A 10 ms delay becomes 1 hundredth, and the last frame is still 500.
TEST_F(TempDir, LongDealStopsAt250Frames) {
    TGifRecording recording;
    ASSERT_TRUE(recording.Start(dir_ / "work.part", 8, 4));
    for (std::uint32_t i = 0; i < 300; ++i) {
        recording.Add(Solid(8, 4, i * 7), 10);
    }
    EXPECT_EQ(recording.FrameCount(), 250);
    ASSERT_TRUE(recording.Finish(dir_ / "b.gif").Saved);
    const test::DecodedGif gif = test::DecodeGif(dir_ / "b.gif");
    ASSERT_EQ(gif.frames.size(), 250u);
    EXPECT_EQ(gif.delays.front(), 1);
    EXPECT_EQ(gif.delays.back(), 500);
    EXPECT_EQ(gif.frames[249].pixel(0, 0), QColor::fromRgb(249 * 7).rgb());
}

// Finishing with no recording writes nothing. A plain file in place of the GIFGame folder makes
// the save fail with an error text, yet the work file is still deleted and the recording has
// ended.
TEST_F(TempDir, FinishingWithoutARecordingOrWithAnUnwritablePlaceSavesNothing) {
    TGifRecording idle;
    EXPECT_FALSE(idle.Finish(dir_ / "c.gif").Saved);
    EXPECT_FALSE(fs::exists(dir_ / "c.gif"));

    TGifRecording recording;
    ASSERT_TRUE(recording.Start(dir_ / "work.part", 4, 4));
    recording.Add(Solid(4, 4, 1), 100);
    // A file where the folder should be.
    std::FILE* blocker = std::fopen((dir_ / "GIFGame").string().c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    const TGifSaveResult saved = recording.Finish(dir_ / "GIFGame" / "d.gif");
    EXPECT_FALSE(saved.Saved);
    EXPECT_FALSE(saved.Error.empty());
    EXPECT_FALSE(fs::exists(dir_ / "work.part"));
    EXPECT_FALSE(recording.Running());
}

TEST_F(TempDir, WorkingFilesOfKilledRunsAreStale) {
    // The child exits at once and is reaped, so its pid belongs to no running process when the
    // files are checked.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // Only files named vizovu3-<pid>-<n>.gif.part whose pid is not running are stale. The parent's
    // pid and the test's own pid are running processes. Names without the counter, without .part,
    // or with another prefix do not match the pattern.
    const struct {
        fs::path file;
        bool stale;
    } cases[] = {
        {GifWorkFilePath(dir_, child, 1), true},
        {GifWorkFilePath(dir_, child, 12), true},
        {GifWorkFilePath(dir_, ::getppid(), 1), false}, // a game running now
        {GifWorkFilePath(dir_, ::getpid(), 3), false},
        {dir_ / ("vizovu3-" + std::to_string(child) + ".gif.part"), false},
        {dir_ / ("vizovu3-" + std::to_string(child) + "-1.gif"), false},
        {dir_ / ("other-" + std::to_string(child) + "-1.gif.part"), false},
    };
    for (const auto& c : cases) {
        std::FILE* file = std::fopen(c.file.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    EXPECT_EQ(GifWorkFilePath(dir_, 12, 3).filename(), "vizovu3-12-3.gif.part");
    const std::vector<fs::path> stale = StaleGifWorkFiles(dir_);
    for (const auto& c : cases) {
        EXPECT_EQ(std::find(stale.begin(), stale.end(), c.file) != stale.end(), c.stale) << c.file;
    }
}

} // namespace
} // namespace viz::gif
