// The recorder on a real (offscreen) window: start, capture, save.

#include "app/gif/gif_recorder.h"
#include "gif_decode.h"
#include "resources/builtin_pack.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace viz::gif {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder named after it, recording switched on with a 250 ms
// delay, and a shown 200 by 120 window with one label whose text can be changed to alter the
// picture.
class GifRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("viz-gif-recorder-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        settings_.SaveGif = true;
        settings_.GifDelay = 250;
        window_.resize(200, 120);
        window_.setStyleSheet("background: #2a6a3a; color: white;");
        label_ = new QLabel("Deal 1", &window_);
        label_->setGeometry(10, 10, 120, 30);
        window_.show();
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    storage::TSettings settings_;
    table::TResources resources_{dir_, dir_, resources::BuiltinPackImage()};
    QWidget window_;
    QLabel* label_ = nullptr;
};

TEST_F(GifRecorderTest, RecordsTheWindowAndSavesUnderTheStampedName) {
    TGifRecorder recorder(&window_, settings_, resources_);
    // A fixed clock makes the saved file name known in advance.
    recorder.Clock = [] { return TGifStamp{2024, 5, 17, 14, 5, 33}; };
    recorder.StartGifRecording();
    ASSERT_TRUE(recorder.Recording());
    EXPECT_TRUE(recorder.TimerActive());
    // Starting a recording captures the first frame at once.
    EXPECT_EQ(recorder.FrameCount(), 1);
    // A capture of an unchanged window is not stored.
    recorder.CaptureGifFrame(); // nothing moved
    EXPECT_EQ(recorder.FrameCount(), 1);
    label_->setText("Deal 1: a card was played");
    recorder.CaptureGifFrame();
    EXPECT_EQ(recorder.FrameCount(), 2);

    bool before = false, after = false;
    recorder.BeforeSave = [&] { before = true; };
    recorder.AfterSave = [&] { after = true; };
    const TGifSaveResult saved = recorder.SaveGifRecording(dir_, "Creating a GIF...");
    ASSERT_TRUE(saved.Saved) << saved.Error;
    EXPECT_TRUE(before && after);
    EXPECT_FALSE(recorder.Recording());
    EXPECT_FALSE(recorder.TimerActive());
    // Only the fixture's label may remain, so anything added to the window during the save must
    // have been removed.
    EXPECT_EQ(window_.findChildren<QLabel*>().size(), 1) << "the banner is gone";

    const fs::path file = dir_ / "GIFGame" / "2024.05.17-14.05.33.gif";
    ASSERT_EQ(saved.File, file);
    const test::DecodedGif gif = test::DecodeGif(file);
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.signature, "GIF89a");
    // A GifDelay of 250 ms becomes 25 hundredths of a second. The last frame is held for 500
    // hundredths.
    EXPECT_EQ(gif.delays, (std::vector<int>{25, 500}));
    EXPECT_EQ(gif.frames.front().size(), window_.grab().size());

    // A second save without a new recording does nothing.
    EXPECT_FALSE(recorder.SaveGifRecording(dir_, "x").Saved);
}

TEST_F(GifRecorderTest, NothingIsRecordedWithSaveGifOff) {
    settings_.SaveGif = false;
    TGifRecorder recorder(&window_, settings_, resources_);
    recorder.StartGifRecording();
    EXPECT_FALSE(recorder.Recording());
    EXPECT_FALSE(recorder.SaveGifRecording(dir_, "x").Saved);
    EXPECT_FALSE(fs::exists(dir_ / "GIFGame"));
}

// Switching SaveGif off after the start makes the save refuse and end the recording, and no
// GIFGame folder is created.
TEST_F(GifRecorderTest, SwitchingSaveGifOffDuringADealDropsTheRecording) {
    TGifRecorder recorder(&window_, settings_, resources_);
    recorder.StartGifRecording();
    ASSERT_TRUE(recorder.Recording());
    settings_.SaveGif = false;
    EXPECT_FALSE(recorder.SaveGifRecording(dir_, "x").Saved);
    EXPECT_FALSE(recorder.Recording());
    EXPECT_FALSE(fs::exists(dir_ / "GIFGame"));
}

TEST_F(GifRecorderTest, AtMost250FramesFromTheCapture) {
    TGifRecorder recorder(&window_, settings_, resources_);
    int n = 0;
    // GrabPicture is replaced, so each capture returns a 16 by 16 image in a new colour (n times
    // 9973). No capture repeats, and only the cap limits the count.
    recorder.GrabPicture = [&] {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(static_cast<QRgb>(++n * 9973)));
        return image;
    };
    recorder.StartGifRecording();
    for (int i = 0; i < 300; ++i) {
        recorder.CaptureGifFrame();
    }
    // The start frame plus 300 captures is capped at 250 frames.
    EXPECT_EQ(recorder.FrameCount(), 250);
    const TGifSaveResult saved = recorder.SaveGifRecording(dir_, "x");
    ASSERT_TRUE(saved.Saved);
    EXPECT_EQ(test::DecodeGif(saved.File).frames.size(), 250u);
}

} // namespace
} // namespace viz::gif
