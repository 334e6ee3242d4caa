/*
 * Connects the recording to the Qt window. StartGifRecording grabs a first picture, picks a
 * temporary work file, starts the recording and starts the timer. Each tick captures another frame
 * while SaveGif is on. SaveGifRecording stops the timer and takes one last frame, then shows a
 * banner over the window while the recording is finished into a time-stamped file, with the
 * BeforeSave and AfterSave hooks called around it. GrabPicture and Clock can be replaced after
 * construction.
 */
#include "app/gif/gif_recorder.h"

#include "app/gif/gif_work_file.h"
#include "table/png_image.h"
#include "table/render/fonts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <memory>

namespace viz::gif {
namespace {

inline constexpr int kBannerWidth = 175;
inline constexpr int kBannerHeight = 40;

QImage BannerPicture(const table::TResources& resources, const storage::TSettings& settings,
                     const QString& text) {
    QImage banner(kBannerWidth, kBannerHeight, QImage::Format_ARGB32_Premultiplied);
    // The solid fill keeps the banner opaque where the pack picture is missing or transparent.
    banner.fill(QColor(250, 246, 232));
    QPainter p(&banner);
    table::TPngImage bar;
    if (table::LoadPackPng(resources, "AdvBar3", "", bar).ok()) {
        p.drawImage(QRect(0, 0, kBannerWidth, kBannerHeight), bar.Image);
    }
    table::TFontSettings fonts;
    fonts.Decor = settings.FontLarge;
    fonts.DecorPercent = settings.ScaleLarge;
    p.setFont(table::FamilyFont(fonts, table::FontFamily::Decor, 20));
    p.setPen(QColor(255, 0, 0));
    p.drawText(QRect(0, 0, kBannerWidth, kBannerHeight), Qt::AlignCenter, text);
    p.setPen(QColor(120, 20, 20));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kBannerWidth - 1, kBannerHeight - 1);
    return banner;
}

} // namespace

TGifFrame FrameFromImage(const QImage& image) {
    TGifFrame frame;
    if (image.isNull()) {
        return frame;
    }
    // RGB32 holds each pixel as one 32-bit word 0xffRRGGBB, so its rows can be copied straight
    // into Pixels; other formats are converted first.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    frame.Width = rgb.width();
    frame.Height = rgb.height();
    frame.Pixels.resize(static_cast<std::size_t>(frame.Width) *
                        static_cast<std::size_t>(frame.Height));
    for (int y = 0; y < frame.Height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::copy_n(line, frame.Width,
                    frame.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * frame.Width);
    }
    return frame;
}

TGifStamp CurrentGifStamp() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

TGifRecorder::TGifRecorder(QWidget* window, const storage::TSettings& settings,
                           const table::TResources& resources)
    : QObject(window), window_(window), settings_(settings), resources_(resources) {
    timer_.setInterval(kGifTimerIntervalMs);
    // SaveGif is checked on every tick, so switching it off stops capturing even though the timer
    // keeps running.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (settings_.SaveGif) {
            CaptureGifFrame();
        }
    });
    GrabPicture = [this] { return grabWindow(); };
    Clock = [] { return CurrentGifStamp(); };
}

TGifRecorder::~TGifRecorder() = default;

QImage TGifRecorder::grabWindow() const {
    if (!window_) {
        return {};
    }
    // GifArea 2 grabs the screen rectangle under the window's frame, decoration included; it falls
    // back to the widget's own grab when there is no screen or the shot is null.
    if (settings_.GifArea == 2) {
        QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = window_->frameGeometry();
            const QImage shot =
                screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
            if (!shot.isNull()) {
                return shot;
            }
        }
    }
    return window_->grab().toImage();
}

void TGifRecorder::StartGifRecording() {
    if (!settings_.SaveGif) {
        return;
    }
    // Stopping first keeps ticks from reaching the new recording before its first frame is in.
    timer_.stop();
    const QImage first = GrabPicture ? GrabPicture() : QImage();
    // A failed first picture ends any earlier recording and leaves the timer stopped.
    if (first.isNull()) {
        recording_.Abandon();
        return;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        folder = "/tmp";
    }
    // Only this recorder's first start clears leftover work files from the folder.
    if (workCounter_ == 0) {
        // What a killed run of the game left behind.
        for (const std::filesystem::path& stale : StaleGifWorkFiles(folder)) {
            std::filesystem::remove(stale, error);
        }
    }
    const std::filesystem::path work =
        GifWorkFilePath(folder, QCoreApplication::applicationPid(), ++workCounter_);
    if (!recording_.Start(work, first.width(), first.height())) {
        return;
    }
    // The first picture fixes the recording's size; later pictures of another size are cropped or
    // padded to it.
    recording_.Add(FrameFromImage(first), settings_.GifDelay);
    timer_.start();
}

void TGifRecorder::CaptureGifFrame() {
    // Skips the grab when the recording would refuse the frame anyway.
    if (!recording_.Running() || recording_.Full() || !GrabPicture) {
        return;
    }
    recording_.Add(FrameFromImage(GrabPicture()), settings_.GifDelay);
}

TGifSaveResult TGifRecorder::SaveGifRecording(const std::filesystem::path& programDir,
                                              const QString& bannerText) {
    if (!recording_.Running()) {
        return {};
    }
    timer_.stop();
    // With SaveGif switched off during a recording, the work is discarded and an empty result is
    // returned.
    if (!settings_.SaveGif) {
        recording_.Abandon();
        return {};
    }
    // The last picture is taken before the banner appears, so the banner never shows up in the
    // file.
    CaptureGifFrame();
    if (BeforeSave) {
        BeforeSave();
    }
    std::unique_ptr<QLabel> banner;
    if (window_ && window_->isVisible()) {
        banner = std::make_unique<QLabel>(window_);
        banner->setPixmap(QPixmap::fromImage(BannerPicture(resources_, settings_, bannerText)));
        banner->setGeometry((window_->width() - kBannerWidth) / 2,
                            (window_->height() - kBannerHeight) / 2, kBannerWidth, kBannerHeight);
        banner->show();
        banner->raise();
        // repaint paints the banner at once, because the save below runs without returning to the
        // event loop.
        banner->repaint();
    }
    const TGifStamp stamp = Clock ? Clock() : CurrentGifStamp();
    TGifSaveResult result = recording_.Finish(GifRecordingPath(programDir, stamp));
    // The banner is removed only after the file is finished, before AfterSave repaints the table.
    banner.reset();
    if (AfterSave) {
        AfterSave();
    }
    if (window_) {
        window_->update();
    }
    return result;
}

} // namespace viz::gif
