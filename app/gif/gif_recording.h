#pragma once
// One recording of a deal: frames are offered as they are captured, repeats
// are dropped, at most 250 are kept, and each kept frame is encoded into a
// working file as soon as the next one arrives (so memory holds one picture,
// not 250). Finishing gives the last frame its long delay and moves the file
// to its place.

#include "app/gif/gif_frame_store.h"
#include "app/gif/gif_writer.h"

#include <filesystem>
#include <string>

namespace viz::gif {

inline constexpr int kLastGifFrameDelayMs = 5000;

struct TGifSaveResult {
    bool Saved = false;
    int Frames = 0;
    std::filesystem::path File;
    std::string Error;
};

class TGifRecording {
public:
    TGifRecording() = default;
    ~TGifRecording(); // an unfinished working file is removed
    TGifRecording(const TGifRecording&) = delete;
    TGifRecording& operator=(const TGifRecording&) = delete;

    // Starts afresh (dropping a running recording) with frames of this size,
    // encoded into `workFile`.
    bool Start(const std::filesystem::path& workFile, int width, int height);
    bool Running() const { return running_; }
    // Whether the frame was taken; frames of another size are fitted in at
    // the top left (cut, or padded with black).
    bool Add(const TGifFrame& frame, int delayMs);
    bool Full() const { return store_.Full(); }
    int FrameCount() const { return store_.Count(); }
    // Writes the last frame with `lastDelayMs`, closes the file and moves it
    // to `target` (its folder is created when missing). The recording ends
    // whatever happens.
    TGifSaveResult Finish(const std::filesystem::path& target,
                          int lastDelayMs = kLastGifFrameDelayMs);
    // Ends the recording without saving.
    void Abandon();

private:
    TGifFrame fitted(const TGifFrame& frame) const;

    bool running_ = false;
    bool failed_ = false;
    std::string error_;
    int width_ = 0;
    int height_ = 0;
    int pendingDelay_ = 0;
    std::filesystem::path workFile_;
    TGifFrameStore store_;
    TGifWriter writer_;
};

} // namespace viz::gif
