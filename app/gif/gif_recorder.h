#pragma once
// The recording of a deal as an animated GIF on the main window: a 100 ms
// timer captures the window (or the screen area it covers), repeated pictures
// are dropped, and saving shows the "Creating a GIF..." banner while the file
// GIFGame/<date>-<time>.gif is finished.

#include "app/gif/gif_file_name.h"
#include "app/gif/gif_recording.h"
#include "storage/settings.h"
#include "table/resource_access.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>

class QWidget;

namespace viz::gif {

inline constexpr int kGifTimerIntervalMs = 100;

// A picture as a frame (any image format).
TGifFrame FrameFromImage(const QImage& image);
// The file's time stamp from the local clock now.
TGifStamp CurrentGifStamp();

class TGifRecorder : public QObject {
public:
    // `window` is the main window; `resources` give the banner picture.
    TGifRecorder(QWidget* window, const storage::TSettings& settings,
                 const table::TResources& resources);
    ~TGifRecorder() override;

    // When a deal has been dealt: starts a new recording (only with SaveGif
    // on) and captures the first frame.
    void StartGifRecording();
    // One more picture (timer ticks, and once before saving).
    void CaptureGifFrame();
    // Ends the running recording and, with SaveGif on, saves it under
    // `programDir`; the banner shows `bannerText` ("Creating a GIF..." in the
    // current language) meanwhile. Nothing happens when no recording runs.
    TGifSaveResult SaveGifRecording(const std::filesystem::path& programDir,
                                    const QString& bannerText);

    bool Recording() const { return recording_.Running(); }
    int FrameCount() const { return recording_.FrameCount(); }
    bool TimerActive() const { return timer_.isActive(); }

    // Where pictures come from; by default the window's client area
    // (GifArea 1) or the screen rectangle of the whole window (GifArea 2).
    std::function<QImage()> GrabPicture;
    // Called before the banner shows (to hide the card flight) and after it
    // is removed (to repaint the table).
    std::function<void()> BeforeSave;
    std::function<void()> AfterSave;
    // Where the stamp of a saved file comes from (tests fix it).
    std::function<TGifStamp()> Clock;

private:
    QImage grabWindow() const;

    QWidget* window_;
    const storage::TSettings& settings_;
    const table::TResources& resources_;
    QTimer timer_;
    TGifRecording recording_;
    int workCounter_ = 0;
};

} // namespace viz::gif
